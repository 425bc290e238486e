/*
 * Holds each area's formats as strings it owns, plus a record of raw pointers into those strings
 * for the getters to hand out. A setter moves the strings in, rebuilds the record from them, then
 * marks it present and ends the area's following of the system. Setting an area again invalidates
 * the text pointers taken from its earlier record.
 */
#include "vm/regional/regional_settings_object.h"

#include <utility>

namespace vm {

// The new count is kept in a local because the member is gone after the delete. The private
// destructor makes this the way to end the object, which must therefore come from new.
uint32_t RegionalSettingsObject::Release() {
    uint32_t left = --count;
    if (left == 0) delete this;
    return left;
}

void RegionalSettingsObject::SetNumber(uint32_t decimals, std::u16string decimalSeparator,
                                       std::u16string thousandsSeparator, uint32_t negativeFormat) {
    numberTexts_[0] = std::move(decimalSeparator);
    numberTexts_[1] = std::move(thousandsSeparator);
    // The pointers are taken after the moves: a short string keeps its characters inside the
    // string object, so a pointer into the argument would not survive.
    number_ = {decimals, 0, 0, 0, numberTexts_[0].c_str(), numberTexts_[1].c_str(), negativeFormat};
    hasNumber_ = true;
    numbersFollow_ = 0;
}

void RegionalSettingsObject::SetCurrency(uint32_t decimals, std::u16string decimalSeparator,
                                         std::u16string thousandsSeparator, uint32_t positiveFormat,
                                         uint32_t negativeFormat, std::u16string symbol) {
    currencyTexts_[0] = std::move(decimalSeparator);
    currencyTexts_[1] = std::move(thousandsSeparator);
    currencyTexts_[2] = std::move(symbol);
    currency_ = {decimals,       0,
                 0,              currencyTexts_[0].c_str(),
                 currencyTexts_[1].c_str(), positiveFormat,
                 negativeFormat, currencyTexts_[2].c_str()};
    hasCurrency_ = true;
    currencyFollows_ = 0;
}

void RegionalSettingsObject::SetTime(std::u16string am, std::u16string pm, std::u16string mask) {
    timeTexts_[0] = std::move(am);
    timeTexts_[1] = std::move(pm);
    timeTexts_[2] = std::move(mask);
    time_ = {timeTexts_[0].c_str(), timeTexts_[1].c_str(), timeTexts_[2].c_str()};
    hasTime_ = true;
    timeFollows_ = 0;
}

void RegionalSettingsObject::SetDate(std::u16string mask, std::u16string dayNames, std::u16string monthNames) {
    dateTexts_[0] = std::move(mask);
    dateTexts_[1] = std::move(dayNames);
    dateTexts_[2] = std::move(monthNames);
    date_ = {dateTexts_[0].c_str(), dateTexts_[1].c_str(), dateTexts_[2].c_str()};
    hasDate_ = true;
    dateFollows_ = 0;
}

// Durations have no follow flag, so only the record's presence changes.
void RegionalSettingsObject::SetDuration(std::u16string mask) {
    durationMask_ = std::move(mask);
    duration_ = {durationMask_.c_str()};
    hasDuration_ = true;
}

// Empty names still drop the flag to 0, while GetDiskUnitNames then answers null.
void RegionalSettingsObject::SetDiskUnits(std::u16string names) {
    diskUnits_ = std::move(names);
    diskUnitsFollow_ = 0;
}

}  // namespace vm
