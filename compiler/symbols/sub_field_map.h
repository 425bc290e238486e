// The sub-field maps of the property catalogue, read from a module's
// "SOUSCHAMP" resource (identifier 10): 16-bit pairs {key, value}, little
// endian, ended by a pair holding a 0 or by the end of the resource. Entry
// k of a map is the value of the first pair whose key is k, else -1.
#pragma once
#include <cstdint>

#include "platform/win_types.h"

namespace compiler {

inline constexpr uint32_t kSubFieldMapSize = 72;
using SubFieldMap = int32_t[kSubFieldMapSize];

void ClearSubFieldMap(SubFieldMap& map);
// False without a module (the map is then all -1); a module without the
// resource leaves the map all -1 and answers true.
bool LoadSubFieldMap(HMODULE module, SubFieldMap& map);
// `depth` steps through the map; -1 once a step leaves the map or meets -1.
int32_t FollowSubFieldMap(const SubFieldMap& map, int32_t index, uint32_t depth);

}  // namespace compiler
