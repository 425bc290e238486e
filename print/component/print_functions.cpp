// The print component's 57 script functions and their 191 syntaxes, as the
// VM reads them through InfoComposante 21 and 22.
#include "print/component/print_tables.h"
#include "print/component/script_stub.h"

namespace print {
namespace {

constexpr uint32_t kComponent = kComponentNumber;
using P = PrintComponentProxy;

// Each row: handler, parameter type codes, count, result type code; the
// comment gives the syntax in letters (B 1, I 8, R 12, S 18 or result 19,
// Y 28, M 30, F 65, V result 31, a star for bit 15). Each handler is the
// stub of its syntax: the implementation it calls with the syntax's
// defaults (print_calls.h); "none on this platform" rows stay null.
constexpr cabi::SyntaxRecord kSyntaxes[] = {
    {Stub<+[](P& p, int32_t a, int32_t b, int32_t c, const char16_t* d) { return calls::CreateFont(p, a, b, c, d, 0, 0); }>,
     {0x8008, 0x8008, 0x8008, 0x0012}, 4, 1},  // iCreateFont 1 (I* I* I* S) -> B
    {Stub<+[](P& p, int32_t a, int32_t b, int32_t c, int32_t d) { return calls::CreateFontByFamily(p, a, b, c, d, 0, 0); }>,
     {0x8008, 0x8008, 0x8008, 0x0008}, 4, 1},  // iCreateFont 2 (I* I* I* I) -> B
    {Stub<+[](P& p, int32_t a, int32_t b, int32_t c, const char16_t* d, int32_t e) { return calls::CreateFont(p, a, b, c, d, e, 0); }>,
     {0x8008, 0x8008, 0x8008, 0x0012, 0x8008}, 5, 1},  // iCreateFont 3 (I* I* I* S I*) -> B
    {Stub<+[](P& p, int32_t a, int32_t b, int32_t c, int32_t d, int32_t e) { return calls::CreateFontByFamily(p, a, b, c, d, e, 0); }>,
     {0x8008, 0x8008, 0x8008, 0x0008, 0x8008}, 5, 1},  // iCreateFont 4 (I* I* I* I I*) -> B
    {Stub<+[](P& p, int32_t a, int32_t b, int32_t c, const char16_t* d, int32_t e, int32_t f) { return calls::CreateFont(p, a, b, c, d, e, f); }>,
     {0x8008, 0x8008, 0x8008, 0x0012, 0x8008, 0x8008}, 6, 1},  // iCreateFont 5 (I* I* I* S I* I*) -> B
    {Stub<+[](P& p, int32_t a, int32_t b, int32_t c, int32_t d, int32_t e, int32_t f) { return calls::CreateFontByFamily(p, a, b, c, d, e, f); }>,
     {0x8008, 0x8008, 0x8008, 0x0008, 0x8008, 0x8008}, 6, 1},  // iCreateFont 6 (I* I* I* I I* I*) -> B
    {Stub<+[](P& p, int32_t a) { return calls::SelectFont(p, a, true); }>,
     {0x8008}, 1, 19},  // iFont 1 (I*) -> S
    {Stub<+[](P& p, int32_t a, bool b) { return calls::SelectFont(p, a, b); }>,
     {0x8008, 0x8001}, 2, 19},  // iFont 2 (I* B*) -> S
    {Stub<+[](P& p, calls::Font a) { return calls::SelectFontByValue(p, a, true); }>,
     {0x0041}, 1, 19},  // iFont 3 (F) -> S
    {Stub<+[](P& p, calls::Font a, bool b) { return calls::SelectFontByValue(p, a, b); }>,
     {0x0041, 0x8001}, 2, 19},  // iFont 4 (F B*) -> S
    {Stub<+[](P& p, const char16_t* a) { return calls::Print(p, a, 1, 0); }>,
     {0x8012}, 1, 1},  // iPrintWord 1 (S*) -> B
    {Stub<+[](P& p, const char16_t* a, int32_t b) { return calls::Print(p, a, b, 0); }>,
     {0x8012, 0x8008}, 2, 1},  // iPrintWord 2 (S* I*) -> B
    {Stub<+[](P& p) { return calls::Print(p, u"", 1, 1); }>,
     {}, 0, 1},  // iPrint 1 () -> B
    {Stub<+[](P& p, const char16_t* a) { return calls::Print(p, a, 1, 1); }>,
     {0x8012}, 1, 1},  // iPrint 2 (S*) -> B
    {Stub<+[](P& p, const char16_t* a, int32_t b) { return calls::Print(p, a, b, 1); }>,
     {0x8012, 0x8008}, 2, 1},  // iPrint 3 (S* I*) -> B
    {Stub<+[](P& p) { return calls::SkipLines(p, 1); }>,
     {}, 0, 1},  // iSkipLine 1 () -> B
    {Stub<+[](P& p, int32_t a) { return calls::SkipLines(p, a); }>,
     {0x8008}, 1, 1},  // iSkipLine 2 (I*) -> B
    {Stub<+[](P& p) { return calls::SkipPage(p); }>,
     {}, 0, 1},  // iSkipPage 1 () -> B
    {Stub<+[](P& p) { return calls::PageNumber(p, -1); }>,
     {}, 0, 8},  // iPageNum 1 () -> I
    {Stub<+[](P& p, int32_t a) { return calls::PageNumber(p, a); }>,
     {0x8008}, 1, 8},  // iPageNum 2 (I*) -> I
    {Stub<+[](P& p) { return calls::HorizontalPosition(p); }>,
     {}, 0, 12},  // iHPos 1 () -> R
    {Stub<+[](P& p, double a) { return calls::SetHorizontalPosition(p, a, true); }>,
     {0x800C}, 1, 19},  // iHPos 2 (R*) -> S
    {Stub<+[](P& p, double a, bool b) { return calls::SetHorizontalPosition(p, a, b); }>,
     {0x800C, 0x0001}, 2, 19},  // iHPos 3 (R* B) -> S
    {Stub<+[](P& p) { return calls::VerticalPosition(p); }>,
     {}, 0, 12},  // iVPos 1 () -> R
    {Stub<+[](P& p, double a) { return calls::SetVerticalPosition(p, a, true); }>,
     {0x800C}, 1, 19},  // iVPos 2 (R*) -> S
    {Stub<+[](P& p, double a, bool b) { return calls::SetVerticalPosition(p, a, b); }>,
     {0x800C, 0x0001}, 2, 19},  // iVPos 3 (R* B) -> S
    {Stub<+[](P& p) { return calls::PageWidth(p, -1); }>,
     {}, 0, 12},  // iPageWidth 1 () -> R
    {Stub<+[](P& p, int32_t a) { return calls::PageWidth(p, a); }>,
     {0x8008}, 1, 12},  // iPageWidth 2 (I*) -> R
    {Stub<+[](P& p, calls::Font a) { return calls::PageWidthForFont(p, a); }>,
     {0x0041}, 1, 12},  // iPageWidth 3 (F) -> R
    {Stub<+[](P& p) { return calls::PageHeight(p, -1); }>,
     {}, 0, 12},  // iPageHeight 1 () -> R
    {Stub<+[](P& p, int32_t a) { return calls::PageHeight(p, a); }>,
     {0x8008}, 1, 12},  // iPageHeight 2 (I*) -> R
    {Stub<+[](P& p, calls::Font a) { return calls::PageHeightForFont(p, a); }>,
     {0x0041}, 1, 12},  // iPageHeight 3 (F) -> R
    {Stub<+[](P& p, const char16_t* a) { return calls::TextWidth(p, a); }>,
     {0x8012}, 1, 12},  // iTextWidth 1 (S*) -> R
    {Stub<+[](P& p, double a, double b) { return calls::HorizontalLine(p, a, b, 1.0, 0); }>,
     {0x800C, 0x800C}, 2, 1},  // iHLine 1 (R* R*) -> B
    {Stub<+[](P& p, double a, double b, double c) { return calls::HorizontalLine(p, a, b, c, 0); }>,
     {0x800C, 0x800C, 0x800C}, 3, 1},  // iHLine 2 (R* R* R*) -> B
    {Stub<+[](P& p, double a, double b, double c, int32_t d) { return calls::HorizontalLine(p, a, b, c, d); }>,
     {0x800C, 0x800C, 0x800C, 0x8008}, 4, 1},  // iHLine 3 (R* R* R* I*) -> B
    {nullptr, {0x800C, 0x800C, 0x800C, 0x8008, 0x8008}, 5, 1},  // iHLine 4 (R* R* R* I* I*) -> B: none on this platform
    {nullptr, {0x800C, 0x800C, 0x800C, 0x8008, 0x0012}, 5, 1},  // iHLine 5 (R* R* R* I* S) -> B: none on this platform
    {Stub<+[](P& p, double a, double b) { return calls::VerticalLine(p, a, b, 1.0, 0); }>,
     {0x800C, 0x800C}, 2, 1},  // iVLine 1 (R* R*) -> B
    {Stub<+[](P& p, double a, double b, double c) { return calls::VerticalLine(p, a, b, c, 0); }>,
     {0x800C, 0x800C, 0x800C}, 3, 1},  // iVLine 2 (R* R* R*) -> B
    {Stub<+[](P& p, double a, double b, double c, int32_t d) { return calls::VerticalLine(p, a, b, c, d); }>,
     {0x800C, 0x800C, 0x800C, 0x8008}, 4, 1},  // iVLine 3 (R* R* R* I*) -> B
    {nullptr, {0x800C, 0x800C, 0x800C, 0x8008, 0x8008}, 5, 1},  // iVLine 4 (R* R* R* I* I*) -> B: none on this platform
    {nullptr, {0x800C, 0x800C, 0x800C, 0x8008, 0x0012}, 5, 1},  // iVLine 5 (R* R* R* I* S) -> B: none on this platform
    {Stub<+[](P& p, double a, double b, double c, double d) { return calls::Frame(p, a, b, c, d, 1.0, 0, 0); }>,
     {0x800C, 0x800C, 0x800C, 0x800C}, 4, 1},  // iBorder 1 (R* R* R* R*) -> B
    {Stub<+[](P& p, double a, double b, double c, double d, double e) { return calls::Frame(p, a, b, c, d, e, 0, 0); }>,
     {0x800C, 0x800C, 0x800C, 0x800C, 0x800C}, 5, 1},  // iBorder 2 (R* R* R* R* R*) -> B
    {Stub<+[](P& p, double a, double b, double c, double d, double e, int32_t f) { return calls::Frame(p, a, b, c, d, e, f, 0); }>,
     {0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x8008}, 6, 1},  // iBorder 3 (R* R* R* R* R* I*) -> B
    {Stub<+[](P& p, double a, double b, double c, double d, double e, int32_t f, int32_t g) { return calls::Frame(p, a, b, c, d, e, f, g); }>,
     {0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x8008, 0x8008}, 7, 1},  // iBorder 4 (R* R* R* R* R* I* I*) -> B
    {nullptr, {0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x8008, 0x8008, 0x8008}, 8, 1},  // iBorder 5 (R* R* R* R* R* I* I* I*) -> B: none on this platform
    {nullptr, {0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x8008, 0x8008, 0x0012}, 8, 1},  // iBorder 6 (R* R* R* R* R* I* I* S) -> B: none on this platform
    {nullptr, {0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x8008, 0x8008, 0x8008, 0x8008}, 9, 1},  // iBorder 7 (R* R* R* R* R* I* I* I* I*) -> B: none on this platform
    {nullptr, {0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x8008, 0x8008, 0x8008, 0x0012}, 9, 1},  // iBorder 8 (R* R* R* R* R* I* I* I* S) -> B: none on this platform
    {nullptr, {0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x8008, 0x8008, 0x0012, 0x8008}, 9, 1},  // iBorder 9 (R* R* R* R* R* I* I* S I*) -> B: none on this platform
    {nullptr, {0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x8008, 0x8008, 0x0012, 0x0012}, 9, 1},  // iBorder 10 (R* R* R* R* R* I* I* S S) -> B: none on this platform
    {nullptr, {0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x8008, 0x8008, 0x8008, 0x8008, 0x8008}, 10, 1},  // iBorder 11 (R* R* R* R* R* I* I* I* I* I*) -> B: none on this platform
    {Stub<+[](P& p) { return calls::EditParameters(p); }>,
     {}, 0, 1},  // iParameter 1 () -> B
    {Stub<+[](P& p, int32_t a) { return calls::ParameterByCode(p, a); }>,
     {0x0008}, 1, 31},  // iParameter 2 (I) -> V
    {Stub<+[](P& p, const char16_t* a) { return calls::ParameterText(p, a); }>,
     {0x0012}, 1, 1},  // iParameter 3 (S) -> B
    {Stub<+[](P& p, int32_t a, int32_t b) { return calls::SetParameterInteger(p, a, b); }>,
     {0x0008, 0x0008}, 2, 31},  // iParameter 4 (I I) -> V
    {Stub<+[](P& p, int32_t a, const char16_t* b) { return calls::SetParameterText(p, a, b); }>,
     {0x0008, 0x0012}, 2, 31},  // iParameter 5 (I S) -> V
    {Stub<+[](P& p, int32_t a, const Bytes& b) { return calls::SetParameterBinary(p, a, b); }>,
     {0x0008, 0x001C}, 2, 31},  // iParameter 6 (I Y) -> V
    {Stub<+[](P& p) { return calls::Configure(p, 1); }>,
     {}, 0, 1},  // iConfigure 1 () -> B
    {Stub<+[](P& p, const char16_t* a) { return calls::ConfigureByName(p, a, 1); }>,
     {0x0012}, 1, 1},  // iConfigure 2 (S) -> B
    {Stub<+[](P& p, const char16_t* a, int32_t b) { return calls::ConfigureByName(p, a, b); }>,
     {0x8012, 0x8008}, 2, 1},  // iConfigure 3 (S* I*) -> B
    {Stub<+[](P& p, int32_t a) { return calls::Configure(p, a); }>,
     {0x8008}, 1, 1},  // iConfigure 4 (I*) -> B
    {Stub<+[](P& p, double a, double b, double c, double d) { return calls::Margins(p, a, b, c, d); }>,
     {0x800C, 0x800C, 0x800C, 0x800C}, 4, 1},  // iMargin 1 (R* R* R* R*) -> B
    {Stub<+[](P& p, double a, double b, double c, double d, double) { return calls::Margins(p, a, b, c, d); }>,
     {0x800C, 0x800C, 0x800C, 0x800C, 0x800C}, 5, 1},  // iMargin 2 (R* R* R* R* R*) -> B
    {Stub<+[](P& p, double a, double b, double c, double d, double, double) { return calls::Margins(p, a, b, c, d); }>,
     {0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x800C}, 6, 1},  // iMargin 3 (R* R* R* R* R* R*) -> B
    {Stub<+[](P& p, const char16_t* a) { return calls::TextHeight(p, a); }>,
     {0x8012}, 1, 12},  // iTextHeight 1 (S*) -> R
    {Stub<+[](P& p) { return calls::PreviewDefault(p); }>,
     {}, 0, 1},  // iPreview 1 () -> B
    {Stub<+[](P& p, int32_t a) { return calls::Preview(p, a, nullptr, 1); }>,
     {0x8008}, 1, 1},  // iPreview 2 (I*) -> B
    {Stub<+[](P& p, int32_t a, const char16_t* b) { return calls::Preview(p, a, b, 1); }>,
     {0x8008, 0x8012}, 2, 1},  // iPreview 3 (I* S*) -> B
    {Stub<+[](P& p, int32_t a, const char16_t* b, int32_t c) { return calls::Preview(p, a, b, c); }>,
     {0x8008, 0x8012, 0x0008}, 3, 1},  // iPreview 4 (I* S* I) -> B
    {Stub<+[](P& p, int32_t a, const char16_t* b, int32_t c, int32_t, int32_t, int32_t, int32_t) { return calls::Preview(p, a, b, c); }>,
     {0x8008, 0x8012, 0x0008, 0x8008, 0x8008, 0x8008, 0x8008}, 7, 1},  // iPreview 5 (I* S* I I* I* I* I*) -> B
    {Stub<+[](P& p, int32_t a, const char16_t*, const char16_t*) { return calls::DestinationFax(p, a, 90001); }>,
     {0x8008, 0x8012, 0x0012}, 3, 8},  // iPreview 6 (I* S* S) -> I
    {Stub<+[](P& p, int32_t a, const char16_t*, const char16_t*, const char16_t*) { return calls::DestinationFax(p, a, 90001); }>,
     {0x8008, 0x8012, 0x0012, 0x0012}, 4, 8},  // iPreview 7 (I* S* S S) -> I
    {Stub<+[](P& p, int32_t a, const char16_t*, const char16_t*, int32_t) { return calls::DestinationFax(p, a, 90001); }>,
     {0x8008, 0x8012, 0x0012, 0x0008}, 4, 8},  // iPreview 8 (I* S* S I) -> I
    {Stub<+[](P& p) { return calls::DidotFont(p, 1); }>,
     {}, 0, 0},  // iDidotFont 1 () -> none
    {Stub<+[](P& p, int32_t a) { return calls::DidotFont(p, a); }>,
     {0x8008}, 1, 0},  // iDidotFont 2 (I*) -> none
    {Stub<+[](P& p, double a, double b, double c, double d) { return calls::Line(p, a, b, c, d, 1.0, 0, 1); }>,
     {0x800C, 0x800C, 0x800C, 0x800C}, 4, 1},  // iLine 1 (R* R* R* R*) -> B
    {Stub<+[](P& p, double a, double b, double c, double d, double e) { return calls::Line(p, a, b, c, d, e, 0, 1); }>,
     {0x800C, 0x800C, 0x800C, 0x800C, 0x800C}, 5, 1},  // iLine 2 (R* R* R* R* R*) -> B
    {Stub<+[](P& p, double a, double b, double c, double d, double e, int32_t f) { return calls::Line(p, a, b, c, d, e, f, 1); }>,
     {0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x8008}, 6, 1},  // iLine 3 (R* R* R* R* R* I*) -> B
    {Stub<+[](P& p, double a, double b, double c, double d, double e, int32_t f, int32_t g) { return calls::Line(p, a, b, c, d, e, f, g); }>,
     {0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x8008, 0x8008}, 7, 1},  // iLine 4 (R* R* R* R* R* I* I*) -> B
    {nullptr, {0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x8008, 0x8008, 0x8008}, 8, 1},  // iLine 5 (R* R* R* R* R* I* I* I*) -> B: none on this platform
    {Stub<+[](P& p, double, double, double, double, double, int32_t, const char16_t*) { return calls::LineWithText(p); }>,
     {0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x8008, 0x0012}, 7, 1},  // iLine 6 (R* R* R* R* R* I* S) -> B
    {nullptr, {0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x8008, 0x0012, 0x8008}, 8, 1},  // iLine 7 (R* R* R* R* R* I* S I*) -> B: none on this platform
    {Stub<+[](P& p, int32_t a) { return calls::CancelWindow(p, a, nullptr, nullptr); }>,
     {0x8008}, 1, 1},  // iWindowCancel 1 (I*) -> B
    {Stub<+[](P& p, int32_t a, const char16_t* b) { return calls::CancelWindow(p, a, b, nullptr); }>,
     {0x8008, 0x8012}, 2, 1},  // iWindowCancel 2 (I* S*) -> B
    {Stub<+[](P& p, int32_t a, const char16_t* b, const char16_t* c) { return calls::CancelWindow(p, a, b, c); }>,
     {0x8008, 0x8012, 0x8012}, 3, 1},  // iWindowCancel 3 (I* S* S*) -> B
    {Stub<+[](P& p) { return calls::Reset(p); }>,
     {}, 0, 1},  // iRAZ 1 () -> B
    {Stub<+[](P& p, double a, double b, double c, double d) { return calls::NewLine(p, a, b, c, d, 1, 1.0, 0); }>,
     {0x800C, 0x800C, 0x800C, 0x800C}, 4, 1},  // iNewLine 1 (R* R* R* R*) -> B
    {Stub<+[](P& p, double a, double b, double c, double d, int32_t e) { return calls::NewLine(p, a, b, c, d, e, 1.0, 0); }>,
     {0x800C, 0x800C, 0x800C, 0x800C, 0x8008}, 5, 1},  // iNewLine 2 (R* R* R* R* I*) -> B
    {Stub<+[](P& p, double a, double b, double c, double d, int32_t e, double f) { return calls::NewLine(p, a, b, c, d, e, f, 0); }>,
     {0x800C, 0x800C, 0x800C, 0x800C, 0x8008, 0x800C}, 6, 1},  // iNewLine 3 (R* R* R* R* I* R*) -> B
    {Stub<+[](P& p, double a, double b, double c, double d, int32_t e, double f, int32_t g) { return calls::NewLine(p, a, b, c, d, e, f, g); }>,
     {0x800C, 0x800C, 0x800C, 0x800C, 0x8008, 0x800C, 0x8008}, 7, 1},  // iNewLine 4 (R* R* R* R* I* R* I*) -> B
    {Stub<+[](P& p, int32_t a) { return calls::SelectDeviceFont(p, a, 1, nullptr, 0, 1, 0); }>,
     {0x8008}, 1, 8},  // iSelectFont 1 (I*) -> I
    {Stub<+[](P& p, int32_t a, int32_t b) { return calls::SelectDeviceFont(p, a, b, nullptr, 0, 1, 0); }>,
     {0x8008, 0x8008}, 2, 8},  // iSelectFont 2 (I* I*) -> I
    {Stub<+[](P& p, int32_t a, int32_t b, const char16_t* c) { return calls::SelectDeviceFont(p, a, b, c, 0, 1, 0); }>,
     {0x8008, 0x8008, 0x0012}, 3, 8},  // iSelectFont 3 (I* I* S) -> I
    {Stub<+[](P& p, int32_t a, int32_t b, const char16_t* c, int32_t d) { return calls::SelectDeviceFont(p, a, b, c, d, 1, 0); }>,
     {0x8008, 0x8008, 0x0012, 0x8008}, 4, 8},  // iSelectFont 4 (I* I* S I*) -> I
    {Stub<+[](P& p, int32_t a, int32_t b, const char16_t* c, int32_t d, int32_t e) { return calls::SelectDeviceFont(p, a, b, c, d, e, 0); }>,
     {0x8008, 0x8008, 0x0012, 0x8008, 0x8008}, 5, 8},  // iSelectFont 5 (I* I* S I* I*) -> I
    {Stub<+[](P& p, int32_t a, int32_t b, const char16_t* c, int32_t d, int32_t e, int32_t f) { return calls::SelectDeviceFont(p, a, b, c, d, e, f); }>,
     {0x8008, 0x8008, 0x0012, 0x8008, 0x8008, 0x8008}, 6, 8},  // iSelectFont 6 (I* I* S I* I* I*) -> I
    {Stub<+[](P& p, const char16_t* a) { return calls::ImageWidth(p, a); }>,
     {0x0012}, 1, 12},  // iImageWidth 1 (S) -> R
    {Stub<+[](P& p, ImageValue a) { return calls::ImageWidthFromData(p, a); }>,
     {0x001E}, 1, 12},  // iImageWidth 2 (M) -> R
    {Stub<+[](P& p, const char16_t* a) { return calls::ImageHeight(p, a); }>,
     {0x0012}, 1, 12},  // iImageHeight 1 (S) -> R
    {Stub<+[](P& p, ImageValue a) { return calls::ImageHeightFromData(p, a); }>,
     {0x001E}, 1, 12},  // iImageHeight 2 (M) -> R
    {Stub<+[](P& p, const char16_t* a, double b, double c) { return calls::PrintImage(p, a, 0, {b, c, -1.0, -1.0, -1.0, -1.0, -1.0, -1.0}); }>,
     {0x0012, 0x800C, 0x800C}, 3, 1},  // iPrintImage 1 (S R* R*) -> B
    {Stub<+[](P& p, const char16_t* a, double b, double c, int32_t d) { return calls::PrintImage(p, a, d, {b, c, -1.0, -1.0, -1.0, -1.0, -1.0, -1.0}); }>,
     {0x0012, 0x800C, 0x800C, 0x8008}, 4, 1},  // iPrintImage 2 (S R* R* I*) -> B
    {Stub<+[](P& p, const char16_t* a, double b, double c, double d, double e) { return calls::PrintImage(p, a, -1, {b, c, d, e, -1.0, -1.0, -1.0, -1.0}); }>,
     {0x0012, 0x800C, 0x800C, 0x800C, 0x800C}, 5, 1},  // iPrintImage 3 (S R* R* R* R*) -> B
    {Stub<+[](P& p, const char16_t* a, double b, double c, double d, double e, int32_t f) { return calls::PrintImage(p, a, f, {b, c, d, e, -1.0, -1.0, -1.0, -1.0}); }>,
     {0x0012, 0x800C, 0x800C, 0x800C, 0x800C, 0x8008}, 6, 1},  // iPrintImage 4 (S R* R* R* R* I*) -> B
    {Stub<+[](P& p, const char16_t* a, double b, double c, double d, double e, double f, double g, double h, double i) { return calls::PrintImage(p, a, -1, {b, c, d, e, f, g, h, i}); }>,
     {0x0012, 0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x800C}, 9, 1},  // iPrintImage 5 (S R* R* R* R* R* R* R* R*) -> B
    {Stub<+[](P& p, const char16_t* a, double b, double c, double d, double e, double f, double g, double h, double i, int32_t j) { return calls::PrintImage(p, a, j, {b, c, d, e, f, g, h, i}); }>,
     {0x0012, 0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x8008}, 10, 1},  // iPrintImage 6 (S R* R* R* R* R* R* R* R* I*) -> B
    {Stub<+[](P& p, ImageValue a, double b, double c) { return calls::PrintImageData(p, a, 0, {b, c, -1.0, -1.0, -1.0, -1.0, -1.0, -1.0}); }>,
     {0x001E, 0x800C, 0x800C}, 3, 1},  // iPrintImage 7 (M R* R*) -> B
    {Stub<+[](P& p, ImageValue a, double b, double c, int32_t d) { return calls::PrintImageData(p, a, d, {b, c, -1.0, -1.0, -1.0, -1.0, -1.0, -1.0}); }>,
     {0x001E, 0x800C, 0x800C, 0x8008}, 4, 1},  // iPrintImage 8 (M R* R* I*) -> B
    {Stub<+[](P& p, ImageValue a, double b, double c, double d, double e) { return calls::PrintImageData(p, a, -1, {b, c, d, e, -1.0, -1.0, -1.0, -1.0}); }>,
     {0x001E, 0x800C, 0x800C, 0x800C, 0x800C}, 5, 1},  // iPrintImage 9 (M R* R* R* R*) -> B
    {Stub<+[](P& p, ImageValue a, double b, double c, double d, double e, int32_t f) { return calls::PrintImageData(p, a, f, {b, c, d, e, -1.0, -1.0, -1.0, -1.0}); }>,
     {0x001E, 0x800C, 0x800C, 0x800C, 0x800C, 0x8008}, 6, 1},  // iPrintImage 10 (M R* R* R* R* I*) -> B
    {Stub<+[](P& p, ImageValue a, double b, double c, double d, double e, double f, double g, double h, double i) { return calls::PrintImageData(p, a, -1, {b, c, d, e, f, g, h, i}); }>,
     {0x001E, 0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x800C}, 9, 1},  // iPrintImage 11 (M R* R* R* R* R* R* R* R*) -> B
    {Stub<+[](P& p, ImageValue a, double b, double c, double d, double e, double f, double g, double h, double i, int32_t j) { return calls::PrintImageData(p, a, j, {b, c, d, e, f, g, h, i}); }>,
     {0x001E, 0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x8008}, 10, 1},  // iPrintImage 12 (M R* R* R* R* R* R* R* R* I*) -> B
    {Stub<+[](P& p, int32_t a) { return calls::PicaToMM(p, a, 1); }>,
     {0x8008}, 1, 12},  // iPicaToMM 1 (I*) -> R
    {Stub<+[](P& p, int32_t a, int32_t b) { return calls::PicaToMM(p, a, b); }>,
     {0x8008, 0x8008}, 2, 12},  // iPicaToMM 2 (I* I*) -> R
    {Stub<+[](P& p, double a) { return calls::MMToPica(p, a, 1); }>,
     {0x800C}, 1, 8},  // iMMToPica 1 (R*) -> I
    {Stub<+[](P& p, double a, int32_t b) { return calls::MMToPica(p, a, b); }>,
     {0x800C, 0x8008}, 2, 8},  // iMMToPica 2 (R* I*) -> I
    {Stub<+[](P& p) { return calls::TransparentMagenta(p, 1); }>,
     {}, 0, 1},  // iTransparentMagenta 1 () -> B
    {Stub<+[](P& p, int32_t a) { return calls::TransparentMagenta(p, a); }>,
     {0x8008}, 1, 1},  // iTransparentMagenta 2 (I*) -> B
    {Stub<+[](P& p, double a, double b, double c, double d) { return calls::Ellipse(p, a, b, c, d, 1.0, 0, 0, 1, 1); }>,
     {0x800C, 0x800C, 0x800C, 0x800C}, 4, 1},  // iEllipse 1 (R* R* R* R*) -> B
    {Stub<+[](P& p, double a, double b, double c, double d, double e) { return calls::Ellipse(p, a, b, c, d, e, 0, 0, 1, 1); }>,
     {0x800C, 0x800C, 0x800C, 0x800C, 0x800C}, 5, 1},  // iEllipse 2 (R* R* R* R* R*) -> B
    {Stub<+[](P& p, double a, double b, double c, double d, double e, int32_t f) { return calls::Ellipse(p, a, b, c, d, e, f, 0, 1, 1); }>,
     {0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x8008}, 6, 1},  // iEllipse 3 (R* R* R* R* R* I*) -> B
    {Stub<+[](P& p, double a, double b, double c, double d, double e, int32_t f, int32_t g) { return calls::Ellipse(p, a, b, c, d, e, f, g, 1, 1); }>,
     {0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x8008, 0x8008}, 7, 1},  // iEllipse 4 (R* R* R* R* R* I* I*) -> B
    {Stub<+[](P& p, double a, double b, double c, double d, double e, int32_t f, int32_t g, int32_t h) { return calls::Ellipse(p, a, b, c, d, e, f, g, h, 1); }>,
     {0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x8008, 0x8008, 0x8008}, 8, 1},  // iEllipse 5 (R* R* R* R* R* I* I* I*) -> B
    {Stub<+[](P& p, double a, double b, double c, double d, double e, int32_t f, int32_t g, int32_t h, int32_t i) { return calls::Ellipse(p, a, b, c, d, e, f, g, h, i); }>,
     {0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x8008, 0x8008, 0x8008, 0x8008}, 9, 1},  // iEllipse 6 (R* R* R* R* R* I* I* I* I*) -> B
    {Stub<+[](P& p, const char16_t* a, int32_t b, double c, double d, double e, double f) { return calls::PrintBarCode(p, a, b, c, d, e, f, 0x80000000u); }>,
     {0x8012, 0x8008, 0x800C, 0x800C, 0x800C, 0x800C}, 6, 0},  // iPrintBarCode 1 (S* I* R* R* R* R*) -> none
    {Stub<+[](P& p, const char16_t* a, int32_t b, double c, double d, double e, double f, int32_t g) { return calls::PrintBarCode(p, a, b, c, d, e, f, uint32_t(g)); }>,
     {0x8012, 0x8008, 0x800C, 0x800C, 0x800C, 0x800C, 0x8008}, 7, 0},  // iPrintBarCode 2 (S* I* R* R* R* R* I*) -> none
    {Stub<+[](P& p) { return calls::DocumentPrinted(p); }>,
     {}, 0, 1},  // iDocumentPrinted 1 () -> B
    {Stub<+[](P& p, const char16_t* a, double b) { return calls::ZoneHeight(p, a, b, 0, 0, -1); }>,
     {0x8012, 0x800C}, 2, 12},  // iZoneHeight 1 (S* R*) -> R
    {Stub<+[](P& p, const char16_t* a, double b, int32_t c) { return calls::ZoneHeight(p, a, b, c, 0, -1); }>,
     {0x8012, 0x800C, 0x8008}, 3, 12},  // iZoneHeight 2 (S* R* I*) -> R
    {Stub<+[](P& p, const char16_t* a, double b, int32_t c, int32_t d) { return calls::ZoneHeight(p, a, b, c, d, -1); }>,
     {0x8012, 0x800C, 0x8008, 0x8008}, 4, 12},  // iZoneHeight 3 (S* R* I* I*) -> R
    {Stub<+[](P& p, const char16_t* a, double b, int32_t c, int32_t d, int32_t e) { return calls::ZoneHeight(p, a, b, c, d, e); }>,
     {0x8012, 0x800C, 0x8008, 0x8008, 0x8008}, 5, 12},  // iZoneHeight 4 (S* R* I* I* I*) -> R
    {Stub<+[](P& p, const char16_t* a, double b, double c, double d, double e) { return calls::PrintZone(p, a, b, c, d, e, 4, 0, -1); }>,
     {0x8012, 0x800C, 0x800C, 0x800C, 0x800C}, 5, 8},  // iPrintZone 1 (S* R* R* R* R*) -> I
    {Stub<+[](P& p, const char16_t* a, double b, double c, double d, double e, int32_t f) { return calls::PrintZone(p, a, b, c, d, e, f, 0, -1); }>,
     {0x8012, 0x800C, 0x800C, 0x800C, 0x800C, 0x8008}, 6, 8},  // iPrintZone 2 (S* R* R* R* R* I*) -> I
    {Stub<+[](P& p, const char16_t* a, double b, double c, double d, double e, int32_t f, int32_t g) { return calls::PrintZone(p, a, b, c, d, e, f, g, -1); }>,
     {0x8012, 0x800C, 0x800C, 0x800C, 0x800C, 0x8008, 0x8008}, 7, 8},  // iPrintZone 3 (S* R* R* R* R* I* I*) -> I
    {Stub<+[](P& p, const char16_t* a, double b, double c, double d, double e, int32_t f, int32_t g, int32_t h) { return calls::PrintZone(p, a, b, c, d, e, f, g, h); }>,
     {0x8012, 0x800C, 0x800C, 0x800C, 0x800C, 0x8008, 0x8008, 0x8008}, 8, 8},  // iPrintZone 4 (S* R* R* R* R* I* I* I*) -> I
    {Stub<+[](P& p, const char16_t*, double, double, double, double) { return calls::PrintZoneRtf(p); }>,
     {0x8012, 0x800C, 0x800C, 0x800C, 0x800C}, 5, 8},  // iPrintZoneRTF 1 (S* R* R* R* R*) -> I
    {Stub<+[](P& p, const char16_t*, double, double, double, double, int32_t) { return calls::PrintZoneRtf(p); }>,
     {0x8012, 0x800C, 0x800C, 0x800C, 0x800C, 0x8008}, 6, 8},  // iPrintZoneRTF 2 (S* R* R* R* R* I*) -> I
    {Stub<+[](P& p, const char16_t*, double, double, double, double, int32_t, int32_t) { return calls::PrintZoneRtf(p); }>,
     {0x8012, 0x800C, 0x800C, 0x800C, 0x800C, 0x8008, 0x8008}, 7, 8},  // iPrintZoneRTF 3 (S* R* R* R* R* I* I*) -> I
    {Stub<+[](P& p) { return calls::DocumentCancelled(p); }>,
     {}, 0, 1},  // iDocumentCanceled 1 () -> B
    {Stub<+[](P& p) { return calls::EndPrinting(p); }>,
     {}, 0, 1},  // iEndPrinting 1 () -> B
    {Stub<+[](P& p) { return calls::HorizontalPosition(p); }>,
     {}, 0, 12},  // iXPos 1 () -> R
    {Stub<+[](P& p, double a) { return calls::SetHorizontalPosition(p, a, true); }>,
     {0x800C}, 1, 19},  // iXPos 2 (R*) -> S
    {Stub<+[](P& p, double a, bool b) { return calls::SetHorizontalPosition(p, a, b); }>,
     {0x800C, 0x0001}, 2, 19},  // iXPos 3 (R* B) -> S
    {Stub<+[](P& p) { return calls::VerticalPosition(p); }>,
     {}, 0, 12},  // iYPos 1 () -> R
    {Stub<+[](P& p, double a) { return calls::SetVerticalPosition(p, a, true); }>,
     {0x800C}, 1, 19},  // iYPos 2 (R*) -> S
    {Stub<+[](P& p, double a, bool b) { return calls::SetVerticalPosition(p, a, b); }>,
     {0x800C, 0x0001}, 2, 19},  // iYPos 3 (R* B) -> S
    {Stub<+[](P& p) { return calls::ListPrinters(p, true); }>,
     {}, 0, 19},  // iListPrinter 1 () -> S
    {Stub<+[](P& p, bool a) { return calls::ListPrinters(p, a); }>,
     {0x8001}, 1, 19},  // iListPrinter 2 (B*) -> S
    {Stub<+[](P& p) { return calls::PrinterInfo(p, true, 0, true); }>,
     {}, 0, 19},  // iInfoPrinter 1 () -> S
    {Stub<+[](P& p, bool a) { return calls::PrinterInfo(p, a, 0, true); }>,
     {0x8001}, 1, 19},  // iInfoPrinter 2 (B*) -> S
    {Stub<+[](P& p, bool a, int32_t b) { return calls::PrinterInfo(p, a, b, true); }>,
     {0x8001, 0x0008}, 2, 19},  // iInfoPrinter 3 (B* I) -> S
    {Stub<+[](P& p, bool a, int32_t b, bool) { return calls::PrinterInfo(p, a, b, false); }>,
     {0x8001, 0x0008, 0x8001}, 3, 19},  // iInfoPrinter 4 (B* I B*) -> S
    {Stub<+[](P& p, const char16_t* a, const char16_t* b) { return calls::Link(p, a, b, true); }>,
     {0x8012, 0x8012}, 2, 1},  // iLink 1 (S* S*) -> B
    {Stub<+[](P& p, const char16_t* a, const char16_t* b, bool c) { return calls::Link(p, a, b, c); }>,
     {0x8012, 0x8012, 0x8001}, 3, 1},  // iLink 2 (S* S* B*) -> B
    {Stub<+[](P& p) { return calls::PreviewOnly(p); }>,
     {}, 0, 0},  // iPreviewClose 1 () -> none
    {Stub<+[](P& p) { return calls::PreviewOnly(p); }>,
     {}, 0, 0},  // iPreviewPrint 1 () -> none
    {Stub<+[](P& p, int32_t) { return calls::PreviewOnly(p); }>,
     {0x8008}, 1, 0},  // iPreviewPrint 2 (I*) -> none
    {Stub<+[](P& p) { return calls::PreviewOnly(p); }>,
     {}, 0, 0},  // iPreviewPrintAll 1 () -> none
    {Stub<+[](P& p, const char16_t* a) { const char16_t* t[] = {a}; calls::PdfParameters(p, nullptr, 0, t, 1); }>,
     {0x0012}, 1, 0},  // iParameterPDF 1 (S) -> none
    {Stub<+[](P& p, const char16_t* a, int32_t b) { const int32_t n[] = {b}; const char16_t* t[] = {a}; calls::PdfParameters(p, n, 1, t, 1); }>,
     {0x0012, 0x0008}, 2, 0},  // iParameterPDF 2 (S I) -> none
    {Stub<+[](P& p, int32_t a) { const int32_t n[] = {a}; calls::PdfParameters(p, n, 1, nullptr, 0); }>,
     {0x0008}, 1, 0},  // iParameterPDF 3 (I) -> none
    {Stub<+[](P& p, int32_t a, const char16_t* b) { const int32_t n[] = {a}; const char16_t* t[] = {b}; calls::PdfParameters(p, n, 1, t, 1); }>,
     {0x0008, 0x0012}, 2, 0},  // iParameterPDF 4 (I S) -> none
    {Stub<+[](P& p, int32_t a, const char16_t* b, int32_t c) { const int32_t n[] = {a, c}; const char16_t* t[] = {b}; calls::PdfParameters(p, n, 2, t, 1); }>,
     {0x0008, 0x0012, 0x0008}, 3, 0},  // iParameterPDF 5 (I S I) -> none
    {Stub<+[](P& p, int32_t a, int32_t b) { const int32_t n[] = {a, b}; calls::PdfParameters(p, n, 2, nullptr, 0); }>,
     {0x0008, 0x0008}, 2, 0},  // iParameterPDF 6 (I I) -> none
    {Stub<+[](P& p, const char16_t* a, const char16_t* b) { const char16_t* t[] = {a, b}; calls::PdfParameters(p, nullptr, 0, t, 2); }>,
     {0x0012, 0x0012}, 2, 0},  // iParameterPDF 7 (S S) -> none
    {Stub<+[](P& p, const char16_t* a, const char16_t* b, int32_t c) { const int32_t n[] = {c}; const char16_t* t[] = {a, b}; calls::PdfParameters(p, n, 1, t, 2); }>,
     {0x0012, 0x0012, 0x0008}, 3, 0},  // iParameterPDF 8 (S S I) -> none
    {Stub<+[](P& p, int32_t a, const char16_t* b, const char16_t* c) { const int32_t n[] = {a}; const char16_t* t[] = {b, c}; calls::PdfParameters(p, n, 1, t, 2); }>,
     {0x0008, 0x0012, 0x0012}, 3, 0},  // iParameterPDF 9 (I S S) -> none
    {Stub<+[](P& p, int32_t a, const char16_t* b, const char16_t* c, int32_t d) { const int32_t n[] = {a, d}; const char16_t* t[] = {b, c}; calls::PdfParameters(p, n, 2, t, 2); }>,
     {0x0008, 0x0012, 0x0012, 0x0008}, 4, 0},  // iParameterPDF 10 (I S S I) -> none
    {Stub<+[](P& p, const char16_t* a) { return calls::Escape(p, a); }>,
     {0x8012}, 1, 0},  // iEscape 1 (S*) -> none
    {Stub<+[](P& p, int32_t a) { return calls::Destination(p, a, nullptr); }>,
     {0x0008}, 1, 8},  // iDestination 1 (I) -> I
    {Stub<+[](P& p, int32_t a, const char16_t* b) { return calls::Destination(p, a, b); }>,
     {0x0008, 0x8012}, 2, 8},  // iDestination 2 (I S*) -> I
    {Stub<+[](P& p, int32_t a, const char16_t*, const char16_t*) { return calls::DestinationFax(p, a, 90003); }>,
     {0x0008, 0x8012, 0x0012}, 3, 8},  // iDestination 3 (I S* S) -> I
    {Stub<+[](P& p, int32_t a, const char16_t*, const char16_t*, const char16_t*) { return calls::DestinationFax(p, a, 90003); }>,
     {0x0008, 0x8012, 0x0012, 0x0012}, 4, 8},  // iDestination 4 (I S* S S) -> I
    {Stub<+[](P& p, int32_t a, const char16_t*, const char16_t*, int32_t) { return calls::DestinationFax(p, a, 90001); }>,
     {0x0008, 0x8012, 0x0012, 0x0008}, 4, 8},  // iDestination 5 (I S* S I) -> I
    {Stub<+[](P& p, double a, double b, double c, double d, double e, double f) { return calls::RoundFrame(p, {a, b, c, d, e, f, 1.0}, 0, 0, 1, 1); }>,
     {0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x800C}, 6, 1},  // iRoundBorder 1 (R* R* R* R* R* R*) -> B
    {Stub<+[](P& p, double a, double b, double c, double d, double e, double f, double g) { return calls::RoundFrame(p, {a, b, c, d, e, f, g}, 0, 0, 1, 1); }>,
     {0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x800C}, 7, 1},  // iRoundBorder 2 (R* R* R* R* R* R* R*) -> B
    {Stub<+[](P& p, double a, double b, double c, double d, double e, double f, double g, int32_t h) { return calls::RoundFrame(p, {a, b, c, d, e, f, g}, h, 0, 1, 1); }>,
     {0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x8008}, 8, 1},  // iRoundBorder 3 (R* R* R* R* R* R* R* I*) -> B
    {Stub<+[](P& p, double a, double b, double c, double d, double e, double f, double g, int32_t h, int32_t i) { return calls::RoundFrame(p, {a, b, c, d, e, f, g}, h, i, 1, 1); }>,
     {0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x8008, 0x8008}, 9, 1},  // iRoundBorder 4 (R* R* R* R* R* R* R* I* I*) -> B
    {Stub<+[](P& p, double a, double b, double c, double d, double e, double f, double g, int32_t h, int32_t i, int32_t j) { return calls::RoundFrame(p, {a, b, c, d, e, f, g}, h, i, j, 1); }>,
     {0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x8008, 0x8008, 0x8008}, 10, 1},  // iRoundBorder 5 (R* R* R* R* R* R* R* I* I* I*) -> B
    {Stub<+[](P& p, double a, double b, double c, double d, double e, double f, double g, int32_t h, int32_t i, int32_t j, int32_t k) { return calls::RoundFrame(p, {a, b, c, d, e, f, g}, h, i, j, k); }>,
     {0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x8008, 0x8008, 0x8008, 0x8008}, 11, 1},  // iRoundBorder 6 (R* R* R* R* R* R* R* I* I* I* I*) -> B
    {Stub<+[](P& p) { return calls::LastFile(p); }>,
     {}, 0, 19},  // iLastFile 1 () -> S
    {Stub<+[](P& p, int32_t a) { return calls::PreviewParameters(p, a, 0, false); }>,
     {0x8008}, 1, 0},  // iParameterPreview 1 (I*) -> none
    {Stub<+[](P& p, int32_t a, int32_t b) { return calls::PreviewParameters(p, a, b, true); }>,
     {0x8008, 0x0008}, 2, 0},  // iParameterPreview 2 (I* I) -> none
    {Stub<+[](P& p) { return calls::PreviewOnly(p); }>,
     {}, 0, 0},  // iPreviewReportsAndQueries 1 () -> none
    {Stub<+[](P& p, bool) { return calls::PreviewOnly(p); }>,
     {0x8001}, 1, 0},  // iPreviewReportsAndQueries 2 (B*) -> none
    {Stub<+[](P& p, int32_t a) { return calls::HtmlImageDirectory(p, a, nullptr); }>,
     {0x8008}, 1, 0},  // iDirImageHTML 1 (I*) -> none
    {Stub<+[](P& p, int32_t a, const char16_t* b) { return calls::HtmlImageDirectory(p, a, b); }>,
     {0x8008, 0x8012}, 2, 0},  // iDirImageHTML 2 (I* S*) -> none
    {Stub<+[](P& p, int32_t a, const char16_t* b) { return calls::ExportParameter(p, a, b); }>,
     {0x8008, 0x0012}, 2, 0},  // iParameterExport 1 (I* S) -> none
};

static_assert(sizeof kSyntaxes / sizeof kSyntaxes[0] == kSyntaxCount);

}  // namespace

const cabi::ScriptFunctionRecord kScriptFunctions[kScriptFunctionCount] = {
    {"iCr\xE9" "ePolice", "iCreateFont", 0x28000, cabi::FunctionId(6, kComponent, 0), &kSyntaxes[0]},
    {"iPolice", "iFont", 0x28000, cabi::FunctionId(4, kComponent, 1), &kSyntaxes[6]},
    {"iImprimeMot", "iPrintWord", 0x28000, cabi::FunctionId(2, kComponent, 2), &kSyntaxes[10]},
    {"iImprime", "iPrint", 0x28000, cabi::FunctionId(3, kComponent, 3), &kSyntaxes[12]},
    {"iSauteLigne", "iSkipLine", 0x28000, cabi::FunctionId(2, kComponent, 4), &kSyntaxes[15]},
    {"iSautePage", "iSkipPage", 0x28000, cabi::FunctionId(1, kComponent, 5), &kSyntaxes[17]},
    {"iNumPage", "iPageNum", 0x28000, cabi::FunctionId(2, kComponent, 6), &kSyntaxes[18]},
    {"iPosH", "iHPos", 0x28002, cabi::FunctionId(3, kComponent, 7), &kSyntaxes[20]},
    {"iPosV", "iVPos", 0x28002, cabi::FunctionId(3, kComponent, 8), &kSyntaxes[23]},
    {"iLargeurPage", "iPageWidth", 0x28000, cabi::FunctionId(3, kComponent, 9), &kSyntaxes[26]},
    {"iHauteurPage", "iPageHeight", 0x28000, cabi::FunctionId(3, kComponent, 10), &kSyntaxes[29]},
    {"iLargeurTexte", "iTextWidth", 0x28000, cabi::FunctionId(1, kComponent, 11), &kSyntaxes[32]},
    {"iTraitH", "iHLine", 0x28000, cabi::FunctionId(5, kComponent, 12), &kSyntaxes[33]},
    {"iTraitV", "iVLine", 0x28000, cabi::FunctionId(5, kComponent, 13), &kSyntaxes[38]},
    {"iCadre", "iBorder", 0x28000, cabi::FunctionId(11, kComponent, 14), &kSyntaxes[43]},
    {"iParam\xE8tre", "iParameter", 0x28000, cabi::FunctionId(6, kComponent, 15), &kSyntaxes[54]},
    {"iConfigure", "iConfigure", 0x28400, cabi::FunctionId(4, kComponent, 16), &kSyntaxes[60]},
    {"iMarge", "iMargin", 0x28000, cabi::FunctionId(3, kComponent, 17), &kSyntaxes[64]},
    {"iHauteurTexte", "iTextHeight", 0x28000, cabi::FunctionId(1, kComponent, 18), &kSyntaxes[67]},
    {"iAper\xE7u", "iPreview", 0x28600, cabi::FunctionId(8, kComponent, 19), &kSyntaxes[68]},
    {"iPoliceDidot", "iDidotFont", 0x28000, cabi::FunctionId(2, kComponent, 20), &kSyntaxes[76]},
    {"iTrait", "iLine", 0x28000, cabi::FunctionId(7, kComponent, 21), &kSyntaxes[78]},
    {"iFen\xEAtreAbandon", "iWindowCancel", 0x28218, cabi::FunctionId(3, kComponent, 22), &kSyntaxes[85]},
    {"iRAZ", "iRAZ", 0x28000, cabi::FunctionId(1, kComponent, 23), &kSyntaxes[88]},
    {"iLigne", "iNewLine", 0x28000, cabi::FunctionId(4, kComponent, 24), &kSyntaxes[89]},
    {"iSelectPolice", "iSelectFont", 0x28218, cabi::FunctionId(6, kComponent, 25), &kSyntaxes[93]},
    {"iLargeurImage", "iImageWidth", 0x28000, cabi::FunctionId(2, kComponent, 26), &kSyntaxes[99]},
    {"iHauteurImage", "iImageHeight", 0x28000, cabi::FunctionId(2, kComponent, 27), &kSyntaxes[101]},
    {"iImprimeImage", "iPrintImage", 0x28000, cabi::FunctionId(12, kComponent, 28), &kSyntaxes[103]},
    {"iPicaVersMM", "iPicaToMM", 0x28000, cabi::FunctionId(2, kComponent, 29), &kSyntaxes[115]},
    {"iMMVersPica", "iMMToPica", 0x28000, cabi::FunctionId(2, kComponent, 30), &kSyntaxes[117]},
    {"iMagentaTransparent", "iTransparentMagenta", 0x28600, cabi::FunctionId(2, kComponent, 31), &kSyntaxes[119]},
    {"iEllipse", "iEllipse", 0x28200, cabi::FunctionId(6, kComponent, 32), &kSyntaxes[121]},
    {"iImprimeCodeBarre", "iPrintBarCode", 0x28400, cabi::FunctionId(2, kComponent, 33), &kSyntaxes[127]},
    {"iImpressionDemand\xE9" "e", "iDocumentPrinted", 0x28218, cabi::FunctionId(1, kComponent, 34), &kSyntaxes[129]},
    {"iHauteurZone", "iZoneHeight", 0x28000, cabi::FunctionId(4, kComponent, 35), &kSyntaxes[130]},
    {"iImprimeZone", "iPrintZone", 0x28000, cabi::FunctionId(4, kComponent, 36), &kSyntaxes[134]},
    {"iImprimeZoneRTF", "iPrintZoneRTF", 0x28600, cabi::FunctionId(3, kComponent, 37), &kSyntaxes[138]},
    {"iImpressionAbandonn\xE9" "e", "iDocumentCanceled", 0x28218, cabi::FunctionId(1, kComponent, 38), &kSyntaxes[141]},
    {"iFinImprime", "iEndPrinting", 0x28000, cabi::FunctionId(1, kComponent, 39), &kSyntaxes[142]},
    {"iPosX", "iXPos", 0x28000, cabi::FunctionId(3, kComponent, 40), &kSyntaxes[143]},
    {"iPosY", "iYPos", 0x28000, cabi::FunctionId(3, kComponent, 41), &kSyntaxes[146]},
    {"iListeImprimante", "iListPrinter", 0x28400, cabi::FunctionId(2, kComponent, 42), &kSyntaxes[149]},
    {"iInfoImprimante", "iInfoPrinter", 0x28600, cabi::FunctionId(4, kComponent, 43), &kSyntaxes[151]},
    {"iLien", "iLink", 0x28600, cabi::FunctionId(2, kComponent, 44), &kSyntaxes[155]},
    {"iAper\xE7uFerme", "iPreviewClose", 0x28601, cabi::FunctionId(1, kComponent, 45), &kSyntaxes[157]},
    {"iAper\xE7uImprime", "iPreviewPrint", 0x28601, cabi::FunctionId(2, kComponent, 46), &kSyntaxes[158]},
    {"iAper\xE7uImprimeTout", "iPreviewPrintAll", 0x28601, cabi::FunctionId(1, kComponent, 47), &kSyntaxes[160]},
    {"iParam\xE8trePDF", "iParameterPDF", 0x28200, cabi::FunctionId(10, kComponent, 48), &kSyntaxes[161]},
    {"iEscape", "iEscape", 0x28600, cabi::FunctionId(1, kComponent, 49), &kSyntaxes[171]},
    {"iDestination", "iDestination", 0x28000, cabi::FunctionId(5, kComponent, 50), &kSyntaxes[172]},
    {"iCadreArrondi", "iRoundBorder", 0x28200, cabi::FunctionId(6, kComponent, 51), &kSyntaxes[177]},
    {"iDernierFichier", "iLastFile", 0x28200, cabi::FunctionId(1, kComponent, 52), &kSyntaxes[183]},
    {"iParam\xE8treAper\xE7u", "iParameterPreview", 0x28218, cabi::FunctionId(2, kComponent, 53), &kSyntaxes[184]},
    {"iAper\xE7uEtatsEtRequ\xEAtes", "iPreviewReportsAndQueries", 0x28619, cabi::FunctionId(2, kComponent, 54), &kSyntaxes[186]},
    {"iRepImageHTML", "iDirImageHTML", 0x28604, cabi::FunctionId(2, kComponent, 55), &kSyntaxes[188]},
    {"iParam\xE8treExport", "iParameterExport", 0x28218, cabi::FunctionId(1, kComponent, 56), &kSyntaxes[190]},
};

const UnimplementedSyntax kUnimplementedSyntaxes[kUnimplementedSyntaxCount] = {
    {12, 4}, {12, 5}, {13, 4}, {13, 5}, {14, 5}, {14, 6}, {14, 7},
    {14, 8}, {14, 9}, {14, 10}, {14, 11}, {21, 5}, {21, 7},
};

}  // namespace print
