#include "abi/print_service.h"
#include "frame/text/xstring.h"
#include "report/elements/report_object.h"
#include "report/run/paper_formats.h"
#include "report/run/print_job.h"

namespace report {
namespace {

constexpr uint32_t kUserDefinedPaper = 0;

}  // namespace

// The orientation, the paper and the copies. A refused orientation or
// user-defined size line ends the sending; a refused paper keyword does
// not, but every refused line makes the answer 0.
uint32_t PrintJob::SendPrinterSettings(ReportObject* report, cabi::PrintService* device) {
    if (!report || !device) return 0;
    if (!device->ApplySettingsTextEx(report->portrait ? u"Portrait" : u"Paysage")) return 0;
    uint32_t all = 1;
    if (report->paperFormat != kUserDefinedPaper) {
        const PaperFormat* format = FindPaperFormat(report->paperFormat);
        if (!device->ApplySettingsTextEx(format ? format->keywordLine : u"")) all = 0;
    } else {
        CXString line;
        if (!device->ApplySettingsTextEx(u"FormatPapier = DEFINIUTILISATEUR")) return 0;
        line.Format(u"HauteurPage = %f", report->pageHeight * 10);
        if (!device->ApplySettingsTextEx(line.GetText())) return 0;
        line.Format(u"LargeurPage = %f", report->pageWidth * 10);
        if (!device->ApplySettingsTextEx(line.GetText())) return 0;
    }
    if (report->copies != -1) {
        CXString line;
        line.Format(u"COPIES = %d", report->copies);
        if (!device->ApplySettingsText(line.GetText())) all = 0;
    }
    return all;
}

}  // namespace report
