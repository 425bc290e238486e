// razora-vm: the VM stand-in's command-line host (see vm/README.md).
#include <filesystem>
#include <iostream>

#include "platform/gdi/gdi_journal.h"
#include "platform/system/module_control.h"
#include "platform/system/modules.h"
#include "platform/window/message_box_script.h"
#include "vm/binding/compiler_report.h"
#include "vm/binding/table_printer.h"
#include "vm/binding/utf8_text.h"
#include "vm/host/block_output.h"
#include "vm/host/call_script.h"
#include "vm/host/compile_files.h"
#include "vm/host/compile_workers.h"
#include "vm/host/component_set.h"
#include "vm/host/device_root.h"
#include "vm/host/exit_status.h"
#include "vm/host/export_listing.h"
#include "vm/host/host_options.h"
#include "vm/host/project_files.h"
#include "vm/host/script_runner.h"
#include "vm/host/whole_file.h"
#include "vm/reports/execution_object.h"

namespace {

using enum vm::exit_status::ExitStatus;

// Every bound component's tables, then what the compiler answers.
bool PrintTables(const vm::ComponentSet& components, std::ostream& out) {
    // Stays true unless the compiler's printing fails; the other components' tables do not affect
    // it.
    bool all = true;
    for (const auto& component : components.components()) {
        if (!component.binding) continue;
        if (component.windowsName == u"Verbix.DLL") {
            // The call stands before "&& all" so that it runs whatever the value of all; the other
            // way round, an earlier failure would skip the printing.
            all = vm::PrintBoundCompiler(*component.binding, out) && all;
            continue;
        }
        if (!component.binding->Tables().number) continue;
        out << '\n';
        vm::PrintComponentTables(out, component.binding->Tables());
    }
    return all;
}

// The earlier snapshot must be taken of the same root before the calls run, as the list is the
// difference between the two.
void PrintWrittenFiles(const vm::FileSnapshot& before, const std::filesystem::path& root, std::ostream& out) {
    const auto written = vm::FileSnapshot::Take(root).WrittenSince(before);
    out << "\nFiles written under " << root.string() << ": " << written.size() << "\n";
    for (const auto& path : written) out << "  " << path.string() << "\n";
}

// The message boxes the calls showed, when they showed any.
void PrintMessageBoxes(std::ostream& out) {
    const auto boxes = platform::window::MessageBoxRecords();
    if (boxes.empty()) return;
    out << "\nMessage boxes shown: " << boxes.size() << "\n";
    for (const auto& box : boxes)
        out << "  " << vm::Utf8(box.caption.c_str()) << ": " << vm::Utf8(box.text.c_str()) << "\n";
}

// The record counts of every report run the calls made.
void PrintReportRuns(std::ostream& out) {
    const auto runs = vm::TakeReportRunCounts();
    if (runs.empty()) return;
    out << "\nReport runs: " << runs.size() << "\n";
    for (const auto& run : runs)
        out << "  " << run.report << ": NbEnrLu " << run.read << ", NbEnrImprim\xC3\xA9 " << run.printed << "\n";
}

// Workers compile the files of --jobs unless there is one, two write the
// same block file, which must stay the later one's, or a thread runs,
// which a fork would not copy.
bool UseWorkers(const vm::HostOptions& options) {
    // The cheap tests come first. With --jobs 8 and a single file the host still compiles alone,
    // as there is nothing to share out.
    return options.jobs > 1 && options.files.size() > 1 && !vm::BlockFilesShared(options) && vm::RunsOneThread();
}

// Compiles every file with the compiler component alone, in this process
// or over worker processes.
int CompileFiles(const vm::HostOptions& options) {
    // Set before the first load, which would otherwise look in the default folder.
    if (!options.libraryFolder.empty()) platform::module_control::SetLibraryFolder(options.libraryFolder);
    std::string error;
    auto compiler = vm::ComponentBinding::Load(u"Verbix.DLL", vm::BindOptions{}, &error);
    if (!compiler) {
        std::cerr << "razora-vm: cannot load Verbix.DLL: " << error << "\n";
        return kLoadFailed;
    }
    // A null result does not stop the run here: it is handed on to OpenCompileRoad, and the
    // release at the end is skipped.
    HMODULE objectLibrary = LoadLibraryW(u"VX120OBJ.DLL");
    int status = kDone;
    if (UseWorkers(options)) {
        // Each slice opens its own road and closes it on return, while the loaded compiler and the
        // object library are shared by reference. A road that does not open makes kLoadFailed the
        // slice's status.
        const auto compileSlice = [&](size_t first, size_t last, std::ostream& out, std::ostream& err,
                                      vm::BlockOutput* blocks) {
            auto road = vm::OpenCompileRoad(*compiler, objectLibrary, err);
            return road ? vm::CompileFileRange(*road, options, first, last, out, err, blocks) : int(kLoadFailed);
        };
        status = vm::CompileInWorkers(options.files, options.jobs, options.outputPath, compileSlice, std::cout,
                                      std::cerr);
    } else if (auto road = vm::OpenCompileRoad(*compiler, objectLibrary, std::cerr)) {
        std::unique_ptr<vm::BlockOutput> blocks;
        // Without --output the pointer stays null, and CompileFileRange is given no place for
        // blocks.
        if (!options.outputPath.empty()) blocks = std::make_unique<vm::BlockOutput>(options.outputPath);
        status = vm::CompileFileRange(*road, options, 0, options.files.size(), std::cout, std::cerr, blocks.get());
        // Closes the road while blocks still exists and before the block file is finished; left to
        // its scope, the road would outlive both.
        road.reset();
        // An output file that cannot be finished replaces the compile's own status, even a
        // successful one.
        if (blocks && !vm::FinishBlockFile(*blocks, options.outputPath, std::cerr)) status = kUsage;
    } else {
        status = kLoadFailed;
    }
    // Comes last, since the roads of both branches were opened with this library.
    if (objectLibrary) FreeLibrary(objectLibrary);
    return status;
}

}  // namespace

