/*
 * Maps millimetre layout onto a printer context and runs its print job. InitDevice reads the
 * resolution and derives the scales that the conversions, and through them margins and positions,
 * depend on, so it has to run before any of these. A job goes StartDoc, then StartPage and EndPage
 * for each page, then EndDoc; in per-page mode StartPage and EndPage open and close a device
 * document around each page instead. Shapes are shifted by the left and top margins, while text
 * and polygons use the coordinates they are given.
 */
#include "print/engine/canvas/printer_canvas.h"

#include <algorithm>
#include <cstring>

#include "abi/vm_barcode_object.h"
#include "abi/vm_picture.h"
#include "platform/gdi/device_caps.h"
#include "platform/gdi/stock_objects.h"
#include "platform/gdi/text_out_flags.h"
#include "print/engine/canvas/device_units.h"
#include "print/engine/print_exceptions.h"
#include "print/engine/text/rotated_text.h"
#include "print/engine/text/text_block.h"

namespace print {

namespace {

enum : uint32_t {
    kStartDocFailed = 323,
    kStartPageFailed = 324,
    kEndDocFailed = 325,
    kEndPageFailed = 326,
};

constexpr uint32_t kMeasureWrap = 0x2010;    // edit control, word break
constexpr uint32_t kMeasureSingle = 0x2030;  // plus single line
constexpr uint32_t kCalculateRect = 0x400;

// Returns 0 so that a caller can report the error and its own failure in one return statement.
int32_t RaiseDeviceError(uint32_t message) {
    Raise(PrintException(1, message, true, false));
    return 0;
}

}  // namespace

PrinterCanvas::PrinterCanvas(HDC dc, HDC measuring) {
    kind_ = kPrinterCanvas;
    SetDCs(dc, measuring);
    // Has to come before InitDevice, whose results it would wipe. With a null context the scales
    // stay 0, and so do converted lengths.
    ResetMetrics();
    if (dc) InitDevice(1);
}

PrinterCanvas::~PrinterCanvas() {
    if (measuringDC_) DeleteDC(measuringDC_);
    if (drawingDC_) DeleteDC(drawingDC_);
    ResetMetrics();
}

void PrinterCanvas::ResetMetrics() {
    // -1 marks that no position is saved; RestorePosition puts the same mark back.
    savedX_ = savedY_ = -1;
    physicalWidth_ = physicalHeight_ = physicalOffsetX_ = physicalOffsetY_ = 0;
    horzRes_ = vertRes_ = 0;
    dpiX_ = dpiY_ = 0;
    pxPerMmX_ = pxPerMmY_ = mmPerPxX_ = mmPerPxY_ = 0.0;
    x_ = y_ = 0;
    topMargin_ = bottomMargin_ = leftMargin_ = rightMargin_ = 0;
    topMarginMm_ = bottomMarginMm_ = leftMarginMm_ = rightMarginMm_ = 0.0;
    aspect_ = 1.0;
    pageNumber_ = 0;
    perPageDocuments_ = 0;
}

// Clears the millimetre copies too, or a later InitDevice(0) would bring the old margins back. The
// current position is not moved.
void PrinterCanvas::ResetLayout() {
    Canvas::ResetLayout();
    topMargin_ = bottomMargin_ = leftMargin_ = rightMargin_ = 0;
    topMarginMm_ = bottomMarginMm_ = leftMarginMm_ = rightMarginMm_ = 0.0;
}

// Without a physical page size the printable area is the page, so the
// bottom and right bands are 0 and a margin is its own millimetres.
void PrinterCanvas::SetMargins(double top, double bottom, double left, double right) {
    int32_t pageWidth = physicalWidth_ ? physicalWidth_ : horzRes_;
    int32_t pageHeight = physicalHeight_ ? physicalHeight_ : vertRes_;
    // Margins are given from the paper edge but kept from the printable edge, so each band takes
    // off the unprintable strip. With a page 7016 high, 6800 printable and an offset of 100, the
    // bands are -100 at the top and 100 + 6800 - 7016 = -116 at the bottom. A 10 mm margin at 600
    // dpi is 236 units, leaving 136 and 120.
    SetMargin(top, kVerticalAxis, -physicalOffsetY_, &topMarginMm_, &topMargin_);
    SetMargin(bottom, kVerticalAxis, AddSaturated(physicalOffsetY_, vertRes_ - pageHeight), &bottomMarginMm_,
              &bottomMargin_);
    SetMargin(left, kHorizontalAxis, -physicalOffsetX_, &leftMarginMm_, &leftMargin_);
    SetMargin(right, kHorizontalAxis, AddSaturated(physicalOffsetX_, horzRes_ - pageWidth), &rightMarginMm_,
              &rightMargin_);
    HomeAt(topMargin_);
}

void PrinterCanvas::SetMargin(double mm, int32_t axis, int32_t band, double* keptMm, int32_t* device) {
    // -1 keeps both stored forms. Otherwise the millimetres are kept as given, even when the
    // device margin is raised to 0 because it falls inside the unprintable strip.
    if (mm == -1.0) return;
    *keptMm = mm;
    *device = std::max(0, AddSaturated(MmToDevice(mm, axis), band));
}

// Margins already computed keep the old offsets until the next SetMargins.
void PrinterCanvas::ClearOffsets() { physicalOffsetX_ = physicalOffsetY_ = 0; }

// Uses the vertical resolution, since a type size is a height.
int32_t PrinterCanvas::SizeToDevice(int32_t points) { return PointsAtDpi(points, dpiY_, didot_ != 0); }

int32_t PrinterCanvas::PointsToDevice(int32_t points) { return SizeToDevice(points); }

int32_t PrinterCanvas::MmToDevice(double mm, int32_t axis) {
    return RoundDevice(mm * (axis == kHorizontalAxis ? pxPerMmX_ : pxPerMmY_));
}

double PrinterCanvas::DeviceToMm(int32_t device, int32_t axis) {
    // A negative distance counts as 0, so SetHPos and SetVPos report 0 for a position before the
    // margin, while GetHPosDevice and GetVPosDevice still give the negative value.
    return double(std::max(device, 0)) * (axis == kHorizontalAxis ? mmPerPxX_ : mmPerPxY_);
}

int32_t PrinterCanvas::StartDeviceDocument(const char16_t* name) {
    DOCINFOW info{};
    info.cbSize = int(sizeof(info));
    info.lpszDocName = name;
    // StartDocW returns a job identifier above zero on success.
    if (StartDocW(drawingDC_, &info) <= 0) return RaiseDeviceError(kStartDocFailed);
    return 1;
}

int32_t PrinterCanvas::StartDoc(const char16_t* name, int32_t perPage) {
    perPageDocuments_ = perPage;
    // Stored even when no document is opened yet, because in per-page mode StartPage builds each
    // title from it. A null or empty name becomes "Document".
    documentName_ = name && *name ? name : u"Document";
    pageNumber_ = 0;
    if (!perPage && !StartDeviceDocument(documentName_.GetText())) return 0;
    return 1;
}

int32_t PrinterCanvas::EndDoc() {
    // In per-page mode EndPage has already closed the last document, so there is nothing left to
    // end.
    if (!perPageDocuments_ && ::EndDoc(drawingDC_) <= 0) return RaiseDeviceError(kEndDocFailed);
    return 1;
}

// Failure is only returned as 0 here, not raised.
int32_t PrinterCanvas::AbortDoc() { return ::AbortDoc(drawingDC_) > 0; }

int32_t PrinterCanvas::StartPage() {
    // Counted before the title is built, so the first page of a per-page job named Report is
    // "Report (page 1)". A page that fails to start still uses up its number.
    ++pageNumber_;
    if (perPageDocuments_ &&
        !StartDeviceDocument(CXString::FromFormat(u"%s (page %d)", documentName_.GetText(), pageNumber_).GetText()))
        return 0;
    // The position is back at the margins even if the device then refuses the page.
    HomePosition();
    if (::StartPage(drawingDC_) <= 0) return RaiseDeviceError(kStartPageFailed);
    Transparent();
    return 1;
}

int32_t PrinterCanvas::EndPage() {
    // The page has to end before the document that holds it; if it fails, the per-page document is
    // not ended here.
    if (::EndPage(drawingDC_) <= 0) return RaiseDeviceError(kEndPageFailed);
    if (perPageDocuments_ && ::EndDoc(drawingDC_) <= 0) return RaiseDeviceError(kEndDocFailed);
    return 1;
}

void PrinterCanvas::RestorePosition() {
    x_ = savedX_;
    y_ = savedY_;
    // The save is used up: a second restore without a new SavePosition puts the position at (-1,
    // -1).
    savedX_ = savedY_ = -1;
}

void PrinterCanvas::InitDevice(int32_t keepMargins) {
    horzRes_ = GetDeviceCaps(drawingDC_, HORZRES);
    vertRes_ = GetDeviceCaps(drawingDC_, VERTRES);
    // Clamped before the cast, as a negative answer would become a huge unsigned resolution.
    dpiX_ = uint32_t(std::max(0, GetDeviceCaps(drawingDC_, LOGPIXELSX)));
    dpiY_ = uint32_t(std::max(0, GetDeviceCaps(drawingDC_, LOGPIXELSY)));
    aspect_ = dpiY_ ? double(dpiX_) / double(dpiY_) : 1.0;
    pxPerMmX_ = dpiX_ * kInchesPerMm;
    pxPerMmY_ = dpiY_ * kInchesPerMm;
    // A resolution of 0 gives a scale of 0 instead of a division by zero.
    mmPerPxX_ = dpiX_ ? 25.4 / dpiX_ : 0.0;
    mmPerPxY_ = dpiY_ ? 25.4 / dpiY_ : 0.0;
    // Changes no margin but homes the position. The scales must be ready before the next call,
    // which converts the kept millimetres again: 10 mm is 118 units at 300 dpi and 236 at 600.
    // With keepMargins set, the margins stay at their old device values.
    SetMargins(-1.0, -1.0, -1.0, -1.0);
    if (!keepMargins) SetMargins(topMarginMm_, bottomMarginMm_, leftMarginMm_, rightMarginMm_);
    Transparent();
}

void PrinterCanvas::Transparent() {
    SetBkMode(drawingDC_, TRANSPARENT);
    if (measuringDC_) SetBkMode(measuringDC_, TRANSPARENT);
}

// Works apart from StartDoc and StartPage: the kept name, the page number and the position are
// untouched, and no print exception is raised from the results.
void PrinterCanvas::StartDocAndPage(const char16_t* name) {
    DOCINFOW info{};
    info.cbSize = int(sizeof(info));
    info.lpszDocName = name && *name ? name : u"Document";
    StartDocW(drawingDC_, &info);
    ::StartPage(drawingDC_);
}

void PrinterCanvas::EndPageAndDoc() {
    ::EndPage(drawingDC_);
    ::EndDoc(drawingDC_);
}

int32_t PrinterCanvas::DrawTextBlock(const char16_t* text, int32_t count, RECT* rect, uint32_t format,
                                     DRAWTEXTPARAMS* params) {
    return print::DrawTextBlock(drawingDC_, text, count, rect, format, params);
}

void PrinterCanvas::FillRect(RECT* rect, HBRUSH brush, int32_t) {
    if (!rect) return;
    // Shifts the caller's rectangle in place, so passing the same one twice moves it by the
    // margins twice.
    OffsetRect(rect, leftMargin_, topMargin_);
    ::FillRect(drawingDC_, rect, brush);
}

void PrinterCanvas::DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    MoveToEx(drawingDC_, AddSaturated(x1, leftMargin_), AddSaturated(y1, topMargin_), nullptr);
    LineTo(drawingDC_, AddSaturated(x2, leftMargin_), AddSaturated(y2, topMargin_));
}

