// razora-vm: the VM stand-in's command-line host (see vm/README.md).
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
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
#include "vm/host/component_set.h"
#include "vm/host/device_root.h"
#include "vm/host/export_listing.h"
#include "vm/host/host_options.h"
#include "vm/host/project_files.h"
#include "vm/host/script_runner.h"
#include "vm/host/source_compiler.h"
#include "vm/host/source_text.h"
#include "vm/reports/execution_object.h"

namespace {

// Exit statuses, also listed in vm/README.md.
enum ExitStatus {
    kDone = 0,
    kUsage = 1,
    kScriptError = 2,
    kLoadFailed = 3,
    kCallsNotRun = 4,
    kCompileErrors = 5,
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

// One open, one status and the reads: the compile road reads thousands of
// small files, and a stream costs a buffer and three seeks per file.
bool ReadWholeFile(const std::string& name, std::string& bytes) {
    const int file = open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return false;
    struct stat status {};
    bool read = fstat(file, &status) == 0 && S_ISREG(status.st_mode);
    if (read) bytes.resize(static_cast<size_t>(status.st_size));
    for (size_t at = 0; read && at < bytes.size();) {
        const ssize_t got = ::read(file, bytes.data() + at, bytes.size() - at);
        read = got > 0;
        if (read) at += static_cast<size_t>(got);
    }
    close(file);
    return read;
}

bool WriteWholeFile(const std::string& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), std::streamsize(bytes.size()));
    return bool(file);
}

// The source's block as FOLDER/NAME.blk, named on `out`; false when it cannot be written.
bool WriteBlockFile(const std::string& folder, const std::string& source, const std::string& block,
                    std::ostream& out) {
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    const std::filesystem::path path =
        std::filesystem::path(folder) / std::filesystem::path(source).filename().replace_extension(".blk");
    if (!WriteWholeFile(path.string(), block)) return false;
    out << source << ": code block " << path.string() << " (" << block.size() << " bytes)\n";
    return true;
}

// Compiles every file with the compiler component alone; an unreadable file
// is reported and the others still compiled.
int CompileFiles(const vm::HostOptions& options) {
    if (!options.libraryFolder.empty()) platform::module_control::SetLibraryFolder(options.libraryFolder);
    std::string error;
    auto compiler = vm::ComponentBinding::Load(u"Verbix.DLL", vm::BindOptions{}, &error);
    if (!compiler) {
        std::cerr << "razora-vm: cannot load Verbix.DLL: " << error << "\n";
        return kLoadFailed;
    }
    HMODULE objectLibrary = LoadLibraryW(u"VX120OBJ.DLL");
    int status = kDone;
    std::unique_ptr<vm::BlockOutput> blocks;
    {
        auto road = vm::SourceCompiler::Open(*compiler, objectLibrary, error);
        if (!road) {
            std::cerr << "razora-vm: " << error << "\n";
            status = kLoadFailed;
        }
        if (road && !options.outputPath.empty()) blocks = std::make_unique<vm::BlockOutput>(options.outputPath);
        // One block, file and source text for every file: their storage is kept from one to the next.
        std::string block, bytes;
        std::u16string text;
        for (size_t i = 0; road && i < options.files.size(); ++i) {
            const std::string& name = options.files[i];
            if (!ReadWholeFile(name, bytes)) {
                std::cerr << "razora-vm: cannot read " << name << "\n";
                status = kUsage;
                continue;
            }
            vm::SourceText(bytes, text);
            if (options.mode != 0) vm::DropLastLineEnd(text);
            block.clear();
            if (road->Compile(name, text, options.mode, std::cout, &block) && status == kDone) status = kCompileErrors;
            if (blocks) blocks->Append(block);
            if (options.blockFolder.empty() || block.empty()) continue;
            if (!WriteBlockFile(options.blockFolder, name, block, std::cout)) {
                std::cerr << "razora-vm: cannot write the block of " << name << " into " << options.blockFolder << "\n";
                status = kUsage;
            }
        }
    }
    if (objectLibrary) FreeLibrary(objectLibrary);
    if (blocks && !blocks->Finish()) {
        std::cerr << "razora-vm: cannot write " << options.outputPath << "\n";
        return kUsage;
    }
    return status;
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
    if (options.compile) return CompileFiles(options);
    std::string text;
    if (!ReadWholeFile(options.scriptPath, text)) {
        std::cerr << "razora-vm: cannot read " << options.scriptPath << "\n";
        return kUsage;
    }
    const vm::CallScript script = vm::ParseCallScript(text);
    for (const auto& e : script.errors)
        std::cerr << options.scriptPath << ":" << e.line << ":" << e.column << ": " << e.message << "\n";
    if (!script.errors.empty()) return kScriptError;

    // Only tests read the journal of drawing calls: a program run keeps none.
    platform::gdi::EnableJournal(false);
    const std::filesystem::path root = vm::UseDeviceRoot();
    if (!options.libraryFolder.empty()) platform::module_control::SetLibraryFolder(options.libraryFolder);
    vm::ComponentSet components;
    std::vector<std::string> failures;
    const bool loaded = components.LoadAll(failures);
    for (const auto& failure : failures) std::cerr << "razora-vm: cannot load " << failure << "\n";
    const bool listed = vm::PrintComponents(components, options.tables, std::cout);
    if (!loaded || !listed) return kLoadFailed;
    if (options.tables && !PrintTables(components, std::cout)) return kLoadFailed;

    std::cout << '\n';
    if (!vm::LoadProjectReports(std::filesystem::path(options.scriptPath).parent_path(), std::cout, std::cerr))
        return kScriptError;

    const vm::FileSnapshot before = vm::FileSnapshot::Take(root);
    if (!script.calls.empty()) std::cout << "\nCalls of " << options.scriptPath << ":\n";
    const int notRun = vm::RunCalls(script, components, std::cout);
    PrintMessageBoxes(std::cout);
    PrintReportRuns(std::cout);
    PrintWrittenFiles(before, root, std::cout);
    return notRun == 0 ? kDone : kCallsNotRun;
}
