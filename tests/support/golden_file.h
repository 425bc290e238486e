// A golden file compared with what a test makes of it again: the test
// regenerates the whole file from its cases, and RAZORA_UPDATE_GOLDEN=1
// rewrites a file that differs instead of failing.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace golden {

inline void ExpectFile(const std::filesystem::path& file,
                       const std::function<std::string(const std::string&)>& regenerate) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    const std::string expected = all.str();
    ASSERT_FALSE(expected.empty()) << file;
    const std::string actual = regenerate(expected);
    if (std::getenv("RAZORA_UPDATE_GOLDEN") && actual != expected) std::ofstream(file, std::ios::binary) << actual;
    else EXPECT_EQ(actual, expected);
}

}  // namespace golden
