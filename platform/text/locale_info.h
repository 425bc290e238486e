// Locale identifiers and the device's regional settings (GetLocaleInfoW).
// The settings are those of device_locale.h: French by default.
#pragma once
#include "platform/win_types.h"

using LCTYPE = DWORD;

// A language identifier has 16 bits: the primary language in the low 10 and the sublanguage in the
// 6 above.
constexpr WORD LANG_NEUTRAL = 0x00;
constexpr WORD LANG_INVARIANT = 0x7F;
constexpr WORD LANG_ENGLISH = 0x09;
constexpr WORD LANG_FRENCH = 0x0C;
constexpr WORD SUBLANG_NEUTRAL = 0x00;
constexpr WORD SUBLANG_DEFAULT = 0x01;
constexpr WORD SUBLANG_SYS_DEFAULT = 0x02;
constexpr WORD SORT_DEFAULT = 0x0;

// French with the default sublanguage is (1 << 10) | 0x0C = 0x040C. The primary value is not
// masked, so one above 0x3FF would spill into the sublanguage bits.
constexpr LANGID MAKELANGID(WORD primary, WORD sub) { return LANGID((sub << 10) | primary); }
constexpr WORD PRIMARYLANGID(LANGID lang) { return WORD(lang & 0x3FF); }
// 0x040C >> 10 gives 1, SUBLANG_DEFAULT; the type is unsigned, so no sign bits come in.
constexpr WORD SUBLANGID(LANGID lang) { return WORD(lang >> 10); }
// The sort is widened before the shift, since it lands above the 16 bits of a WORD. With
// SORT_DEFAULT the result equals the language identifier numerically.
constexpr LCID MAKELCID(LANGID lang, WORD sort) { return (LCID(sort) << 16) | lang; }
// The narrowing cast drops the sort: 0x0001040C becomes 0x040C.
constexpr LANGID LANGIDFROMLCID(LCID locale) { return LANGID(locale); }
// Only bits 16 to 19 are read back, while MAKELCID does not mask, so a sort above 15 does not
// survive the round trip.
constexpr WORD SORTIDFROMLCID(LCID locale) { return WORD((locale >> 16) & 0xF); }

constexpr LCID LOCALE_NEUTRAL = 0x0000;
constexpr LCID LOCALE_INVARIANT = 0x007F;
// The neutral language with SUBLANG_DEFAULT, 1 << 10; the system default below uses
// SUBLANG_SYS_DEFAULT, 2 << 10. Both are requests to be resolved, not languages of their own.
constexpr LCID LOCALE_USER_DEFAULT = 0x0400;
constexpr LCID LOCALE_SYSTEM_DEFAULT = 0x0800;
constexpr LCID LOCALE_FRENCH = 0x040C;

// The modifiers lie above the 16 bits of the type numbers, so they can be combined with any type
// by OR: LOCALE_IDIGITS | LOCALE_RETURN_NUMBER is 0x20000011.
constexpr LCTYPE LOCALE_NOUSEROVERRIDE = 0x80000000;
constexpr LCTYPE LOCALE_RETURN_NUMBER = 0x20000000;

