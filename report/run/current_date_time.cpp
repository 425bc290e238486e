/*
 * Turns the local clock into zero-padded digit text, 9:07:03 giving 090703; date and time are read
 * by separate calls, so a pair taken across midnight can disagree.
 */
#include "report/run/current_date_time.h"

#include "frame/text/xstring.h"
#include "platform/system/time.h"
#include "values/value.h"

namespace report {

void CurrentDateValue(CXValue* out) {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    CXString text;
    text.Format(u"%04d%02d%02d", int(now.wYear), int(now.wMonth), int(now.wDay));
    CXValue::SetType18(out, text.GetText());
}

void CurrentTimeValue(CXValue* out) {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    CXString text;
    text.Format(u"%02d%02d%02d", int(now.wHour), int(now.wMinute), int(now.wSecond));
    CXValue::SetType18(out, text.GetText());
}

}  // namespace report
