// The bar codes of the generic printer destination, through the VM's
// bar-code object ("CodeBarre"), and the one report of a refused bar code.
#include "abi/vm_barcode_object.h"
#include "frame/messages/message_format.h"
#include "frame/messages/message_text.h"
#include "print/engine/canvas/canvas.h"
#include "print/engine/destinations/generic_printer_destination.h"
#include "print/engine/print_controller.h"
#include "print/engine/print_exceptions.h"
#include "print/engine/print_vm_objects.h"

namespace print {
namespace {

constexpr uint32_t kBarCodeRefused = 887;
// The option values after the options word: the second and third options,
// the checks switch, then the checks.
constexpr int kChecksSwitch = 2;
constexpr int kFirstCheck = 3;
constexpr int kOptionValueCount = 8;

}  // namespace

// Loads value, box and options into the bar-code object and answers it ready to draw. Null means
// there was nothing to print, no object, or a refusal that has been reported here, so the caller
// just stops.
cabi::VMBarCodeObject* GenericPrinterDestination::PrepareBarCode(const CXString* value, int32_t type,
                                                                const int32_t box[4], uint32_t options,
                                                                const uint32_t* optionValues) {
    if (!value || value->IsEmpty()) return nullptr;
    // The trimmed copy serves the emptiness test alone: a value of blanks prints nothing, while
    // another one is passed on with its own spaces.
    CXString trimmed(*value);
    trimmed.Trim();
    if (trimmed.IsEmpty()) return nullptr;
    cabi::VMBarCodeObject* bars = GetBarCodeObject(job_ ? &job_->ErrorInfo() : nullptr);
    if (!bars) return nullptr;
    // Without option values zeros take their place, which also leaves the checks switch off.
    const uint32_t none[kOptionValueCount] = {};
    const uint32_t* values = optionValues ? optionValues : none;
    // A non-zero answer is a refusal, and the chain stops at the first one, so no option is set
    // after a refused value.
    if (bars->SetValue(type, value->GetText(), box) || bars->SetOption(1, options) || bars->SetOption(2, values[0]) ||
        bars->SetOption(3, values[1])) {
        ReportBarCodeError(*value, bars->GetErrorText());
        return nullptr;
    }
    if (values[kChecksSwitch])
        for (int i = kFirstCheck; i < kOptionValueCount; ++i)
            if (bars->Check(values[i])) {
                ReportBarCodeError(*value, bars->GetErrorText());
                return nullptr;
            }
    return bars;
}

void GenericPrinterDestination::PrintBarCode(const CXString* value, int32_t type, double x1, double y1, double x2,
                                             double y2, uint32_t options, const uint32_t* optionValues) {
    Canvas* canvas = EnsureCanvas();
    if (!canvas) return;
    // The corners are millimetres inside the margins, so the margin is added after conversion: a
    // left margin of 50 units and an x1 worth 100 give 150.
    const int32_t left = canvas->GetLeftMargin(), top = canvas->GetTopMargin();
    const int32_t box[4] = {left + canvas->MmToDevice(x1, kHorizontalAxis), top + canvas->MmToDevice(y1, kVerticalAxis),
                            left + canvas->MmToDevice(x2, kHorizontalAxis), top + canvas->MmToDevice(y2, kVerticalAxis)};
    DestinationLock lock(*this);
    cabi::VMBarCodeObject* bars = PrepareBarCode(value, type, box, options, optionValues);
    // Past this line the value is not null, because PrepareBarCode answers null for a null value.
    if (!bars || canvas->DrawObject(bars) == 0) return;
    ReportBarCodeError(*value, bars->GetErrorText());
}

void GenericPrinterDestination::ReportBarCodeError(const CXString& value, const char16_t* errorText) {
    // While the flag is set, further refusals stay silent. It is set before the exception is
    // raised, since control may not come back from there.
    if (barCodeErrorReported_) return;
    barCodeErrorReported_ = 1;
    CXString format, message;
    frame::bGetMessageString(kBarCodeRefused, format);
    frame::nFormatMessageText(format.GetText(), message, frame::MessageInserts(value.GetText()));
    message.Append(u"\r\n");
    if (errorText) message.Append(errorText);
    Raise(PrintException(0, message.GetText(), false, true));
}

}  // namespace print
