// razora-vm: the VM stand-in's command-line host (see vm/README.md).
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/system/module_control.h"
#include "vm/binding/compiler_report.h"
#include "vm/binding/table_printer.h"
#include "vm/host/call_script.h"
#include "vm/host/component_set.h"
#include "vm/host/device_root.h"
#include "vm/host/export_listing.h"
#include "vm/host/host_options.h"
#include "vm/host/script_runner.h"

namespace {

// Exit statuses, also listed in vm/README.md.
enum ExitStatus {
    kDone = 0,
    kUsage = 1,
    kScriptError = 2,
    kLoadFailed = 3,
    kCallsNotRun = 4,
};

// Every bound component's tables, then what the compiler answers.
bool PrintTables(const vm::ComponentSet& components, std::ostream& out) {
    bool all = true;
    for (const auto& component : components.components()) {
        if (!component.binding) continue;
        if (component.windowsName == u"Verbix.DLL") {
            all = vm::PrintBoundCompiler(*component.binding, out) && all;
            continue;
        }
        if (!component.binding->Tables().number) continue;
        out << '\n';
        vm::PrintComponentTables(out, component.binding->Tables());
    }
    return all;
}

void PrintWrittenFiles(const vm::FileSnapshot& before, const std::filesystem::path& root, std::ostream& out) {
    const auto written = vm::FileSnapshot::Take(root).WrittenSince(before);
    out << "\nFiles written under " << root.string() << ": " << written.size() << "\n";
    for (const auto& path : written) out << "  " << path.string() << "\n";
}

}  // namespace

int main(int argc, char** argv) {
    vm::HostOptions options;
    std::string error;
    if (!vm::ParseHostOptions(argc, argv, options, error)) {
        std::cerr << "razora-vm: " << error << "\n" << vm::kUsage << "\n";
        return kUsage;
    }
    if (options.help) {
        std::cout << vm::kHelp;
        return kDone;
    }
    std::ifstream file(options.scriptPath, std::ios::binary);
    if (!file) {
        std::cerr << "razora-vm: cannot read " << options.scriptPath << "\n";
        return kUsage;
    }
    std::ostringstream text;
    text << file.rdbuf();
    const vm::CallScript script = vm::ParseCallScript(text.str());
    for (const auto& e : script.errors)
        std::cerr << options.scriptPath << ":" << e.line << ":" << e.column << ": " << e.message << "\n";
    if (!script.errors.empty()) return kScriptError;

    const std::filesystem::path root = vm::UseDeviceRoot();
    if (!options.libraryFolder.empty()) platform::module_control::SetLibraryFolder(options.libraryFolder);
    vm::ComponentSet components;
    std::vector<std::string> failures;
    const bool loaded = components.LoadAll(failures);
    for (const auto& failure : failures) std::cerr << "razora-vm: cannot load " << failure << "\n";
    const bool listed = vm::PrintComponents(components, options.tables, std::cout);
    if (!loaded || !listed) return kLoadFailed;
    if (options.tables && !PrintTables(components, std::cout)) return kLoadFailed;

    const vm::FileSnapshot before = vm::FileSnapshot::Take(root);
    if (!script.calls.empty()) std::cout << "\nCalls of " << options.scriptPath << ":\n";
    const int notRun = vm::RunCalls(script, components, std::cout);
    PrintWrittenFiles(before, root, std::cout);
    return notRun == 0 ? kDone : kCallsNotRun;
}
