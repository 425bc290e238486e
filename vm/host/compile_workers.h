// The compile road over worker processes: the file list cut into
// contiguous slices, each compiled by a forked process that hands back its
// standard output, standard error, blocks and status through anonymous
// files made before the fork. The host replays them in slice order, so a
// run prints and writes what one process would.
#pragma once
#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "vm/host/block_output.h"

namespace vm {

// Compiles files [first, last), printing on `out` and `err` and appending
// the blocks to `blocks` when given; answers the exit status.
using SliceCompile =
    std::function<int(size_t first, size_t last, std::ostream& out, std::ostream& err, BlockOutput* blocks)>;

// Whether the process runs a single thread: a fork copies only the thread
// that calls it.
bool RunsOneThread();

// The first file of each contiguous slice of `files` for at most `jobs`
// workers, the slices' sizes differing by one at most.
std::vector<size_t> SliceStarts(size_t files, unsigned jobs);

// Compiles `files` over at most `jobs` workers, replaying their output on
// `out` and `err` and their blocks into `outputPath` unless it is empty;
// when a fork fails, the slices left are compiled here. Answers the run's
// status; a worker that stopped without handing back its status is named
// on `err`, and the run then answers kWorkerStopped with no block file
// written; a compile road that does not open answers kLoadFailed, with no
// block file either.
int CompileInWorkers(const std::vector<std::string>& files, unsigned jobs, const std::string& outputPath,
                     const SliceCompile& compile, std::ostream& out, std::ostream& err);

}  // namespace vm
