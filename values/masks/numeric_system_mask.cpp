// The regional currency and number masks, and the project's settings.
#include <initializer_list>

#include "platform/text/number_text.h"
#include "values/masks/locale_text.h"
#include "values/masks/numeric_mask.h"

using namespace values;

namespace {

// The 17 digit positions here match kTemplateDigits and the default template in BuildSystemMask;
// change them together.
constexpr const char16_t* kRecordDigits = u"99 999 999 999 999 999";
constexpr int32_t kTemplateDigits = 17;

// The record's format number is the index, so the order of these tables is fixed. In a mask
// without ";" the "+" shows as "-" for negative values only.
const char16_t* const kNumberNegativeForms[] = {u"(%s)", u"+%s", u"+ %s", u"%s +", u"%s +"};
const char16_t* const kCurrencyPositiveForms[] = {u"$%s", u"%s$", u"$ %s", u"%s $"};
const char16_t* const kCurrencyNegativeForms[] = {
    u"($%s)", u"-$%s",  u"$-%s",  u"$%s-",  u"(%s$)", u"-%s$",   u"%s-$",   u"%s$-",
    u"-%s $", u"-$ %s", u"%s $-", u"$ %s-", u"$ -%s", u"%s- $", u"($ %s)", u"(%s $)",
};

// The form with "%s" replaced by the digits.
CXString Fill(const char16_t* form, const CXString& digits) {
    CXString out(form);
    out.ReplaceAll(u"%s", digits.GetText());
    return out;
}

// A count of 0 or of 64 and more gives whole numbers. The "," is the mask's decimal character, not
// the one displayed, which FormatWith puts in later.
CXString RecordDigits(uint32_t decimals) {
    CXString digits(kRecordDigits);
    if (decimals > 0 && decimals < 64) {
        digits.AppendChar(u',');
        for (uint32_t i = 0; i < decimals; ++i) digits.AppendChar(u'9');
    }
    return digits;
}

// Makes two forms comparable by their symbol and digits alone.
CXString WithoutSigns(const CXString& form) {
    CXString out(form);
    for (const char16_t* sign : {u"-", u"(", u")", u" "}) out.ReplaceAll(sign, u"");
    return out;
}

char16_t FirstOr(const char16_t* text, char16_t fallback) { return text && *text ? *text : fallback; }

}  // namespace

// Chooses between three sources: the currency record, the number record, or a template with the
// device's count of currency decimals. A record is used only if the settings do not follow the
// system; if it is null, the template applies. IntegerDigits affects the template alone.
void CXNumericMask::BuildSystemMask(bool withSymbol) {
    if (Settings) {
        if (withSymbol && !Settings->CurrencyFollowsSystem()) {
            if (const cabi::CurrencySettings* record = Settings->GetCurrencySettings()) {
                CXString digits = RecordDigits(record->decimals);
                CXString positive = Fill(kCurrencyPositiveForms[record->positiveFormat < 4 ? record->positiveFormat : 2],
                                         digits);
                // The table has 16 entries, so the mask with 15 keeps any number inside it.
                CXString negative = Fill(kCurrencyNegativeForms[record->negativeFormat & 15], digits);
                // Forms that differ only in signs, parentheses or blanks fit in one mask: "$ %s"
                // and "-$ %s" become one with "+$ " in front, and positive values take the
                // negative form's spacing. If the symbol stands elsewhere, as in "%s $" and
                // "-$%s", two sub-masks are needed.
                if (WithoutSigns(positive).Equals(WithoutSigns(negative))) {
                    negative.ReplaceChar(u'-', u'+');
                    MaskText = negative;
                } else {
                    MaskText = positive;
                    MaskText.AppendChar(u';');
                    MaskText.Append(negative.GetText());
                }
                return;
            }
        }
        if (!withSymbol && !Settings->NumbersFollowSystem()) {
            if (const cabi::NumberSettings* record = Settings->GetNumberSettings()) {
                MaskText = Fill(kNumberNegativeForms[record->negativeFormat < 5 ? record->negativeFormat : 1],
                                RecordDigits(record->decimals));
                return;
            }
        }
    }
    CXString digitsText;
    GetLocaleText(u"iCurrDigits", u"0", digitsText);
    int32_t decimals = _wtoi(digitsText.GetText());
    // An unreadable or unlikely count falls back to no decimals.
    if (decimals < 0 || decimals > 9) decimals = 0;
    CXString mask(u"+");
    if (IntegerDigits > kTemplateDigits) {
        int32_t n = IntegerDigits > 60 ? 60 : IntegerDigits;
        // The odd digits come first, so that full groups of three follow: 20 positions are 2 and
        // six groups. The count is capped at 60.
        for (int32_t i = 0; i < n % 3; ++i) mask.AppendChar(u'9');
        for (int32_t i = 0; i < n / 3; ++i) {
            mask.AppendChar(GroupChar);
            mask.Append(u"999");
        }
    } else {
        mask.Append(u"99");
        for (int32_t i = 0; i < 5; ++i) {
            mask.AppendChar(GroupChar);
            mask.Append(u"999");
        }
    }
    // -1 means no count was set and keeps the full template. Other counts below 17 remove nines
    // from the left: 4 drops 13 of them, and 0 or -2 still leave one position.
    if (IntegerDigits != -1 && IntegerDigits < kTemplateDigits) {
        int32_t drop = kTemplateDigits - (IntegerDigits > 1 ? IntegerDigits : 1);
        CXString kept;
        for (const char16_t* at = mask.GetText(); *at; ++at) {
            if (*at == u'9' && drop > 0) {
                --drop;
                continue;
            }
            kept.AppendChar(*at);
        }
        mask = kept;
    }
    if (decimals > 0) mask.AppendChar(DecimalChar);
    for (int32_t i = 0; i < decimals; ++i) mask.AppendChar(u'9');
    if (withSymbol) mask.Append(u" $");
    MaskText = mask;
}

