#include "vm/host/export_listing.h"

#include <string>

#include "platform/system/resources.h"
#include "vm/host/elf_exports.h"

namespace vm {
namespace {

std::string Narrow(std::u16string_view text) { return std::string(text.begin(), text.end()); }

// The text of the module's version resource, "-" when it has none.
std::string ModuleVersion(HMODULE module) {
    HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(1), RT_VERSION);
    const auto* text = resource ? static_cast<const char16_t*>(LockResource(LoadResource(module, resource))) : nullptr;
    if (!text) return "-";
    const size_t units = SizeofResource(module, resource) / sizeof(char16_t);
    std::u16string version;
    for (size_t i = 0; i < units && text[i]; ++i) version += text[i];
    return Narrow(version);
}

uint32_t SyntaxCount(const ComponentTables& tables) {
    uint32_t count = 0;
    for (uint32_t i = 0; i < tables.functionCount; ++i) count += tables.functions[i].id >> 24;
    return count;
}

void PrintTableCounts(const ComponentBinding* binding, std::ostream& out) {
    if (!binding) {
        out << ", not bound";
        return;
    }
    if (!binding->Exports().info) {
        out << ", no script tables";
        return;
    }
    const ComponentTables& t = binding->Tables();
    out << ", " << t.functionCount << " functions, " << SyntaxCount(t) << " syntaxes, " << t.constantCount
        << " constants, " << t.propertyCount << " properties";
}

}  // namespace

bool PrintComponents(const ComponentSet& components, bool withExports, std::ostream& out) {
    bool all = true;
    for (const auto& component : components.components()) {
        const ElfExports exports = ReadElfExportsFromFile(component.path);
        out << Narrow(component.windowsName) << " (" << component.fileName << ") version "
            << ModuleVersion(component.module) << ": ";
        if (!exports.error.empty()) {
            out << exports.error << "\n";
            all = false;
            continue;
        }
        out << exports.names.size() << " exports";
        PrintTableCounts(component.binding.get(), out);
        out << "\n";
        if (!withExports) continue;
        for (const auto& name : exports.names) out << "  " << name << "\n";
    }
    return all;
}

}  // namespace vm
