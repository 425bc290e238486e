// The script properties of a control. Setters take the value and the error
// object; errors name the control.
#include <cmath>
#include <cstring>
#include <new>

#include "frame/drawing/font_desc.h"
#include "frame/errors/xerror.h"
#include "platform/gdi/device_caps.h"
#include "platform/gdi/gdi.h"
#include "report/elements/control_object.h"
#include "report/elements/report_object.h"
#include "report/elements/script_values.h"
#include "report/run/run_engine.h"
#include "report/run/running_calculation.h"

namespace report {
namespace {

// Ids that FailWith reports together with the control's name.
enum ControlError : uint32_t {
    kCaptionRefused = 210017,
    kNoParentBlock = 210019,
    kNegativePosition = 210021,
    kNotInternalReport = 210061,
    kNoDisplayedItem = 210062,
    kImageRefused = 210063,
    kNotUrlControl = 210075,
};

// A script passes this as a colour to ask for the initial one. SetPropFont treats it differently
// and takes 0.
constexpr int32_t kRestoreInitialColour = -3;
// Weights are written as one of these two, and a font reads as bold only at exactly 700; a weight
// of 600 or 900 reads as not bold.
constexpr LONG kBold = 700;
constexpr LONG kNormal = 400;
// The style word of a font a font value sets on a table font.
constexpr uint32_t kFontValueStyle = 0x200;

// A negative LOGFONT height asks for the character height, without internal leading. At 96 pixels
// per inch 12 points give -16, and 10 points give 13.33, rounded to -13.
LONG HeightOfPoints(double points) { return LONG(-std::lround(points * ScreenPixelsY() / 72.0)); }

// Reverses HeightOfPoints to whole points: at 96 pixels per inch, -13 is 9.75 and reads as 10, so
// the rounding there is undone. A height of zero or more is returned as it stands, without
// conversion.
double PointsOfHeight(LONG height) {
    if (height >= 0) return height;
    return double(std::lround(-double(height) * 72.0 / ScreenPixelsY()));
}

// Asked by both the setter and the getter of Caption, so a type that cannot be given a caption
// cannot be asked for one either.
bool RefusesCaption(uint16_t type) { return type == 18 || type == 19 || type == 21 || type == 24; }

bool HasDisplayedItem(uint16_t type) { return type == 15 || type == 18 || type == 19 || type == 24 || type == 26; }

// Returns null unless the value holds a font object. The pointer is borrowed from the value: no
// reference is added, so it must not be released or kept beyond the value's life.
frame::CXFontDesc* FontOfValue(const CXValue* value) {
    if (value->Type() != 65 || value->IsNull()) return nullptr;
    CXRefCounted* object = nullptr;
    // The payload is raw storage, so the pointer is copied out bytewise instead of being read
    // through a cast.
    std::memcpy(&object, value->payload, sizeof object);
    // Type 65 can carry other counted objects; the checked cast turns those into null.
    return dynamic_cast<frame::CXFontDesc*>(object);
}

}  // namespace

// Gives 0, the failure result of a property call, so callers can return it directly. A null error
// object is accepted and the failure then shows only in the result.
uint32_t ControlObject::FailWith(uint32_t id, CXError* error) {
    if (error) error->SetError(id, GetName());
    return 0;
}

// Picks the font that a property works on. For type 28, `ownOrTable` decides: FontSize and
// FontName pass true and reach the table or own font, while the other font properties pass false
// and reach type28Font. For other types the flag makes no difference.
LOGFONTW ControlObject::EffectiveFont(bool ownOrTable) const {
    if (!ownOrTable && typeCode == 28) return type28Font;
    // A number without an entry in the job's table falls through to the control's own font.
    if (fontNumber >= kFirstJobFont)
        if (const LOGFONTW* entry = owner->GetJobFont(fontNumber)) return *entry;
    return font;
}

void ControlObject::TakeJobFont(int32_t number) {
    // An answer below 1001, such as 0, leaves the control on the font it had.
    if (number >= kFirstJobFont) fontNumber = number;
}

// A changed table font is registered again with the entry's colour and
// style word, and the control takes its number; the own and type-28 fonts
// are changed in place.
void ControlObject::ApplyFont(const LOGFONTW& changed, bool ownOrTable) {
    // The flag must be the one given to EffectiveFont for the same change; otherwise the fields of
    // one font would be written over the other.
    uint32_t colour = 0, style = 0;
    if ((ownOrTable || typeCode != 28) && fontNumber >= kFirstJobFont && owner->GetJobFont(fontNumber, &colour, &style)) {
        // The entry is not edited in place, because other controls can carry the same number:
        // Duplicate, for one, copies it.
        TakeJobFont(owner->RegisterFont(&changed, colour, style));
        return;
    }
    LOGFONTW& target = (!ownOrTable && typeCode == 28) ? type28Font : font;
    target = changed;
}

// A calculated control's running result takes the script's value too (the
// engine's own value settings leave the calculation alone).
uint32_t ControlObject::SetPropValue(CXValue* value, CXError*) {
    SetValue(value);
    if (runningCalculation) runningCalculation->SetResult(value, owner->restoreMode != 0);
    return 1;
}

uint32_t ControlObject::GetPropValue(CXValue* value, CXError*) {
    GetValue(value);
    return 1;
}

uint32_t ControlObject::SetPropHeight(CXValue* value, CXError* error) { return PositionedElement::SetPropHeight(value, error); }

uint32_t ControlObject::GetPropHeight(CXValue* value, CXError* error) { return PositionedElement::GetPropHeight(value, error); }

uint32_t ControlObject::SetPropFutureHeight(CXValue* value, CXError* error) {
    return ReportElement::SetPropFutureHeight(value, error);
}

// An extensible control of a printing report is measured by its run engine
// on the device; off a job nothing grows it.
uint32_t ControlObject::GetPropFutureHeight(CXValue* value, CXError*) {
    SetRealValue(value, extensible && owner->runEngine ? owner->runEngine->FutureHeight(this) : Height());
    return 1;
}

uint32_t ControlObject::SetPropHorizontalAlignment(CXValue* value, CXError*) {
    int32_t code = ReadIntegerValue(value);
    // Scripts count from 0 and the control stores from 1, so 2 is kept as 3. A code outside 0 to 2
    // is ignored, and the call still succeeds.
    if (code >= 0 && code <= 2) horizontalAlignment = uint32_t(code) + 1;
    return 1;
}

uint32_t ControlObject::GetPropHorizontalAlignment(CXValue* value, CXError*) {
    // A stored word outside 1 to 3 reads as 0.
    SetIntegerValue(value, horizontalAlignment >= 1 && horizontalAlignment <= 3 ? int32_t(horizontalAlignment) - 1 : 0);
    return 1;
}

uint32_t ControlObject::SetPropVerticalAlignment(CXValue* value, CXError*) {
    // Two sets of codes are accepted, 0, 1, 2 and 4, 8, 16, and both end as the stored words 4 to
    // 6. The getter answers in the first set: 16 is stored as 6 and read back as 2. Other codes
    // change nothing.
    switch (ReadIntegerValue(value)) {
    case 0:
    case 4: verticalAlignment = 4; break;
    case 1:
    case 8: verticalAlignment = 5; break;
    case 2:
    case 16: verticalAlignment = 6; break;
    default: break;
    }
    return 1;
}

uint32_t ControlObject::GetPropVerticalAlignment(CXValue* value, CXError*) {
    SetIntegerValue(value, verticalAlignment >= 4 && verticalAlignment <= 6 ? int32_t(verticalAlignment) - 4 : 0);
    return 1;
}

uint32_t ControlObject::SetPropBrushColor(CXValue* value, CXError*) {
    int32_t colour = ReadIntegerValue(value);
    if (typeCode == 28) {
        type28Background = colour == kRestoreInitialColour ? initialTextColour : uint32_t(colour);
        return 1;
    }
    // Two sets of background fields follow the same colour, the element's and the control's, each
    // with its own initial state to return to.
    ApplyBrushColour(colour, transparent, backgroundColour, initialTransparent, initialBackgroundColour);
    ApplyBrushColour(colour, controlTransparent, controlBackground, initialControlTransparent, initialControlBackground);
    return 1;
}

uint32_t ControlObject::GetPropBrushColor(CXValue* value, CXError* error) {
    if (typeCode != 28) return PositionedElement::GetPropBrushColor(value, error);
    SetIntegerValue(value, int32_t(type28Background));
    return 1;
}

uint32_t ControlObject::SetPropX(CXValue* value, CXError* error) {
    if (!parent) return FailWith(kNoParentBlock, error);
    // The width is taken before the left edge moves; afterwards it would already include the
    // shift. Setting X therefore moves the control without resizing it.
    double width = Width();
    rect.left = ReadRealValue(value);
    rect.right = rect.left + width;
    return 1;
}

uint32_t ControlObject::GetPropX(CXValue* value, CXError*) {
    SetRealValue(value, rect.left);
    return 1;
}

uint32_t ControlObject::SetPropY(CXValue* value, CXError* error) {
    double y = ReadRealValue(value);
    // Checked before anything changes, so a refused call leaves the rectangle as it was. X has no
    // such limit.
    if (y < 0) return FailWith(kNegativePosition, error);
    double height = Height();
    rect.top = y;
    rect.bottom = y + height;
    return 1;
}

uint32_t ControlObject::GetPropY(CXValue* value, CXError*) {
    SetRealValue(value, rect.top);
    return 1;
}

// The alias properties forward to X and Y, so the parent and sign checks hold for them as well.
uint32_t ControlObject::SetPropYAlias(CXValue* value, CXError* error) { return SetPropY(value, error); }
uint32_t ControlObject::GetPropYAlias(CXValue* value, CXError* error) { return GetPropY(value, error); }
uint32_t ControlObject::SetPropXAlias(CXValue* value, CXError* error) { return SetPropX(value, error); }
uint32_t ControlObject::GetPropXAlias(CXValue* value, CXError* error) { return GetPropX(value, error); }

uint32_t ControlObject::SetPropMultiline(CXValue* value, CXError*) {
    multiline = ReadBooleanValue(value) ? 1 : 0;
    return 1;
}

uint32_t ControlObject::GetPropMultiline(CXValue* value, CXError*) {
    SetBooleanValue(value, multiline != 0);
    return 1;
}

uint32_t ControlObject::SetPropImage(CXValue* value, CXError* error) {
    if (typeCode == 21) return FailWith(kImageRefused, error);
    // The text for `image` comes from a copy, which keeps the script's value as it was for the
    // type-18 branch below.
    CXValue copy(*value);
    ReadTextValue(&copy, image);
    // From now on DeleteMadeFiles leaves the file named by `image` alone, since it belongs to the
    // script.
    imageFromScript = 1;
    // For type 18 the image is the control's value as well, so it is stored and marked as changed.
    // The `picture` object is not replaced here.
    if (typeCode == 18) {
        CopyValue(value, &displayedValue);
        valueChanged = 1;
    }
    return 1;
}

uint32_t ControlObject::GetPropImage(CXValue* value, CXError* error) { return PositionedElement::GetPropImage(value, error); }

uint32_t ControlObject::SetPropZOrder(CXValue* value, CXError*) {
    altitude = ReadIntegerValue(value);
    return 1;
}

uint32_t ControlObject::GetPropZOrder(CXValue* value, CXError*) {
    SetIntegerValue(value, altitude);
    return 1;
}

uint32_t ControlObject::SetPropColor(CXValue* value, CXError*) {
    int32_t colour = ReadIntegerValue(value);
    uint32_t word = colour == kRestoreInitialColour ? initialTextColour : uint32_t(colour);
    if (typeCode == 28) {
        type28TextColour = word;
        return 1;
    }
    uint32_t style = 0;
    // The colour of a table font is part of its entry, so a new colour means registering the same
    // font again with its style kept. textColour is left alone on this path.
    if (const LOGFONTW* entry = fontNumber >= kFirstJobFont ? owner->GetJobFont(fontNumber, nullptr, &style) : nullptr) {
        TakeJobFont(owner->RegisterFont(entry, word, style));
        return 1;
    }
    textColour = word;
    return 1;
}

uint32_t ControlObject::GetPropColor(CXValue* value, CXError*) {
    uint32_t colour = typeCode == 28 ? type28TextColour : textColour;
    // Reads the colour where SetPropColor put it: in the table entry for a job font, not in
    // textColour.
    if (typeCode != 28 && fontNumber >= kFirstJobFont) owner->GetJobFont(fontNumber, &colour, nullptr);
    SetIntegerValue(value, int32_t(colour));
    return 1;
}

uint32_t ControlObject::SetPropCaption(CXValue* value, CXError* error) {
    if (RefusesCaption(typeCode)) return FailWith(kCaptionRefused, error);
    ReadTextValue(value, caption);
    // Without this, the next read would run RefreshCaption and replace the script's text with one
    // made from the calculation.
    captionStale = 0;
    // The caption becomes the value directly, not through StoreValue: there is no conversion by
    // valueKind, the previous value stays and no linked control is fed.
    SetStringValue(&displayedValue, caption.GetText());
    valueChanged = 1;
    return 1;
}

uint32_t ControlObject::GetPropCaption(CXValue* value, CXError* error) {
    if (RefusesCaption(typeCode)) return FailWith(kCaptionRefused, error);
    // The caption may lag behind a calculated value, so it is brought up to date before it is
    // read.
    RefreshCaption();
    SetStringValue(value, caption.GetText());
    return 1;
}

uint32_t ControlObject::SetPropInputMask(CXValue* value, CXError*) {
    // Any type is kept as given; CreateRunningCalculation later converts the mask to type 18 in
    // place.
    CopyValue(value, &inputMask);
    return 1;
}

uint32_t ControlObject::GetPropInputMask(CXValue* value, CXError*) {
    CopyValue(&inputMask, value);
    return 1;
}

uint32_t ControlObject::SetPropSize(CXValue* value, CXError*) {
    size = uint32_t(ReadIntegerValue(value));
    return 1;
}

uint32_t ControlObject::GetPropSize(CXValue* value, CXError*) {
    SetIntegerValue(value, int32_t(size));
    return 1;
}

uint32_t ControlObject::SetPropEmpty(CXValue* value, CXError* error) { return ReportElement::SetPropEmpty(value, error); }

uint32_t ControlObject::GetPropEmpty(CXValue* value, CXError*) {
    // The same test that makes GetFormattedValue return without an answer.
    SetBooleanValue(value, displayedValue.IsNull() || displayedValue.Type() == 0);
    return 1;
}

uint32_t ControlObject::SetPropGroup(CXValue* value, CXError*) {
    // Replaces the whole list. Several groups are given as one text with commas between them,
    // which BelongsToGroup splits.
    ReadTextValue(value, groupNames);
    return 1;
}

uint32_t ControlObject::GetPropGroup(CXValue* value, CXError*) {
    SetStringValue(value, groupNames.GetText());
    return 1;
}

uint32_t ControlObject::SetPropURL(CXValue* value, CXError* error) {
    // Only type 27 has a URL. Reading it from another type fails in the same way and leaves the
    // value untouched.
    if (typeCode != 27) return FailWith(kNotUrlControl, error);
    ReadTextValue(value, url);
    return 1;
}

uint32_t ControlObject::GetPropURL(CXValue* value, CXError* error) {
    if (typeCode != 27) return FailWith(kNotUrlControl, error);
    SetStringValue(value, url.GetText());
    return 1;
}

uint32_t ControlObject::SetPropFontSize(CXValue* value, CXError*) {
    // The font setters share this pattern: take the current font, change some fields, hand the
    // whole back to ApplyFont. Fields not named by the property thus survive.
    LOGFONTW changed = EffectiveFont(true);
    changed.lfHeight = HeightOfPoints(ReadRealValue(value));
    ApplyFont(changed, true);
    return 1;
}

uint32_t ControlObject::GetPropFontSize(CXValue* value, CXError*) {
    SetRealValue(value, PointsOfHeight(EffectiveFont(true).lfHeight));
    return 1;
}

uint32_t ControlObject::SetPropFontName(CXValue* value, CXError*) {
    LOGFONTW changed = EffectiveFont(true);
    CXString face;
    ReadTextValue(value, face);
    // Clears the former name entirely, so a shorter one leaves no tail behind.
    std::memset(changed.lfFaceName, 0, sizeof changed.lfFaceName);
    // At most 31 of the 32 units are filled, which keeps the closing zero. Longer names are cut.
    for (int32_t i = 0; i < face.GetLength() && i < int32_t(LF_FACESIZE) - 1; ++i) changed.lfFaceName[i] = face.GetText()[i];
    ApplyFont(changed, true);
    return 1;
}

uint32_t ControlObject::GetPropFontName(CXValue* value, CXError*) {
    const LOGFONTW current = EffectiveFont(true);
    // One unit longer than the LOGFONT field, so the copy ends with a zero even if the name fills
    // all 32 units.
    char16_t face[LF_FACESIZE + 1] = {};
    for (uint32_t i = 0; i < LF_FACESIZE && current.lfFaceName[i]; ++i) face[i] = current.lfFaceName[i];
    SetStringValue(value, face);
    return 1;
}

uint32_t ControlObject::SetPropFontBold(CXValue* value, CXError*) {
    LOGFONTW changed = EffectiveFont(false);
    changed.lfWeight = ReadBooleanValue(value) ? kBold : kNormal;
    ApplyFont(changed, false);
    return 1;
}

uint32_t ControlObject::GetPropFontBold(CXValue* value, CXError*) {
    SetBooleanValue(value, EffectiveFont(false).lfWeight == kBold);
    return 1;
}

// Makes the setter and getter for a font attribute held in one byte. Any nonzero byte reads as
// true, while the setter writes just 1 or 0.
#define REPORT_FONT_BYTE(name, field)                                         \
    uint32_t ControlObject::SetProp##name(CXValue* value, CXError*) {         \
        LOGFONTW changed = EffectiveFont(false);                              \
        changed.field = ReadBooleanValue(value) ? 1 : 0;                      \
        ApplyFont(changed, false);                                            \
        return 1;                                                             \
    }                                                                         \
    uint32_t ControlObject::GetProp##name(CXValue* value, CXError*) {         \
        SetBooleanValue(value, EffectiveFont(false).field != 0);              \
        return 1;                                                             \
    }
