// A golden file of the source tree against what the compiler writes now:
// `regenerate` rewrites the file's text from its cases. With
// RAZORA_UPDATE_GOLDEN=1 a differing file is rewritten instead of failing.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "tests/support/tree_paths.h"

namespace compiler::doubles {

inline void CheckGoldenFile(const std::string& relative, const std::function<std::string(const std::string&)>& regenerate) {
    const std::filesystem::path file = std::filesystem::path(tree::Source()) / relative;
    std::ifstream in(file, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    const std::string expected = all.str();
    ASSERT_FALSE(expected.empty()) << file;
    const std::string actual = regenerate(expected);
    if (std::getenv("RAZORA_UPDATE_GOLDEN") && actual != expected) std::ofstream(file, std::ios::binary) << actual;
    else EXPECT_EQ(actual, expected);
}

}  // namespace compiler::doubles
