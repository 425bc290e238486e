/*
 * Answers a drawer's questions about one control, partly from copies made in the constructor and
 * partly from the control itself at the time of the call. The control is kept as a plain pointer
 * with no reference taken, so it must outlive the adapter.
 */
#include "report/elements/control_adapter_base.h"

#include <cmath>
#include <cstring>

#include "report/elements/control_object.h"
#include "report/elements/report_object.h"
#include "values/masks/date_time_mask.h"
#include "values/masks/numeric_mask.h"
#include "values/value.h"
#include "values/value_type.h"

namespace report {
namespace {

enum FormatKind : uint32_t { kNumeric = 1, kDate = 2, kTime = 3 };

}  // namespace

ControlAdapterBase::ControlAdapterBase(ControlObject* control)
    : control_(control),
      valueText_(control->type28Text),
      caption_(control->caption),
      foreColour_(control->type28TextColour),
      backColour_(control->type28Background),
      font_(control->font) {
    CXValue mask(control->inputMask);
    // A mask that does not convert to a string leaves maskText_ empty, and GetDisplayText then
    // answers the value text unformatted.
    if (CXValue::ConvertTo(&mask, 18) < 100) {
        const char16_t* text = nullptr;
        if (CXValue::nGetString(&mask, &text) == 0 && text) maskText_ = text;
    }
}

int32_t ControlAdapterBase::Release() {
    if (--refCount_ > 0) return refCount_;
    delete this;
    return 0;
}

uint32_t ControlAdapterBase::GetFormatKind() { return control_->type28Word; }

// m0, m1, then the width and height less twice the report's further
// lengths, in thousandths of a millimetre, less m2 and m3 (0 when negative).
void ControlAdapterBase::GetInnerRect(int32_t out[4]) {
    const int32_t* m = control_->type28Margins.words;
    ReportObject* report = control_->Owner();
    if (!report) return;
    double width = control_->Width(), height = control_->Height();
    out[0] = m[0];
    out[1] = m[1];
    // A width of 50 with a furtherLengthX of 1 and m[2] of 500 gives (50 - 2) * 1000 - 500 =
    // 47500; with m[2] at -5 it gives 48000. A control without a report returns earlier and leaves
    // the caller's array untouched.
    out[2] = int32_t(std::trunc((width - 2 * report->furtherLengthX) * 1000)) - (m[2] < 0 ? 0 : m[2]);
    out[3] = int32_t(std::trunc((height - 2 * report->furtherLengthY) * 1000)) - (m[3] < 0 ? 0 : m[3]);
}

uint32_t ControlAdapterBase::GetOptionCode() {
    uint32_t option = control_->type28Option;
    // Values outside 1 to 3 fall back to 1, so 0 and 7 both answer 1.
    return option >= 1 && option <= 3 ? option : 1;
}

void ControlAdapterBase::GetTypeFont(void* logFont) { std::memcpy(logFont, &control_->type28Font, sizeof(LOGFONTW)); }

uint32_t ControlAdapterBase::GetTextColour() { return control_->textColour; }

uint32_t ControlAdapterBase::GetBackgroundColour() {
    return control_->transparent ? 0xFFFFFFFFu : control_->backgroundColour;
}

void ControlAdapterBase::GetFont(void* logFont) { std::memcpy(logFont, &font_, sizeof(LOGFONTW)); }

uint32_t ControlAdapterBase::GetMultiline() { return control_->multiline; }

// The text answered belongs to the adapter: a masked result lives in displayText_ and is
// overwritten by the next masked call, so a caller that needs it longer must copy it.
const char16_t* ControlAdapterBase::GetDisplayText() {
    uint32_t kind = GetFormatKind();
    if (maskText_.IsEmpty() || (kind != kNumeric && kind != kDate && kind != kTime)) return valueText_.GetText();
    displayText_ = u"";
    if (kind == kNumeric) {
        CXNumericMask mask(maskText_.GetText());
        mask.Format(valueText_.GetText(), displayText_);
        displayText_.ReplaceAll(u"\u00A0", u" ");
        return displayText_.GetText();
    }
    CXDateTimeMask mask(maskText_.GetText(), kind == kDate ? 1 : 0, nullptr);
    mask.Format(valueText_.GetText(), displayText_);
    return displayText_.GetText();
}

}  // namespace report
