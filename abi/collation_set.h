// The collation set and the collation provider that the VM installs in a
// component (Execution 4876 and 4877).
#pragma once
#include <cstdint>

namespace cabi {

// Six words: five tables indexed by character code, then the locale that the
// system comparisons use when asked to follow the current set. Every table
// covers the codes 0-255.
struct CollationSet {
    const uint16_t* upper;
    const uint16_t* lower;
    const uint16_t* accentFree;
    const uint8_t* classes;
    const uint16_t* weights;
    uint32_t locale;
};

// The VM's collation provider; the component calls the second and fourth
// slots only.
class CollationProvider {
public:
    virtual void Reserved0() = 0;
    virtual uint32_t GetCharset() = 0;
    virtual void Reserved2() = 0;
    virtual const CollationSet* GetCollationSet() = 0;
};

static_assert(sizeof(CollationSet) == 48);

}  // namespace cabi
