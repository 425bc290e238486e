// The device's regional settings read by key for the system default locale.
#pragma once

class CXString;

namespace values {

// out := default; for a known key ("iCurrDigits", "sDecimal", "sThousand",
// "sTimeFormat", "sShortDate", "sCurrency", compared exactly) the device's
// value replaces it when the device answers.
void GetLocaleText(const char16_t* key, const char16_t* fallback, CXString& out);

}  // namespace values
