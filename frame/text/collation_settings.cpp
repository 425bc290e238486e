/*
 * Keeps the character set, the installed collation set and the provider in module globals and
 * chooses among them on each call. The set and the provider are held by pointer, not copied, so
 * they must live as long as they are installed.
 */
#include "frame/text/collation_settings.h"

#include "frame/text/character_tables.h"

namespace frame {
namespace {

uint32_t gCharset = 0;
const cabi::CollationSet* gInstalledSet = nullptr;
cabi::CollationProvider* gProvider = nullptr;

}  // namespace

void SetCollationSettings(uint32_t charset, const cabi::CollationSet* set) {
    gCharset = charset;
    gInstalledSet = set;
}

void SetCollationProvider(cabi::CollationProvider* provider) { gProvider = provider; }

const cabi::CollationSet& pGetCollationSet() {
    if (gProvider) {
        // A provider that answers null falls through to the installed set, then to the built-in
        // one.
        if (const cabi::CollationSet* set = gProvider->GetCollationSet()) return *set;
    }
    return gInstalledSet ? *gInstalledSet : BuiltInCollationSet();
}

const cabi::CollationSet& CollationSetFor(uint32_t mode) {
    return (mode & kUseCurrentSet) ? pGetCollationSet() : BuiltInCollationSet();
}

// Here the provider's answer is final, even when it is 0.
uint32_t nGetCharsetRaw() { return gProvider ? gProvider->GetCharset() : gCharset; }

uint32_t nGetCharset() {
    const uint32_t charset = nGetCharsetRaw();
    return charset == 127 ? 0 : charset;
}

}  // namespace frame
