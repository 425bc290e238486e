#include "vm/host/export_listing.h"

#include "vm/host/elf_exports.h"

namespace vm {

bool PrintExports(const ComponentSet& components, std::ostream& out) {
    bool all = true;
    for (const auto& component : components.components()) {
        const ElfExports exports = ReadElfExportsFromFile(component.path);
        out << std::string(component.windowsName.begin(), component.windowsName.end()) << " ("
            << component.fileName << "): ";
        if (!exports.error.empty()) {
            out << exports.error << "\n";
            all = false;
            continue;
        }
        out << exports.names.size() << " exports\n";
        for (const auto& name : exports.names) out << "  " << name << "\n";
    }
    return all;
}

}  // namespace vm