REPORT_FONT_BYTE(FontItalic, lfItalic)
REPORT_FONT_BYTE(FontUnderlined, lfUnderline)
REPORT_FONT_BYTE(FontStrikeOut, lfStrikeOut)
#undef REPORT_FONT_BYTE

uint32_t ControlObject::SetPropFontCharset(CXValue* value, CXError*) {
    LOGFONTW changed = EffectiveFont(false);
    // Only the low 8 bits survive, so 256 is stored as 0.
    changed.lfCharSet = BYTE(ReadIntegerValue(value));
    ApplyFont(changed, false);
    return 1;
}

uint32_t ControlObject::GetPropFontCharset(CXValue* value, CXError*) {
    SetIntegerValue(value, EffectiveFont(false).lfCharSet);
    return 1;
}

uint32_t ControlObject::SetPropFont(CXValue* value, CXError*) {
    frame::CXFontDesc* desc = FontOfValue(value);
    // A value without a font object is ignored, and the call still reports success.
    if (!desc) return 1;
    LOGFONTW changed = EffectiveFont(false);
    std::memset(changed.lfFaceName, 0, sizeof changed.lfFaceName);
    for (uint32_t i = 0; i + 1 < LF_FACESIZE && desc->faceName[i]; ++i) changed.lfFaceName[i] = desc->faceName[i];
    changed.lfHeight = HeightOfPoints(desc->size);
    // LOGFONT counts the angle in tenths of a degree, so 45 becomes 450; GetPropFont divides by 10
    // again.
    changed.lfEscapement = desc->angle * 10;
    changed.lfWeight = (desc->styleFlags & frame::CXFontDesc::kBold) ? kBold : kNormal;
    changed.lfItalic = (desc->styleFlags & frame::CXFontDesc::kItalic) ? 1 : 0;
    changed.lfUnderline = (desc->styleFlags & frame::CXFontDesc::kUnderline) ? 1 : 0;
    changed.lfStrikeOut = (desc->styleFlags & frame::CXFontDesc::kStrikeOut) ? 1 : 0;
    // 1 is DEFAULT_CHARSET. A font value replaces whatever FontCharset had set before.
    changed.lfCharSet = 1;
    // There is no return to the initial colour here: -3, seen as 0xFFFFFFFD in the unsigned field,
    // becomes 0.
    uint32_t colour = desc->colour == uint32_t(kRestoreInitialColour) ? 0 : desc->colour;
    const bool tableFont = typeCode != 28 && fontNumber >= kFirstJobFont && owner->GetJobFont(fontNumber);
    if (tableFont) {
        // Registered directly because ApplyFont would carry over the old entry's colour and style,
        // whereas a font value brings its own colour and kFontValueStyle.
        TakeJobFont(owner->RegisterFont(&changed, colour, kFontValueStyle));
        return 1;
    }
    if (typeCode != 28) textColour = colour;
    ApplyFont(changed, false);
    return 1;
}

