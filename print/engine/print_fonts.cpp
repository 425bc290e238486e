// The print job's fonts: defined at once on the destination and on the
// measuring destination (after the print thread has replayed what came
// before), found or added from a script's font value, and the control
// sequence that selects one inside a text.
#include <algorithm>

#include "abi/output_destination.h"
#include "frame/drawing/font_desc.h"
#include "print/engine/destinations/output_destination_base.h"
#include "print/engine/print_controller.h"

namespace print {
namespace {

// These limits apply only in CreateFont: a size of 0 becomes 1 and 5000 becomes 1638. The other
// creating methods hand the size on as it came.
constexpr int32_t kSmallestSize = 1;
constexpr int32_t kLargestSize = 1638;
// The colour a font value gives when it names none.
constexpr uint32_t kNoColour = uint32_t(-3);

// The value 0xFFFFFFFD, which is uint32_t(-3), turns into colour 0; a real colour goes through
// unchanged.
uint32_t ColourOf(const frame::CXFontDesc& font) { return font.colour == kNoColour ? 0 : font.colour; }

// Only the low byte of the first further word counts: 0x1EE gives 0xEE.
uint32_t CharacterSetOf(const frame::CXFontDesc& font) { return font.further[0] & 0xFF; }

}  // namespace

// When the redefined number is the one in use, it is selected again, so that the replay selects it
// after the change. The answer is that of RecordPageFonts; the result of the selection is dropped.
uint32_t PrintController::FontsRedefined(int32_t font) {
    if (font == Locked(fontNumber_)) SelectFont(font);
    return RecordPageFonts();
}

uint32_t PrintController::CreateFont(int32_t font, int32_t size, uint32_t style, const char16_t* face,
                                     uint32_t colour, int32_t angle, uint32_t flag) {
    if (IsStopped()) return 0;
    // The font is changed on the destination directly, not through the queue, so commands recorded
    // earlier must replay first or they would come out in the new font. While the page flow is
    // busy the wait is skipped.
    if (!Locked(pageFlowBusy_)) WaitPrintThread();
    const int32_t clamped = std::clamp(size, kSmallestSize, kLargestSize);
    // A null face becomes an empty text. The string must outlive both calls below, which get its
    // address.
    const CXString faceText(face ? face : u"");
    if (cabi::OutputDestination* current = CurrentDestination())
        current->CreateNamedFont(font, clamped, style, &faceText, colour, uint32_t(angle), flag);
    if (measuringDestination_)
        measuringDestination_->CreateNamedFont(font, clamped, style, &faceText, colour, uint32_t(angle), flag);
    return FontsRedefined(font);
}

uint32_t PrintController::CreateFontByFamily(int32_t font, int32_t size, uint32_t style, uint32_t family,
                                             uint32_t colour, int32_t angle) {
    if (IsStopped()) return 0;
    if (!Locked(pageFlowBusy_)) WaitPrintThread();
    if (cabi::OutputDestination* current = CurrentDestination())
        current->CreateFont(font, size, style, family, colour, uint32_t(angle));
    if (measuringDestination_) measuringDestination_->CreateFont(font, size, style, family, colour, uint32_t(angle));
    return FontsRedefined(font);
}

int32_t PrintController::CreateDeviceFont(int32_t font, int32_t size, const char16_t* face, uint32_t a, uint32_t b,
                                          uint32_t c) {
    if (IsStopped()) return 0;
    WaitPrintThread();
    cabi::OutputDestination* current = CurrentDestination();
    // The number is answered only when both destinations accept the font; otherwise the answer is
    // 0 and no page fonts are recorded.
    if (!current || !current->CreateFontFromDescription(font, 0, size, face, a, b, c)) return 0;
    if (!measuringDestination_ || !measuringDestination_->CreateFontFromDescription(font, 0, size, face, a, b, c))
        return 0;
    FontsRedefined(font);
    return font;
}

int32_t PrintController::AddFontFromDescription(const frame::CXFontDesc& font) {
    if (IsStopped()) return 0;
    // FindOrCreateFont is reached through OutputDestinationBase, so a missing measuring
    // destination, or one of another class, gives a null here and the answer 0.
    auto* measuring = dynamic_cast<OutputDestinationBase*>(measuringDestination_);
    if (!measuring) return 0;
    uint32_t existed = 0;
    // The measuring destination picks the number and the current one is then given the same
    // number, so that it means one font on both. A font that already existed needs no wait and no
    // second definition.
    const int32_t number = measuring->FindOrCreateFont(font.faceName, font.size, font.styleFlags, 0, ColourOf(font),
                                                       uint32_t(font.angle), CharacterSetOf(font), &existed);
    if (existed || number == 0) return number;
    WaitPrintThread();
    if (cabi::OutputDestination* current = CurrentDestination()) {
        const CXString face(font.faceName);
        current->CreateNamedFont(number, font.size, font.styleFlags, &face, ColourOf(font), uint32_t(font.angle),
                                 CharacterSetOf(font));
    }
    RecordPageFonts();
    return number;
}

uint32_t PrintController::SelectFontByValue(const frame::CXFontDesc& font) {
    if (IsStopped()) return 0;
    return SelectFont(AddFontFromDescription(font));
}

CXString PrintController::GetFontSequence(const frame::CXFontDesc& font) {
    if (IsStopped()) return CXString();
    return OutputDestinationBase::FontEscape(AddFontFromDescription(font));
}

// Asking for a width can define a font: a value not met before is added first. The same holds for
// the height below.
double PrintController::GetPageWidthForFont(const frame::CXFontDesc& font) {
    return GetPageWidth(AddFontFromDescription(font));
}

double PrintController::GetPageHeightForFont(const frame::CXFontDesc& font) {
    return GetPageHeight(AddFontFromDescription(font));
}

}  // namespace print
