// One record of a block's element-reference section.
#pragma once
#include <cstdint>
#include <string>

namespace compiler {

struct ElementReference {
    uint32_t kind = 0;
    int32_t value = 0;  // kinds 8 to 11 and 13
    std::u16string name;
    std::u16string secondName;
};

}  // namespace compiler
