/*
 * Copies, compares, merges and resets the fields of a text style. Tables of member pointers group
 * the fields by kind, so the methods loop over the same lists, and a field added to a table is
 * picked up by each loop over it. Unset fields have fixed marks: a null or empty text, a zero unit
 * or code, a colour with a non-zero top byte, and a Percent of 100. Reset writes these marks, and
 * Inherit and IsSet test for them. Fields outside the common set are copied and compared only when
 * the Version of both styles is high enough.
 */
#include "abi/element_style.h"

#include <cstdlib>
#include <cstring>

#include "frame/text/code_page_conversion.h"
#include "frame/text/text_copy.h"
#include "platform/text/char_case.h"

namespace cabi {

namespace {

using Text = char* ElementStyle::*;
using Word = int32_t ElementStyle::*;
using ColourField = uint32_t ElementStyle::*;
using Real = double ElementStyle::*;

// A value and the unit that gives it meaning; Inherit takes both or neither, and unit 0 marks the
// pair as unset.
struct Measure {
    Word unit;
    Real value;
};

constexpr Text kTexts[] = {&ElementStyle::FaceName, &ElementStyle::Name2, &ElementStyle::Name3};
constexpr Measure kMeasures[] = {
    {&ElementStyle::SizeUnit, &ElementStyle::Size},         {&ElementStyle::MeasureBUnit, &ElementStyle::MeasureB},
    {&ElementStyle::MeasureCUnit, &ElementStyle::MeasureC}, {&ElementStyle::MeasureDUnit, &ElementStyle::MeasureD},
    {&ElementStyle::MeasureEUnit, &ElementStyle::MeasureE}, {&ElementStyle::MeasureFUnit, &ElementStyle::MeasureF},
};
// The signed fields between SizeUnit and CodeD that are not measure units.
constexpr Word kCodes[] = {&ElementStyle::Slant,           &ElementStyle::CodeA,      &ElementStyle::FaceStyle,
                           &ElementStyle::HorizontalAlign, &ElementStyle::Decoration, &ElementStyle::CodeB,
                           &ElementStyle::VerticalAlign,   &ElementStyle::CodeC,      &ElementStyle::CodeD};
constexpr ColourField kColours[] = {&ElementStyle::Colour, &ElementStyle::BackColour};

constexpr uint32_t kUnsetColour = 0xFFFFFFFF;
constexpr int32_t kDefaultPercent = 100;

bool Empty(const char* text) { return !text || !*text; }

bool SameTextIgnoringCase(const char* a, const char* b) {
    // Null and empty count as the same text, and neither reaches _stricmp.
    if (Empty(a) || Empty(b)) return Empty(a) && Empty(b);
    return _stricmp(a, b) == 0;
}

// Zero cannot mark an unset colour, because 0x00000000 is a colour in its own right. Any bit in
// the top byte does: 0x00FFFFFF is set, 0xFFFFFFFF is not.
bool ColourUnset(uint32_t colour) { return (colour & 0xFF000000) != 0; }

// The fields CopyFrom copies whatever the versions.
void CopyCommon(ElementStyle& to, const ElementStyle& from) {
    for (const Measure& m : kMeasures) {
        to.*m.unit = from.*m.unit;
        to.*m.value = from.*m.value;
    }
    for (Word code : kCodes) to.*code = from.*code;
    for (ColourField colour : kColours) to.*colour = from.*colour;
}

}  // namespace

ElementStyle::ElementStyle() = default;

ElementStyle::~ElementStyle() { Reset(); }

// Replaces an owned text with a copy from malloc; an empty text, or a failed allocation, leaves
// the field null.
void ElementStyle::SetName(char** field, const char* text) {
    char* copy = nullptr;
    if (!Empty(text)) {
        size_t length = std::strlen(text);
        copy = static_cast<char*>(std::malloc(length + 1));
        if (copy) std::memcpy(copy, text, length + 1);
    }
    // Freed only after the copy is made, so text may be the field's own current value, as when a
    // style is copied onto itself.
    std::free(*field);
    *field = copy;
}

void ElementStyle::SetFaceNameW(const char16_t* text) {
    char* converted = nullptr;
    int32_t length = 0;
    if (text) frame::bWideToMultiByteCP(text, -1, &converted, &length, frame::kCodePage1252);
    // SetName makes its own copy, so the converted text is still freed here. A null argument
    // leaves converted null and clears the face name.
    SetName(&FaceName, converted);
    frame::FreeText(converted);
}

// Bit 0 of flags also frees the object, which must then have come from new; without it the style
// stays usable in its reset state. The destructor's second Reset finds the names already null.
void ElementStyle::DeleteThis(uint32_t flags) {
    Reset();
    if (flags & 1) delete this;
}

// Also frees the names, which is why the destructor needs nothing else. Version and CharSet keep
// their values.
void ElementStyle::Reset() {
    for (Text text : kTexts) SetName(&(this->*text), nullptr);
    for (const Measure& m : kMeasures) {
        this->*m.unit = 0;
        this->*m.value = 0.0;
    }
    for (Word code : kCodes) this->*code = 0;
    for (ColourField colour : kColours) this->*colour = kUnsetColour;
    CodeE = 0;
    Percent = kDefaultPercent;
}

uint32_t ElementStyle::NoOperationA() { return 1; }

uint32_t ElementStyle::NoOperationB() { return 1; }

uint32_t ElementStyle::CopyFrom(const ElementStyle* source) {
    if (!source) return 0;
    SetName(&FaceName, source->FaceName);
    SetName(&Name2, source->Name2);
    CopyCommon(*this, *source);
    // The lower of the two versions limits what is copied, and it must be worked out before
    // Version is overwritten. A version 5 style copying from version 3 takes CharSet and Name3,
    // keeps its own CodeE and Percent, and becomes version 3.
    uint16_t versions = Version < source->Version ? Version : source->Version;
    if (versions < 2) return 1;
    Version = source->Version;
    CharSet = source->CharSet;
    if (versions >= 3) SetName(&Name3, source->Name3);
    if (versions >= 4) CodeE = source->CodeE;
    if (versions >= 5) Percent = source->Percent;
    return 1;
}

void ElementStyle::AssignFrom(const ElementStyle* source) { CopyFrom(source); }

void ElementStyle::SetFrom(const ElementStyle* source) { CopyFrom(source); }

uint32_t ElementStyle::Equals(const ElementStyle* other) {
    if (!other) return 0;
    if (!SameTextIgnoringCase(FaceName, other->FaceName) || !SameTextIgnoringCase(Name2, other->Name2)) return 0;
    for (const Measure& m : kMeasures) {
        if (this->*m.unit != other->*m.unit) return 0;
        // Without a size unit, Size means nothing and is not compared. The units were found equal
        // just above, so testing this style's own is enough. The other measures are compared even
        // when their unit is 0.
        bool sizeUnset = m.unit == &ElementStyle::SizeUnit && SizeUnit == 0;
        if (!sizeUnset && this->*m.value != other->*m.value) return 0;
    }
    for (Word code : kCodes)
        if (this->*code != other->*code) return 0;
    for (ColourField colour : kColours)
        if (this->*colour != other->*colour) return 0;
    // When either style is below version 2, the fields checked so far decide the result.
    if (Version < 2 || other->Version < 2) return 1;
    if (Version != other->Version || CharSet != other->CharSet) return 0;
    if (Version >= 3 && !SameTextIgnoringCase(Name3, other->Name3)) return 0;
    if (Version >= 4 && (CodeE != other->CodeE || Percent != other->Percent)) return 0;
    return 1;
}

// Takes primary's fields and fills those still unset from fallback. A null primary leaves this
// style's own values in place to be filled.
void ElementStyle::Inherit(const ElementStyle* primary, const ElementStyle* fallback) {
    // CopyFrom would overwrite the fallback's values before they were read, so they are saved in a
    // temporary first. Setting the temporary's Version beforehand keeps CopyFrom from being
    // limited by a lower one. The nested call gets a different fallback, so it goes no deeper.
    if (fallback == this) {
        ElementStyle copy;
        copy.Version = Version;
        copy.CopyFrom(this);
        Inherit(primary, &copy);
        return;
    }
    CopyFrom(primary);
    if (!fallback) return;
    for (Text text : kTexts)
        if (Empty(this->*text)) SetName(&(this->*text), fallback->*text);
    for (const Measure& m : kMeasures) {
        if (this->*m.unit != 0) continue;
        this->*m.unit = fallback->*m.unit;
        this->*m.value = fallback->*m.value;
    }
    for (Word code : kCodes)
        if (this->*code == 0) this->*code = fallback->*code;
    if (CodeE == 0) CodeE = fallback->CodeE;
    for (ColourField colour : kColours)
        if (ColourUnset(this->*colour)) this->*colour = fallback->*colour;
    // A Percent of 100 cannot be told from an unset one: with a fallback of 80, the result is 80.
    if (Percent == kDefaultPercent) Percent = fallback->Percent;
}

// Takes over what a and b agree on. Where they differ, a text is cleared, while the other fields
// keep what this style already held.
void ElementStyle::Intersect(const ElementStyle* a, const ElementStyle* b) {
    if (!a || !b) return;
    for (Text text : kTexts) {
        // Exact comparison, unlike Equals: "Arial" and "arial" do not match here, and two null
        // texts give null.
        bool same = a->*text && b->*text && std::strcmp(a->*text, b->*text) == 0;
        SetName(&(this->*text), same ? b->*text : nullptr);
    }
    for (const Measure& m : kMeasures) {
        if (a->*m.unit == b->*m.unit) this->*m.unit = b->*m.unit;
        if (a->*m.value == b->*m.value) this->*m.value = b->*m.value;
    }
    for (Word code : kCodes)
        if (a->*code == b->*code) this->*code = b->*code;
    for (ColourField colour : kColours)
        if (a->*colour == b->*colour) this->*colour = b->*colour;
    if (a->CodeE == b->CodeE) CodeE = b->CodeE;
    if (a->Percent == b->Percent) Percent = b->Percent;
}

// Returns 0 for a style fresh from Reset. A measure counts by its unit alone, so a Size of 12 with
// SizeUnit 0 is not set; Version and CharSet are not considered.
uint32_t ElementStyle::IsSet() {
    for (Text text : kTexts)
        if (!Empty(this->*text)) return 1;
    for (const Measure& m : kMeasures)
        if (this->*m.unit != 0) return 1;
    for (Word code : kCodes)
        if (this->*code != 0) return 1;
    for (ColourField colour : kColours)
        if (!ColourUnset(this->*colour)) return 1;
    return CodeE != 0 || Percent != kDefaultPercent;
}

}  // namespace cabi