uint32_t ControlObject::GetPropFont(CXValue* value, CXError*) {
    auto* desc = new (std::nothrow) frame::CXFontDesc();
    if (!desc) return 0;
    const LOGFONTW current = EffectiveFont(false);
    char16_t face[LF_FACESIZE + 1] = {};
    // Stops at the first zero or after 32 units, whichever comes first; the rest of `face` is
    // already zero.
    for (uint32_t i = 0; i < LF_FACESIZE && current.lfFaceName[i]; ++i) face[i] = current.lfFaceName[i];
    desc->SetFaceName(face);
    desc->colour = typeCode == 28 ? type28TextColour : textColour;
    desc->size = int32_t(PointsOfHeight(current.lfHeight));
    desc->angle = current.lfEscapement / 10;
    desc->styleFlags = (current.lfItalic ? frame::CXFontDesc::kItalic : 0) |
                       (current.lfUnderline ? frame::CXFontDesc::kUnderline : 0) |
                       (current.lfStrikeOut ? frame::CXFontDesc::kStrikeOut : 0) |
                       (current.lfWeight == kBold ? frame::CXFontDesc::kBold : 0);
    CXValue::SetType65(value, desc);
    return 1;
}

uint32_t ControlObject::SetPropDisplayCurrency(CXValue* value, CXError*) {
    // Cut to 16 bits without a range check. The two currency codes take effect in
    // GetFormattedValue only while currencyEnabled is set, which these properties do not change.
    displayCurrency = uint16_t(ReadIntegerValue(value));
    return 1;
}

