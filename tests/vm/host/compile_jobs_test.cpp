// razora-vm --compile --jobs, run as a child process: whatever the count of
// workers, a run prints, writes and answers what the one-process run does.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "tests/support/python_judge.h"
#include "tests/support/tree_paths.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// A folder of its own for each test: ctest runs them side by side.
fs::path Folder() {
    const fs::path folder = fs::path(::testing::TempDir()) /
                            ("compile-jobs-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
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

// Runs the host in `folder` with the arguments; the outputs go to files named after `tag`.
Result RunHost(const fs::path& folder, const std::string& tag, const std::string& arguments) {
    const fs::path err = folder / (tag + ".err"), output = folder / (tag + ".out.blk"), blocks = folder / tag;
    Result result;
    const judge::Run run = judge::RunCommand("cd " + folder.string() + " && " + tree::Build() + "/bin/razora-vm --lib " +
                                             tree::Build() + "/lib --output " + output.string() + " --blocks " +
                                             blocks.string() + " " + arguments + " 2> " + err.string());
    result.status = run.status;
    result.out = run.out;
    result.err = ReadAll(err);
    result.output = ReadAll(output);
    if (fs::is_directory(blocks))
        for (const auto& entry : fs::directory_iterator(blocks))
            result.blocks[entry.path().filename().string()] = ReadAll(entry.path());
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

void ExpectSame(const Result& one, const Result& many) {
    EXPECT_EQ(many.status, one.status);
    EXPECT_EQ(many.out, one.out);
    EXPECT_EQ(many.err, one.err);
    EXPECT_EQ(many.output, one.output);
    EXPECT_EQ(many.blocks, one.blocks);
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
    const std::string files = "good.qln warn.qln error.qln missing.qln other.qln both.qln unreadable/ last.qln loop.qln";
    const Result one = Compile(folder, 1, files);
    ASSERT_EQ(one.status, 1) << one.err;
    EXPECT_EQ(one.err, "razora-vm: cannot read missing.qln\nrazora-vm: cannot read unreadable/\n");
    EXPECT_NE(one.out.find("warn.qln:1:1: warning 36: "), std::string::npos) << one.out;
    EXPECT_NE(one.out.find("both.qln:4:1: error 34: "), std::string::npos) << one.out;
    EXPECT_NE(one.out.find("loop.qln: code block " + (folder / "BLOCKS/loop.blk (").string()), std::string::npos) << one.out;
    EXPECT_EQ(one.blocks.size(), 5u);
    EXPECT_FALSE(one.output.empty());
    for (const unsigned jobs : {3u, 64u}) {
        SCOPED_TRACE(jobs);
        ExpectSame(one, Compile(folder, jobs, files));
    }
    // Compile errors alone answer 5 as well.
    const std::string compiled = "good.qln error.qln other.qln warn.qln";
    const Result errors = Compile(folder, 1, compiled);
    EXPECT_EQ(errors.status, 5) << errors.err;
    ExpectSame(errors, Compile(folder, 3, compiled));
}

// Two sources writing the same block file keep the later one's block.
TEST(CompileJobs, SourcesOfOneBlockFileKeepTheLaterBlock) {
    const fs::path folder = Folder();
    WriteSources(folder, {{"a/x.qln", kGood}, {"b/x.qln", kOther}, {"good.qln", kGood}});
    const std::string files = "a/x.qln good.qln good.qln b/x.qln";
    const Result one = Compile(folder, 1, files);
    ASSERT_EQ(one.status, 0) << one.err;
    ExpectSame(one, Compile(folder, 4, files));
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