// The coordinates are used as given; a caller that counts from the margins has to add them, unlike
// with DrawLine.
void PrinterCanvas::TextOut(int32_t x, int32_t y, const char16_t* text, int32_t count) {
    TextOutAt(drawingDC_, x, y, text, count);
}

void PrinterCanvas::DrawText(const char16_t* text, int32_t count, RECT* rect, uint32_t format) {
    DrawTextW(drawingDC_, text, count, rect, format);
}

void PrinterCanvas::Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    ::Ellipse(drawingDC_, AddSaturated(x1, leftMargin_), AddSaturated(y1, topMargin_), AddSaturated(x2, leftMargin_),
              AddSaturated(y2, topMargin_));
}

void PrinterCanvas::Polygon(const POINT* points, int32_t count, int32_t filled) {
    if (!points || count <= 0) return;
    // An unfilled polygon needs the null brush, since GDI fills the inside with whichever brush is
    // selected. The former brush is put back afterwards; a filled polygon uses the current one.
    HGDIOBJ previous = filled ? nullptr : SelectObject(drawingDC_, GetStockObject(NULL_BRUSH));
    ::Polygon(drawingDC_, points, count);
    if (previous) SelectObject(drawingDC_, previous);
}

void PrinterCanvas::RoundRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t cornerWidth,
                              int32_t cornerHeight) {
    ::RoundRect(drawingDC_, AddSaturated(x1, leftMargin_), AddSaturated(y1, topMargin_),
                AddSaturated(x2, leftMargin_), AddSaturated(y2, topMargin_), cornerWidth, cornerHeight);
}