uint32_t ControlObject::GetPropDisplayCurrency(CXValue* value, CXError*) {
    SetIntegerValue(value, displayCurrency);
    return 1;
}

uint32_t ControlObject::SetPropMemoryCurrency(CXValue* value, CXError*) {
    memoryCurrency = uint16_t(ReadIntegerValue(value));
    return 1;
}

uint32_t ControlObject::GetPropMemoryCurrency(CXValue* value, CXError*) {
    SetIntegerValue(value, memoryCurrency);
    return 1;
}

// Writing goes to ReportElement, while reading answers from initialRect, so moving the control
// through X or Y does not change what these return.
#define REPORT_INITIAL_GETTER(name, expression)                                                                \
    uint32_t ControlObject::SetProp##name(CXValue* value, CXError* error) { return ReportElement::SetProp##name(value, error); } \
    uint32_t ControlObject::GetProp##name(CXValue* value, CXError*) {                                          \
        SetRealValue(value, expression);                                                                       \
        return 1;                                                                                              \
    }
REPORT_INITIAL_GETTER(XInitial, initialRect.left)
REPORT_INITIAL_GETTER(YInitial, initialRect.top)
REPORT_INITIAL_GETTER(InitialWidth, initialRect.right - initialRect.left)
#undef REPORT_INITIAL_GETTER

