// The call's further arguments: a report's parameters from iImprimeEtat
// and the query arguments of iInitRequêteEtat.
#include <new>

#include "abi/report_vm_object.h"
#include "abi/vm_call_object.h"
#include "frame/errors/xerror.h"
#include "report/component/report_proxy.h"
#include "report/elements/report_object.h"
#include "report/run/source_switch.h"

namespace report {
namespace {

constexpr uint16_t kTextType = 18;
constexpr uint32_t kViewKind = 4;
constexpr uint32_t kLastArgument = 255;
const char16_t kNoParameter[] = u"#NOPARAM#";

bool IsEmptyValue(const CXValue& value) { return value.Type() == 0 || value.IsNull(); }

}  // namespace

// Argument i + 2 of the call is parameter i; the report's declared
// parameters are converted, further ones read as passed.
uint32_t ReportProxy::SetReportParameters(ReportObject& report) {
    cabi::VMCallObject* call = CallObject();
    const uint32_t passed = ArgumentCount(), declared = report.GetParameterCount();
    bool incomplete = false;
    for (uint32_t i = 0; call && i + 1 < passed; ++i) {
        CXValue value;
        const uint32_t read = i < declared ? call->GetArgument(i + 2, CallHandle(), &value, error_)
                                           : call->GetArgumentRaw(i + 2, CallHandle(), &value);
        if (!read && i < declared) {
            DoNothing();
            report.ResetParameters();
            return 0;
        }
        if (!read) incomplete = true;
        if (read && i < 4) CXValue::CopyTo(&value, GetParameterCell(i + 1));
        if (read && i == 0) {
            if (report.minimumBoundWord) CXValue::CopyTo(&value, &report.lowerBound);
            else if (report.maximumBoundWord) CXValue::CopyTo(&value, &report.upperBound);
            report.SetFirstParameter(&value);
        }
        if (read && i == 1 && report.minimumBoundWord && report.maximumBoundWord)
            CXValue::CopyTo(&value, &report.upperBound);
        if (!incomplete && (report.modifiableFlags & 0x16)) {
            report.SetParameter(i, &value);
            continue;
        }
        if (i >= 3) break;
    }
    if (incomplete) {
        if (error_) error_->Clear();
        report.ResetParameters();
    }
    if (report.viewParameterWord && report.GetParameterCount() == 1 && !IsEmptyValue(report.firstParameter)) {
        CXValue text;
        CXValue::CopyTo(&report.firstParameter, &text);
        CXValue::ConvertTo(&text, kTextType);
        const char16_t* chars = nullptr;
        CXValue::nGetString(&text, &chars);
        if ((!chars || !CXString(chars).EqualsNoCaseText(u"0")) && report.runEngine)
            ReplaceEngineSource(*report.runEngine, kViewKind);
    }
    return 1;
}

CXValue* ReportProxy::ReadQueryArguments(int32_t* count, bool noConnection, int32_t option) {
    const uint32_t before = noConnection ? 1 : (option != -1 ? 3 : 2);
    const uint32_t passed = ArgumentCount();
    *count = passed > before ? int32_t(passed - before) : 0;
    if (*count == 0) return nullptr;
    auto* array = new (std::nothrow) CXValue[size_t(*count)];
    if (!array) {
        *count = 0;
        return nullptr;
    }
    cabi::VMCallObject* call = CallObject();
    for (int32_t i = 0; i < *count; ++i) {
        CXValue& cell = array[i];
        if (!call || !call->GetArgument(before + 1 + uint32_t(i), CallHandle(), &cell, error_)) {
            if (error_ && error_->GetStatus() != 1) DoNothing();
            continue;
        }
        if (IsEmptyValue(cell)) continue;
        CXValue::ConvertTo(&cell, kTextType);
        const char16_t* text = nullptr;
        if (CXValue::nGetString(&cell, &text) == 0 && text && CXString(text).Equals(CXString(kNoParameter)))
            CXValue::Clear(&cell);
    }
    return array;
}

void ReportProxy::FreeQueryArguments(CXValue* array) { delete[] array; }

uint32_t ReportProxy::nCountAcceptedIdsAfter(ReportObject& report) {
    cabi::VMCallObject* call = CallObject();
    const uint32_t first = report.GetParameterCount() + 2;
    if (!call || first - 1 >= kLastArgument) return 0;
    uint32_t count = 0;
    for (uint32_t n = first; n <= kLastArgument; ++n, ++count)
        if (!call->HasArgument(n, CallHandle(), report.GetExecutionObject())) break;
    return count;
}

}  // namespace report
