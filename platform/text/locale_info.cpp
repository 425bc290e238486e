/*
 * Answers locale queries from the values kept by device_locale. An identifier first goes through
 * ResolveLocale, and GetLocaleInfoW then accepts only the device's user or system locale. Values
 * arrive as text and are copied out whole or, on request, parsed into a DWORD. The only state held
 * here is the locale each thread may have set.
 */
#include "platform/text/locale_info.h"

#include "platform/core/error_codes.h"
#include "platform/core/last_error.h"
#include "platform/text/device_locale.h"

#include <cstring>
#include <optional>

namespace {

// Both bits are stripped before the lookup. LOCALE_NOUSEROVERRIDE is accepted but does not change
// which value is read.
constexpr LCTYPE kModifierBits = LOCALE_NOUSEROVERRIDE | LOCALE_RETURN_NUMBER;

// Empty until SetThreadLocale succeeds on this thread; until then GetThreadLocale asks for the
// current user locale each time.
thread_local std::optional<LCID> tThreadLocale;

int Fail(DWORD error) {
    SetLastError(error);
    return 0;
}

bool IsDeviceLocale(LCID locale) {
    return locale == device_locale::UserLocale() || locale == device_locale::SystemLocale();
}

// LOCALE_RETURN_NUMBER: the value read as a decimal (or, for the language
// types, hexadecimal) number.
int ReturnNumber(LCTYPE type, const std::u16string& value, LPWSTR buffer, int size) {
    constexpr int kUnits = sizeof(DWORD) / sizeof(char16_t);
    // These two types hold hexadecimal text: "040C" becomes 0x040C, which is 1036, where a decimal
    // reading would stop at the C with 40.
    bool hex = type == LOCALE_ILANGUAGE || type == LOCALE_IDEFAULTLANGUAGE;
    DWORD number = 0;
    for (char16_t unit : value) {
        int digit = unit >= u'0' && unit <= u'9'   ? unit - u'0'
                    : hex && unit >= u'a' && unit <= u'f' ? unit - u'a' + 10
                    : hex && unit >= u'A' && unit <= u'F' ? unit - u'A' + 10
                                                         : -1;
        // Parsing ends at the first unit that is not a digit, so "3;0" gives 3 and a text without
        // a leading digit gives 0.
        if (digit < 0) break;
        number = number * (hex ? 16 : 10) + DWORD(digit);
    }
    if (size == 0) return kUnits;
    if (size < kUnits) return Fail(ERROR_INSUFFICIENT_BUFFER);
    // The buffer is only guaranteed the alignment of char16_t, so the DWORD is copied rather than
    // stored through a cast pointer.
    std::memcpy(buffer, &number, sizeof number);
    return kUnits;
}

}  // namespace

int GetLocaleInfoW(LCID locale, LCTYPE type, LPWSTR buffer, int size) {
    if (size < 0 || (size > 0 && !buffer)) return Fail(ERROR_INVALID_PARAMETER);
    LCID resolved = 0;
    if (!device_locale::ResolveLocale(locale, resolved)) return 0;
    if (!IsDeviceLocale(resolved)) return Fail(ERROR_INVALID_PARAMETER);
    // Once the modifiers are gone, a type must fit in 16 bits; any other high bit is refused
    // before the lookup.
    if ((type & ~kModifierBits) > 0xFFFF) return Fail(ERROR_INVALID_FLAGS);
    std::optional<std::u16string> value = device_locale::Value(type & ~kModifierBits);
    if (!value) return Fail(ERROR_INVALID_FLAGS);
    if (type & LOCALE_RETURN_NUMBER) return ReturnNumber(type & ~kModifierBits, *value, buffer, size);
    // The terminator is counted, so "lundi" needs 6. A smaller buffer is left untouched.
    int needed = int(value->size()) + 1;
    if (size == 0) return needed;
    if (size < needed) return Fail(ERROR_INSUFFICIENT_BUFFER);
    std::memcpy(buffer, value->c_str(), sizeof(char16_t) * size_t(needed));
    return needed;
}

LANGID GetUserDefaultLangID() { return LANGIDFROMLCID(device_locale::UserLocale()); }
LCID GetUserDefaultLCID() { return device_locale::UserLocale(); }
LANGID GetSystemDefaultLangID() { return LANGIDFROMLCID(device_locale::SystemLocale()); }
LCID GetSystemDefaultLCID() { return device_locale::SystemLocale(); }

BOOL SetThreadLocale(LCID locale) {
    LCID resolved = 0;
    if (!device_locale::ResolveLocale(locale, resolved)) return FALSE;
    // The resolved identifier is stored, not the one passed in. A failed call keeps the previous
    // setting.
    tThreadLocale = resolved;
    return TRUE;
}

LCID GetThreadLocale() { return tThreadLocale.value_or(device_locale::UserLocale()); }

BOOL IsValidLocale(LCID locale, DWORD flags) {
    LCID resolved = 0;
    // Validity is only a question, so a failed resolve must not disturb the caller's last error.
    DWORD saved = GetLastError();
    bool valid = device_locale::ResolveLocale(locale, resolved);
    SetLastError(saved);
    return valid ? TRUE : FALSE;
}
