// The device's regional settings behind GetLocaleInfoW and the locale
// defaults, with the switches tests use. Defaults: French (France), locale
// 0x040C, "," decimals, " " thousands, "dd/MM/yyyy", "HH:mm:ss", "€",
// two currency digits. Settings are process-wide and safe to read from any
// thread.
#pragma once
#include "platform/win_types.h"

#include <optional>
#include <string>
#include <string_view>

namespace device_locale {

// The value of a setting (LCTYPE without modifier bits); none when unknown.
std::optional<std::u16string> Value(DWORD type);
void SetValue(DWORD type, std::u16string_view value);
// Back to the French defaults, with no failing locale.
void Reset();

LCID UserLocale();
LCID SystemLocale();
void SetUserLocale(LCID locale);
void SetSystemLocale(LCID locale);

// A failing locale makes every locale call given exactly that identifier
// answer 0 with ERROR_INVALID_PARAMETER (other identifiers, even those that
// resolve to the same locale, keep working).
void SetLocaleFailing(LCID locale, bool failing);

// The locale a call names: the default identifiers resolve to the user or
// system locale. False, with the last error set, for an unknown or failing
// locale.
bool ResolveLocale(LCID requested, LCID& resolved);

}  // namespace device_locale
