#include "vm/host/device_root.h"

#include <cstdlib>

namespace vm {

namespace fs = std::filesystem;

fs::path UseDeviceRoot() {
    std::error_code error;
    if (const char* root = std::getenv("RAZORA_ROOT"); root && *root) {
        fs::create_directories(root, error);
        return fs::absolute(root, error);
    }
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    const fs::path root = program.parent_path().parent_path().parent_path() / "out";
    fs::create_directories(root, error);
    setenv("RAZORA_ROOT", root.c_str(), 1);
    return root;
}

FileSnapshot FileSnapshot::Take(const fs::path& folder) {
    FileSnapshot snapshot;
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(folder, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
        if (!it->is_regular_file(error)) continue;
        snapshot.files_[it->path()] = {it->file_size(error), it->last_write_time(error)};
    }
    return snapshot;
}

std::vector<fs::path> FileSnapshot::WrittenSince(const FileSnapshot& before) const {
    std::vector<fs::path> written;
    for (const auto& [path, stamp] : files_) {
        auto old = before.files_.find(path);
        if (old == before.files_.end() || !(old->second == stamp)) written.push_back(path);
    }
    return written;
}

}  // namespace vm
