// The VM's regional settings object: the project's number, currency, time,
// date and duration formats handed to the components' display masks. Each
// record is present once it is set; each Follow flag starts at 1 (the
// device's settings) and drops to 0 when its record is set. Counted: it
// starts with one reference, held by its maker, and deletes itself when
// the last is released.
#pragma once
#include <cstdint>
#include <string>

#include "abi/regional_settings.h"

namespace vm {

class RegionalSettingsObject final : public cabi::RegionalSettings {
public:
    RegionalSettingsObject() { count = 1; }
    RegionalSettingsObject(const RegionalSettingsObject&) = delete;
    RegionalSettingsObject& operator=(const RegionalSettingsObject&) = delete;

    uint32_t Release() override;
    const cabi::NumberSettings* GetNumberSettings() override { return hasNumber_ ? &number_ : nullptr; }
    const cabi::CurrencySettings* GetCurrencySettings() override { return hasCurrency_ ? &currency_ : nullptr; }
    const cabi::TimeSettings* GetTimeSettings() override { return hasTime_ ? &time_ : nullptr; }
    const cabi::DateSettings* GetDateSettings() override { return hasDate_ ? &date_ : nullptr; }
    uint32_t NumbersFollowSystem() override { return numbersFollow_; }
    uint32_t CurrencyFollowsSystem() override { return currencyFollows_; }
    uint32_t TimeFollowsSystem() override { return timeFollows_; }
    uint32_t DateFollowsSystem() override { return dateFollows_; }
    uint32_t DiskUnitsFollowSystem() override { return diskUnitsFollow_; }
    const char16_t* GetDiskUnitNames() override { return diskUnits_.empty() ? nullptr : diskUnits_.c_str(); }
    const cabi::DurationSettings* GetDurationSettings() override { return hasDuration_ ? &duration_ : nullptr; }

    void SetNumber(uint32_t decimals, std::u16string decimalSeparator, std::u16string thousandsSeparator,
                   uint32_t negativeFormat);
    void SetCurrency(uint32_t decimals, std::u16string decimalSeparator, std::u16string thousandsSeparator,
                     uint32_t positiveFormat, uint32_t negativeFormat, std::u16string symbol);
    void SetTime(std::u16string am, std::u16string pm, std::u16string mask);
    void SetDate(std::u16string mask, std::u16string dayNames, std::u16string monthNames);
    void SetDuration(std::u16string mask);
    void SetDiskUnits(std::u16string names);
    // Back to the device's settings for one area while keeping its record.
    void SetNumbersFollowSystem(bool follow) { numbersFollow_ = follow; }
    void SetCurrencyFollowsSystem(bool follow) { currencyFollows_ = follow; }
    void SetTimeFollowsSystem(bool follow) { timeFollows_ = follow; }
    void SetDateFollowsSystem(bool follow) { dateFollows_ = follow; }

private:
    ~RegionalSettingsObject() = default;

    cabi::NumberSettings number_{};
    cabi::CurrencySettings currency_{};
    cabi::TimeSettings time_{};
    cabi::DateSettings date_{};
    cabi::DurationSettings duration_{};
    std::u16string numberTexts_[2], currencyTexts_[3], timeTexts_[3], dateTexts_[3], durationMask_, diskUnits_;
    bool hasNumber_ = false, hasCurrency_ = false, hasTime_ = false, hasDate_ = false, hasDuration_ = false;
    uint32_t numbersFollow_ = 1, currencyFollows_ = 1, timeFollows_ = 1, dateFollows_ = 1, diskUnitsFollow_ = 1;
};

}  // namespace vm
