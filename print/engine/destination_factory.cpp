/*
 * Makes output destinations from a kind or a class name. A table indexed by kind holds one
 * constructor pointer per kind; it is filled with the built-in ones at load and can be changed by
 * registration afterwards. Creation by class name first turns the name into a kind and then takes
 * the same path.
 */
#include "print/engine/destination_factory.h"

#include <atomic>
#include <cstring>

#include "print/engine/destinations/generic_printer_destination.h"
#include "print/engine/destinations/html_destination.h"
#include "print/engine/destinations/pcl_destination.h"
#include "print/engine/destinations/pdf_destination.h"
#include "print/engine/destinations/text_file_destination.h"

namespace print {
namespace {

// One past the highest kind the table holds, so kinds 1 to 11 can be registered and created.
constexpr int32_t kKindLimit = 12;

struct DestinationClass {
    const char* name;
    int32_t kind;
};

constexpr DestinationClass kClasses[] = {
    {"GenericPrinterDestination", kGenericPrinterKind},
    {"TextFileDestination", kTextFileKind},
    {"HtmlDestination", kHtmlKind},
    {"PdfDestination", kPdfKind},
    {"PclDestination", kPclKind},
};

cabi::OutputDestination* MakeGenericPrinter(int32_t, const DestinationRequest& request) {
    return new GenericPrinterDestination(request.name, request.job, 0);
}

cabi::OutputDestination* MakeTextFile(int32_t, const DestinationRequest& request) {
    auto* made = new TextFileDestination(request.name, request.job);
    // The text file destination gets the shared settings by a call after it is built, while the
    // HTML, PDF and PCL ones receive the pointer in their constructors.
    if (request.settingsSource) made->CopySettingsFrom(request.settingsSource, 1, 1);
    return made;
}

PrinterSettings* SharedSettings(const DestinationRequest& request) {
    return request.settingsSource ? static_cast<PrinterSettings*>(request.settingsSource->GetSettings()) : nullptr;
}

cabi::OutputDestination* MakeHtml(int32_t kind, const DestinationRequest& request) {
    // One function is registered for both HTML kinds, and the kind it is called with sets the
    // style flag: 4 passes 1, 3 passes 0.
    return new HtmlDestination(request.name, request.job, SharedSettings(request), kind == kHtmlCssKind ? 1 : 0,
                               request.code);
}

cabi::OutputDestination* MakePdf(int32_t, const DestinationRequest& request) {
    return new PdfDestination(request.name, request.job, SharedSettings(request));
}

cabi::OutputDestination* MakePcl(int32_t, const DestinationRequest& request) {
    return new PclDestination(request.name, request.job, SharedSettings(request));
}

struct BuiltIn {
    int32_t kind;
    DestinationConstructor constructor;
};

constexpr BuiltIn kBuiltIns[] = {
    {kGenericPrinterKind, MakeGenericPrinter},
    {kTextFileKind, MakeTextFile},
    {kHtmlKind, MakeHtml},
    {kHtmlCssKind, MakeHtml},
    {kPdfKind, MakePdf},
    {kPclKind, MakePcl},
};

std::atomic<DestinationConstructor> gConstructors[kKindLimit];

// Initialising this flag runs the registration. The table has static storage and starts out null,
// so the order holds: empty first, then the built-in entries.
const bool gBuiltInsRegistered = (RegisterBuiltInDestinations(), true);

}  // namespace

void RegisterBuiltInDestinations() {
    for (const BuiltIn& entry : kBuiltIns) gConstructors[entry.kind].store(entry.constructor);
}

void RegisterDestinationConstructor(int32_t kind, DestinationConstructor constructor) {
    if (kind > 0 && kind < kKindLimit) gConstructors[kind].store(constructor);
}

cabi::OutputDestination* CreateDestination(int32_t kind, const DestinationRequest& request) {
    if (kind <= 0 || kind >= kKindLimit) return nullptr;
    // The pointer is read once, so a registration removed by another thread between the test and
    // the call cannot make the call go through null.
    DestinationConstructor constructor = gConstructors[kind].load();
    return constructor ? constructor(kind, request) : nullptr;
}

int32_t DestinationKindOfClass(const char* className, uint32_t withCss) {
    if (!className) return 0;
    for (const DestinationClass& entry : kClasses) {
        if (std::strcmp(entry.name, className) != 0) continue;
        return entry.kind == kHtmlKind && withCss ? kHtmlCssKind : entry.kind;
    }
    return 0;
}

cabi::OutputDestination* CreateDestinationByClass(const char* className, const DestinationRequest& request) {
    // An unknown or null class name gives kind 0, which CreateDestination answers with null.
    return CreateDestination(DestinationKindOfClass(className, request.withCss), request);
}

}  // namespace print
