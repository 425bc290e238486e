#include "platform/text/device_locale.h"

#include "platform/core/error_codes.h"
#include "platform/core/last_error.h"
#include "platform/text/locale_info.h"

#include <map>
#include <mutex>
#include <set>

namespace device_locale {
namespace {

struct DefaultSetting {
    DWORD type;
    const char16_t* value;
};

// French (France).
constexpr DefaultSetting kFrenchSettings[] = {
    {LOCALE_ILANGUAGE, u"040c"},
    {LOCALE_SLANGUAGE, u"Français (France)"},
    {LOCALE_SABBREVLANGNAME, u"FRA"},
    {LOCALE_SNATIVELANGNAME, u"français"},
    {LOCALE_ICOUNTRY, u"33"},
    {LOCALE_SCOUNTRY, u"France"},
    {LOCALE_SABBREVCTRYNAME, u"FRA"},
    {LOCALE_SNATIVECTRYNAME, u"France"},
    {LOCALE_IDEFAULTLANGUAGE, u"040c"},
    {LOCALE_IDEFAULTCOUNTRY, u"33"},
    {LOCALE_IDEFAULTCODEPAGE, u"850"},
    {LOCALE_IDEFAULTANSICODEPAGE, u"1252"},
    {LOCALE_SLIST, u";"},
    {LOCALE_IMEASURE, u"0"},
    {LOCALE_SDECIMAL, u","},
    {LOCALE_STHOUSAND, u" "},
    {LOCALE_SGROUPING, u"3;0"},
    {LOCALE_IDIGITS, u"2"},
    {LOCALE_ILZERO, u"1"},
    {LOCALE_INEGNUMBER, u"1"},
    {LOCALE_SNATIVEDIGITS, u"0123456789"},
    {LOCALE_SCURRENCY, u"€"},
    {LOCALE_SINTLSYMBOL, u"EUR"},
    {LOCALE_SMONDECIMALSEP, u","},
    {LOCALE_SMONTHOUSANDSEP, u" "},
    {LOCALE_SMONGROUPING, u"3;0"},
    {LOCALE_ICURRDIGITS, u"2"},
    {LOCALE_IINTLCURRDIGITS, u"2"},
    {LOCALE_ICURRENCY, u"3"},
    {LOCALE_INEGCURR, u"8"},
    {LOCALE_SDATE, u"/"},
    {LOCALE_STIME, u":"},
    {LOCALE_SSHORTDATE, u"dd/MM/yyyy"},
    {LOCALE_SLONGDATE, u"dddd d MMMM yyyy"},
    {LOCALE_STIMEFORMAT, u"HH:mm:ss"},
    {LOCALE_SYEARMONTH, u"MMMM yyyy"},
    {LOCALE_IDATE, u"1"},
    {LOCALE_ILDATE, u"1"},
    {LOCALE_ITIME, u"1"},
    {LOCALE_ITIMEMARKPOSN, u"0"},
    {LOCALE_ICENTURY, u"1"},
    {LOCALE_ITLZERO, u"1"},
    {LOCALE_IDAYLZERO, u"1"},
    {LOCALE_IMONLZERO, u"1"},
    {LOCALE_S1159, u""},
    {LOCALE_S2359, u""},
    {LOCALE_ICALENDARTYPE, u"1"},
    {LOCALE_IFIRSTDAYOFWEEK, u"0"},
    {LOCALE_IFIRSTWEEKOFYEAR, u"2"},
    {LOCALE_SDAYNAME1 + 0, u"lundi"},
    {LOCALE_SDAYNAME1 + 1, u"mardi"},
    {LOCALE_SDAYNAME1 + 2, u"mercredi"},
    {LOCALE_SDAYNAME1 + 3, u"jeudi"},
    {LOCALE_SDAYNAME1 + 4, u"vendredi"},
    {LOCALE_SDAYNAME1 + 5, u"samedi"},
    {LOCALE_SDAYNAME1 + 6, u"dimanche"},
    {LOCALE_SABBREVDAYNAME1 + 0, u"lun."},
    {LOCALE_SABBREVDAYNAME1 + 1, u"mar."},
    {LOCALE_SABBREVDAYNAME1 + 2, u"mer."},
    {LOCALE_SABBREVDAYNAME1 + 3, u"jeu."},
    {LOCALE_SABBREVDAYNAME1 + 4, u"ven."},
    {LOCALE_SABBREVDAYNAME1 + 5, u"sam."},
    {LOCALE_SABBREVDAYNAME1 + 6, u"dim."},
    {LOCALE_SMONTHNAME1 + 0, u"janvier"},
    {LOCALE_SMONTHNAME1 + 1, u"février"},
    {LOCALE_SMONTHNAME1 + 2, u"mars"},
    {LOCALE_SMONTHNAME1 + 3, u"avril"},
    {LOCALE_SMONTHNAME1 + 4, u"mai"},
    {LOCALE_SMONTHNAME1 + 5, u"juin"},
    {LOCALE_SMONTHNAME1 + 6, u"juillet"},
    {LOCALE_SMONTHNAME1 + 7, u"août"},
    {LOCALE_SMONTHNAME1 + 8, u"septembre"},
    {LOCALE_SMONTHNAME1 + 9, u"octobre"},
    {LOCALE_SMONTHNAME1 + 10, u"novembre"},
    {LOCALE_SMONTHNAME1 + 11, u"décembre"},
    {LOCALE_SABBREVMONTHNAME1 + 0, u"janv."},
    {LOCALE_SABBREVMONTHNAME1 + 1, u"févr."},
    {LOCALE_SABBREVMONTHNAME1 + 2, u"mars"},
    {LOCALE_SABBREVMONTHNAME1 + 3, u"avr."},
    {LOCALE_SABBREVMONTHNAME1 + 4, u"mai"},
    {LOCALE_SABBREVMONTHNAME1 + 5, u"juin"},
    {LOCALE_SABBREVMONTHNAME1 + 6, u"juil."},
    {LOCALE_SABBREVMONTHNAME1 + 7, u"août"},
    {LOCALE_SABBREVMONTHNAME1 + 8, u"sept."},
    {LOCALE_SABBREVMONTHNAME1 + 9, u"oct."},
    {LOCALE_SABBREVMONTHNAME1 + 10, u"nov."},
    {LOCALE_SABBREVMONTHNAME1 + 11, u"déc."},
    {LOCALE_SPOSITIVESIGN, u""},
    {LOCALE_SNEGATIVESIGN, u"-"},
    {LOCALE_IPOSSIGNPOSN, u"1"},
    {LOCALE_INEGSIGNPOSN, u"1"},
    {LOCALE_IPOSSYMPRECEDES, u"0"},
    {LOCALE_IPOSSEPBYSPACE, u"1"},
    {LOCALE_INEGSYMPRECEDES, u"0"},
    {LOCALE_INEGSEPBYSPACE, u"1"},
    {LOCALE_SISO639LANGNAME, u"fr"},
    {LOCALE_SISO3166CTRYNAME, u"FR"},
    {LOCALE_SENGLANGUAGE, u"French"},
    {LOCALE_SENGCOUNTRY, u"France"},
};

struct Settings {
    std::mutex lock;
    std::map<DWORD, std::u16string> values;
    std::set<LCID> failing;
    LCID user = LOCALE_FRENCH;
    LCID system = LOCALE_FRENCH;

