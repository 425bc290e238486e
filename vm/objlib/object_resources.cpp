// The tables the library keeps in its resources.
#include "platform/system/resources.h"

namespace {

// Width 4 and height 3 (16-bit each), then one line per row of four
// cells and CR LF; "x" marks an available property.
const unsigned char kPropertyAvailability[] = {
    4, 0, 3, 0,
    'x', '.', 'x', '.', '\r', '\n',
    '.', '.', 'x', '.', '\r', '\n',
    'x', 'x', 'x', 'x', '\r', '\n',
};

// Pairs of 16-bit words {key, value}, ended by a pair holding a zero.
const unsigned char kSubFields[] = {
    5, 0, 7, 0,
    9, 0, 0, 0,
    12, 0, 13, 0,
};

// The compiler's sub-field map B, in the same pairs.
const unsigned char kCompilerSubFields[] = {
    1, 0, 5, 0,
    5, 0, 6, 0,
    3, 0, 33, 0,
    0, 0, 0, 0,
};

const platform::ModuleResource kPropertyResource(RT_RCDATA, u"PROPAVAIL", kPropertyAvailability,
                                                 sizeof kPropertyAvailability);
const platform::ModuleResource kSubFieldResource(RT_RCDATA, u"SOUSCHAMP", kSubFields, sizeof kSubFields);
const platform::ModuleResource kCompilerSubFieldResource(u"SOUSCHAMP", MAKEINTRESOURCEW(10), kCompilerSubFields,
                                                         sizeof kCompilerSubFields);

}  // namespace
