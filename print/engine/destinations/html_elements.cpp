// The page elements of the HTML destination: every drawing operation
// becomes one element record for the page object, in the order the page
// commands arrive; positions in page units (hundredths of an inch) and in
// device units of the settings' canvas.
#include <algorithm>
#include <cmath>

#include "print/engine/canvas/canvas.h"
#include "print/engine/destinations/html_destination.h"
#include "print/engine/fonts/font_description.h"

namespace print {
namespace {

// One point is 1/72 inch, about 0.35277 mm.
constexpr double kMmPerPoint = 0.35277;
constexpr uint32_t kRecordClass = 53;
constexpr uint32_t kNoColour = 0xFFFFFFFF;
constexpr const char16_t* kNewWindow = u"_blanc";

enum Mode : uint32_t { kOutline = 0, kPicture = 1, kShape = 2, kTextMode = 3 };

// A font reference released when it goes.
class CurrentFont {
public:
    explicit CurrentFont(FontDescription* font) : font_(font) {}
    // Copying is barred because two holders of one reference would release it twice.
    CurrentFont(const CurrentFont&) = delete;
    CurrentFont& operator=(const CurrentFont&) = delete;
    ~CurrentFont() {
        if (font_) font_->Release();
    }
    FontDescription* operator->() const { return font_; }
    explicit operator bool() const { return font_ != nullptr; }

private:
    FontDescription* font_;
};

// Null and empty texts both become null, so a record field is either absent or holds real text.
const char16_t* TextOf(const CXString* text) { return text && !text->IsEmpty() ? text->GetText() : nullptr; }

}  // namespace

bool HtmlDestination::PrepareElement(cabi::PageElementRecord& element, uint32_t type) {
    // Without a page object the canvas is not even requested, since there would be nothing to send
    // the element to.
    Canvas* canvas = page_ ? EnsureCanvas() : nullptr;
    if (!canvas) return false;
    // Only the common fields are filled in. Callers start from a zeroed record, and fields they do
    // not set rely on being zero.
    element.size = sizeof(element);
    element.recordClass = kRecordClass;
    element.type = type;
    element.one128 = 1;
    element.resolution = int32_t(canvas->GetDpiX());
    element.deviceContext = canvas->GetDrawingDC();
    return true;
}

void HtmlDestination::SendElement(cabi::PageElementRecord& element) {
    if (page_) page_.get()->AddElement(&element);
}

void HtmlDestination::SetFontStyle(cabi::PageElementRecord& element, bool link) {
    CurrentFont font(AcquireCurrentFont());
    cabi::ElementStyle& style = element.style;
    // Set before the font test, so the unit is there even when no font is current.
    style.SizeUnit = 6;
    if (!font) return;
    style.Size = font->size;
    if (font->styleFlags & kFontItalic) style.Slant = 2;
    if (font->styleFlags & kFontBold) style.FaceStyle = 2;
    // FaceStyle holds one value and later tests overwrite earlier ones, so a bold font with
    // kFontWidth60 ends as 7, not 2. In the same way strike-out replaces underline in Decoration
    // below.
    if (font->styleFlags & kFontWidth60) style.FaceStyle = 7;
    if (font->styleFlags & kFontWidth120) style.FaceStyle = 10;
    if (font->styleFlags & kFontWidth140) style.FaceStyle = 13;
    // Links carry kNoColour in place of the font's own colour.
    style.Colour = link ? kNoColour : font->colour;
    if (font->styleFlags & kFontUnderline) style.Decoration = 2;
    if (font->styleFlags & kFontStrikeOut) style.Decoration = 4;
    style.CharSet = int32_t(font->charSet);
    element.angle = font->angle;
    if (!font->faceName.IsEmpty()) {
        style.SetFaceNameW(font->faceName.GetText());
        return;
    }
    Canvas* canvas = EnsureCanvas();
    char16_t face[32] = {};
    // A font without a face name takes the name of the font selected in the drawing context. The
    // count of 32 includes the terminating null; if the call fails, the face stays unset.
    if (canvas && GetTextFaceW(canvas->GetDrawingDC(), 32, reinterpret_cast<LPWSTR>(face)) > 0)
        style.SetFaceNameW(face);
}

int32_t HtmlDestination::LineThickness(double points) {
    // Lines thinner than a point are raised to one, so 0.5 becomes 1.0, then 0.35277 mm, then 1
    // page unit. Zero is left alone and still means no line.
    if (points > 0.0 && points < 1.0) points = 1.0;
    return MmToPageUnits(points * kMmPerPoint, kVerticalAxis, 0);
}

void HtmlDestination::SetRectangle(cabi::PageElementRecord& element, double x1, double y1, double x2, double y2) {
    // The same rectangle is recorded twice. In page units all four values are positions with the
    // margin added; in device units it is a corner with a width and height, taken from
    // differences.
    element.left = MmToPageUnits(x1, kHorizontalAxis, 1);
    element.top = MmToPageUnits(y1, kVerticalAxis, 1);
    element.right = MmToPageUnits(x2, kHorizontalAxis, 1);
    element.bottom = MmToPageUnits(y2, kVerticalAxis, 1);
    element.deviceLeft = MmToDevice(x1, kHorizontalAxis);
    element.deviceTop = MmToDevice(y1, kVerticalAxis);
    element.deviceWidth = MmToDevice(x2 - x1, kHorizontalAxis);
    element.deviceHeight = MmToDevice(y2 - y1, kVerticalAxis);
}

void HtmlDestination::FillShape(cabi::PageElementRecord& element, void* brushSource, int32_t shade, uint32_t colour,
                                int32_t brushValue) {
    element.brushValue = brushValue;
    // The mode depends only on whether a brush source is given, not on its content.
    element.mode = brushSource ? kOutline : kShape;
    element.style.Colour = colour;
    // A shade of 0 leaves BackColour as the zeroed record has it.
    if (shade > 0) element.style.BackColour = ColourShade(colour, shade);
}

// Lines.

void HtmlDestination::SendLine(cabi::PageElementRecord& element, double thickness, uint32_t colour, int32_t style) {
    element.thickness = LineThickness(thickness);
    element.mode = kShape;
    element.lineStyle = style;
    // Both colours are set alike, so the line has one colour whichever of the two is used to paint
    // it.
    element.style.Colour = colour;
    element.style.BackColour = colour;
    SendElement(element);
}

void HtmlDestination::DrawSegment(double x1, double y1, double x2, double y2, double thickness, uint32_t colour,
                                  int32_t style) {
    cabi::PageElementRecord element{};
    if (!PrepareElement(element, cabi::kElementSegment)) return;
    SetRectangle(element, x1, y1, x2, y2);
    SendLine(element, thickness, colour, style);
}

void HtmlDestination::DrawLine(double x1, double y1, double x2, double y2, int32_t style, double thickness,
                               uint32_t colour) {
    // Only the order of arguments differs: here style comes before thickness, in DrawSegment after
    // the colour.
    DrawSegment(x1, y1, x2, y2, thickness, colour, style);
}

void HtmlDestination::DrawVLineAtHPos(double y1, double y2, double thickness, uint32_t colour, int32_t style) {
    cabi::PageElementRecord element{};
    if (!PrepareElement(element, cabi::kElementRectangle)) return;
    // Passing -1 is how the current position is read in these methods.
    const double x = SetHPos(-1.0);
    // The line is sent as a narrow rectangle whose width is the thickness in mm: 2 points make
    // about 0.71 mm.
    SetRectangle(element, x, y1, x + thickness * kMmPerPoint, y2);
    // This has to follow SetRectangle, which would otherwise put the converted thickness back.
    element.deviceWidth = 0;
    SendLine(element, thickness, colour, style);
}

void HtmlDestination::DrawHLineAtVPos(double x1, double x2, double thickness, uint32_t colour, int32_t style) {
    cabi::PageElementRecord element{};
    if (!PrepareElement(element, cabi::kElementRectangle)) return;
    const double y = SetVPos(-1.0);
    SetRectangle(element, x1, y, x2, y + thickness * kMmPerPoint);
    // The counterpart of the zero width in DrawVLineAtHPos: a horizontal line has no device
    // height, and its thickness is carried by the page units and SendLine.
    element.deviceHeight = 0;
    SendLine(element, thickness, colour, style);
}

// Shapes.

void HtmlDestination::DrawFrame(void* brushSource, double x1, double y1, double x2, double y2, double thickness,
                                int32_t shade, uint32_t colour, int32_t style, int32_t brushValue, uint32_t borders) {
    cabi::PageElementRecord element{};
    if (!PrepareElement(element, cabi::kElementRectangle)) return;
    SetRectangle(element, x1, y1, x2, y2);
    // A border needs both a side flag and a thickness above zero. Otherwise the border fields stay
    // zero and only the fill is sent.
    if (borders != 0 && thickness > 0.0) {
        element.thickness = element.borderThickness = LineThickness(thickness);
        element.borderColour = colour;
        element.lineStyle = style;
    }
    FillShape(element, brushSource, shade, colour, brushValue);
    SendElement(element);
}

void HtmlDestination::FillArea(void*, double x1, double y1, double x2, double y2, uint32_t colour) {
    // The thickness of 0.0 makes DrawFrame skip its border branch, so the style and the border
    // flags passed here have no effect and a plain area at shade 100 remains.
    DrawFrame(nullptr, x1, y1, x2, y2, 0.0, 100, colour, 1, 1, 15);
}

void HtmlDestination::DrawRoundFrame(void* brushSource, double x1, double y1, double x2, double y2,
                                     double cornerWidth, double cornerHeight, double thickness, int32_t shade,
                                     uint32_t colour, int32_t style, int32_t brushValue) {
    cabi::PageElementRecord element{};
    if (!PrepareElement(element, cabi::kElementRectangle)) return;
    SetRectangle(element, x1, y1, x2, y2);
    // Here the border fields are set without a test; a thickness of 0 simply yields 0 page units.
    element.thickness = element.borderThickness = LineThickness(thickness);
    element.borderColour = colour;
    element.lineStyle = style;
    element.cornerWidth = MmToPageUnits(cornerWidth, kHorizontalAxis, 1);
    element.cornerHeight = MmToPageUnits(cornerHeight, kVerticalAxis, 1);
    FillShape(element, brushSource, shade, colour, brushValue);
    SendElement(element);
}

void HtmlDestination::DrawEllipse(double x1, double y1, double x2, double y2, double thickness, int32_t shade,
                                  uint32_t colour, int32_t style, int32_t brushValue) {
    cabi::PageElementRecord element{};
    if (!PrepareElement(element, cabi::kElementEllipse)) return;
    SetRectangle(element, x1, y1, x2, y2);
    element.thickness = element.borderThickness = LineThickness(thickness);
    element.borderColour = colour;
    element.lineStyle = style;
    // No brush source is passed, so an ellipse is sent in kShape mode.
    FillShape(element, nullptr, shade, colour, brushValue);
    SendElement(element);
}

// Texts.

bool HtmlDestination::PrintTextElement(const CXString* text, int32_t breakFlag, uint32_t type, const CXString* link,
                                       const CXString* target, const CXString* address, uint32_t newLine) {
    Canvas* canvas = page_ ? EnsureCanvas() : nullptr;
    if (!canvas) return false;
    const CXString empty(u"");
    const CXString& shown = text ? *text : empty;
    const int32_t font = CurrentFontId();
    double x = SetHPos(-1.0);
    double y = SetVPos(-1.0);
    const double pageWidth = canvas->GetMarginAreaWidthMm();
    // A position beyond the right margin gives a room of 0, not a negative width.
    const double room = std::max(pageWidth - x, 0.0);
    const double width = std::min(GetTextWidth(&shown, font), room);
    const CXString space(u" ");
    // An empty text is measured as a single space, so that an empty line still takes up height and
    // moves the position on. Its own width is 0, so the whole remaining room is used for
    // measuring.
    const double height = GetTextHeightInWidth(shown.IsEmpty() ? &space : &shown, font, width > 0.0 ? width : room);
    // With an area 270 mm high, a text 5 mm high at 268 would end at 273 and does not fit. Without
    // breakFlag nothing is sent and the position stays; with it the text moves whole to the top of
    // a new page.
    if (y + height > canvas->GetMarginAreaHeightMm()) {
        if (!breakFlag) return false;
        EndPage();
        StartPage();
        // The horizontal position is put back after the page change, so the text continues in the
        // same column.
        SetHPos(x);
        y = SetVPos(0.0);
    }
    cabi::PageElementRecord element{};
    if (!PrepareElement(element, type)) return false;
    element.text = shown.GetText();
    element.left = MmToPageUnits(x, kHorizontalAxis, 1);
    element.top = MmToPageUnits(y, kVerticalAxis, 1);
    // Width and height are lengths, so they pass 0 and get no margin, whereas left and top above
    // pass 1.
    element.width = MmToPageUnits(width, kHorizontalAxis, 0);
    element.height = MmToPageUnits(height, kVerticalAxis, 0);
    element.deviceLeft = MmToDevice(x, kHorizontalAxis);
    element.deviceTop = MmToDevice(y, kVerticalAxis);
    element.deviceWidth = MmToDevice(width, kHorizontalAxis);
    element.deviceHeight = MmToDevice(height, kVerticalAxis);
    element.mode = kTextMode;
    element.newLine = newLine;
    element.link = TextOf(link);
    element.target = TextOf(target);
    element.linkAddress = TextOf(address);
    SetFontStyle(element, type != cabi::kElementText);
    SendElement(element);
    if (newLine) {
        // The next text starts below this one, by the wrapped height and not by a single line, and
        // at the left margin.
        SetVPos(y + height);
        SetHPos(0.0);
    } else {
        // Without a new line the position moves by the full text width, not by the width limited
        // to the room.
        SetHPos(x + GetTextWidth(&shown, font));
    }
    return true;
}

uint32_t HtmlDestination::PrintText(const CXString* text, int32_t breakFlag, int32_t lineEnd, CXArray*) {
    // The text that does not fit is not handed back through the array; a result of 0 is all the
    // caller learns.
    if (!page_) return 0;
    return PrintTextElement(text, breakFlag, cabi::kElementText, nullptr, nullptr, nullptr, lineEnd ? 1 : 0) ? 1 : 0;
}

void HtmlDestination::PrintLink(const CXString* text, const CXString* link, int32_t value, const CXString* target,
                                const CXString* address) {
    const bool withAddress = address && !address->IsEmpty();
    const CXString newWindow(kNewWindow);
    // A value of 0 wins over a given target. With another value an empty target counts as none and
    // becomes null.
    const CXString* window = value == 0 ? &newWindow : (target && !target->IsEmpty() ? target : nullptr);
    PrintTextElement(text, 1, withAddress ? cabi::kElementLink : cabi::kElementLinkNoAddress, link, window,
                     withAddress ? address : nullptr, 1);
}

void HtmlDestination::PrintBoxText(const CXString* text, double x1, double y1, double x2, double y2, uint32_t flags,
                                   uint32_t newLine, uint32_t transparent, uint32_t background, const CXString* link,
                                   const CXString* target, int32_t valueA, int32_t valueB, uint32_t lastWord) {
    cabi::PageElementRecord element{};
    if (!PrepareElement(element, cabi::kElementText)) return;
    Canvas* canvas = EnsureCanvas();
    // The canvas needs no test because PrepareElement has just succeeded with it. Only the right
    // edge is limited; the bottom may lie beyond the margin area.
    x2 = std::min(x2, canvas->GetMarginAreaWidthMm());
    element.text = text ? text->GetText() : u"";
    element.left = MmToPageUnits(x1, kHorizontalAxis, 1);
    element.top = MmToPageUnits(y1, kVerticalAxis, 1);
    // Taken from two rounded positions, so left plus width meets the rounded right edge. Without a
    // margin, 10 to 20 mm are 39 to 79 and give 40, while 10 mm converted alone would give 39.
    element.width = MmToPageUnits(x2, kHorizontalAxis, 1) - element.left;
    element.height = MmToPageUnits(y2, kVerticalAxis, 1) - element.top;
    element.deviceLeft = MmToDevice(x1, kHorizontalAxis);
    element.deviceTop = MmToDevice(y1, kVerticalAxis);
    element.deviceWidth = MmToDevice(x2 - x1, kHorizontalAxis);
    element.deviceHeight = MmToDevice(y2 - y1, kVerticalAxis);
    element.mode = kTextMode;
    element.newLine = newLine;
    element.link = TextOf(link);
    element.target = TextOf(target);
    // The value -1 stands for not given and leaves the field at zero.
    if (valueA != -1) element.boxValueA = valueA;
    if (valueB != -1) element.boxValueB = valueB;
    element.lastWord = lastWord;
    SetFontStyle(element, false);
    // This must follow SetFontStyle and applies only to opaque boxes; a transparent one ignores
    // the background argument.
    if (!transparent) element.style.BackColour = background;
    // The lower bit wins when both of a pair are set. Flags of 10, that is 8 and 2, give a
    // horizontal value of 3 and a vertical value of 6.
    element.style.HorizontalAlign = flags & 1 ? 2 : flags & 2 ? 3 : 1;
    element.style.VerticalAlign = flags & 8 ? 6 : flags & 16 ? 7 : 5;
    SendElement(element);
}

void HtmlDestination::PrintZone(const CXString* text, double x1, double y1, double x2, double y2, uint32_t flags) {
    // A zone is a transparent box on a line of its own, without link or target; the two -1 values
    // leave the box fields unset.
    PrintBoxText(text, x1, y1, x2, y2, flags, 1, 1, 0, nullptr, nullptr, -1, -1, 0);
}

}  // namespace print