// Builds the mask anew at once, replacing whatever MaskText held, and keeps the symbol if the mask
// had one.
void CXNumericMask::SetIntegerDigits(int32_t n) {
    IntegerDigits = n < -2 ? -2 : n;
    BuildSystemMask(MaskText.Equals(CXString(u"MoneySystemMask$")) || WithSymbol);
}

void CXNumericMask::SetSettings(cabi::RegionalSettings* settings, int32_t symbolGiven, int32_t currency) {
    CXMask::SetSettings(settings, symbolGiven, currency);
    // Without settings the separators and symbol found at construction stay in force.
    if (!Settings) return;
    // Decides which record supplies the separators. A "$" in the mask is enough, which includes
    // the built system mask with a symbol.
    bool currencyMask = symbolGiven || currency || MaskText.FindChar(u'$') >= 0;
    const cabi::NumberSettings* number = Settings->GetNumberSettings();
    if (!number) return;
    if (!currencyMask) {
        if (Settings->NumbersFollowSystem()) {
            DecimalSeparator = DeviceDecimalSeparator();
            ThousandsSeparator = DeviceThousandsSeparator();
        } else {
            // A null or empty text in the record keeps the present separator; of a longer text
            // only the first unit is used.
            DecimalSeparator = FirstOr(number->decimalSeparator, DecimalSeparator);
            ThousandsSeparator = FirstOr(number->thousandsSeparator, ThousandsSeparator);
        }
    } else if (const cabi::CurrencySettings* record = Settings->GetCurrencySettings()) {
        if (Settings->CurrencyFollowsSystem()) {
            DecimalSeparator = DeviceDecimalSeparator();
            ThousandsSeparator = DeviceThousandsSeparator();
            // A symbol given by the caller takes precedence and is not overwritten, here or in the
            // branch below.
            if (!symbolGiven) GetLocaleText(u"sCurrency", record->symbol ? record->symbol : u"", CurrencySymbol);
        } else {
            DecimalSeparator = FirstOr(record->decimalSeparator, DecimalSeparator);
            ThousandsSeparator = FirstOr(record->thousandsSeparator, ThousandsSeparator);
            if (!symbolGiven && record->symbol) CurrencySymbol = record->symbol;
        }
    }
    // Comes last because the form depends on the settings stored above. A given symbol adds its
    // place even to the system mask without one.
    if (IsSystemMask) BuildSystemMask(WithSymbol || symbolGiven);
}
