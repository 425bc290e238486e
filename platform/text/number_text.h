// Number conversions of the Windows C library, always in the C locale
// (decimal point "."), whatever the process locale.
#pragma once
#include "platform/win_types.h"

// value with digits significant digits, as %g would choose between plain
// and exponent form but keeping the decimal point ("100.", "1.5",
// "1.e+020"). The buffer needs digits + 8 bytes.
char* _gcvt(double value, int digits, char* buffer);
// The digits of value rounded to count fraction digits, without point or
// sign; *decimal receives the position of the point, *sign 1 for a
// negative value. The text lives in a per-thread buffer until the next call.
char* _fcvt(double value, int count, int* decimal, int* sign);

// Leading blanks, a sign, decimal digits; saturated on overflow.
LONGLONG _atoi64(const char* text);
LONG _wtol(const char16_t* text);
int _wtoi(const char16_t* text);
LONGLONG _wtoi64(const char16_t* text);

// Leading blanks, a sign, digits with an optional "." and an optional
// exponent; no hexadecimal, infinity or NaN forms. On overflow HUGE_VAL
// with its sign; *end (when given) points after the number read, or at
// text when there is none.
double CLocaleWcstod(const char16_t* text, char16_t** end);
double _wtof(const char16_t* text);
// strtod and atof with those rules, on 8-bit text.
double CLocaleStrtod(const char* text, char** end);
double CLocaleAtof(const char* text);
