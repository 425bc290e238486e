// A file's bytes, read whole.
#pragma once
#include <string>

namespace files {

// Empty when the file cannot be read.
std::string Bytes(const std::string& path);

}  // namespace files
