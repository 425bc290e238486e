// razora-vm: the VM stand-in's command-line host (see vm/README.md).
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/system/module_control.h"
#include "vm/host/call_script.h"
#include "vm/host/component_set.h"
#include "vm/host/export_listing.h"
#include "vm/host/host_options.h"
#include "vm/host/script_runner.h"
#include "vm/binding/compiler_report.h"
#include "vm/binding/table_printer.h"

namespace {

// Exit statuses, also listed in vm/README.md.
enum ExitStatus {
    kDone = 0,
    kUsage = 1,
    kScriptError = 2,
    kLoadFailed = 3,
    kCallsNotRun = 4,
};

}  // namespace

int main(int argc, char** argv) {
    vm::HostOptions options;
    std::string error;
    if (!vm::ParseHostOptions(argc, argv, options, error)) {
        std::cerr << "razora-vm: " << error << "\n" << vm::kUsage << "\n";
        return kUsage;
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

    if (!options.libraryFolder.empty()) platform::module_control::SetLibraryFolder(options.libraryFolder);
    vm::ComponentSet components;
    std::vector<std::string> failures;
    const bool loaded = components.LoadAll(failures);
    for (const auto& failure : failures) std::cerr << "razora-vm: cannot load " << failure << "\n";
    const bool listed = vm::PrintExports(components, std::cout);
    if (!loaded || !listed) return kLoadFailed;
    if (!vm::PrintBoundComponentTables({u"Tabulon.DLL", u"Pressoy.DLL"}, std::cout)) return kLoadFailed;
    if (!vm::PrintBoundCompiler(std::cout)) return kLoadFailed;
    return vm::RunCalls(script, components, std::cout) == 0 ? kDone : kCallsNotRun;
}
