#include "vm/binding/table_printer.h"

#include <cstdio>
#include <string>

#include "vm/binding/table_names.h"

namespace vm {
namespace {

std::string Hex(uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", value);
    return text;
}

std::string Real(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

void PrintSyntax(std::ostream& out, const cabi::SyntaxRecord& syntax, uint32_t number) {
    out << "      syntax " << number << ": (";
    uint32_t count = syntax.count & 0x7F;
    for (uint32_t i = 0; i < count && i < 11; ++i) out << (i ? ", " : "") << syntax.params[i];
    if (syntax.count & cabi::kSyntaxVariadic) out << (count ? ", ..." : "...");
    out << ") -> " << unsigned(syntax.result) << (syntax.handler ? "" : "  [no handler]") << '\n';
}

void PrintFunctions(std::ostream& out, const ComponentTables& tables) {
    out << "Script functions (" << tables.functionCount << "):\n";
    for (uint32_t i = 0; i < tables.functionCount; ++i) {
        const cabi::ScriptFunctionRecord& f = tables.functions[i];
        uint32_t syntaxes = f.id >> 24;
        out << "  " << (f.id & 0xFFFF) << "  " << TableNameUtf8(f.french) << " / " << TableNameUtf8(f.english) << "  flags "
            << Hex(f.flags) << "  component " << ((f.id >> 16) & 0xFF) << "  syntaxes " << syntaxes << '\n';
        for (uint32_t s = 0; s < syntaxes && f.syntaxes; ++s) PrintSyntax(out, f.syntaxes[s], s + 1);
    }
}

void PrintConstants(std::ostream& out, const ComponentTables& tables) {
    out << "Constants (" << tables.constantCount << "):\n";
    for (uint32_t i = 0; i < tables.constantCount; ++i) {
        const cabi::ConstantRecord& c = tables.constants[i];
        out << "  " << TableNameUtf8(c.french) << " / " << TableNameUtf8(c.english) << " = " << c.value << "  flags " << Hex(c.flags)
            << "  kind " << Hex(c.kind);
        if ((c.kind & 0xF00) == cabi::kConstantReal) out << "  real " << Real(cabi::RealConstant(c));
        out << '\n';
    }
}

// One character per element kind: the cell in hexadecimal, "." for none.
std::string KindRow(const ComponentTables& tables, uint32_t property) {
    std::string row;
    const uint8_t* kinds = tables.KindsOf(property);
    if (!kinds) return row;
    for (uint32_t k = 0; k < tables.kindCount; ++k) {
        uint8_t cell = kinds[k];
        row += cell ? "0123456789abcdef"[cell & 0xF] : '.';
    }
    return row;
}

void PrintProperties(std::ostream& out, const ComponentTables& tables) {
    out << "Properties (" << tables.propertyCount << ", kinds " << tables.kindCount << "):\n";
    for (uint32_t i = 0; i < tables.propertyCount; ++i) {
        const cabi::PropertyRecord& p = tables.properties[i];
        out << "  " << i << "  " << TableNameUtf8(p.french) << " / " << TableNameUtf8(p.english) << "  number " << (p.id & 0xFFFF)
            << "  type " << (p.id >> 24) << "  flags " << Hex(p.flags) << "  kinds " << KindRow(tables, i) << '\n';
    }
}

}  // namespace

void PrintComponentTables(std::ostream& out, const ComponentTables& tables) {
    out << "Tables of component " << tables.number << '\n';
    PrintFunctions(out, tables);
    PrintConstants(out, tables);
    PrintProperties(out, tables);
}

}  // namespace vm
