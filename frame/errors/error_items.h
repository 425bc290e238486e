// The typed extra information items of an error object: one table of the
// 31 kinds, with the form of each value and its line in the dump.
#pragma once
#include <cstdint>

namespace frame {

enum class ItemValue : uint8_t { Text, Number, Number64, Object, NumberNoDump };

struct ItemKind {
    uint32_t kind;
    ItemValue value;
    const char16_t* dumpLine;  // printf format of the value
};

constexpr uint32_t kItemXInfo = 30;
constexpr uint32_t kItemDataAccess = 21;

// Null for a kind outside 1-31.
const ItemKind* FindItemKind(uint32_t kind);

}  // namespace frame
