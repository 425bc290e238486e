// libcurl is loaded by the first URL delivery, not at the VM library's start:
// each case runs a fresh process that links the VM library and delivers one
// page to a loopback port where nothing listens.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/python_judge.h"
#include "tests/support/tree_paths.h"

namespace {

// Runs the probe in a process of its own for each check and searches its output for the lines on
// what was mapped and for the delivery errors. Probe stops short of judging the text: it checks
// the exit status and hands the output to the test. A refused connection is the expected result,
// so the cases tell failures apart by their wording.
constexpr const char* kUnreachable = "http://127.0.0.1:9/print";

std::string Probe(const std::string& arguments) {
    const judge::Run run =
        judge::RunCommand(std::string("'") + tree::Build() + "/bin/vm_curl_load_probe' " + kUnreachable + " " + arguments);
    EXPECT_EQ(run.status, 0) << run.out;
    return run.out;
}

TEST(CurlLibraryTest, MappedOnlyOnceAUrlDeliveryRuns) {
    const std::string out = Probe("");
    EXPECT_NE(out.find("before vm=1 curl=0\n"), std::string::npos) << out;
    EXPECT_NE(out.find("after vm=1 curl=1\n"), std::string::npos) << out;
    EXPECT_NE(out.find(std::string("error envoi vers ") + kUnreachable + " impossible : "), std::string::npos) << out;
    // The searched text ends before the accented letter, which the probe prints as a question
    // mark.
    EXPECT_EQ(out.find("libcurl non charg"), std::string::npos) << out;
}

TEST(CurlLibraryTest, LibraryThatCannotBeLoadedFailsTheDelivery) {
    struct Case {
        const char* library;
        const char* cause;  // what the loader says
    };
    // The first name cannot be opened at all; the second opens but lacks curl's entry point, so
    // both loader failures are covered.
    const Case cases[] = {
        {"libcurl-absent.so.4", "libcurl-absent.so.4: cannot open shared object file"},
        {"libc.so.6", "undefined symbol: curl_global_init"},
    };
    for (const Case& c : cases) {
        const std::string out = Probe(c.library);
        EXPECT_NE(out.find(std::string("error envoi vers ") + kUnreachable + " impossible : libcurl non charg?e ("),
                  std::string::npos)
            << out;
        EXPECT_NE(out.find(c.cause), std::string::npos) << out;
        EXPECT_NE(out.find("after vm=1 curl=0\n"), std::string::npos) << out;
    }
}

TEST(CurlLibraryTest, ConcurrentFirstDeliveriesShareOneLoad) {
    // Arguments go by position, so the library must be named before the thread count.
    const std::string out = Probe("libcurl.so.4 4");
    const std::string refused = std::string("error envoi vers ") + kUnreachable + " impossible : ";
    size_t count = 0;
    // Each thread prints one error, so four matches mean four finished deliveries.
    for (size_t at = out.find(refused); at != std::string::npos; at = out.find(refused, at + 1)) ++count;
    EXPECT_EQ(count, 4u) << out;
    EXPECT_EQ(out.find("libcurl non charg"), std::string::npos) << out;
    EXPECT_NE(out.find("after vm=1 curl=1\n"), std::string::npos) << out;
}

}  // namespace
