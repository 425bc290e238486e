// The worker pool of razora-vm --compile --jobs, over stand-in compiles:
// what the workers print and write comes back in file order, and a worker
// that stops fails the run.
#include "tests/support/file_bytes.h"
#include "vm/host/compile_workers.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <thread>

#include "vm/host/exit_status.h"

namespace {

namespace status = vm::exit_status;

const std::vector<std::string> kFiles = {"a", "b", "error", "c", "missing", "d", "e", "error", "f", "g"};

// Prints a line on each stream per file and one block each; "error" and
// "missing" give the statuses their compile would.
int StandIn(size_t first, size_t last, std::ostream& out, std::ostream& err, vm::BlockOutput* blocks) {
    int result = status::kDone;
    for (size_t i = first; i < last; ++i) {
        const std::string& name = kFiles[i];
        if (name == "missing") {
            err << "cannot read " << name << "\n";
            result = status::kUsage;
            continue;
        }
        out << name << ": compiled by " << (first == 0 ? "the first" : "another") << " slice\n";
        if (name == "error" && result == status::kDone) result = status::kCompileErrors;
        if (blocks) blocks->Append("[" + name + "]" + std::string(i * 1000, char('0' + i)));
    }
    return result;
}

// A file named `name` stops its worker: killed, or gone without its status.
vm::SliceCompile StoppingAt(const std::string& name, bool killed) {
    return [name, killed](size_t first, size_t last, std::ostream& out, std::ostream& err, vm::BlockOutput* blocks) {
        for (size_t i = first; i < last; ++i) {
            if (kFiles[i] != name) continue;
            out << "partial\n";
            out.flush();
            if (killed) raise(SIGKILL);
            _exit(0);
        }
        return StandIn(first, last, out, err, blocks);
    };
}

struct Outcome {
    int status;
    std::string out, err, blocks;
    bool written;
};

// A file of the running test's own: ctest runs the tests side by side.
std::string TestFile(const std::string& suffix) {
    return ::testing::TempDir() + "compile-workers-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name() + suffix;
}

Outcome RunWorkers(unsigned jobs, const vm::SliceCompile& compile, bool withBlocks = true) {
    const std::string path = TestFile(".blk");
    std::filesystem::remove(path);
    std::ostringstream out, err;
    const int result = vm::CompileInWorkers(kFiles, jobs, withBlocks ? path : "", compile, out, err);
    return {result, out.str(), err.str(), files::Bytes(path), std::filesystem::exists(path)};
}

TEST(CompileWorkers, SlicesAreContiguousAndBalancedByCount) {
    EXPECT_EQ(vm::SliceStarts(10, 3), (std::vector<size_t>{0, 3, 6}));
    EXPECT_EQ(vm::SliceStarts(10, 4), (std::vector<size_t>{0, 2, 5, 7}));
    EXPECT_EQ(vm::SliceStarts(3, 64), (std::vector<size_t>{0, 1, 2}));
    EXPECT_EQ(vm::SliceStarts(5, 1), (std::vector<size_t>{0}));
}

// Whatever the count of workers, their output and blocks come back as one
// process gives them, with its status; without an output path no file is made.
TEST(CompileWorkers, ReplayInFileOrderWhateverTheWorkers) {
    const std::string path = TestFile("-one.blk");
    std::ostringstream out, err;
    int one = 0;
    {
        vm::BlockOutput blocks(path);
        one = StandIn(0, kFiles.size(), out, err, &blocks);
        ASSERT_TRUE(blocks.Finish());
    }
    ASSERT_EQ(one, status::kUsage);
    for (const unsigned jobs : {1u, 2u, 3u, 7u, 64u}) {
        SCOPED_TRACE(jobs);
        const Outcome run = RunWorkers(jobs, StandIn);
        EXPECT_EQ(run.status, one);
        EXPECT_EQ(run.err, err.str());
        EXPECT_EQ(run.blocks, files::Bytes(path));
        // Only the first slice's files say so, whatever the slices.
        EXPECT_NE(run.out.find("a: compiled by the first slice\n"), std::string::npos) << run.out;
        EXPECT_NE(run.out.find("g: compiled by "), std::string::npos) << run.out;
        EXPECT_GT(run.out.find("g: compiled by "), run.out.find("f: compiled by "));
    }
    const Outcome none = RunWorkers(3, StandIn, false);
    EXPECT_EQ(none.status, one);
    EXPECT_FALSE(none.written);
}

// Runs four workers with room for one worker's files only: the files after
// its slice are left to this process, as a failed fork leaves them.
Outcome RunWithRoomForOneWorker(const vm::SliceCompile& compile) {
    // Every descriptor below 40 taken, then room for one worker's four
    // files and, once the second worker's are given up, the block file.
    std::vector<int> held = {open("/dev/null", O_RDONLY)};
    EXPECT_GE(held.front(), 0);
    for (int file = dup(held.front()); file >= 0; file = dup(held.front())) {
        if (file >= 40) {
            close(file);
            break;
        }
        held.push_back(file);
    }
    rlimit limit{};
    EXPECT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
    rlimit tight = limit;
    tight.rlim_cur = 45;
    EXPECT_EQ(setrlimit(RLIMIT_NOFILE, &tight), 0);
    // The limit is for the host's files: a worker gets its room back, as a
    // sanitizer's run time needs descriptors of its own.
    const pid_t host = getpid();
    const Outcome run = RunWorkers(4, [&](size_t first, size_t last, std::ostream& out, std::ostream& err,
                                          vm::BlockOutput* blocks) {
        if (getpid() != host) setrlimit(RLIMIT_NOFILE, &limit);
        return compile(first, last, out, err, blocks);
    });
    setrlimit(RLIMIT_NOFILE, &limit);
    for (const int file : held) close(file);
    return run;
}

// The slices no worker took are compiled here, after the workers' output.
TEST(CompileWorkers, SlicesNoWorkerTookAreCompiledHere) {
    const Outcome alone = RunWorkers(1, StandIn);
    const Outcome run = RunWithRoomForOneWorker(StandIn);
    EXPECT_EQ(run.status, alone.status);
    EXPECT_EQ(run.err, alone.err);
    EXPECT_EQ(run.blocks, alone.blocks);
    // The second slice's first file is compiled in the one call that takes the rest.
    EXPECT_NE(run.out.find("b: compiled by the first slice\nerror: compiled by another slice\nc: compiled by another"),
              std::string::npos)
        << run.out;
}

// A compile road that opens in the worker but not here leaves no block file,
// as when the one process cannot open it.
TEST(CompileWorkers, ARoadThatDoesNotOpenHereLeavesNoBlockFile) {
    const pid_t here = getpid();
    const Outcome run = RunWithRoomForOneWorker(
        [here](size_t first, size_t last, std::ostream& out, std::ostream& err, vm::BlockOutput* blocks) {
            if (getpid() != here) return StandIn(first, last, out, err, blocks);
            err << "razora-vm: no road\n";
            return int(status::kLoadFailed);
        });
    EXPECT_EQ(run.status, status::kLoadFailed);
    EXPECT_EQ(run.err, "razora-vm: no road\n");
    EXPECT_FALSE(run.written);
}

TEST(CompileWorkers, AStoppedWorkerFailsTheRunWithNoBlockFile) {
    struct Row {
        bool killed;
        const char* why;
    };
    for (const Row& row : {Row{true, "on signal 9"}, Row{false, "without handing back its status"}}) {
        SCOPED_TRACE(row.why);
        const Outcome run = RunWorkers(4, StoppingAt("d", row.killed));
        EXPECT_EQ(run.status, status::kWorkerStopped);
        EXPECT_FALSE(run.written);
        // The slices are a b | error c missing | d e | error f g.
        EXPECT_EQ(run.err, std::string("cannot read missing\nrazora-vm: a compile worker stopped ") + row.why +
                               " while compiling d to e\n");
        EXPECT_NE(run.out.find("c: compiled by another slice\npartial\nerror: compiled by another slice\n"),
                  std::string::npos)
            << run.out;
    }
}

// Each worker opens its own compile road: one that cannot is told once.
TEST(CompileWorkers, ARoadThatDoesNotOpenIsToldOnce) {
    const Outcome run = RunWorkers(3, [](size_t, size_t, std::ostream&, std::ostream& err, vm::BlockOutput*) {
        err << "razora-vm: no road\n";
        return int(status::kLoadFailed);
    });
    EXPECT_EQ(run.status, status::kLoadFailed);
    EXPECT_EQ(run.err, "razora-vm: no road\n");
    EXPECT_EQ(run.out, "");
    EXPECT_FALSE(run.written);
}

// A worker holds its own four anonymous files, two of them also as its
// standard output and error, and none of the workers' forked before it.
TEST(CompileWorkers, AWorkerHoldsNoOtherWorkersFiles) {
    const Outcome run = RunWorkers(4, [](size_t first, size_t, std::ostream& out, std::ostream&, vm::BlockOutput*) {
        size_t held = 0;
        for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
            std::error_code failure;
            const std::string target = std::filesystem::read_symlink(entry.path(), failure).string();
            if (target.rfind("/memfd:razora-vm-worker", 0) == 0) ++held;
        }
        out << first << ": " << held << "\n";
        return int(status::kDone);
    });
    EXPECT_EQ(run.status, status::kDone);
    EXPECT_EQ(run.out, "0: 6\n2: 6\n5: 6\n7: 6\n");
}

TEST(CompileWorkers, ASecondThreadIsSeen) {
    EXPECT_TRUE(vm::RunsOneThread());
    bool seen = true;
    std::thread([&seen] { seen = vm::RunsOneThread(); }).join();
    EXPECT_FALSE(seen);
    EXPECT_TRUE(vm::RunsOneThread());
}

}  // namespace