// Goes from the cheapest check to the dearest: command line, script text, components, project
// reports, then the calls. Each stage returns its own exit status on failure, so no call runs
// unless everything before it succeeded. The compile form branches off early and uses neither the
// device root nor the component set.
int main(int argc, char** argv) {
    vm::HostOptions options;
    std::string error;
    if (!vm::ParseHostOptions(argc, argv, options, error)) {
        // vm::kUsage is the usage text; the unqualified kUsage returned below is the exit status.
        std::cerr << "razora-vm: " << error << "\n" << vm::kUsage << "\n";
        return kUsage;
    }
    if (options.help) {
        std::cout << vm::kHelp;
        return kDone;
    }
    if (options.compile) return CompileFiles(options);
    std::string text;
    if (!vm::ReadWholeFile(options.scriptPath, text)) {
        std::cerr << "razora-vm: cannot read " << options.scriptPath << "\n";
        return kUsage;
    }
    const vm::CallScript script = vm::ParseCallScript(text);
    for (const auto& e : script.errors)
        std::cerr << options.scriptPath << ":" << e.line << ":" << e.column << ": " << e.message << "\n";
    // Tested after the loop, so every error of the script is printed before the run stops.
    if (!script.errors.empty()) return kScriptError;

    // Only tests read the journal of drawing calls: a program run keeps none.
    platform::gdi::EnableJournal(false);
    const std::filesystem::path root = vm::UseDeviceRoot();
    if (!options.libraryFolder.empty()) platform::module_control::SetLibraryFolder(options.libraryFolder);
    vm::ComponentSet components;
    std::vector<std::string> failures;
    const bool loaded = components.LoadAll(failures);
    for (const auto& failure : failures) std::cerr << "razora-vm: cannot load " << failure << "\n";
    // Runs even when a load failed, so the listing appears beside the failures before the host
    // gives up.
    const bool listed = vm::PrintComponents(components, options.tables, std::cout);
    if (!loaded || !listed) return kLoadFailed;
    // --tables only adds output; the calls of the script still follow.
    if (options.tables && !PrintTables(components, std::cout)) return kLoadFailed;

    std::cout << '\n';
    // Comes before the calls so that they find the reports in place. One report that cannot be
    // parsed stops the run here.
    if (!vm::LoadProjectReports(std::filesystem::path(options.scriptPath).parent_path(), std::cout, std::cerr))
        return kScriptError;

    // Taken after the loading steps, so the final list leaves out whatever they wrote.
    const vm::FileSnapshot before = vm::FileSnapshot::Take(root);
    if (!script.calls.empty()) std::cout << "\nCalls of " << options.scriptPath << ":\n";
    // The count also includes held property writes that were not made, so a script whose calls all
    // ran can still end in kCallsNotRun.
    const int notRun = vm::RunCalls(script, components, std::cout);
    PrintMessageBoxes(std::cout);
    PrintReportRuns(std::cout);
    PrintWrittenFiles(before, root, std::cout);
    return notRun == 0 ? kDone : kCallsNotRun;
}