void PrinterCanvas::SetTextColor(COLORREF colour) { ::SetTextColor(drawingDC_, colour); }

void PrinterCanvas::DrawPicture(void* picture) {
    if (picture) static_cast<cabi::VMPicture*>(picture)->Draw(drawingDC_);
}

int32_t PrinterCanvas::DrawObject(void* object) {
    // A null object reports 1, which is not the 0 of a drawn one.
    if (!object) return 1;
    return int32_t(static_cast<cabi::VMBarCodeObject*>(object)->Draw(drawingDC_, 0));
}

int32_t PrinterCanvas::MeasureText(const char16_t* text, int32_t wrap, const RECT* rect, int32_t start,
                                   int32_t* count) {
    // Zeroed before the checks, so an early return also reports no characters.
    if (count) *count = 0;
    if (!text || !rect || start < 0) return 0;
    int32_t length = int32_t(std::char_traits<char16_t>::length(text));
    if (start >= length) return 0;
    uint32_t format = wrap ? kMeasureWrap : kMeasureSingle;
    RECT copy = *rect;
    // A count requires real drawing, so the rectangle is mirrored through the origin: (0, 0, 500,
    // 300) becomes (-500, -300, 0, 0), the same size but above and left of the page. Without a
    // count, the calculate flag measures and draws nothing.
    if (count) copy = RECT{-rect->right, -rect->bottom, -rect->left, -rect->top};
    else format |= kCalculateRect;
    // 20 is the structure's size in bytes, five 4-byte fields, which DrawTextEx expects in the
    // first one.
    DRAWTEXTPARAMS params{20, 0, 0, 0, 0};
    Lock();
    int32_t height = print::DrawTextBlock(drawingDC_, text + start, -1, &copy, format, &params);
    Unlock();
    // Counted from `start`, not from the beginning of the text.
    if (count) *count = int32_t(params.uiLengthDrawn);
    return height;
}

