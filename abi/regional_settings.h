// The project's regional settings, handed to display masks by the VM. A
// counted object called by slot: the count word follows the table of
// operations and holders increment it directly; Release answers the new
// count. Each record getter answers null when the project has no such
// record; the Follow flags answer 1 when the project uses the device's own
// settings instead.
#pragma once
#include <cstdint>

#include "abi/currency_settings.h"
#include "abi/date_settings.h"
#include "abi/duration_settings.h"
#include "abi/number_settings.h"
#include "abi/time_settings.h"

namespace cabi {

class RegionalSettings {
public:
    virtual uint32_t Release() = 0;
    virtual const NumberSettings* GetNumberSettings() = 0;
    virtual const CurrencySettings* GetCurrencySettings() = 0;
    virtual const TimeSettings* GetTimeSettings() = 0;
    virtual const DateSettings* GetDateSettings() = 0;
    virtual uint32_t NumbersFollowSystem() = 0;
    virtual uint32_t CurrencyFollowsSystem() = 0;
    virtual uint32_t TimeFollowsSystem() = 0;
    virtual uint32_t DateFollowsSystem() = 0;
    virtual uint32_t DiskUnitsFollowSystem() = 0;
    // The five size units separated by ";", or null.
    virtual const char16_t* GetDiskUnitNames() = 0;
    virtual const DurationSettings* GetDurationSettings() = 0;

    uint32_t count = 0;
};

static_assert(sizeof(RegionalSettings) == 16);

}  // namespace cabi
