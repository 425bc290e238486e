// The report document on the device: the settings sent before it opens,
// its body image, the page flow it opens with the job's header and footer
// callbacks, the margins and page size the device answers and the
// controls' fonts.
#include <cstring>

#include "abi/layout_object.h"
#include "abi/print_service.h"
#include "frame/errors/xerror.h"
#include "report/component/report_proxy.h"
#include "report/elements/block_object.h"
#include "report/elements/control_object.h"
#include "report/elements/report_object.h"
#include "report/run/block_kinds.h"
#include "report/run/print_job.h"

namespace report {
namespace {

// A descriptionLimit with all bits set means no limit: StartDocument then skips
// RestrictPreviewOptions altogether.
constexpr uint32_t kAllPreviewButtons = 0xFFFFFFFFu;
constexpr uint32_t kPageFlowFlagBits = 7;
constexpr uint32_t kErrorStatus = 1;
constexpr int32_t kPageDescriptionCodes[] = {4, 5, 6, 12, 12353, 12355, 12356, 10001, 10002, 10003, 10007};

// The device may hold the job's address unaligned.
PrintJob* JobOf(void* context) {
    // The context must be the job that StartDocument passed to StartPageFlow, as its bytes are
    // taken for a PrintJob address unchecked.
    PrintJob* job = nullptr;
    const auto* from = reinterpret_cast<const unsigned char*>(&context);
    auto* to = reinterpret_cast<unsigned char*>(&job);
    for (size_t i = 0; i < sizeof job; ++i) to[i] = from[i];
    return job;
}

// The layout passes to the device: TakePageHeader keeps no pointer to a header it had ready. The
// answer may be null when the page has no header.
void PageHeaderCallback(void* context, cabi::LayoutObject** header) { *header = JobOf(context)->TakePageHeader(); }

void PageFooterCallback(void* context, double, cabi::LayoutObject** footer, cabi::LayoutObject** before1,
                        cabi::LayoutObject** before2, uint32_t* footerSticks) {
    // TakePageFooter wants two more outputs, which land here and are dropped; the device gets null
    // for both layouts before the footer.
    uint32_t first = 0, second = 0;
    JobOf(context)->TakePageFooter(0, 0, footer, &first, &second, footerSticks);
    *before1 = *before2 = nullptr;
}

bool IsPageDescriptionCode(int32_t code) {
    for (int32_t known : kPageDescriptionCodes)
        if (known == code) return true;
    return false;
}

// The eight words of a frame record as the four reals they pair into, low
// word first.
void FrameReals(const cabi::LayoutRecord& record, double (&reals)[4]) {
    for (int i = 0; i < 4; ++i) {
        // Words 0 and 1 make real 0, words 2 and 3 real 1, and so on. Low word 0 with high word
        // 0x3FF00000 gives 1.0.
        const uint64_t bits = uint64_t(record.words[2 * i]) | uint64_t(record.words[2 * i + 1]) << 32;
        std::memcpy(&reals[i], &bits, sizeof bits);
    }
}

// A report with a body image hands the body block's image and frame to the
// device, which shows it on every page; no block then draws its own.
void LinkBodyImage(ReportObject& report, cabi::PrintService& device) {
    if (report.secondText.IsEmpty()) return;
    BlockObject* body = report.FindBlockOfKind(kBodyBlock);
    if (body) {
        // The body block's own image wins over one the report already has. It must be copied here,
        // because the loop below empties the image of each block, the body included.
        if (!body->image.IsEmpty()) report.bodyImage = body->image;
        double frame[4];
        FrameReals(body->recordK, frame);
        device.LinkReportImages(const_cast<char16_t*>(report.bodyImage.GetText()), frame[0], frame[1], frame[2],
                                frame[3]);
    }
    // This runs even when there is no body block, so a report with secondText set loses its block
    // images either way.
    for (int32_t b = 0; b < report.BlockCount(); ++b) report.BlockAt(b)->image.Empty();
}

// A margin below the device's minimum is raised to it, which is kept.
void RaiseToMinimum(double& margin, double minimum, double& kept) {
    // With a minimum of 8, a margin of 5 becomes 8 and kept becomes 8; a margin of 10 changes
    // neither.
    if (margin >= minimum) return;
    margin = minimum;
    kept = minimum;
}

}  // namespace

// The answer of SendPrinterSettings is dropped, so a refused setting does not keep the document
// from being started.
void PrintJob::SendReportSettings(ReportObject* report) {
    if (!report || !device) return;
    device->BindCaller(nullptr, nullptr);
    SendPrinterSettings(report, device);
}

// Answers 1 once the page flow is open, and 0 for a missing report or device or a refused start.
// Only the refused start also marks the job as stopping.
uint32_t PrintJob::StartDocument(ReportObject* report) {
    if (!report || !device) return 0;
    const double footer = PageFooterHeight(report);
    if (report->descriptionLimit != kAllPreviewButtons) device->RestrictPreviewOptions(report->descriptionLimit);
    device->SetOpenDocumentValue(report->wordT1);
    LinkBodyImage(*report, *device);
    device->BindCaller(nullptr, nullptr);
    device->SetReportValue1(0);
    device->SetReportValue2(0);
    // The job itself goes along as the context that both callbacks receive. The last argument is 1
    // when any of the three low bits of wordH2 is set: 5 gives 1, 8 gives 0.
    const uint32_t started = device->StartPageFlow(
        nullptr, this, report->GetName() ? report->GetName() : u"", footer,
        reinterpret_cast<void*>(&PageHeaderCallback), reinterpret_cast<void*>(&PageFooterCallback), report->wordH1,
        0, report->pageDataFlag, report->furtherLengthX, report->furtherLengthY,
        (report->wordH2 & kPageFlowFlagBits) ? 1 : 0);
    if (!started) {
        // The device's error is merged into the service only if StopOnError answered 0 and the
        // status is not 1.
        if (!StopOnError()) {
            CXError* error = device->GetErrorObject();
            if (error && service && error->GetStatus() != kErrorStatus) service->MergeError(*error);
        }
        stopping = endRequested = 1;
        return 0;
    }
    footerReserve = footer;
    // A status of 1 survives the start; any other value becomes 0.
    if (status != 1) status = 0;
    if (report->tailWord1) device->ResetDestinations();
    // The device writes pageWidth and pageHeight here, so what follows, from the portrait sizes to
    // the page space, must come after this call.
    device->SetPageMargins(report->leftMargin, report->topMargin, report->rightMargin, report->bottomMargin,
                           &pageWidth, &pageHeight);
    // The portrait sizes swap the two for a landscape report: a page 277 wide and 190 high gives a
    // portraitWidth of 190 and a portraitHeight of 277.
    portraitWidth = report->portrait ? pageWidth : pageHeight;
    portraitHeight = report->portrait ? pageHeight : pageWidth;
    SetupReportFonts(report, 1);
    spaceLeft = PageSpace(report);
    pageDescriptionDestination = IsPageDescriptionCode(device->GetDestinationCode()) ? 1 : 0;
    return 1;
}

void PrintJob::SetupReportFonts(ReportObject* report, uint32_t starting) {
    if (!report) return;
    if (report->wordH3 && starting) {
        // Without a device the minimums are 0, which leaves any margin that is not negative alone.
        const double horizontal = device ? device->GetPrinterValue2() : 0;
        const double vertical = device ? device->GetPrinterValue1() : 0;
        RaiseToMinimum(report->rightMargin, horizontal, minHorizontalMargin);
        RaiseToMinimum(report->leftMargin, horizontal, minHorizontalMargin);
        RaiseToMinimum(report->topMargin, vertical, minVerticalMargin);
        RaiseToMinimum(report->bottomMargin, vertical, minVerticalMargin);
        // The page size, the space left and the footer reserve are worked out again only after all
        // four margins have been raised.
        SetReportPageSize(report);
        spaceLeft = PageSpace(report);
        footerReserve = PageFooterHeight(report);
        if (device) device->SetPageFlowTop(footerReserve);
    } else if (report->wordH3) {
        SetReportPageSize(report);
    }
    // A report printed from a page footer keeps that footer's reserve.
    if (report->nestedRun && !outerHeaders && !printingFromFooter) {
        // The space left gives up what the new footer takes beyond the old one: a reserve of 20
        // with 100 left becomes, for a footer of 30, 20 + 100 - 30 = 90.
        const double reserve = PageFooterHeight(report);
        if (device) device->SetPageFlowTop(reserve);
        spaceLeft = footerReserve + spaceLeft - reserve;
        footerReserve = reserve;
    }
    RegisterControlFonts(report);
}

void PrintJob::RegisterControlFonts(ReportObject* report) {
    if (!report) return;
    for (int32_t b = 0; b < report->BlockCount(); ++b) {
        BlockObject* block = report->BlockAt(b);
        for (int32_t c = 0; c < block->ControlCount(); ++c) {
            ControlObject* control = block->ControlAt(c);
            // Controls with the same font, colour and extra style share one number; 0 means that
            // the font could not be recorded.
            control->fontNumber = RegisterFont(&control->font, control->textColour, control->extraStyle);
        }
    }
    if (!report->nestedRun && device) device->RecordPageFonts();
}

void PrintJob::SetReportPageSize(ReportObject* report) {
    if (report) report->SetUsableSize(pageWidth, pageHeight);
}

}  // namespace report
