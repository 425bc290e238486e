/*
 * Runs print jobs in memory: StartPage gives the context a white page bitmap to draw into, and
 * EndPage takes it away again and writes it out. The calls share one PrinterJob, owned by the
 * device context, whose inDocument and inPage flags decide what is accepted next: StartDoc, then
 * pairs of StartPage and EndPage, then EndDoc or AbortDoc. Each of these calls first passes
 * BeginPrinterCall, so a test can see it in the journal or make it fail before the job changes.
 */
#include "platform/gdi/printer_job.h"

#include <atomic>
#include <cstdio>
#include <cstring>

#include "platform/core/error_codes.h"
#include "platform/core/last_error.h"
#include "platform/gdi/bitmap_files.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_journal.h"

namespace platform::gdi {
namespace {

struct PrinterCallInfo {
    PrinterCall call;
    const char* name;
    DWORD injectedError;  // the last error of a failure a test asks for
};

// Looked up by int(PrinterCall), so the rows must keep the enum's order. gFailures is indexed the
// same way and needs a flag for each row.
constexpr PrinterCallInfo kPrinterCalls[] = {
    {PrinterCall::StartDoc, "StartDocW", ERROR_NOT_ENOUGH_MEMORY},
    {PrinterCall::StartPage, "StartPage", ERROR_NOT_ENOUGH_MEMORY},
    {PrinterCall::EndPage, "EndPage", ERROR_DISK_FULL},
    {PrinterCall::EndDoc, "EndDoc", ERROR_NOT_ENOUGH_MEMORY},
    {PrinterCall::AbortDoc, "AbortDoc", ERROR_NOT_ENOUGH_MEMORY},
};

std::atomic<bool> gFailures[5] = {false, false, false, false, false};

// Whether the held context is a printer's.
bool IsPrinter(const DcHold& dc) {
    if (dc && dc->printer) return true;
    SetLastError(ERROR_INVALID_HANDLE);
    return false;
}

int Refuse(DWORD error) {
    SetLastError(error);
    return SP_ERROR;
}

// Checks the printer, records the call and applies a failure a test asked
// for; false when the call must answer SP_ERROR.
bool BeginPrinterCall(const DcHold& dc, HDC handle, PrinterCall call, std::u16string_view text = {}) {
    // A handle that is no printer's is turned away before the journal sees it, while a failure
    // asked for by a test is journalled first.
    if (!IsPrinter(dc)) return false;
    const PrinterCallInfo& info = kPrinterCalls[int(call)];
    RecordCall(info.name, handle, {}, text);
    if (!gFailures[int(call)]) return true;
    SetLastError(info.injectedError);
    return false;
}

void ClearPage(Bitmap* page) { std::memset(page->bits(), 0xFF, page->byteSize()); }

bool WritePage(PrinterJob& job) {
    // Counted before the write, so a page that cannot be written still uses up its number: if page
    // 1 fails, the next file is page-0002.png.
    ++job.pagesWritten;
    if (job.settings.outputFolder.empty()) return true;
    char name[32];
    std::snprintf(name, sizeof name, "page-%04d.png", job.pagesWritten);
    std::string path = job.settings.outputFolder + "/" + name;
    if (!WritePng(job.page, path)) return false;
    job.files.push_back(path);
    return true;
}

}  // namespace

PrinterJob::~PrinterJob() {
    if (page) Release(page);
}

void FailPrinterCall(PrinterCall call, bool fail) {
    gFailures[int(call)] = fail;
}

void ClearPrinterFailures() {
    for (std::atomic<bool>& f : gFailures) f = false;
}

HDC CreatePrinterDC(const PrinterSettings& settings) {
    const PrinterSettings& s = settings;
    // Sums and product are taken in 64 bits, so huge settings cannot wrap round and pass. The
    // default width fits: 50 + 2380 = 2430 of 2480.
    if (s.dpiX <= 0 || s.dpiY <= 0 || s.printableWidth <= 0 || s.printableHeight <= 0 ||
        int64_t(s.printableWidth) * s.printableHeight > kMaxBitmapPixels || s.offsetX < 0 || s.offsetY < 0 ||
        s.paperWidth < int64_t(s.offsetX) + s.printableWidth || s.paperHeight < int64_t(s.offsetY) + s.printableHeight) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto dc = std::make_unique<DeviceContext>(DcKind::Printer, s.dpiX, s.dpiY);
    dc->printer = std::make_unique<PrinterJob>(s);
    return RegisterDc(std::move(dc));
}

std::vector<std::string> PrinterPagesWritten(HDC handle) {
    DcHold dc(handle);
    return IsPrinter(dc) ? dc->printer->files : std::vector<std::string>{};
}

}  // namespace platform::gdi

