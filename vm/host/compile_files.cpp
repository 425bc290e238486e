#include "vm/host/compile_files.h"

#include <filesystem>
#include <set>
#include <string>

#include "vm/host/exit_status.h"
#include "vm/host/source_text.h"
#include "vm/host/whole_file.h"

namespace vm {
namespace {

std::filesystem::path BlockFileName(const std::string& source) {
    return std::filesystem::path(source).filename().replace_extension(".blk");
}

// The source's block as FOLDER/NAME.blk, named on `out`; false when it cannot be written.
bool WriteBlockFile(const std::string& folder, const std::string& source, const std::string& block,
                    std::ostream& out) {
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    const std::filesystem::path path = std::filesystem::path(folder) / BlockFileName(source);
    if (!WriteWholeFile(path.string(), block)) return false;
    out << source << ": code block " << path.string() << " (" << block.size() << " bytes)\n";
    return true;
}

}  // namespace

bool BlockFilesShared(const HostOptions& options) {
    if (options.blockFolder.empty()) return false;
    std::set<std::filesystem::path> names;
    for (const std::string& source : options.files)
        if (!names.insert(BlockFileName(source)).second) return true;
    return false;
}

std::unique_ptr<SourceCompiler> OpenCompileRoad(const ComponentBinding& compiler, HMODULE objectLibrary,
                                                std::ostream& err) {
    std::string error;
    auto road = SourceCompiler::Open(compiler, objectLibrary, error);
    if (!road) err << "razora-vm: " << error << "\n";
    return road;
}

int CompileFileRange(SourceCompiler& road, const HostOptions& options, size_t first, size_t last, std::ostream& out,
                     std::ostream& err, BlockOutput* blocks) {
    int status = exit_status::kDone;
    // One block, file and source text for every file: their storage is kept from one to the next.
    std::string block, bytes;
    std::u16string text;
    for (size_t i = first; i < last; ++i) {
        const std::string& name = options.files[i];
        if (!ReadWholeFile(name, bytes)) {
            err << "razora-vm: cannot read " << name << "\n";
            status = exit_status::kUsage;
            continue;
        }
        SourceText(bytes, text);
        if (options.mode != 0) DropLastLineEnd(text);
        block.clear();
        const bool failed = road.Compile(name, text, options.mode, out, &block);
        if (failed && status == exit_status::kDone) status = exit_status::kCompileErrors;
        if (blocks) blocks->Append(block);
        if (options.blockFolder.empty() || block.empty()) continue;
        if (!WriteBlockFile(options.blockFolder, name, block, out)) {
            err << "razora-vm: cannot write the block of " << name << " into " << options.blockFolder << "\n";
            status = exit_status::kUsage;
        }
    }
    return status;
}

bool FinishBlockFile(BlockOutput& blocks, const std::string& path, std::ostream& err) {
    if (blocks.Finish()) return true;
    err << "razora-vm: cannot write " << path << "\n";
    return false;
}

int FollowingStatus(int before, int after) {
    if (before == exit_status::kUsage || after == exit_status::kUsage) return exit_status::kUsage;
    return before == exit_status::kCompileErrors ? exit_status::kCompileErrors : after;
}

}  // namespace vm
