// CXNumericMask: numbers and currency amounts as the user sees them. The
// value arrives as the VM writes a number ("-", digits, "." and fraction
// digits). A mask holds up to four sub-masks separated by ";" (positive,
// negative, zero, overflow text); in a mask with ";" a bracketed colour
// name gives the colour of its case. "DiskSize" shows byte counts in units;
// "MoneySystemMask" and "MoneySystemMask$" take the regional currency format.
#pragma once
#include <cstdint>

#include "values/masks/mask.h"

class CXNumericMask : public CXMask {
public:
    explicit CXNumericMask(const char16_t* mask);

    int32_t IsEmpty() override { return MaskText.IsEmpty(); }
    uint32_t Format(const char16_t* value, CXString& out) override;
    // flagA: a currency symbol was given; flagB: the value is a currency.
    void SetSettings(cabi::RegionalSettings* settings, int32_t symbolGiven, int32_t currency) override;
    int32_t HasEditForm() override;
    void GetEditForm(CXString& out) override;

    int32_t GetDecimals() const;
    int32_t HasSubMasks() const;
    int32_t IsPercent() const;
    int32_t IsDiskSize() const;
    int32_t HasNegativeParentheses() const;
    int32_t ShowsSign() const;
    uint32_t GetColour(const char16_t* value) const;
    uint32_t GetOverflowColour() const;
    void GetOverflowText(CXString& out) const;
    void GetPrefix(CXString& out) const;
    void GetSuffix(CXString& out) const;
    void WidenMask(int32_t integerDigits, CXString& out) const;
    int32_t SuggestType() const;
    void SetIntegerDigits(int32_t n);
    // Unit 0 to 4 forces octets, Ko...; -1 chooses by size.
    void FormatDiskSize(const char16_t* value, int32_t forcedUnit, CXString& out);
    void SetCurrencySymbol(const char16_t* symbol) { CurrencySymbol = symbol; }

    const CXString& GetMaskText() const { return MaskText; }
    char16_t GetThousandsSeparator() const;
    char16_t GetDecimalSeparator() const;

    // The text of the value typed in an edit form, as the VM reads numbers.
    void nEditTextToValueText(const char16_t* text, CXString& out) const;

private:
    enum Case { kPositive = 0, kNegative = 1, kZero = 2, kOverflow = 3 };
    void SubMask(int32_t which, CXString& out, uint32_t* colour) const;
    int32_t ChooseCase(const char16_t* value) const;
    void BuildSystemMask(bool withSymbol);
    void FormatWith(const CXString& subMask, const char16_t* value, CXString& out) const;

    CXString MaskText;
    char16_t ThousandsSeparator;
    char16_t DecimalSeparator;
    char16_t GroupChar = u' ';
    char16_t DecimalChar = u',';
    CXString CurrencySymbol;
    int32_t IsSystemMask = 0;
    int32_t WithSymbol = 0;
    int32_t IntegerDigits = -1;
};

CXNumericMask* NewNumericMask(const char16_t* mask);

namespace values {
constexpr const char16_t* kOverflowText = u"+++++";

// Separator overrides shared by every numeric mask: which 0 the decimal
// separator, 1 the thousands separator; a unit of 0 clears the override.
void nSetSeparatorOverride(int32_t which, char16_t unit);
char16_t nGetDecimalOverride();
char16_t nGetThousandsOverride();
int32_t bDecimalOverrideSet();
int32_t bThousandsOverrideSet();
// The device's separators, read from its settings on every call.
char16_t DeviceDecimalSeparator();
char16_t DeviceThousandsSeparator();
}  // namespace values
