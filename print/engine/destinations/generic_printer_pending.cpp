// The operations of the generic printer destination that are still listed
// among the component's pending operations.
#include "print/engine/destinations/generic_printer_destination.h"
#include "print/engine/print_controller.h"
#include "print/component/pending_operations.h"

namespace print {

void GenericPrinterDestination::SetUnavailableError() {
    // The error lives in the job's error info, so a destination without a job leaves no record
    // that the operation was asked for.
    if (job_) job_->ErrorInfo().SetError(kUnavailableOperationError);
}

// All arguments are ignored and nothing is drawn; the error code is the only sign a caller gets,
// because the method returns no value. HtmlDestination declares an override, so this body serves
// destinations that do not replace it.
void GenericPrinterDestination::PrintBarCode(const CXString*, int32_t, double, double, double, double, uint32_t,
                                             const uint32_t*) {
    SetUnavailableError();
}

double GenericPrinterDestination::GetImageWidth(const CXString*) { return Pending(0.0); }
double GenericPrinterDestination::GetImageHeight(const CXString*) { return Pending(0.0); }
double GenericPrinterDestination::GetImageWidthFromValue(void*) { return Pending(0.0); }
double GenericPrinterDestination::GetImageHeightFromValue(void*) { return Pending(0.0); }
void GenericPrinterDestination::PrintImageFile(void*, const uint32_t*) { SetUnavailableError(); }
uint32_t GenericPrinterDestination::ImageStep77() { return Pending(0u); }
uint32_t GenericPrinterDestination::ImageStep78() { return Pending(0u); }
uint32_t GenericPrinterDestination::ImageStep79() { return Pending(0u); }

}  // namespace print