void PrinterCanvas::FillBackgroundFor(void*, double x1, double y1, double x2, double y2, COLORREF colour) {
    // Left relative to the margins, because FillRect adds them; adding them here as well would
    // shift the background twice.
    RECT rect{MmToDevice(x1, kHorizontalAxis), MmToDevice(y1, kVerticalAxis), MmToDevice(x2, kHorizontalAxis),
              MmToDevice(y2, kVerticalAxis)};
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(&rect, brush, 0);
    // The brush was made for this one fill, so it is freed here; FillRect does not delete it.
    DeleteObject(brush);
}

void PrinterCanvas::DrawRotatedText(int32_t, int32_t hAlign, int32_t vAlign, const char16_t* text, const RECT* rect,
                                    int32_t angle, int32_t singleLine) {
    if (!text || !rect) return;
    RECT copy = *rect;
    // The angle is passed on times ten, 90 as 900, multiplied in 64 bits so that a huge value is
    // clamped instead of overflowing. The copy keeps the caller's rectangle unchanged.
    print::DrawRotatedText(hAlign, vAlign, int32_t(std::clamp<int64_t>(int64_t(angle) * 10, INT32_MIN, INT32_MAX)),
                           text, int32_t(std::char_traits<char16_t>::length(text)), &copy, drawingDC_, singleLine);
}

}  // namespace print
