// CXDateTimeMask: date, time and date-time display masks. Values arrive in
// a storage form ("AAAAMMJJ", "HHMMSS", "AAAAMMJJHHmmSS"...) and leave as
// display texts; the mask name "UseSystemMask" takes the device's (or the
// project's) short date and time formats. Fields are read into a SYSTEMTIME
// where 0xFFFF marks an empty field.
#pragma once
#include <cstdint>

#include "platform/win_types.h"
#include "values/masks/date_time_tokens.h"
#include "values/masks/mask.h"

namespace values {
constexpr WORD kEmptyField = 0xFFFF;
// The century added to two-digit years when they are read.
constexpr int32_t kTwoDigitYearCentury = 20;
}  // namespace values

// The token under a position of a display text.
struct CXMaskField {
    int32_t kind;
    int32_t start;
    char16_t chars[6];
    int32_t width;
    int32_t offset;
};

class CXDateTimeMask : public CXMask {
public:
    CXDateTimeMask(const char16_t* mask, int32_t isDate, const char16_t* storage);
    ~CXDateTimeMask() override = default;

    int32_t IsEmpty() override { return 0; }
    uint32_t Format(const char16_t* value, CXString& out) override;
    void SetRange(CXValue* low, CXValue* high) override;
    void SetSettings(cabi::RegionalSettings* settings, int32_t flagA, int32_t flagB) override;

    void Unformat(const char16_t* display, CXString& out, bool edit, const char16_t* storage);
    void FormatFields(const char16_t* mask, const SYSTEMTIME& fields, CXString& out, bool edit);
    void ParseText(const char16_t* text, const char16_t* mask, SYSTEMTIME& fields, bool edit);
    // The name, cut to `size` units with the terminator.
    void DayName(int32_t dayOfWeek, bool abbreviate, char16_t* buffer, int32_t size);
    void MonthName(int32_t month, bool abbreviate, char16_t* buffer, int32_t size);
    void GetAmPmText(bool am, CXString& out);
    int32_t nMonthFromName(const char16_t* text, bool abbreviate);
    int32_t bFieldAtPosition(const char16_t* display, int32_t position, CXMaskField& out);
    bool bIsDateTimeKind() const;
    static WORD DayOfWeekOfFields(const SYSTEMTIME& fields);

    // Keystroke rules: the field's characters are updated in place ("_" a
    // place still to fill). 0 refused, 1 accepted, 2 accepted after a "0",
    // 3 field complete, 4 accepted with one place left.
    static int32_t nKeyDay(char16_t key, int32_t place, char16_t* field);
    static int32_t nKeyMonth(char16_t key, int32_t place, char16_t* field);
    static int32_t nKeyInRange(char16_t key, int32_t place, char16_t* field, const char16_t* low,
                               const char16_t* high);
    static int32_t nKeyTwoDigits(char16_t key, int32_t place, char16_t* field);
    static int32_t nKeyMinuteSecond(char16_t key, int32_t place, char16_t* field);
    int32_t nKeyHour(char16_t key, int32_t place, char16_t* field, bool singleDigitToken);
    int32_t nKeyYear(char16_t key, int32_t place, char16_t* field);

    const CXString& GetDisplayMask() const { return DisplayMask; }
    int32_t GetMinYear() const { return MinYear; }
    int32_t GetMaxYear() const { return MaxYear; }

private:
    values::DateTimeRows Rows() const;
    void ComputeSystemMask();
    void SystemTimeMask(CXString& out);
    void SystemDateMask(CXString& out);
    void CompleteFields(SYSTEMTIME& fields, bool edit);

    CXString DisplayMask;
    int32_t IsDate;
    int32_t MinYear = 1900;
    int32_t MaxYear = 2089;
    CXString StorageMask;
    CXString MaskText;
};

CXDateTimeMask* NewDateMask(const char16_t* mask, const char16_t* storage);
CXDateTimeMask* NewTimeMask(const char16_t* mask, const char16_t* storage);
