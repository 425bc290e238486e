// Where the device's files live for a run of the host, and which of them
// the run wrote.
#pragma once
#include <filesystem>
#include <map>
#include <vector>

namespace vm {

// RAZORA_ROOT when it is set, else out/ beside the build tree (the folder
// that holds the program's bin/), made if missing and set as RAZORA_ROOT
// for the platform's files.
std::filesystem::path UseDeviceRoot();

// The regular files under a folder, with their sizes and times.
class FileSnapshot {
public:
    static FileSnapshot Take(const std::filesystem::path& folder);

    // The files made or changed since `before`, sorted.
    std::vector<std::filesystem::path> WrittenSince(const FileSnapshot& before) const;

private:
    struct Stamp {
        std::uintmax_t size;
        std::filesystem::file_time_type time;
        bool operator==(const Stamp&) const = default;
    };
    std::map<std::filesystem::path, Stamp> files_;
};

}  // namespace vm
