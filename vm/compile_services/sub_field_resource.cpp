// The VM module's "SOUSCHAMP" resource: the compiler's sub-field map A.
#include "platform/system/resources.h"

namespace {

// Pairs of 16-bit words {key, value}, ended by a pair holding a zero.
const unsigned char kSubFields[] = {
    1, 0, 2, 0,
    2, 0, 3, 0,
    4, 0, 40, 0,
    70, 0, 12, 0,
    0, 0, 0, 0,
};

const platform::ModuleResource kSubFieldResource(u"SOUSCHAMP", MAKEINTRESOURCEW(10), kSubFields, sizeof kSubFields);

}  // namespace
