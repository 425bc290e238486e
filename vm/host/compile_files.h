// The files of a compile command line, compiled one after another on one
// compile road.
#pragma once
#include <cstddef>
#include <memory>
#include <ostream>
#include <string>

#include "vm/host/block_output.h"
#include "vm/host/host_options.h"
#include "vm/host/source_compiler.h"

namespace vm {

// Whether two of the files write the same file of the --blocks folder,
// the later one's block being the one kept.
bool BlockFilesShared(const HostOptions& options);

// The compile road, or null with the reason printed on `err`.
std::unique_ptr<SourceCompiler> OpenCompileRoad(const ComponentBinding& compiler, HMODULE objectLibrary,
                                                std::ostream& err);

// Compiles options.files[first, last): errors and named block files on
// `out`, unreadable files on `err`, every block appended to `blocks` when
// given. An unreadable file is reported and the others still compiled.
// Answers kDone, kCompileErrors or kUsage.
int CompileFileRange(SourceCompiler& road, const HostOptions& options, size_t first, size_t last, std::ostream& out,
                     std::ostream& err, BlockOutput* blocks);

// Writes what `blocks` holds; false, with the file named on `err`, when
// the file at `path` could not be made or written.
bool FinishBlockFile(BlockOutput& blocks, const std::string& path, std::ostream& err);

// The status of two runs of files one after the other: an unreadable file
// or block file wins over compile errors.
int FollowingStatus(int before, int after);

}  // namespace vm
