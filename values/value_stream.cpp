/*
 * Moves cells to and from a memory stream, either as type and bytes or as plain text. Both binary
 * directions work through the cell's descriptor: the writer asks it for a bare size and bare
 * bytes, and the reader sets the type first so that the matching SetData interprets what was
 * stored. The two must agree on which types carry no payload, so they share one test.
 */
#include "values/value_stream.h"

#include <algorithm>
#include <vector>

#include "frame/streams/memory_stream.h"
#include "frame/text/xstring.h"
#include "values/value.h"
#include "values/value_type.h"

namespace values {
namespace {

bool WrittenWithoutPayload(uint8_t type) {
    switch (type) {
        case 13:
        case 29:
        case 30:
        case 50:
        case 65:
        case 83: return true;
        default: return false;
    }
}

bool IsText(uint8_t type) { return type == 18 || type == 19; }

}  // namespace

int32_t WriteValue(CXMemoryStream& stream, const CXValue& value) {
    uint8_t type = value.Type();
    if (!stream.WriteUInt16(type)) return 0;
    if (type == 0) return 1;
    uint32_t size = 0;
    // The type word is already in the stream, so a value that cannot give its bytes still gets a
    // size of zero and the reader stays in step.
    if (WrittenWithoutPayload(type) || value.type->GetBareDataSize(&value, &size) != kStatusOk)
        return stream.WriteUInt32(0);
    std::vector<uint8_t> bytes(size);
    if (size && value.type->ReadBareData(&value, bytes.data()) != kStatusOk) return stream.WriteUInt32(0);
    if (!stream.WriteUInt32(size)) return 0;
    return size ? stream.Write(bytes.data(), size) : 1;
}

int32_t ReadValue(CXMemoryStream& stream, CXValue& value) {
    uint16_t type = uint8_t(stream.ReadUInt16());
    CXValue::SetType(&value, type, 0);
    if (value.Type() == 0) return 1;
    uint32_t size = stream.ReadUInt32();
    stream.PrepareRead(size);
    // The position is compared first so that the subtraction cannot go below zero.
    if (stream.GetPosition() > stream.GetLength() || stream.GetLength() - stream.GetPosition() < size) {
        CXValue::Clear(&value);
        return 0;
    }
    // Zeros after the payload terminate a text that lacks its terminator and
    // fill a stored size shorter than the type's fixed native size.
    std::vector<uint8_t> bytes(std::max<uint32_t>(size, sizeof(value.payload)) + 2, 0);
    stream.ReadExact(bytes.data(), size);
    // Stored bytes never become a reference or an object.
    if (!WrittenWithoutPayload(value.Type()))
        value.type->SetData(&value, bytes.data(), IsText(value.Type()) ? size / 2 : size);
    // The copied flags are not part of the stored form, so a value that was read starts without
    // them.
    value.code &= uint16_t(~kCopiedFlags);
    return 1;
}

int32_t WriteValueText(CXMemoryStream& stream, const CXValue& value) {
    const char16_t* text = nullptr;
    if (value.type->GetText(&value, &text) != kStatusOk) text = u"";
    return stream.WriteString(text);
}

int32_t ReadValueText(CXMemoryStream& stream, CXValue& value) {
    CXString text;
    int32_t read = stream.ReadString(text);
    CXValue::SetType18(&value, text.GetText());
    return read;
}

}  // namespace values
