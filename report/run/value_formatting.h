// A control's value made into its display text by the family of its mask
// (the control's mask kind), with the report's regional settings, and a
// number replaced by a line of a list of values.
#pragma once
#include <cstdint>

#include "frame/text/xstring.h"

class CXValue;

namespace report {

class ReportObject;

// Mask kinds.
constexpr int32_t kNoMask = -1, kTextMaskKind = 0, kNumericMaskKind = 1, kDateMaskKind = 2, kTimeMaskKind = 3,
                  kNumericNoCurrencyKind = 4, kDurationMaskKind = 5;

// `maximum` 0 cuts nothing; `currency` may be null.
void FormatMaskedValue(ReportObject* report, int32_t maskKind, const CXValue& value, const CXValue& mask,
                       CXString& out, uint32_t maximum, const char16_t* currency);

// Each answers 1 when it made a text.
uint32_t FormatTextMask(const CXValue& value, const CXValue& mask, CXString& out, uint32_t maximum);
uint32_t FormatNumericMask(ReportObject* report, const CXValue& value, const CXValue& mask, CXString& out,
                           const char16_t* currency, bool defaultCurrency);
uint32_t FormatDateMask(ReportObject* report, const CXValue& value, const CXValue& mask, CXString& out);
uint32_t FormatTimeMask(ReportObject* report, const CXValue& value, const CXValue& mask, CXString& out);
uint32_t FormatDurationMask(ReportObject* report, const CXValue& value, const CXValue& mask, CXString& out);

// A number becomes line n of the lines (from 1; the part of a line before
// a carriage return); texts are left alone.
void PickListLine(const CXString& lines, CXValue& value);

}  // namespace report
