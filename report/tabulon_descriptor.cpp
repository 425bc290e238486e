#include "frame/component/component_descriptor.h"
#include "report/component/report_objects.h"
#include "report/messages/report_errors.h"

const ComponentDescriptor& ThisComponent() {
    static const ComponentDescriptor descriptor{21, u"Tabulon.DLL", u"12.00Bw", "TABULON", 10, CommandZero::LanguageIndex,
                                                 &report::kReportInfo, &report::kReportObjects,
                                                 &report::kReportMessages, report::gstErrorDef,
                                                 report::kErrorDefinitionCount};
    return descriptor;
}
