/*
 * Implements what page elements share: a rectangle in millimetres, background, visibility and the
 * head of their stored record. ReadHead takes the fields in the order in which WriteRecord puts
 * them, and keeps the rectangle, transparency and colour a second time as initial values. The
 * property setters change only the current values, so the initial ones stay available for
 * restoring or reporting. Lookups of names, data source and execution object go to the owning
 * report, which therefore must not be null when they are called.
 */
#include "report/elements/positioned_element.h"

#include "frame/streams/memory_stream.h"
#include "platform/gdi/device_caps.h"
#include "platform/gdi/gdi.h"
#include "report/elements/record_reader.h"
#include "report/elements/report_object.h"
#include "report/elements/script_values.h"
#include "values/value.h"

namespace report {
namespace {

// One divided by 25.4. Multiplied by dots per inch it gives pixels per millimetre, about 3.78 at
// 96 dots per inch.
constexpr double kInchesPerMillimetre = 0.03937007874015748;
constexpr uint32_t kHeadLayoutValuesVersion = 60;
constexpr int32_t kRestoreInitialColour = -3;
constexpr uint32_t kTransparentMarker = 0xFF000000u;
constexpr uint32_t kStateVisibleBit = 0x4000;
constexpr uint32_t kStateHiddenBit = 2;

struct KindOfType {
    uint16_t typeCode;
    uint32_t kind;
};

// Several codes may share one kind: 18 and 23 both give 4. The first matching row wins, so a code
// needs just one row.
const KindOfType kKindsOfTypes[] = {
    {1, 1},  {2, 1},  {4, 1},  {5, 1},  {6, 1},  {7, 1},  {8, 1},  {10, 1}, {11, 1}, {12, 1}, {268, 1},
    {14, 2}, {16, 3}, {18, 4}, {23, 4}, {24, 5}, {19, 6}, {21, 7}, {15, 8}, {20, 9}, {25, 12}, {26, 13},
    {28, 15},
};

// The order on the stream is top, bottom, left, right; WriteRecord must keep to it.
void ReadRect(RecordReader& reader, cabi::LayoutRect& rect) {
    reader.F64(rect.top);
    reader.F64(rect.bottom);
    reader.F64(rect.left);
    reader.F64(rect.right);
}

void ReadLayoutRecord(RecordReader& reader, cabi::LayoutRecord& record) {
    for (uint32_t& word : record.words) reader.U32(word);
}

void WriteLayoutRecord(CXMemoryStream& stream, const cabi::LayoutRecord& record) {
    for (uint32_t word : record.words) stream.WriteUInt32(word);
}

}  // namespace

// A code with no row, such as 3, gives kNoPropertyColumn rather than an error.
uint32_t ElementKindOfType(uint16_t typeCode) {
    for (const KindOfType& row : kKindsOfTypes)
        if (row.typeCode == typeCode) return row.kind;
    return kNoPropertyColumn;
}

PositionedElement::PositionedElement(ReportObject* owner) : owner(owner) { SetUniqueId(0); }

PositionedElement::~PositionedElement() = default;

void* PositionedElement::GetDatabaseManager() { return owner->GetDatabaseManager(); }

cabi::ReportVMObject* PositionedElement::GetExecutionObject() { return owner->GetExecutionObject(); }

const char16_t* PositionedElement::GetSourceName() { return owner->GetSourceName(); }

ReportElement* PositionedElement::FindElementByName(const char16_t* name) { return owner->FindElementByName(name); }

cabi::ElementAdapter* PositionedElement::GetReportAdapter() { return owner->GetReportAdapter(); }

uint32_t PositionedElement::SetPropHeight(CXValue* value, CXError*) {
    // Only the bottom edge moves: with top at 10, a height of 25 puts bottom at 35. The initial
    // rectangle is untouched, so GetPropInitialHeight still gives the height as read.
    rect.bottom = rect.top + ReadRealValue(value);
    return 1;
}

uint32_t PositionedElement::GetPropHeight(CXValue* value, CXError*) {
    SetRealValue(value, Height());
    return 1;
}

uint32_t PositionedElement::SetPropWidth(CXValue* value, CXError*) {
    rect.right = rect.left + ReadRealValue(value);
    return 1;
}

uint32_t PositionedElement::GetPropWidth(CXValue* value, CXError*) {
    SetRealValue(value, Width());
    return 1;
}

void PositionedElement::ApplyBrushColour(int32_t value, uint32_t& transparentFlag, uint32_t& colour,
                                         uint32_t initialTransparentFlag, uint32_t initialColour) {
    // This test comes first because -3 would otherwise be stored as the colour 0xFFFFFFFD.
    if (value == kRestoreInitialColour) {
        transparentFlag = initialTransparentFlag;
        colour = initialColour;
        return;
    }
    uint32_t word = uint32_t(value);
    // Both markers, -1 and 0xFF000000, set transparency and leave the old colour in place. Any
    // other value, for example 255, clears the flag and becomes the colour.
    if (word == 0xFFFFFFFFu || word == kTransparentMarker) {
        transparentFlag = 1;
        return;
    }
    transparentFlag = 0;
    colour = word;
}

uint32_t PositionedElement::SetPropBrushColor(CXValue* value, CXError*) {
    ApplyBrushColour(ReadIntegerValue(value), transparent, backgroundColour, initialTransparent,
                     initialBackgroundColour);
    return 1;
}

uint32_t PositionedElement::GetPropBrushColor(CXValue* value, CXError*) {
    // Transparency is reported as -1, which the setter understands, so a value read here can be
    // assigned back with the same effect.
    SetIntegerValue(value, transparent ? -1 : int32_t(backgroundColour));
    return 1;
}

uint32_t PositionedElement::SetPropImage(CXValue* value, CXError*) {
    ReadTextValue(value, image);
    return 1;
}

uint32_t PositionedElement::GetPropImage(CXValue* value, CXError*) {
    SetStringValue(value, image.GetText());
    return 1;
}

uint32_t PositionedElement::SetPropVisible(CXValue* value, CXError*) {
    visible = ReadBooleanValue(value) ? 1 : 0;
    return 1;
}

uint32_t PositionedElement::GetPropVisible(CXValue* value, CXError*) {
    SetBooleanValue(value, visible != 0);
    return 1;
}

uint32_t PositionedElement::SetPropState(CXValue* value, CXError*) {
    uint32_t state = uint32_t(ReadIntegerValue(value));
    // The visible bit is tested before the hidden bit, so 0x4002 shows the element while 2 hides
    // it. A value with neither bit, such as 1, changes nothing.
    if (state == 0 || (state & kStateVisibleBit))
        visible = 1;
    else if (state & kStateHiddenBit)
        visible = 0;
    return 1;
}

uint32_t PositionedElement::GetPropState(CXValue* value, CXError*) {
    // The answer is 0 or 2, even when the record held a visible word of 2 or 4; both of those give
    // 0.
    SetIntegerValue(value, visible ? 0 : 2);
    return 1;
}

uint32_t PositionedElement::GetPropInitialHeight(CXValue* value, CXError*) {
    SetRealValue(value, initialRect.bottom - initialRect.top);
    return 1;
}

// Name, identifier, rectangle, type code, visibility and initial values are not copied. Restoring
// the colour on the target therefore brings back the target's own initial colour, not that of the
// source.
void PositionedElement::CopyAttributes(const PositionedElement& other) {
    layoutPair = other.layoutPair;
    layoutHalfWord = other.layoutHalfWord;
    layoutWordC = other.layoutWordC;
    layoutWordD = other.layoutWordD;
    transparent = other.transparent;
    backgroundColour = other.backgroundColour;
    image = other.image;
    halfWordG = other.halfWordG;
    halfWordH = other.halfWordH;
    recordJ = other.recordJ;
    recordK = other.recordK;
}

uint32_t PositionedElement::ReadRecord(CXMemoryStream& stream) {
    RecordReader reader(stream);
    return ReadHead(reader);
}

uint32_t PositionedElement::ReadHead(RecordReader& reader) {
    CXString name;
    uint64_t id = 0;
    reader.Text(name);
    reader.U64(id);
    ReadRect(reader, rect);
    // Name and identifier are applied only after the rectangle has been read, so a record that
    // ends before this point does not rename the element.
    if (!reader.Ok()) return 0;
    SetName(name.GetText());
    SetUniqueId(id);
    // Taken before anything can resize the element; the initial height is computed from this copy.
    initialRect = rect;
    reader.U16(typeCode);
    reader.Text(displayedItem);
    reader.U32(layoutWordA);
    reader.U32(visible);
    reader.U32(extensible);
    reader.F64(layoutPair);
    reader.U16(layoutHalfWord);
    reader.U32(layoutWordC);
    reader.U32(layoutWordD);
    reader.U32(transparent);
    initialTransparent = transparent;
    reader.U32(backgroundColour);
    initialBackgroundColour = backgroundColour;
    reader.Text(image);
    reader.U16(halfWordG);
    reader.U16(halfWordH);
    ReadLayoutRecord(reader, recordJ);
    ReadLayoutRecord(reader, recordK);
    // The owner holds the version of the record being read, set before its blocks are read. Older
    // heads end after recordK, and reading these 36 bytes from them would consume the fields that
    // follow.
    if (owner->descriptionVersion >= kHeadLayoutValuesVersion) {
        reader.F64(layoutValueE);
        reader.F64(layoutValueF);
        reader.Skip(20);
    }
    // One check is enough for the whole run, since a failed reader stays failed.
    return reader.Ok() ? 1 : 0;
}

// Always writes the longer head, with the two layout values and their padding, so the report's
// record must carry a version of 60 or more. The current rectangle and colours are written, and
// become the initial ones when the record is read again.
uint32_t PositionedElement::WriteRecord(CXMemoryStream& stream) {
    stream.WriteStringObj(name_);
    stream.WriteUInt64(UniqueId());
    WriteF64(stream, rect.top);
    WriteF64(stream, rect.bottom);
    WriteF64(stream, rect.left);
    WriteF64(stream, rect.right);
    stream.WriteUInt16(typeCode);
    stream.WriteStringObj(displayedItem);
    stream.WriteUInt32(layoutWordA);
    stream.WriteUInt32(visible);
    stream.WriteUInt32(extensible);
    WriteF64(stream, layoutPair);
    stream.WriteUInt16(layoutHalfWord);
    stream.WriteUInt32(layoutWordC);
    stream.WriteUInt32(layoutWordD);
    stream.WriteUInt32(transparent);
    stream.WriteUInt32(backgroundColour);
    stream.WriteStringObj(image);
    stream.WriteUInt16(halfWordG);
    stream.WriteUInt16(halfWordH);
    WriteLayoutRecord(stream, recordJ);
    WriteLayoutRecord(stream, recordK);
    WriteF64(stream, layoutValueE);
    WriteF64(stream, layoutValueF);
    // These five words are the 20 bytes that ReadHead skips.
    for (int i = 0; i < 5; ++i) stream.WriteUInt32(0);
    return 1;
}

int32_t ScreenPixelsY() {
    HDC screen = GetDC(nullptr);
    int32_t pixels = GetDeviceCaps(screen, LOGPIXELSY);
    // A device context from GetDC has to be given back, here as in GetPixelRect.
    ReleaseDC(nullptr, screen);
    return pixels;
}

// The two axes are scaled by their own resolution. At 96 dots per inch a top of 25.4 mm becomes 96
// pixels; results stay fractional.
void PositionedElement::GetPixelRect(double out[4]) const {
    HDC screen = GetDC(nullptr);
    double vertical = GetDeviceCaps(screen, LOGPIXELSY) * kInchesPerMillimetre;
    double horizontal = GetDeviceCaps(screen, LOGPIXELSX) * kInchesPerMillimetre;
    ReleaseDC(nullptr, screen);
    out[0] = rect.top * vertical;
    out[1] = rect.bottom * vertical;
    out[2] = rect.left * horizontal;
    out[3] = rect.right * horizontal;
}

void PositionedElement::ResolveImagePath(ReportObject* report) {
    CXString relocated;
    // The path changes only when the report says it relocated it; otherwise the image keeps its
    // text.
    if (report->RelocatePath(image, relocated)) image = relocated;
}

}  // namespace report
