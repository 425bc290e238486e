#include "vm/host/compile_workers.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string_view>
#include <utility>

#include "vm/host/compile_files.h"
#include "vm/host/exit_status.h"

namespace vm {
namespace {

// The anonymous files a worker hands back.
enum Handed : size_t { kOut, kErr, kBlocks, kStatus, kHandedCount };

struct Worker {
    size_t first = 0, last = 0;  // its files [first, last)
    std::array<int, kHandedCount> files{-1, -1, -1, -1};
    pid_t pid = -1;
    int waitStatus = 0;
    int status = -1;  // what it handed back; -1 when it stopped first
    Worker() = default;
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    ~Worker() { CloseFiles(); }
    void CloseFiles() {
        for (int& file : files)
            if (file >= 0) close(std::exchange(file, -1));
    }
};

// All of them or none, so that a shortage leaves no file behind.
bool MakeAnonymousFiles(Worker& worker) {
    for (int& file : worker.files) {
        file = memfd_create("razora-vm-worker", MFD_CLOEXEC);
        if (file >= 0) continue;
        worker.CloseFiles();
        return false;
    }
    return true;
}

// The worker's side: its standard output and error become its anonymous
// files, and its status is written last, once everything else is.
[[noreturn]] void RunWorker(const Worker& worker, bool withBlocks, const SliceCompile& compile) {
    if (dup2(worker.files[kOut], STDOUT_FILENO) < 0 || dup2(worker.files[kErr], STDERR_FILENO) < 0)
        _exit(exit_status::kWorkerStopped);
    BlockOutput blocks(worker.files[kBlocks]);
    const int32_t status = compile(worker.first, worker.last, std::cout, std::cerr, withBlocks ? &blocks : nullptr);
    std::cout.flush();
    std::cerr.flush();
    const bool handed = blocks.Finish() && std::cout.good() && std::cerr.good() && std::fflush(nullptr) == 0;
    // The parent reads a status cut short as none.
    if (handed && write(worker.files[kStatus], &status, sizeof status) < 0) _exit(exit_status::kWorkerStopped);
    _exit(0);
}

// Hands an anonymous file's bytes, from its start, to `take` a piece at a time.
void ReadBack(int file, const std::function<void(std::string_view)>& take) {
    constexpr size_t kPieceSize = size_t(1) << 20;
    const std::unique_ptr<char[]> piece(new char[kPieceSize]);  // left uninitialised: every byte used is read
    for (off_t at = 0;;) {
        const ssize_t got = pread(file, piece.get(), kPieceSize, at);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return;
        take(std::string_view(piece.get(), size_t(got)));
        at += got;
    }
}

void Wait(Worker& worker) {
    while (waitpid(worker.pid, &worker.waitStatus, 0) < 0 && errno == EINTR) {
    }
    int32_t status = -1;
    const bool exited = WIFEXITED(worker.waitStatus) && WEXITSTATUS(worker.waitStatus) == 0;
    if (exited && pread(worker.files[kStatus], &status, sizeof status, 0) == sizeof status) worker.status = status;
}

void ReplayInto(int file, std::ostream& stream) {
    ReadBack(file, [&stream](std::string_view piece) { stream.write(piece.data(), std::streamsize(piece.size())); });
}

void ReplayPrinted(const Worker& worker, std::ostream& out, std::ostream& err) {
    ReplayInto(worker.files[kOut], out);
    ReplayInto(worker.files[kErr], err);
}

void ReportStopped(const Worker& worker, const std::vector<std::string>& files, std::ostream& err) {
    err << "razora-vm: a compile worker stopped ";
    if (WIFSIGNALED(worker.waitStatus))
        err << "on signal " << WTERMSIG(worker.waitStatus);
    else
        err << "without handing back its status";
    err << " while compiling " << files[worker.first] << " to " << files[worker.last - 1] << "\n";
}

// Forks the workers in slice order; answers how many started.
size_t StartWorkers(std::vector<Worker>& workers, bool withBlocks, const SliceCompile& compile, std::ostream& out,
                    std::ostream& err) {
    out.flush();
    err.flush();
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    for (size_t started = 0; started < workers.size(); ++started) {
        Worker& worker = workers[started];
        if (!MakeAnonymousFiles(worker)) return started;
        worker.pid = fork();
        if (worker.pid < 0) return started;
        if (worker.pid == 0) {
            // The earlier workers' files are theirs: only the exec that never
            // comes would close them here.
            for (size_t earlier = 0; earlier < started; ++earlier) workers[earlier].CloseFiles();
            RunWorker(worker, withBlocks, compile);
        }
    }
    return workers.size();
}

}  // namespace

bool RunsOneThread() {
    std::error_code failure;
    size_t threads = 0;
    for (std::filesystem::directory_iterator task("/proc/self/task", failure), end; !failure && task != end;
         task.increment(failure))
        ++threads;
    return !failure && threads == 1;
}

std::vector<size_t> SliceStarts(size_t files, unsigned jobs) {
    const size_t slices = std::min<size_t>(jobs, files);
    std::vector<size_t> starts;
    for (size_t i = 0; i < slices; ++i) starts.push_back(i * files / slices);
    return starts;
}

int CompileInWorkers(const std::vector<std::string>& files, unsigned jobs, const std::string& outputPath,
                     const SliceCompile& compile, std::ostream& out, std::ostream& err) {
    const std::vector<size_t> starts = SliceStarts(files.size(), jobs);
    std::vector<Worker> workers(starts.size());
    for (size_t i = 0; i < starts.size(); ++i) {
        workers[i].first = starts[i];
        workers[i].last = i + 1 < starts.size() ? starts[i + 1] : files.size();
    }
    const size_t started = StartWorkers(workers, !outputPath.empty(), compile, out, err);
    bool stopped = false;
    for (size_t i = 0; i < started; ++i) {
        Wait(workers[i]);
        stopped = stopped || workers[i].status < 0;
    }
    if (stopped) {
        for (size_t i = 0; i < started; ++i) {
            ReplayPrinted(workers[i], out, err);
            if (workers[i].status < 0) ReportStopped(workers[i], files, err);
        }
        return exit_status::kWorkerStopped;
    }
    // The compile road opens in each worker: one that cannot open it is the
    // one process's failure, told once.
    for (size_t i = 0; i < started; ++i) {
        if (workers[i].status != exit_status::kLoadFailed) continue;
        ReplayPrinted(workers[i], out, err);
        return exit_status::kLoadFailed;
    }
    std::unique_ptr<BlockOutput> blocks;
    if (!outputPath.empty()) blocks = std::make_unique<BlockOutput>(outputPath);
    int status = exit_status::kDone;
    for (size_t i = 0; i < started; ++i) {
        ReplayPrinted(workers[i], out, err);
        if (blocks) ReadBack(workers[i].files[kBlocks], [&blocks](std::string_view piece) { blocks->Append(piece); });
        status = FollowingStatus(status, workers[i].status);
    }
    if (started < workers.size()) {
        const int rest = compile(workers[started].first, files.size(), out, err, blocks.get());
        if (rest == exit_status::kLoadFailed) {
            // The one process would not have made the block file: none is left.
            if (blocks) {
                blocks.reset();
                std::error_code failure;
                std::filesystem::remove(outputPath, failure);
            }
            return exit_status::kLoadFailed;
        }
        status = FollowingStatus(status, rest);
    }
    if (blocks && !FinishBlockFile(*blocks, outputPath, err)) return exit_status::kUsage;
    return status;
}

}  // namespace vm