#define REPORT_PIXEL_GETTER(name, first, second)                                                               \
    uint32_t ControlObject::SetProp##name(CXValue* value, CXError* error) { return ReportElement::SetProp##name(value, error); } \
    uint32_t ControlObject::GetProp##name(CXValue* value, CXError*) {                                          \
        double pixels[4];                                                                                      \
        GetPixelRect(pixels);                                                                                  \
        SetRealValue(value, pixels[second] - pixels[first]);                                                   \
        return 1;                                                                                              \
    }
REPORT_PIXEL_GETTER(WidthInPixel, 2, 3)
REPORT_PIXEL_GETTER(HeightInPixel, 0, 1)
#undef REPORT_PIXEL_GETTER

uint32_t ControlObject::SetPropInternalReportName(CXValue* value, CXError* error) {
    if (typeCode != 25) return FailWith(kNotInternalReport, error);
    // The report name lives in `caption`. Type 25 is not among the types that refuse Caption, so
    // that property reads and writes the same text.
    ReadTextValue(value, caption);
    SetStringValue(&displayedValue, caption.GetText());
    valueChanged = 1;
    return 1;
}

uint32_t ControlObject::GetPropInternalReportName(CXValue* value, CXError* error) {
    if (typeCode != 25) return FailWith(kNotInternalReport, error);
    SetStringValue(value, caption.GetText());
    return 1;
}

uint32_t ControlObject::SetPropDisplayedItem(CXValue* value, CXError* error) {
    // HasDisplayedItem guards both directions, but the getter handles a refusal in its own way.
    if (!HasDisplayedItem(typeCode)) return FailWith(kNoDisplayedItem, error);
    ReadTextValue(value, displayedItem);
    return 1;
}

uint32_t ControlObject::GetPropDisplayedItem(CXValue* value, CXError* error) {
    if (!HasDisplayedItem(typeCode)) {
        // The error is set, yet the call returns 1 with an empty text, unlike the Caption and URL
        // getters, which return 0. A caller that looks only at the result sees a control without
        // an item.
        FailWith(kNoDisplayedItem, error);
        SetStringValue(value, u"");
        return 1;
    }
    SetStringValue(value, displayedItem.GetText());
    return 1;
}

}  // namespace report
