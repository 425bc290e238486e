// The libraries the build made, in RAZORA_BUILD's lib/ folder.
#pragma once
#include <string>

namespace built {

// The path of `file` in the lib/ folder.
std::string LibraryPath(const std::string& file);

// Whether the library is mapped in this process; looking does not load it.
bool StillLoaded(const std::string& file);

}  // namespace built
