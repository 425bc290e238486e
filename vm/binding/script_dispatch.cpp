#include "vm/binding/script_dispatch.h"

#include <cctype>
#include <string>

#include "vm/binding/table_names.h"

namespace vm {
namespace {

constexpr uint8_t kCountMask = 0x7F;
constexpr uint16_t kTypeMask = 0xFF;

// Letter case ignored for the ASCII letters; other bytes as they stand.
bool SameName(std::string_view a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

bool TakesCount(const cabi::SyntaxRecord& syntax, size_t count) {
    const size_t declared = syntax.count & kCountMask;
    return (syntax.count & cabi::kSyntaxVariadic) ? count >= declared : count == declared;
}

// Parameters whose declared type is the argument's own type.
int ExactTypes(const cabi::SyntaxRecord& syntax, const ArgumentTypes& arguments) {
    int exact = 0;
    const size_t declared = syntax.count & kCountMask;
    for (size_t i = 0; i < declared && i < arguments.size(); ++i) exact += (syntax.params[i] & kTypeMask) == arguments[i];
    return exact;
}

// The record of a table by its French or English name.
template <typename Record>
const Record* FindNamed(const Record* records, uint32_t count, std::string_view name) {
    for (uint32_t i = 0; records && i < count; ++i)
        if (SameName(name, TableNameUtf8(records[i].french)) || SameName(name, TableNameUtf8(records[i].english)))
            return &records[i];
    return nullptr;
}

}  // namespace

const cabi::ConstantRecord* FindConstant(const ComponentTables& tables, std::string_view name) {
    return FindNamed(tables.constants, tables.constantCount, name);
}

const cabi::PropertyRecord* FindProperty(const ComponentTables& tables, std::string_view name) {
    return FindNamed(tables.properties, tables.propertyCount, name);
}

Dispatch ChooseSyntax(const ComponentTables& tables, std::string_view name, const ArgumentTypes& arguments) {
    Dispatch chosen;
    chosen.function = FindNamed(tables.functions, tables.functionCount, name);
    if (!chosen.function) return chosen;
    chosen.answer = DispatchAnswer::NoSyntax;
    int best = -1;
    const uint32_t count = chosen.function->id >> 24;
    for (uint32_t s = 0; s < count; ++s) {
        const cabi::SyntaxRecord& syntax = chosen.function->syntaxes[s];
        if (!TakesCount(syntax, arguments.size())) continue;
        const int score = ExactTypes(syntax, arguments);
        if (score <= best) continue;
        best = score;
        chosen.syntax = &syntax;
        chosen.syntaxNumber = s + 1;
    }
    if (chosen.syntax) chosen.answer = chosen.syntax->handler ? DispatchAnswer::Ready : DispatchAnswer::NotAvailable;
    return chosen;
}

}  // namespace vm
