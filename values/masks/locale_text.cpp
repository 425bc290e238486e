/*
 * Looks up a regional setting by its key in a small table and asks Windows for the value, keeping
 * the caller's fallback otherwise.
 */
#include "values/masks/locale_text.h"

#include "frame/text/xstring.h"
#include "platform/text/locale_info.h"

namespace values {
namespace {

struct LocaleKey {
    const char16_t* key;
    LCTYPE type;
};

constexpr LocaleKey kLocaleKeys[] = {
    {u"iCurrDigits", LOCALE_ICURRDIGITS}, {u"sDecimal", LOCALE_SDECIMAL},
    {u"sThousand", LOCALE_STHOUSAND},     {u"sTimeFormat", LOCALE_STIMEFORMAT},
    {u"sShortDate", LOCALE_SSHORTDATE},   {u"sCurrency", LOCALE_SCURRENCY},
};

constexpr int kLocaleBufferSize = 512;

bool SameText(const char16_t* a, const char16_t* b) {
    while (*a && *a == *b) ++a, ++b;
    return *a == *b;
}

}  // namespace

void GetLocaleText(const char16_t* key, const char16_t* fallback, CXString& out) {
    // Set first, so that a null key, an unknown key or a failed query all leave the fallback in
    // place.
    out = fallback ? fallback : u"";
    if (!key) return;
    for (const LocaleKey& entry : kLocaleKeys) {
        if (!SameText(entry.key, key)) continue;
        char16_t buffer[kLocaleBufferSize];
        // Zero means failure, which includes a value too long for the buffer.
        if (GetLocaleInfoW(LOCALE_SYSTEM_DEFAULT, entry.type, buffer, kLocaleBufferSize) > 0) out = buffer;
        return;
    }
}

}  // namespace values