    void LoadDefaults() {
        values.clear();
        for (const DefaultSetting& setting : kFrenchSettings) values[setting.type] = setting.value;
        failing.clear();
        user = LOCALE_FRENCH;
        system = LOCALE_FRENCH;
    }
};

Settings& TheSettings() {
    static Settings* settings = [] {
        auto* made = new Settings;
        made->LoadDefaults();
        return made;
    }();
    return *settings;
}

bool IsKnownLanguage(LCID locale) {
    if (locale >> 20) return false;
    WORD primary = PRIMARYLANGID(LANGIDFROMLCID(locale));
    return primary >= 0x01 && primary <= 0x9F;
}

}  // namespace

std::optional<std::u16string> Value(DWORD type) {
    Settings& settings = TheSettings();
    std::lock_guard guard(settings.lock);
    auto found = settings.values.find(type);
    if (found == settings.values.end()) return std::nullopt;
    return found->second;
}

void SetValue(DWORD type, std::u16string_view value) {
    Settings& settings = TheSettings();
    std::lock_guard guard(settings.lock);
    settings.values[type] = std::u16string(value);
}

void Reset() {
    Settings& settings = TheSettings();
    std::lock_guard guard(settings.lock);
    settings.LoadDefaults();
}

LCID UserLocale() {
    Settings& settings = TheSettings();
    std::lock_guard guard(settings.lock);
    return settings.user;
}

LCID SystemLocale() {
    Settings& settings = TheSettings();
    std::lock_guard guard(settings.lock);
    return settings.system;
}

void SetUserLocale(LCID locale) {
    Settings& settings = TheSettings();
    std::lock_guard guard(settings.lock);
    settings.user = locale;
}

void SetSystemLocale(LCID locale) {
    Settings& settings = TheSettings();
    std::lock_guard guard(settings.lock);
    settings.system = locale;
}

void SetLocaleFailing(LCID locale, bool failing) {
    Settings& settings = TheSettings();
    std::lock_guard guard(settings.lock);
    if (failing)
        settings.failing.insert(locale);
    else
        settings.failing.erase(locale);
}

bool ResolveLocale(LCID requested, LCID& resolved) {
    Settings& settings = TheSettings();
    std::lock_guard guard(settings.lock);
    if (settings.failing.count(requested)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    if (requested == LOCALE_NEUTRAL || requested == LOCALE_USER_DEFAULT) {
        resolved = settings.user;
        return true;
    }
    if (requested == LOCALE_SYSTEM_DEFAULT) {
        resolved = settings.system;
        return true;
    }
    if (requested == LOCALE_INVARIANT || IsKnownLanguage(requested)) {
        resolved = requested;
        return true;
    }
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
}

}  // namespace device_locale