// This type and LOCALE_IDEFAULTLANGUAGE are read as hexadecimal under LOCALE_RETURN_NUMBER, all
// others as decimal.
constexpr LCTYPE LOCALE_ILANGUAGE = 0x01;
constexpr LCTYPE LOCALE_SLANGUAGE = 0x02;
constexpr LCTYPE LOCALE_SABBREVLANGNAME = 0x03;
constexpr LCTYPE LOCALE_SNATIVELANGNAME = 0x04;
constexpr LCTYPE LOCALE_ICOUNTRY = 0x05;
constexpr LCTYPE LOCALE_SCOUNTRY = 0x06;
constexpr LCTYPE LOCALE_SABBREVCTRYNAME = 0x07;
constexpr LCTYPE LOCALE_SNATIVECTRYNAME = 0x08;
constexpr LCTYPE LOCALE_IDEFAULTLANGUAGE = 0x09;
constexpr LCTYPE LOCALE_IDEFAULTCOUNTRY = 0x0A;
constexpr LCTYPE LOCALE_IDEFAULTCODEPAGE = 0x0B;
constexpr LCTYPE LOCALE_SLIST = 0x0C;
constexpr LCTYPE LOCALE_IMEASURE = 0x0D;
constexpr LCTYPE LOCALE_SDECIMAL = 0x0E;
constexpr LCTYPE LOCALE_STHOUSAND = 0x0F;
// Group sizes separated by semicolons, such as "3;0". LOCALE_RETURN_NUMBER yields just the first
// size.
constexpr LCTYPE LOCALE_SGROUPING = 0x10;
constexpr LCTYPE LOCALE_IDIGITS = 0x11;
constexpr LCTYPE LOCALE_ILZERO = 0x12;
constexpr LCTYPE LOCALE_SNATIVEDIGITS = 0x13;
constexpr LCTYPE LOCALE_SCURRENCY = 0x14;
constexpr LCTYPE LOCALE_SINTLSYMBOL = 0x15;
constexpr LCTYPE LOCALE_SMONDECIMALSEP = 0x16;
constexpr LCTYPE LOCALE_SMONTHOUSANDSEP = 0x17;
constexpr LCTYPE LOCALE_SMONGROUPING = 0x18;
constexpr LCTYPE LOCALE_ICURRDIGITS = 0x19;
constexpr LCTYPE LOCALE_IINTLCURRDIGITS = 0x1A;
constexpr LCTYPE LOCALE_ICURRENCY = 0x1B;
constexpr LCTYPE LOCALE_INEGCURR = 0x1C;
constexpr LCTYPE LOCALE_SDATE = 0x1D;
constexpr LCTYPE LOCALE_STIME = 0x1E;
constexpr LCTYPE LOCALE_SSHORTDATE = 0x1F;
constexpr LCTYPE LOCALE_SLONGDATE = 0x20;
constexpr LCTYPE LOCALE_IDATE = 0x21;
constexpr LCTYPE LOCALE_ILDATE = 0x22;
constexpr LCTYPE LOCALE_ITIME = 0x23;
constexpr LCTYPE LOCALE_ICENTURY = 0x24;
constexpr LCTYPE LOCALE_ITLZERO = 0x25;
constexpr LCTYPE LOCALE_IDAYLZERO = 0x26;
constexpr LCTYPE LOCALE_IMONLZERO = 0x27;
constexpr LCTYPE LOCALE_S1159 = 0x28;
constexpr LCTYPE LOCALE_S2359 = 0x29;
// The numbers are consecutive, so a day is reached by adding 0 to 6. A day counted from Sunday = 0
// needs (day + 6) % 7 first: Sunday gives 6, hence 0x30.
constexpr LCTYPE LOCALE_SDAYNAME1 = 0x2A;  // Monday; SDAYNAME7 (0x30) is Sunday
// Runs from Monday to Sunday at 0x37, right below the first month name.
constexpr LCTYPE LOCALE_SABBREVDAYNAME1 = 0x31;
// January; December is 0x38 + 11 = 0x43, so an index of 12 would already read the first
// abbreviated name.
constexpr LCTYPE LOCALE_SMONTHNAME1 = 0x38;
// Twelve consecutive numbers again, ending at 0x4F.
constexpr LCTYPE LOCALE_SABBREVMONTHNAME1 = 0x44;
constexpr LCTYPE LOCALE_SPOSITIVESIGN = 0x50;
constexpr LCTYPE LOCALE_SNEGATIVESIGN = 0x51;
constexpr LCTYPE LOCALE_IPOSSIGNPOSN = 0x52;
constexpr LCTYPE LOCALE_INEGSIGNPOSN = 0x53;
constexpr LCTYPE LOCALE_IPOSSYMPRECEDES = 0x54;
constexpr LCTYPE LOCALE_IPOSSEPBYSPACE = 0x55;
constexpr LCTYPE LOCALE_INEGSYMPRECEDES = 0x56;
constexpr LCTYPE LOCALE_INEGSEPBYSPACE = 0x57;
constexpr LCTYPE LOCALE_SISO639LANGNAME = 0x59;
constexpr LCTYPE LOCALE_SISO3166CTRYNAME = 0x5A;
// The numbering jumps here but stays within the 16 bits that GetLocaleInfoW accepts.
constexpr LCTYPE LOCALE_SENGLANGUAGE = 0x1001;
constexpr LCTYPE LOCALE_SENGCOUNTRY = 0x1002;
constexpr LCTYPE LOCALE_STIMEFORMAT = 0x1003;
constexpr LCTYPE LOCALE_IDEFAULTANSICODEPAGE = 0x1004;
constexpr LCTYPE LOCALE_ITIMEMARKPOSN = 0x1005;
constexpr LCTYPE LOCALE_SYEARMONTH = 0x1006;
constexpr LCTYPE LOCALE_ICALENDARTYPE = 0x1009;
constexpr LCTYPE LOCALE_IFIRSTDAYOFWEEK = 0x100C;
constexpr LCTYPE LOCALE_IFIRSTWEEKOFYEAR = 0x100D;
constexpr LCTYPE LOCALE_INEGNUMBER = 0x1010;

// The device's settings for the default locales (0, 0x400, 0x800) and for
// the device's own locale; other locales fail with ERROR_INVALID_PARAMETER.
// With LOCALE_RETURN_NUMBER the value is a DWORD written into the buffer
// (size 2). Answers the units written, terminator included, or the size
// needed when size is 0.
int GetLocaleInfoW(LCID locale, LCTYPE type, LPWSTR buffer, int size);

// The two LANGID functions return the matching LCID cut to its low 16 bits, without the sort.
LANGID GetUserDefaultLangID();
LCID GetUserDefaultLCID();
LANGID GetSystemDefaultLangID();
LCID GetSystemDefaultLCID();
// The calling thread's locale; starts as the user default.
BOOL SetThreadLocale(LCID locale);
LCID GetThreadLocale();

constexpr DWORD LCID_INSTALLED = 0x1;
constexpr DWORD LCID_SUPPORTED = 0x2;
// Leaves the last error as it was. TRUE means that the identifier resolves, not that
// GetLocaleInfoW has settings for it, as that also requires the device's own user or system
// locale.
BOOL IsValidLocale(LCID locale, DWORD flags);
