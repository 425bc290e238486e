// BreakKey: one group of a report: the item or expression whose value
// defines the group, the value of the current group, its header and footer
// blocks and the break key number the two blocks share. Other name:
// BreakLink.
#pragma once
#include <cstdint>

#include "frame/text/xstring.h"
#include "values/value.h"

namespace report {

class BlockObject;

class BreakKey {
public:
    BreakKey(const char16_t* itemName, uint32_t expression) : itemName(itemName), expression(expression) {}

    // 1 when the value starts a new group (it becomes the last value).
    uint32_t HasChanged(const CXValue* value);

    CXString itemName;
    CXValue lastValue;
    BlockObject* headerBlock = nullptr;
    BlockObject* footerBlock = nullptr;
    // The break key of the group's blocks.
    uint32_t expression;
};

}  // namespace report
