// A fresh RAZORA_ROOT for each test, and helpers to look at it from the host.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/files/file_faults.h"

class FileRootTest : public ::testing::Test {
protected:
    // Each test gets its own folder, and the environment variable must be set before the test body
    // makes its first file call.
    void SetUp() override {
        std::string base = std::filesystem::temp_directory_path() / "razora-files-XXXXXX";
        // mkdtemp writes the chosen name over the six X characters, so it needs the string's own
        // writable buffer.
        char* made = mkdtemp(base.data());
        ASSERT_NE(made, nullptr);
        root_ = made;
        setenv("RAZORA_ROOT", root_.c_str(), 1);
        platform::files::ResetFileFaults();
    }
    void TearDown() override {
        platform::files::ResetFileFaults();
        std::filesystem::permissions(root_, std::filesystem::perms::owner_all);
        // The loop body runs before the iterator descends, so a folder that a test locked is
        // opened up in time to be listed and removed.
        for (auto& entry : std::filesystem::recursive_directory_iterator(root_))
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add);
        std::filesystem::remove_all(root_);
    }

    std::filesystem::path Host(const std::string& relative) const { return root_ / relative; }

    // Replaces an existing file; the temporary stream closes at the end of the statement, so the
    // bytes are on disk on return.
    void PutHostFile(const std::string& relative, const std::string& bytes) const {
        std::filesystem::create_directories(Host(relative).parent_path());
        std::ofstream(Host(relative), std::ios::binary) << bytes;
    }

    // A missing file reads as an empty string, just like an empty one.
    std::string HostFile(const std::string& relative) const {
        std::ifstream in(Host(relative), std::ios::binary);
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }

    std::filesystem::path root_;
};
