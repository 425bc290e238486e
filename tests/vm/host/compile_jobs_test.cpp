// razora-vm --compile --jobs, run as a child process: whatever the count of
// workers, a run prints, writes and answers what the one-process run does.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/file_bytes.h"
#include "tests/support/python_judge.h"
#include "tests/support/tree_paths.h"

namespace {

namespace fs = std::filesystem;

// A folder of its own for each test: ctest runs them side by side.
fs::path Folder() {
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    const fs::path folder = fs::path(::testing::TempDir()) / ("compile-jobs-" + test);
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

void WriteSources(const fs::path& folder, const std::map<std::string, std::string>& sources) {
    for (const auto& [name, text] : sources) {
        fs::create_directories((folder / name).parent_path());
        std::ofstream(folder / name, std::ios::binary) << text;
    }
}

struct Result {
    int status = -1;
    std::string out, err, output;
    std::map<std::string, std::string> blocks;  // the --blocks folder's files
};

// Runs the host in `folder` with the arguments; the outputs go to files
// named after `tag`, made anew.
Result RunHost(const fs::path& folder, const std::string& tag, const std::string& arguments) {
    const fs::path err = folder / (tag + ".err"), output = folder / (tag + ".out.blk"), blocks = folder / tag;
    for (const fs::path& made : {err, output, blocks}) fs::remove_all(made);
    const std::string host = std::string(tree::Build()) + "/bin/razora-vm --lib " + tree::Build() + "/lib";
    Result result;
    const judge::Run run = judge::RunCommand("cd " + folder.string() + " && " + host + " --output " + output.string() +
                                             " --blocks " + blocks.string() + " " + arguments + " 2> " + err.string());
    result.status = run.status;
    result.out = run.out;
    result.err = files::Bytes(err.string());
    result.output = files::Bytes(output.string());
    if (fs::is_directory(blocks))
        for (const auto& entry : fs::directory_iterator(blocks))
            result.blocks[entry.path().filename().string()] = files::Bytes(entry.path().string());
    return result;
}

// What one process gives, with its folder names made alike.
Result Compile(const fs::path& folder, unsigned jobs, const std::string& files) {
    const std::string tag = "jobs" + std::to_string(jobs);
    Result result = RunHost(folder, tag, "--jobs " + std::to_string(jobs) + " --compile " + files);
    for (std::string* text : {&result.out, &result.err})
        for (size_t at = text->find(tag + "/"); at != std::string::npos; at = text->find(tag + "/", at))
            text->replace(at, tag.size(), "BLOCKS");
    return result;
}

// The one-process run of `files`, each count of workers having given the same.
Result CompiledAlike(const fs::path& folder, const std::string& files, std::initializer_list<unsigned> jobs) {
    const Result one = Compile(folder, 1, files);
    for (const unsigned count : jobs) {
        SCOPED_TRACE(count);
        const Result many = Compile(folder, count, files);
        EXPECT_EQ(many.status, one.status);
        EXPECT_EQ(many.out, one.out);
        EXPECT_EQ(many.err, one.err);
        EXPECT_EQ(many.output, one.output);
        EXPECT_EQ(many.blocks, one.blocks);
    }
    return one;
}

const std::string kGood = "x est un entier\r\nx = 1\r\n";
const std::string kOther = "y est un entier\r\ny = 2 + x\r\n";
const std::string kWarning = "BOUCLE\r\n\tSTOP\r\nFIN\r\n";
const std::string kError = "SORTIR\r\n";

// Errors, warnings, an unreadable file and good units, spread over the
// slices of three workers, and more workers than files.
TEST(CompileJobs, EveryCountOfWorkersGivesWhatOneProcessGives) {
    const fs::path folder = Folder();
    WriteSources(folder, {{"good.qln", kGood},
                          {"warn.qln", kWarning},
                          {"error.qln", kError},
                          {"other.qln", kOther},
                          {"both.qln", kWarning + kError},
                          {"last.qln", "RENVOYER 3\r\n"},
                          {"loop.qln", kWarning}});
    const std::string files =
        "good.qln warn.qln error.qln missing.qln other.qln both.qln unreadable/ last.qln loop.qln";
    const Result one = CompiledAlike(folder, files, {3, 64});
    EXPECT_EQ(one.status, 1) << one.err;
    EXPECT_EQ(one.err, "razora-vm: cannot read missing.qln\nrazora-vm: cannot read unreadable/\n");
    EXPECT_NE(one.out.find("warn.qln:1:1: warning 36: "), std::string::npos) << one.out;
    EXPECT_NE(one.out.find("both.qln:4:1: error 34: "), std::string::npos) << one.out;
    const std::string named = "loop.qln: code block " + (folder / "BLOCKS/loop.blk (").string();
    EXPECT_NE(one.out.find(named), std::string::npos) << one.out;
    EXPECT_EQ(one.blocks.size(), 5u);
    EXPECT_FALSE(one.output.empty());
    // Compile errors alone answer 5 as well.
    EXPECT_EQ(CompiledAlike(folder, "good.qln error.qln other.qln warn.qln", {3}).status, 5);
}

// Two sources writing the same block file keep the later one's block.
TEST(CompileJobs, SourcesOfOneBlockFileKeepTheLaterBlock) {
    const fs::path folder = Folder();
    WriteSources(folder, {{"a/x.qln", kGood}, {"b/x.qln", kOther}, {"good.qln", kGood}});
    // Two workers would have the first write a/x.qln's block well after the
    // second wrote b/x.qln's.
    std::string goods;
    for (int i = 0; i < 50; ++i) goods += " good.qln";
    const Result one = CompiledAlike(folder, goods + " a/x.qln b/x.qln" + goods, {2});
    EXPECT_EQ(one.status, 0) << one.err;
    EXPECT_EQ(one.blocks.at("x.blk"), CompiledAlike(folder, "b/x.qln", {}).blocks.at("x.blk"));
}

// Whether a process of the run in `folder` prints into a worker's anonymous file.
bool AWorkerRuns(const fs::path& folder) {
    std::error_code failure;
    for (const auto& process : fs::directory_iterator("/proc", failure)) {
        if (files::Bytes(process.path() / "cmdline").find(folder.string()) == std::string::npos) continue;
        const std::string printsTo = fs::read_symlink(process.path() / "fd/1", failure).string();
        if (printsTo.rfind("/memfd:razora-vm-worker", 0) == 0) return true;
    }
    return false;
}

// The last slice's source is a pipe whose reading waits for a writer: the
// process waiting on it, while it waits, is a worker printing into its
// anonymous file, not the host.
TEST(CompileJobs, TheSourcesAreCompiledInWorkers) {
    const fs::path folder = Folder();
    WriteSources(folder, {{"good.qln", kGood}, {"other.qln", kOther}});
    ASSERT_EQ(mkfifo((folder / "pipe.qln").c_str(), 0600), 0);
    bool seen = false;
    std::thread watcher([&] {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!(seen = AWorkerRuns(folder)) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // The reader's open goes on once a writer comes; then the pipe reads as no file.
        for (int tries = 0; tries < 2000; ++tries) {
            const int writer = open((folder / "pipe.qln").c_str(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0) {
                close(writer);
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    const Result run = Compile(folder, 3, "good.qln other.qln pipe.qln");
    watcher.join();
    EXPECT_TRUE(seen);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "razora-vm: cannot read pipe.qln\n");
}

TEST(CompileJobs, JobCountsOutsideOneTo64AreUsageErrors) {
    const fs::path folder = Folder();
    WriteSources(folder, {{"good.qln", kGood}});
    for (const char* arguments : {"--jobs 0 --compile good.qln", "--jobs 65 --compile good.qln",
                                  "--compile --jobs x good.qln", "--compile good.qln --jobs", "--jobs 3 good.qln"}) {
        SCOPED_TRACE(arguments);
        const Result run = RunHost(folder, "usage", arguments);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err.rfind("razora-vm: --jobs ", 0), 0u) << run.err;
        EXPECT_NE(run.err.find("usage: razora-vm"), std::string::npos) << run.err;
        EXPECT_FALSE(fs::exists(folder / "usage.out.blk"));
    }
}

}  // namespace
