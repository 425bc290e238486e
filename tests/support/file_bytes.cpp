#include "tests/support/file_bytes.h"

#include <fstream>
#include <iterator>

namespace files {

std::string Bytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

}  // namespace files
