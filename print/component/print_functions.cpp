// The print component's 57 script functions and their 191 syntaxes, as the
// VM reads them through InfoComposante 21 and 22.
#include "print/component/print_tables.h"

namespace print {
namespace {

constexpr uint32_t kComponent = kComponentNumber;

// Each row: handler, parameter type codes, count, result type code; the
// comment gives the syntax in letters (B 1, I 8, R 12, S 18 or result 19,
// Y 28, M 30, F 65, V result 31, a star for bit 15). Handlers are null:
// "pending" rows wait for the operations their stubs call (see
// pending_operations.cpp); "none on this platform" rows stay null.
constexpr cabi::SyntaxRecord kSyntaxes[] = {
    {nullptr, {0x8008, 0x8008, 0x8008, 0x0012}, 4, 1},  // iCreateFont 1 (I* I* I* S) -> B: pending
    {nullptr, {0x8008, 0x8008, 0x8008, 0x0008}, 4, 1},  // iCreateFont 2 (I* I* I* I) -> B: pending
    {nullptr, {0x8008, 0x8008, 0x8008, 0x0012, 0x8008}, 5, 1},  // iCreateFont 3 (I* I* I* S I*) -> B: pending
    {nullptr, {0x8008, 0x8008, 0x8008, 0x0008, 0x8008}, 5, 1},  // iCreateFont 4 (I* I* I* I I*) -> B: pending
    {nullptr, {0x8008, 0x8008, 0x8008, 0x0012, 0x8008, 0x8008}, 6, 1},  // iCreateFont 5 (I* I* I* S I* I*) -> B: pending
    {nullptr, {0x8008, 0x8008, 0x8008, 0x0008, 0x8008, 0x8008}, 6, 1},  // iCreateFont 6 (I* I* I* I I* I*) -> B: pending
    {nullptr, {0x8008}, 1, 19},  // iFont 1 (I*) -> S: pending
    {nullptr, {0x8008, 0x8001}, 2, 19},  // iFont 2 (I* B*) -> S: pending
    {nullptr, {0x0041}, 1, 19},  // iFont 3 (F) -> S: pending
    {nullptr, {0x0041, 0x8001}, 2, 19},  // iFont 4 (F B*) -> S: pending
    {nullptr, {0x8012}, 1, 1},  // iPrintWord 1 (S*) -> B: pending
    {nullptr, {0x8012, 0x8008}, 2, 1},  // iPrintWord 2 (S* I*) -> B: pending
    {nullptr, {}, 0, 1},  // iPrint 1 () -> B: pending
    {nullptr, {0x8012}, 1, 1},  // iPrint 2 (S*) -> B: pending
    {nullptr, {0x8012, 0x8008}, 2, 1},  // iPrint 3 (S* I*) -> B: pending
    {nullptr, {}, 0, 1},  // iSkipLine 1 () -> B: pending
    {nullptr, {0x8008}, 1, 1},  // iSkipLine 2 (I*) -> B: pending
    {nullptr, {}, 0, 1},  // iSkipPage 1 () -> B: pending
    {nullptr, {}, 0, 8},  // iPageNum 1 () -> I: pending
    {nullptr, {0x8008}, 1, 8},  // iPageNum 2 (I*) -> I: pending
    {nullptr, {}, 0, 12},  // iHPos 1 () -> R: pending
    {nullptr, {0x800C}, 1, 19},  // iHPos 2 (R*) -> S: pending
    {nullptr, {0x800C, 0x0001}, 2, 19},  // iHPos 3 (R* B) -> S: pending
    {nullptr, {}, 0, 12},  // iVPos 1 () -> R: pending
    {nullptr, {0x800C}, 1, 19},  // iVPos 2 (R*) -> S: pending
    {nullptr, {0x800C, 0x0001}, 2, 19},  // iVPos 3 (R* B) -> S: pending
    {nullptr, {}, 0, 12},  // iPageWidth 1 () -> R: pending
    {nullptr, {0x8008}, 1, 12},  // iPageWidth 2 (I*) -> R: pending
    {nullptr, {0x0041}, 1, 12},  // iPageWidth 3 (F) -> R: pending
    {nullptr, {}, 0, 12},  // iPageHeight 1 () -> R: pending
    {nullptr, {0x8008}, 1, 12},  // iPageHeight 2 (I*) -> R: pending
    {nullptr, {0x0041}, 1, 12},  // iPageHeight 3 (F) -> R: pending
    {nullptr, {0x8012}, 1, 12},  // iTextWidth 1 (S*) -> R: pending
    {nullptr, {0x800C, 0x800C}, 2, 1},  // iHLine 1 (R* R*) -> B: pending
    {nullptr, {0x800C, 0x800C, 0x800C}, 3, 1},  // iHLine 2 (R* R* R*) -> B: pending
    {nullptr, {0x800C, 0x800C, 0x800C, 0x8008}, 4, 1},  // iHLine 3 (R* R* R* I*) -> B: pending
    {nullptr, {0x800C, 0x800C, 0x800C, 0x8008, 0x8008}, 5, 1},  // iHLine 4 (R* R* R* I* I*) -> B: none on this platform
    {nullptr, {0x800C, 0x800C, 0x800C, 0x8008, 0x0012}, 5, 1},  // iHLine 5 (R* R* R* I* S) -> B: none on this platform
    {nullptr, {0x800C, 0x800C}, 2, 1},  // iVLine 1 (R* R*) -> B: pending
    {nullptr, {0x800C, 0x800C, 0x800C}, 3, 1},  // iVLine 2 (R* R* R*) -> B: pending
    {nullptr, {0x800C, 0x800C, 0x800C, 0x8008}, 4, 1},  // iVLine 3 (R* R* R* I*) -> B: pending
    {nullptr, {0x800C, 0x800C, 0x800C, 0x8008, 0x8008}, 5, 1},  // iVLine 4 (R* R* R* I* I*) -> B: none on this platform
    {nullptr, {0x800C, 0x800C, 0x800C, 0x8008, 0x0012}, 5, 1},  // iVLine 5 (R* R* R* I* S) -> B: none on this platform
    {nullptr, {0x800C, 0x800C, 0x800C, 0x800C}, 4, 1},  // iBorder 1 (R* R* R* R*) -> B: pending
    {nullptr, {0x800C, 0x800C, 0x800C, 0x800C, 0x800C}, 5, 1},  // iBorder 2 (R* R* R* R* R*) -> B: pending
    {nullptr, {0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x8008}, 6, 1},  // iBorder 3 (R* R* R* R* R* I*) -> B: pending
    {nullptr, {0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x8008, 0x8008}, 7, 1},  // iBorder 4 (R* R* R* R* R* I* I*) -> B: pending
    {nullptr, {0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x8008, 0x8008, 0x8008}, 8, 1},  // iBorder 5 (R* R* R* R* R* I* I* I*) -> B: none on this platform
    {nullptr, {0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x8008, 0x8008, 0x0012}, 8, 1},  // iBorder 6 (R* R* R* R* R* I* I* S) -> B: none on this platform
    {nullptr, {0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x8008, 0x8008, 0x8008, 0x8008}, 9, 1},  // iBorder 7 (R* R* R* R* R* I* I* I* I*) -> B: none on this platform
    {nullptr, {0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x8008, 0x8008, 0x8008, 0x0012}, 9, 1},  // iBorder 8 (R* R* R* R* R* I* I* I* S) -> B: none on this platform
    {nullptr, {0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x8008, 0x8008, 0x0012, 0x8008}, 9, 1},  // iBorder 9 (R* R* R* R* R* I* I* S I*) -> B: none on this platform
    {nullptr, {0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x8008, 0x8008, 0x0012, 0x0012}, 9, 1},  // iBorder 10 (R* R* R* R* R* I* I* S S) -> B: none on this platform
    {nullptr, {0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x8008, 0x8008, 0x8008, 0x8008, 0x8008}, 10, 1},  // iBorder 11 (R* R* R* R* R* I* I* I* I* I*) -> B: none on this platform
    {nullptr, {}, 0, 1},  // iParameter 1 () -> B: pending
    {nullptr, {0x0008}, 1, 31},  // iParameter 2 (I) -> V: pending
    {nullptr, {0x0012}, 1, 1},  // iParameter 3 (S) -> B: pending
    {nullptr, {0x0008, 0x0008}, 2, 31},  // iParameter 4 (I I) -> V: pending
    {nullptr, {0x0008, 0x0012}, 2, 31},  // iParameter 5 (I S) -> V: pending
    {nullptr, {0x0008, 0x001C}, 2, 31},  // iParameter 6 (I Y) -> V: pending
    {nullptr, {}, 0, 1},  // iConfigure 1 () -> B: pending
    {nullptr, {0x0012}, 1, 1},  // iConfigure 2 (S) -> B: pending
    {nullptr, {0x8012, 0x8008}, 2, 1},  // iConfigure 3 (S* I*) -> B: pending
    {nullptr, {0x8008}, 1, 1},  // iConfigure 4 (I*) -> B: pending
    {nullptr, {0x800C, 0x800C, 0x800C, 0x800C}, 4, 1},  // iMargin 1 (R* R* R* R*) -> B: pending
    {nullptr, {0x800C, 0x800C, 0x800C, 0x800C, 0x800C}, 5, 1},  // iMargin 2 (R* R* R* R* R*) -> B: pending
    {nullptr, {0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x800C}, 6, 1},  // iMargin 3 (R* R* R* R* R* R*) -> B: pending
    {nullptr, {0x8012}, 1, 12},  // iTextHeight 1 (S*) -> R: pending
    {nullptr, {}, 0, 1},  // iPreview 1 () -> B: pending
    {nullptr, {0x8008}, 1, 1},  // iPreview 2 (I*) -> B: pending
    {nullptr, {0x8008, 0x8012}, 2, 1},  // iPreview 3 (I* S*) -> B: pending
    {nullptr, {0x8008, 0x8012, 0x0008}, 3, 1},  // iPreview 4 (I* S* I) -> B: pending
    {nullptr, {0x8008, 0x8012, 0x0008, 0x8008, 0x8008, 0x8008, 0x8008}, 7, 1},  // iPreview 5 (I* S* I I* I* I* I*) -> B: pending
    {nullptr, {0x8008, 0x8012, 0x0012}, 3, 8},  // iPreview 6 (I* S* S) -> I: pending
    {nullptr, {0x8008, 0x8012, 0x0012, 0x0012}, 4, 8},  // iPreview 7 (I* S* S S) -> I: pending
    {nullptr, {0x8008, 0x8012, 0x0012, 0x0008}, 4, 8},  // iPreview 8 (I* S* S I) -> I: pending
    {nullptr, {}, 0, 0},  // iDidotFont 1 () -> none: pending
    {nullptr, {0x8008}, 1, 0},  // iDidotFont 2 (I*) -> none: pending
    {nullptr, {0x800C, 0x800C, 0x800C, 0x800C}, 4, 1},  // iLine 1 (R* R* R* R*) -> B: pending
    {nullptr, {0x800C, 0x800C, 0x800C, 0x800C, 0x800C}, 5, 1},  // iLine 2 (R* R* R* R* R*) -> B: pending
    {nullptr, {0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x8008}, 6, 1},  // iLine 3 (R* R* R* R* R* I*) -> B: pending
    {nullptr, {0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x8008, 0x8008}, 7, 1},  // iLine 4 (R* R* R* R* R* I* I*) -> B: pending
    {nullptr, {0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x8008, 0x8008, 0x8008}, 8, 1},  // iLine 5 (R* R* R* R* R* I* I* I*) -> B: none on this platform
    {nullptr, {0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x8008, 0x0012}, 7, 1},  // iLine 6 (R* R* R* R* R* I* S) -> B: pending
    {nullptr, {0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x8008, 0x0012, 0x8008}, 8, 1},  // iLine 7 (R* R* R* R* R* I* S I*) -> B: none on this platform
    {nullptr, {0x8008}, 1, 1},  // iWindowCancel 1 (I*) -> B: pending
    {nullptr, {0x8008, 0x8012}, 2, 1},  // iWindowCancel 2 (I* S*) -> B: pending
    {nullptr, {0x8008, 0x8012, 0x8012}, 3, 1},  // iWindowCancel 3 (I* S* S*) -> B: pending
    {nullptr, {}, 0, 1},  // iRAZ 1 () -> B: pending
    {nullptr, {0x800C, 0x800C, 0x800C, 0x800C}, 4, 1},  // iNewLine 1 (R* R* R* R*) -> B: pending
    {nullptr, {0x800C, 0x800C, 0x800C, 0x800C, 0x8008}, 5, 1},  // iNewLine 2 (R* R* R* R* I*) -> B: pending
    {nullptr, {0x800C, 0x800C, 0x800C, 0x800C, 0x8008, 0x800C}, 6, 1},  // iNewLine 3 (R* R* R* R* I* R*) -> B: pending
    {nullptr, {0x800C, 0x800C, 0x800C, 0x800C, 0x8008, 0x800C, 0x8008}, 7, 1},  // iNewLine 4 (R* R* R* R* I* R* I*) -> B: pending
    {nullptr, {0x8008}, 1, 8},  // iSelectFont 1 (I*) -> I: pending
    {nullptr, {0x8008, 0x8008}, 2, 8},  // iSelectFont 2 (I* I*) -> I: pending
    {nullptr, {0x8008, 0x8008, 0x0012}, 3, 8},  // iSelectFont 3 (I* I* S) -> I: pending
    {nullptr, {0x8008, 0x8008, 0x0012, 0x8008}, 4, 8},  // iSelectFont 4 (I* I* S I*) -> I: pending
    {nullptr, {0x8008, 0x8008, 0x0012, 0x8008, 0x8008}, 5, 8},  // iSelectFont 5 (I* I* S I* I*) -> I: pending
    {nullptr, {0x8008, 0x8008, 0x0012, 0x8008, 0x8008, 0x8008}, 6, 8},  // iSelectFont 6 (I* I* S I* I* I*) -> I: pending
    {nullptr, {0x0012}, 1, 12},  // iImageWidth 1 (S) -> R: pending
    {nullptr, {0x001E}, 1, 12},  // iImageWidth 2 (M) -> R: pending
    {nullptr, {0x0012}, 1, 12},  // iImageHeight 1 (S) -> R: pending
    {nullptr, {0x001E}, 1, 12},  // iImageHeight 2 (M) -> R: pending
    {nullptr, {0x0012, 0x800C, 0x800C}, 3, 1},  // iPrintImage 1 (S R* R*) -> B: pending
    {nullptr, {0x0012, 0x800C, 0x800C, 0x8008}, 4, 1},  // iPrintImage 2 (S R* R* I*) -> B: pending
    {nullptr, {0x0012, 0x800C, 0x800C, 0x800C, 0x800C}, 5, 1},  // iPrintImage 3 (S R* R* R* R*) -> B: pending
    {nullptr, {0x0012, 0x800C, 0x800C, 0x800C, 0x800C, 0x8008}, 6, 1},  // iPrintImage 4 (S R* R* R* R* I*) -> B: pending
    {nullptr, {0x0012, 0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x800C}, 9, 1},  // iPrintImage 5 (S R* R* R* R* R* R* R* R*) -> B: pending
    {nullptr, {0x0012, 0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x8008}, 10, 1},  // iPrintImage 6 (S R* R* R* R* R* R* R* R* I*) -> B: pending
    {nullptr, {0x001E, 0x800C, 0x800C}, 3, 1},  // iPrintImage 7 (M R* R*) -> B: pending
    {nullptr, {0x001E, 0x800C, 0x800C, 0x8008}, 4, 1},  // iPrintImage 8 (M R* R* I*) -> B: pending
    {nullptr, {0x001E, 0x800C, 0x800C, 0x800C, 0x800C}, 5, 1},  // iPrintImage 9 (M R* R* R* R*) -> B: pending
    {nullptr, {0x001E, 0x800C, 0x800C, 0x800C, 0x800C, 0x8008}, 6, 1},  // iPrintImage 10 (M R* R* R* R* I*) -> B: pending
    {nullptr, {0x001E, 0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x800C}, 9, 1},  // iPrintImage 11 (M R* R* R* R* R* R* R* R*) -> B: pending
    {nullptr, {0x001E, 0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x8008}, 10, 1},  // iPrintImage 12 (M R* R* R* R* R* R* R* R* I*) -> B: pending
    {nullptr, {0x8008}, 1, 12},  // iPicaToMM 1 (I*) -> R: pending
    {nullptr, {0x8008, 0x8008}, 2, 12},  // iPicaToMM 2 (I* I*) -> R: pending
    {nullptr, {0x800C}, 1, 8},  // iMMToPica 1 (R*) -> I: pending
    {nullptr, {0x800C, 0x8008}, 2, 8},  // iMMToPica 2 (R* I*) -> I: pending
    {nullptr, {}, 0, 1},  // iTransparentMagenta 1 () -> B: pending
    {nullptr, {0x8008}, 1, 1},  // iTransparentMagenta 2 (I*) -> B: pending
    {nullptr, {0x800C, 0x800C, 0x800C, 0x800C}, 4, 1},  // iEllipse 1 (R* R* R* R*) -> B: pending
    {nullptr, {0x800C, 0x800C, 0x800C, 0x800C, 0x800C}, 5, 1},  // iEllipse 2 (R* R* R* R* R*) -> B: pending
    {nullptr, {0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x8008}, 6, 1},  // iEllipse 3 (R* R* R* R* R* I*) -> B: pending
    {nullptr, {0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x8008, 0x8008}, 7, 1},  // iEllipse 4 (R* R* R* R* R* I* I*) -> B: pending
    {nullptr, {0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x8008, 0x8008, 0x8008}, 8, 1},  // iEllipse 5 (R* R* R* R* R* I* I* I*) -> B: pending
    {nullptr, {0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x8008, 0x8008, 0x8008, 0x8008}, 9, 1},  // iEllipse 6 (R* R* R* R* R* I* I* I* I*) -> B: pending
    {nullptr, {0x8012, 0x8008, 0x800C, 0x800C, 0x800C, 0x800C}, 6, 0},  // iPrintBarCode 1 (S* I* R* R* R* R*) -> none: pending
    {nullptr, {0x8012, 0x8008, 0x800C, 0x800C, 0x800C, 0x800C, 0x8008}, 7, 0},  // iPrintBarCode 2 (S* I* R* R* R* R* I*) -> none: pending
    {nullptr, {}, 0, 1},  // iDocumentPrinted 1 () -> B: pending
    {nullptr, {0x8012, 0x800C}, 2, 12},  // iZoneHeight 1 (S* R*) -> R: pending
    {nullptr, {0x8012, 0x800C, 0x8008}, 3, 12},  // iZoneHeight 2 (S* R* I*) -> R: pending
    {nullptr, {0x8012, 0x800C, 0x8008, 0x8008}, 4, 12},  // iZoneHeight 3 (S* R* I* I*) -> R: pending
    {nullptr, {0x8012, 0x800C, 0x8008, 0x8008, 0x8008}, 5, 12},  // iZoneHeight 4 (S* R* I* I* I*) -> R: pending
    {nullptr, {0x8012, 0x800C, 0x800C, 0x800C, 0x800C}, 5, 8},  // iPrintZone 1 (S* R* R* R* R*) -> I: pending
    {nullptr, {0x8012, 0x800C, 0x800C, 0x800C, 0x800C, 0x8008}, 6, 8},  // iPrintZone 2 (S* R* R* R* R* I*) -> I: pending
    {nullptr, {0x8012, 0x800C, 0x800C, 0x800C, 0x800C, 0x8008, 0x8008}, 7, 8},  // iPrintZone 3 (S* R* R* R* R* I* I*) -> I: pending
    {nullptr, {0x8012, 0x800C, 0x800C, 0x800C, 0x800C, 0x8008, 0x8008, 0x8008}, 8, 8},  // iPrintZone 4 (S* R* R* R* R* I* I* I*) -> I: pending
    {nullptr, {0x8012, 0x800C, 0x800C, 0x800C, 0x800C}, 5, 8},  // iPrintZoneRTF 1 (S* R* R* R* R*) -> I: pending
    {nullptr, {0x8012, 0x800C, 0x800C, 0x800C, 0x800C, 0x8008}, 6, 8},  // iPrintZoneRTF 2 (S* R* R* R* R* I*) -> I: pending
    {nullptr, {0x8012, 0x800C, 0x800C, 0x800C, 0x800C, 0x8008, 0x8008}, 7, 8},  // iPrintZoneRTF 3 (S* R* R* R* R* I* I*) -> I: pending
    {nullptr, {}, 0, 1},  // iDocumentCanceled 1 () -> B: pending
    {nullptr, {}, 0, 1},  // iEndPrinting 1 () -> B: pending
    {nullptr, {}, 0, 12},  // iXPos 1 () -> R: pending
    {nullptr, {0x800C}, 1, 19},  // iXPos 2 (R*) -> S: pending
    {nullptr, {0x800C, 0x0001}, 2, 19},  // iXPos 3 (R* B) -> S: pending
    {nullptr, {}, 0, 12},  // iYPos 1 () -> R: pending
    {nullptr, {0x800C}, 1, 19},  // iYPos 2 (R*) -> S: pending
    {nullptr, {0x800C, 0x0001}, 2, 19},  // iYPos 3 (R* B) -> S: pending
    {nullptr, {}, 0, 19},  // iListPrinter 1 () -> S: pending
    {nullptr, {0x8001}, 1, 19},  // iListPrinter 2 (B*) -> S: pending
    {nullptr, {}, 0, 19},  // iInfoPrinter 1 () -> S: pending
    {nullptr, {0x8001}, 1, 19},  // iInfoPrinter 2 (B*) -> S: pending
    {nullptr, {0x8001, 0x0008}, 2, 19},  // iInfoPrinter 3 (B* I) -> S: pending
    {nullptr, {0x8001, 0x0008, 0x8001}, 3, 19},  // iInfoPrinter 4 (B* I B*) -> S: pending
    {nullptr, {0x8012, 0x8012}, 2, 1},  // iLink 1 (S* S*) -> B: pending
    {nullptr, {0x8012, 0x8012, 0x8001}, 3, 1},  // iLink 2 (S* S* B*) -> B: pending
    {nullptr, {}, 0, 0},  // iPreviewClose 1 () -> none: pending
    {nullptr, {}, 0, 0},  // iPreviewPrint 1 () -> none: pending
    {nullptr, {0x8008}, 1, 0},  // iPreviewPrint 2 (I*) -> none: pending
    {nullptr, {}, 0, 0},  // iPreviewPrintAll 1 () -> none: pending
    {nullptr, {0x0012}, 1, 0},  // iParameterPDF 1 (S) -> none: pending
    {nullptr, {0x0012, 0x0008}, 2, 0},  // iParameterPDF 2 (S I) -> none: pending
    {nullptr, {0x0008}, 1, 0},  // iParameterPDF 3 (I) -> none: pending
    {nullptr, {0x0008, 0x0012}, 2, 0},  // iParameterPDF 4 (I S) -> none: pending
    {nullptr, {0x0008, 0x0012, 0x0008}, 3, 0},  // iParameterPDF 5 (I S I) -> none: pending
    {nullptr, {0x0008, 0x0008}, 2, 0},  // iParameterPDF 6 (I I) -> none: pending
    {nullptr, {0x0012, 0x0012}, 2, 0},  // iParameterPDF 7 (S S) -> none: pending
    {nullptr, {0x0012, 0x0012, 0x0008}, 3, 0},  // iParameterPDF 8 (S S I) -> none: pending
    {nullptr, {0x0008, 0x0012, 0x0012}, 3, 0},  // iParameterPDF 9 (I S S) -> none: pending
    {nullptr, {0x0008, 0x0012, 0x0012, 0x0008}, 4, 0},  // iParameterPDF 10 (I S S I) -> none: pending
    {nullptr, {0x8012}, 1, 0},  // iEscape 1 (S*) -> none: pending
    {nullptr, {0x0008}, 1, 8},  // iDestination 1 (I) -> I: pending
    {nullptr, {0x0008, 0x8012}, 2, 8},  // iDestination 2 (I S*) -> I: pending
    {nullptr, {0x0008, 0x8012, 0x0012}, 3, 8},  // iDestination 3 (I S* S) -> I: pending
    {nullptr, {0x0008, 0x8012, 0x0012, 0x0012}, 4, 8},  // iDestination 4 (I S* S S) -> I: pending
    {nullptr, {0x0008, 0x8012, 0x0012, 0x0008}, 4, 8},  // iDestination 5 (I S* S I) -> I: pending
    {nullptr, {0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x800C}, 6, 1},  // iRoundBorder 1 (R* R* R* R* R* R*) -> B: pending
    {nullptr, {0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x800C}, 7, 1},  // iRoundBorder 2 (R* R* R* R* R* R* R*) -> B: pending
    {nullptr, {0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x8008}, 8, 1},  // iRoundBorder 3 (R* R* R* R* R* R* R* I*) -> B: pending
    {nullptr, {0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x8008, 0x8008}, 9, 1},  // iRoundBorder 4 (R* R* R* R* R* R* R* I* I*) -> B: pending
    {nullptr, {0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x8008, 0x8008, 0x8008}, 10, 1},  // iRoundBorder 5 (R* R* R* R* R* R* R* I* I* I*) -> B: pending
    {nullptr, {0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x800C, 0x8008, 0x8008, 0x8008, 0x8008}, 11, 1},  // iRoundBorder 6 (R* R* R* R* R* R* R* I* I* I* I*) -> B: pending
    {nullptr, {}, 0, 19},  // iLastFile 1 () -> S: pending
    {nullptr, {0x8008}, 1, 0},  // iParameterPreview 1 (I*) -> none: pending
    {nullptr, {0x8008, 0x0008}, 2, 0},  // iParameterPreview 2 (I* I) -> none: pending
    {nullptr, {}, 0, 0},  // iPreviewReportsAndQueries 1 () -> none: pending
    {nullptr, {0x8001}, 1, 0},  // iPreviewReportsAndQueries 2 (B*) -> none: pending
    {nullptr, {0x8008}, 1, 0},  // iDirImageHTML 1 (I*) -> none: pending
    {nullptr, {0x8008, 0x8012}, 2, 0},  // iDirImageHTML 2 (I* S*) -> none: pending
    {nullptr, {0x8008, 0x0012}, 2, 0},  // iParameterExport 1 (I* S) -> none: pending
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
