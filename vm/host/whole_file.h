// Files read and written whole.
#pragma once
#include <string>

namespace vm {

// The bytes of a regular file; false when it cannot be read.
bool ReadWholeFile(const std::string& name, std::string& bytes);
bool WriteWholeFile(const std::string& path, const std::string& bytes);

}  // namespace vm