using namespace platform::gdi;

// The size field is not checked: callers fill in their own record's size.
int StartDocW(HDC handle, const DOCINFOW* info) {
    std::u16string name = info && info->lpszDocName ? std::u16string(info->lpszDocName) : std::u16string();
    DcHold dc(handle);
    if (!BeginPrinterCall(dc, handle, PrinterCall::StartDoc, name)) return SP_ERROR;
    PrinterJob& job = *dc->printer;
    if (job.inDocument) return Refuse(ERROR_INVALID_PARAMETER);
    job.inDocument = true;
    job.documentName = name;
    return job.pagesWritten + 1;
}

int StartPage(HDC handle) {
    DcHold dc(handle);
    if (!BeginPrinterCall(dc, handle, PrinterCall::StartPage)) return SP_ERROR;
    PrinterJob& job = *dc->printer;
    if (!job.inDocument || job.inPage) return Refuse(ERROR_INVALID_PARAMETER);
    // One bitmap serves all pages of the job, held until the job's destructor releases it.
    // ClearPage therefore has to wipe the previous page's drawing each time.
    if (!job.page) {
        job.page = new Bitmap(job.settings.printableWidth, job.settings.printableHeight, PixelFormat{},
                              job.settings.printableWidth * 4, true, false);
        job.page->deletePending = true;  // never in the handle table: freed with the job
        Retain(job.page);
    }
    ClearPage(job.page);
    dc->SelectBitmap(job.page);
    job.inPage = true;
    return 1;
}

int EndPage(HDC handle) {
    DcHold dc(handle);
    if (!BeginPrinterCall(dc, handle, PrinterCall::EndPage)) return SP_ERROR;
    PrinterJob& job = *dc->printer;
    if (!job.inPage) return Refuse(ERROR_INVALID_PARAMETER);
    // Closed before the write, so after a failed write the document can go on with another
    // StartPage.
    job.inPage = false;
    dc->SelectBitmap(nullptr);
    return WritePage(job) ? 1 : Refuse(ERROR_DISK_FULL);
}

int EndDoc(HDC handle) {
    DcHold dc(handle);
    if (!BeginPrinterCall(dc, handle, PrinterCall::EndDoc)) return SP_ERROR;
    PrinterJob& job = *dc->printer;
    if (!job.inDocument) return Refuse(ERROR_INVALID_PARAMETER);
    // A page left open is finished by EndPage itself, with its own journal entry and its own
    // requested failure. If that fails, the document stays open and EndDoc can be called again.
    if (job.inPage && EndPage(handle) <= 0) return SP_ERROR;
    job.inDocument = false;
    return 1;
}

int AbortDoc(HDC handle) {
    DcHold dc(handle);
    if (!BeginPrinterCall(dc, handle, PrinterCall::AbortDoc)) return SP_ERROR;
    PrinterJob& job = *dc->printer;
    if (!job.inDocument) return Refuse(ERROR_INVALID_PARAMETER);
    // The open page is dropped without being written or counted; files of earlier pages stay.
    job.inDocument = false;
    job.inPage = false;
    dc->SelectBitmap(nullptr);
    return 1;
}
