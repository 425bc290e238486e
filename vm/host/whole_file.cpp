#include "vm/host/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

namespace vm {

// One open, one status and the reads: the compile road reads thousands of
// small files, and a stream costs a buffer and three seeks per file.
bool ReadWholeFile(const std::string& name, std::string& bytes) {
    const int file = open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return false;
    struct stat status {};
    bool read = fstat(file, &status) == 0 && S_ISREG(status.st_mode);
    if (read) bytes.resize(static_cast<size_t>(status.st_size));
    for (size_t at = 0; read && at < bytes.size();) {
        const ssize_t got = ::read(file, bytes.data() + at, bytes.size() - at);
        read = got > 0;
        if (read) at += static_cast<size_t>(got);
    }
    close(file);
    return read;
}

bool WriteWholeFile(const std::string& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), std::streamsize(bytes.size()));
    return bool(file);
}

}  // namespace vm
