// File name patterns of the find calls: "*" and "?", ignoring case; "*.*"
// matches every name, and a pattern ending in ".*" also matches the names
// without an extension.
#pragma once
#include <string_view>

namespace platform::files {

bool MatchesPattern(std::u16string_view name, std::u16string_view pattern);

} // namespace platform::files
