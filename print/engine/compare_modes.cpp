/*
 * Compares texts by two routes: the first two functions go through the frame's comparison, the
 * third calls the system's directly.
 */
#include "print/engine/compare_modes.h"

#include <algorithm>

#include "frame/text/collation.h"
#include "frame/text/collation_settings.h"
#include "frame/text/text_copy.h"
#include "platform/text/compare_string.h"

namespace print {
namespace {

constexpr uint32_t kIgnoreCase = 1;
constexpr uint32_t kNeutralLocale = 0;

}  // namespace

int32_t nCompareTextNull(const char16_t* a, const char16_t* b, uint32_t flags) {
    // The difference of the two tests is the order: a null against b set gives 0 - 1 = -1.
    if (!a || !b) return (a != nullptr) - (b != nullptr);
    return frame::nCompareTextSigned(a, b, flags);
}

int32_t nCompareTextNoCase(const char16_t* a, const char16_t* b, uint32_t flags) {
    return frame::nCompareTextSigned(a, b, flags | kIgnoreCase);
}

int32_t nCompareStringN(const char16_t* a, const char16_t* b, int32_t n, uint32_t flags) {
    uint32_t locale = kNeutralLocale;
    if (flags & frame::kUseCurrentSet) {
        locale = frame::pGetCollationSet().locale;
        // This bit has served its purpose here and must not reach CompareStringW among its flags.
        flags &= ~frame::kUseCurrentSet;
    }
    const int32_t lengthA = std::min(n, frame::TextLength(a));
    const int32_t lengthB = std::min(n, frame::TextLength(b));
    return CompareStringW(locale, flags, a, lengthA, b, lengthB) - 2;
}

}  // namespace print
