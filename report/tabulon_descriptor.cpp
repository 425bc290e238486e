#include "frame/component/component_descriptor.h"
#include "report/messages/report_errors.h"

const ComponentDescriptor& ThisComponent() {
    static const ComponentDescriptor descriptor{21, u"Tabulon.DLL", u"12.00Bw", "TABULON", 10, CommandZero::LanguageIndex,
                                                 &report::kReportMessages, report::gstErrorDef,
                                                 report::kErrorDefinitionCount};
    return descriptor;
}
