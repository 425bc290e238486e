// The one factory of output destinations: each destination kind maps to the
// constructor registered for it, and each destination class name to its
// kind. The output destinations register their constructors; a kind with no
// constructor makes nothing.
#pragma once
#include <cstdint>

namespace cabi {
class OutputDestination;
}

namespace print {

class PrintController;

enum DestinationKind : int32_t {
    kGenericPrinterKind = 1,
    kHtmlKind = 3,
    kHtmlCssKind = 4,
    kTextFileKind = 6,
    kPdfKind = 9,
    kPclKind = 10,
};

struct DestinationRequest {
    const char16_t* name;
    PrintController* job;
    // Whose printer settings the new destination shares (null: its own).
    cabi::OutputDestination* settingsSource;
    uint32_t withCss;
    uint32_t code;
};

using DestinationConstructor = cabi::OutputDestination* (*)(int32_t kind, const DestinationRequest& request);

// The constructors of the destinations built in, registered at load.
void RegisterBuiltInDestinations();
// Null removes the kind's constructor.
void RegisterDestinationConstructor(int32_t kind, DestinationConstructor constructor);
// Null when the kind has no constructor or it made nothing.
cabi::OutputDestination* CreateDestination(int32_t kind, const DestinationRequest& request);
// "GenericPrinterDestination", "TextFileDestination", "HtmlDestination"
// (kind 4 with withCss), "PdfDestination", "PclDestination"; 0 otherwise.
int32_t DestinationKindOfClass(const char* className, uint32_t withCss);
cabi::OutputDestination* CreateDestinationByClass(const char* className, const DestinationRequest& request);

}  // namespace print
