/*
 * Saving builds an XML tree from the current settings and serialises it; loading parses a text,
 * looks each element up by name and writes what it finds into the pending settings. Both use the
 * same name table, indexed by the Element values. The document has to be created or loaded before
 * its top element is asked for. The XML objects are kept in owning pointers, so an early return
 * releases those obtained so far.
 */
#include "chart/object/chart_parameters.h"

#include <cstring>
#include <memory>

#include "abi/vm_host.h"
#include "abi/vm_xml_document.h"
#include "chart/object/chart_object.h"
#include "frame/errors/xerror.h"

namespace chart {
namespace {

constexpr char16_t kRoot[] = u"Dravix_Graphe";
constexpr char16_t kEncoding[] = u"ISO-8859-1";
constexpr uint32_t kNoXmlObject = 2;
// The length of lfFaceName in UTF-16 units, terminating zero included.
constexpr uint32_t kFaceUnits = 32;

// The elements' names in the text's order; loading reads them in its own.
enum Element {
    // These values index kNames and the number table in SaveParameters, so a new element needs the
    // same place in both, and an entry in kLoadOrder. The four font elements must stay adjacent,
    // since both directions recognise them by a range test.
    kType, kTitle, kTitlePosition, kLegendPosition, kSpacing, kDepth, kGradient, kRightwards, kUpwards,
    kXHorizontal, kGridX, kGridY, kLabelFontElement, kAxisFontElement, kLegendFontElement, kTitleFontElement,
    kLabelColour, kAxisColour, kLegendColour, kTitleColour, kSmoothing, kElementCount,
};
// Loading finds elements by these exact spellings, so after a change here, texts saved earlier no
// longer supply that setting.
constexpr const char16_t* kNames[kElementCount] = {
    u"Type", u"Titre", u"PositionTitre", u"PosLegende", u"Espacement", u"Profondeur", u"Degrade",
    u"AxeHDroite", u"AxeVHaut", u"AxeXOrizontal", u"QuadrillageX", u"QuadrillageY", u"PoliceLabel",
    u"PoliceAxe", u"PoliceLegende", u"PoliceTitre", u"CouleurLabel", u"CouleureAxe", u"CouleurLegende",
    u"CouleurTitre", u"Lissage",
};
// The title comes before its position for a reason: SetTitle turns position 0 into 3, so a saved 0
// survives only when it is applied afterwards.
constexpr Element kLoadOrder[kElementCount] = {
    kType, kTitle, kTitlePosition, kSpacing, kDepth, kGradient, kRightwards, kUpwards, kXHorizontal,
    kLegendPosition, kGridX, kGridY, kLabelFontElement, kAxisFontElement, kLegendFontElement, kTitleFontElement,
    kLabelColour, kAxisColour, kLegendColour, kTitleColour, kSmoothing,
};
// The font slot of each font element, and the font whose colour each
// colour element holds.
constexpr uint32_t FontOf(Element e) {
    // Slot 0 is the title's and also the fallback, so the result has meaning only for font and
    // colour elements.
    return e == kLabelFontElement || e == kLabelColour       ? 3
           : e == kAxisFontElement || e == kAxisColour ? 1
           : e == kLegendFontElement || e == kLegendColour ? 2
                                                           : 0;
}
// The order is shared with AddFont and ReadFont: four wide numbers, eight byte-sized ones, then
// the face name at index 12.
constexpr const char16_t* kFontFields[13] = {
    u"lfHeight", u"lfWidth", u"lfEscapement", u"lfWeight", u"lfItalic", u"lfUnderline", u"lfStrikeOut",
    u"lfCharSet", u"lfOutPrecision", u"lfClipPrecision", u"lfQuality", u"lfPitchAndFamily", u"lfFaceName",
};

struct Released {
    template <typename T>
    void operator()(T* object) const {
        // No null test is needed, because unique_ptr does not call its deleter for a null pointer.
        object->Release();
    }
};
template <typename T>
using Held = std::unique_ptr<T, Released>;

std::u16string Decimal(int64_t value) {
    std::u16string text;
    const bool negative = value < 0;
    // Adding 1 before negating keeps the lowest 64-bit value from overflowing: -5 becomes 4, then
    // 5.
    uint64_t magnitude = negative ? uint64_t(-(value + 1)) + 1 : uint64_t(value);
    // The body runs at least once, so zero gives "0" and not an empty text.
    do {
        text.insert(text.begin(), char16_t(u'0' + magnitude % 10));
        magnitude /= 10;
    } while (magnitude);
    if (negative) text.insert(text.begin(), u'-');
    return text;
}

// The text's leading decimal number with an optional sign; 0 when none.
// Digits past the 32-bit range keep the low 32 bits, as a C reading does.
int32_t LeadingInteger(const char16_t* text) {
    if (!text) return 0;
    while (*text == u' ' || *text == u'\t' || *text == u'\n' || *text == u'\r') ++text;
    const bool negative = *text == u'-';
    if (*text == u'-' || *text == u'+') ++text;
    // Unsigned arithmetic makes long numbers wrap in a defined way. "4294967295" and "-1" both
    // read as -1, so a colour with all bits set survives being written as a signed number.
    uint32_t value = 0;
    for (; *text >= u'0' && *text <= u'9'; ++text) value = value * 10 + uint32_t(*text - u'0');
    return int32_t(negative ? 0u - value : value);
}

cabi::VMXmlDocument* MakeDocument(cabi::IXVMHost* link, CXError* error) {
    // A missing link is treated like a refused component: the result is null, and the status is
    // set if the caller passed an error object.
    void* made = link ? link->GetComponentObject(1, 4, 8, 1, u"XMLDoc", 6, error) : nullptr;
    if (!made && error) error->SetStatus(kNoXmlObject);
    return static_cast<cabi::VMXmlDocument*>(made);
}

void AddFont(cabi::VMXmlElement& parent, const char16_t* name, const LOGFONTW& font) {
    Held<cabi::VMXmlElement> element(parent.AddChild(name, u"", 0));
    if (!element) return;
    const int64_t values[12] = {font.lfHeight,    font.lfWidth,         font.lfEscapement,    font.lfWeight,
                                font.lfItalic,    font.lfUnderline,     font.lfStrikeOut,     font.lfCharSet,
                                font.lfOutPrecision, font.lfClipPrecision, font.lfQuality, font.lfPitchAndFamily};
    // The temporary owner releases each new child at once; the parent element is all that is
    // needed from here on.
    for (int i = 0; i < 12; ++i) Held<cabi::VMXmlElement>(element->AddChild(kFontFields[i], Decimal(values[i]).c_str(), 0));
    // One unit longer than the font's own field and zeroed, so a name that fills all 32 units
    // still ends in a zero.
    char16_t face[kFaceUnits + 1] = {};
    std::memcpy(face, font.lfFaceName, sizeof font.lfFaceName);
    Held<cabi::VMXmlElement>(element->AddChild(kFontFields[12], face, 0));
}

// An element's text: found (its text, or empty when it holds nothing) or
// missing (absent, or holding no text).
struct Read {
    bool present = false;
    std::u16string text;
};

Read ReadElement(cabi::VMXmlContent& content, const char16_t* name) {
    Read read;
    Held<cabi::VMXmlElement> element(content.ElementByName(name));
    if (!element) return read;
    Held<cabi::VMXmlContent> inner(element->Content());
    if (!inner) {
        // An element without content counts as present with empty text: it clears a title, and a
        // number reads as 0.
        read.present = true;
        return read;
    }
    const char16_t* text = inner->Text();
    if (!text) return read;
    read.present = true;
    read.text = text;
    return read;
}

void ReadFont(ChartObject& chart, cabi::VMXmlContent& content, const char16_t* name, uint32_t slot) {
    Held<cabi::VMXmlElement> element(content.ElementByName(name));
    if (!element) return;
    Held<cabi::VMXmlContent> fields(element->Content());
    if (!fields) return;
    LOGFONTW font;
    // Fields that the text does not carry stay 0.
    std::memset(&font, 0, sizeof font);
    int32_t values[12] = {};
    for (int i = 0; i < 12; ++i) {
        const Read field = ReadElement(*fields, kFontFields[i]);
        if (field.present) values[i] = LeadingInteger(field.text.c_str());
    }
    const Read face = ReadElement(*fields, kFontFields[12]);
    // A font without a face name is dropped whole. Nothing has been applied yet, so the pending
    // font keeps its old values.
    if (!face.present) return;
    font.lfHeight = values[0];
    font.lfWidth = values[1];
    font.lfEscapement = values[2];
    font.lfWeight = values[3];
    BYTE* bytes[8] = {&font.lfItalic, &font.lfUnderline, &font.lfStrikeOut, &font.lfCharSet,
                      &font.lfOutPrecision, &font.lfClipPrecision, &font.lfQuality, &font.lfPitchAndFamily};
    // The pointers follow kFontFields from index 4. Only the low 8 bits are kept, so 700 would
    // become 188.
    for (int i = 0; i < 8; ++i) *bytes[i] = BYTE(values[4 + i]);
    // At most 31 units are copied; the last one stays zero and ends the name.
    for (size_t i = 0; i + 1 < kFaceUnits && i < face.text.size(); ++i) font.lfFaceName[i] = face.text[i];
    chart.SetLogFont(slot, font);
}

}  // namespace

uint32_t SaveParameters(const ChartObject& chart, cabi::IXVMHost* link, std::u16string& text, CXError* error) {
    // Cleared first, so a failure does not leave the caller with an older text.
    text.clear();
    Held<cabi::VMXmlDocument> document(MakeDocument(link, error));
    if (!document) return 0;
    if (!document->NewDocument()) return 0;
    Held<cabi::VMXmlElement> root(document->CreateRoot(kRoot, 0, 0));
    if (!root) return 0;
    Held<cabi::VMXmlElement> top(document->DocumentElement());
    if (!top) return 0;
    const ChartLayout& s = chart.Current();
    const ChartParameters& p = s.parameters;
    // One entry per Element value, in the same order. The zeros for the title and the fonts are
    // not written, since those have branches of their own.
    const int64_t numbers[kElementCount] = {
        p.type, 0, p.titlePosition, p.legendPosition, p.columnSpacing, p.depth, p.gradient, p.horizontalRightwards,
        p.verticalUpwards, p.xAxisHorizontal, s.axis.gridX, s.axis.gridY, 0, 0, 0, 0,
        int32_t(s.fonts[3].colour), int32_t(s.fonts[1].colour), int32_t(s.fonts[2].colour), int32_t(s.fonts[0].colour),
        p.smoothing};
    for (int e = 0; e < kElementCount; ++e) {
        const Element element = Element(e);
        if (element == kTitle) {
            Held<cabi::VMXmlElement>(top->AddChild(kNames[e], s.texts[kTitleText].c_str(), 0));
        } else if (element >= kLabelFontElement && element <= kTitleFontElement) {
            AddFont(*top, kNames[e], s.fonts[FontOf(element)].font);
        } else {
            Held<cabi::VMXmlElement>(top->AddChild(kNames[e], Decimal(numbers[e]).c_str(), 0));
        }
    }
    char16_t* serialised = nullptr;
    // The answer is 1 even when serialising yields nothing, and the text is then empty.
    if (document->Serialise(&serialised, 0, kEncoding, 6, 0, 0) && serialised) text = serialised;
    // The buffer belongs to the document's allocator, so it is copied above and handed back while
    // the document is still held.
    if (serialised) document->FreeText(serialised);
    return 1;
}

uint32_t LoadParameters(ChartObject& chart, cabi::IXVMHost* link, const std::u16string& text, CXError* error) {
    Held<cabi::VMXmlDocument> document(MakeDocument(link, error));
    if (!document) return 0;
    if (!document->LoadFromText(text.c_str(), 0, 0, uint32_t(text.size()))) return 0;
    Held<cabi::VMXmlElement> top(document->DocumentElement());
    if (!top) return 0;
    Held<cabi::VMXmlContent> content(top->Content());
    // A top element without content is a valid text that sets nothing, so this counts as success.
    if (!content) return 1;
    ChartParameters& p = chart.Pending().parameters;
    ChartAxisSettings& axis = chart.Pending().axis;
    for (Element element : kLoadOrder) {
        if (element >= kLabelFontElement && element <= kTitleFontElement) {
            ReadFont(chart, *content, kNames[element], FontOf(element));
            continue;
        }
        const Read read = ReadElement(*content, kNames[element]);
        // An absent element leaves its pending setting as it was, so a partial text changes only
        // what it names.
        if (!read.present) continue;
        const int32_t n = LeadingInteger(read.text.c_str());
        switch (element) {
            case kType: chart.SetType(n); break;
            case kTitle: chart.SetTitle(read.text.c_str()); break;
            case kTitlePosition: chart.SetTitlePosition(n); break;
            case kLegendPosition: chart.SetLegendPosition(n); break;
            case kSpacing: p.columnSpacing = n; break;
            // The sign is dropped, so -10 becomes 10. The lowest 32-bit value has no positive
            // counterpart and becomes the highest one.
            case kDepth: p.depth = n == INT32_MIN ? INT32_MAX : (n < 0 ? -n : n); break;
            case kGradient: p.gradient = n != 0; break;
            case kRightwards: p.horizontalRightwards = n != 0; break;
            case kUpwards: p.verticalUpwards = n != 0; break;
            case kXHorizontal: p.xAxisHorizontal = n != 0; break;
            case kGridX: axis.gridX = n != 0; break;
            case kGridY: axis.gridY = n != 0; break;
            case kSmoothing: p.smoothing = n != 0; break;
            // Only the four colour elements get here: the fonts were handled before the switch and
            // the rest have their own cases.
            default: chart.Pending().fonts[FontOf(element)].colour = uint32_t(n); break;
        }
    }
    // A value that a setter refused does not change this answer; it shows only in the chart's
    // error field.
    return 1;
}

}  // namespace chart
