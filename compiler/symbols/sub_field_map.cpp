#include "compiler/symbols/sub_field_map.h"

#include "platform/system/resources.h"

namespace compiler {
namespace {

constexpr uint16_t kResourceId = 10;
constexpr uint32_t kPairSize = 4;

uint16_t Word(const uint8_t* at) { return static_cast<uint16_t>(at[0] | at[1] << 8); }

}  // namespace

void ClearSubFieldMap(SubFieldMap& map) {
    for (int32_t& entry : map) entry = -1;
}

bool LoadSubFieldMap(HMODULE module, SubFieldMap& map) {
    ClearSubFieldMap(map);
    if (!module) return false;
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(kResourceId), u"SOUSCHAMP");
    if (!found) return true;
    const auto* data = static_cast<const uint8_t*>(LockResource(LoadResource(module, found)));
    if (!data) return true;
    // A trailing half pair is no pair.
    const uint32_t pairs = SizeofResource(module, found) / kPairSize;
    for (uint32_t index = 0; index < kSubFieldMapSize; ++index) {
        for (uint32_t p = 0; p < pairs; ++p) {
            const uint16_t key = Word(data + p * kPairSize), value = Word(data + p * kPairSize + 2);
            if (key == 0 || value == 0) break;
            if (key != index) continue;
            map[index] = value;
            break;
        }
    }
    return true;
}

int32_t FollowSubFieldMap(const SubFieldMap& map, int32_t index, uint32_t depth) {
    // A chain that loops is followed around its loop by arithmetic, so any depth answers at once.
    int32_t seenAt[kSubFieldMapSize];
    ClearSubFieldMap(seenAt);
    for (uint32_t step = 0; step < depth; ++step) {
        if (index < 0 || index >= static_cast<int32_t>(kSubFieldMapSize)) return -1;
        if (seenAt[index] >= 0) {
            const uint32_t loop = step - static_cast<uint32_t>(seenAt[index]);
            for (uint32_t left = (depth - step) % loop; left > 0; --left) index = map[index];
            return index;
        }
        seenAt[index] = static_cast<int32_t>(step);
        index = map[index];
        if (index == -1) return -1;
    }
    return index;
}

}  // namespace compiler
