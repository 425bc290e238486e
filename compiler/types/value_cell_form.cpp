/*
 * Turns a value into a stored cell and back. WriteValueCell puts down the code and, unless that is
 * 0, a length and the bytes that the value's type object supplies. ReadValueCell undoes this and
 * leaves the filling of the value to SetValueFromBytes, which can also be called with bytes
 * already in hand. Both directions consult ReferencesOnly, so the data of such types is neither
 * written nor set.
 */
#include "compiler/types/value_cell_form.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "abi/vm_value_object.h"
#include "compiler/types/stream_reads.h"
#include "compiler/types/type_codes.h"
#include "frame/streams/memory_stream.h"
#include "values/value.h"
#include "values/value_type.h"

namespace compiler {
namespace {

bool ReferencesOnly(uint8_t code) {
    switch (code) {
        case 29:
        case 30:
        case 50:
        case 65:
        case 83: return true;
        default: return false;
    }
}

// Texts stored with their terminator: the characters before it.
bool SetText(const uint8_t* bytes, uint32_t length, uint16_t code, CXValue& value) {
    // The length counts bytes and includes the two-byte terminator: 12 bytes give 12 / 2 - 1 = 5
    // characters. Below 2 the subtraction would wrap.
    if (length < 2) return false;
    CXValue::SetType(&value, code, 0);
    value.type->SetData(&value, bytes, length / 2 - 1);
    return true;
}

}  // namespace

bool WriteValueCell(CXMemoryStream& stream, const CXValue& value, uint16_t codeOverride) {
    const uint16_t code = codeOverride ? codeOverride : value.Type();
    if (!stream.WriteUInt16(code)) return false;
    if (code == 0) return true;
    uint32_t size = 0;
    // The value's own type decides here, not the imposed code. The code is already in the stream,
    // so a value without readable data still gets a length of 0 to complete the cell.
    if (ReferencesOnly(value.Type()) || value.type->GetDataSize(&value, &size) != values::kStatusOk)
        return stream.WriteUInt32(0);
    std::vector<uint8_t> bytes(size);
    if (size && value.type->ReadData(&value, bytes.data()) != values::kStatusOk) return stream.WriteUInt32(0);
    return stream.WriteUInt32(size) && (!size || stream.Write(bytes.data(), size));
}

bool SetValueFromBytes(const uint8_t* stored, uint32_t length, uint16_t code, CXValue& value) {
    // Zeros after the bytes fill a fixed-size payload that was stored short,
    // and end a text whose type counts its length in characters.
    std::vector<uint8_t> padded(std::max<size_t>(length, sizeof(value.payload)) * 2 + 2, 0);
    if (length) std::memcpy(padded.data(), stored, length);
    const uint8_t* bytes = padded.data();
    bool set = true;
    switch (code) {
        case type::kNumeric:
            // Refused before SetType, so the value keeps its former content.
            if (length < cabi::kNumericFormSize) return false;
            CXValue::SetType(&value, code, 0);
            value.type->SetData(&value, bytes, length);
            break;
        case type::kUnicodeString:
        case type::kString: set = SetText(bytes, length, type::kString, value); break;
        case type::kUnicodeText: set = SetText(bytes, length, type::kText, value); break;
        case type::kText: set = SetText(bytes, length, type::kText, value); break;
        default:
            CXValue::SetType(&value, code, 0);
            if (!ReferencesOnly(uint8_t(code)) && length) value.type->SetData(&value, bytes, length);
            break;
    }
    value.code &= uint16_t(~values::kCopiedFlags);
    return set;
}

bool ReadValueCell(CXMemoryStream& stream, CXValue& value) {
    uint16_t code = 0;
    if (!ReadUInt16Checked(stream, code)) return false;
    if (code == 0) {
        CXValue::Clear(&value);
        return true;
    }
    uint32_t length = 0;
    if (!ReadUInt32Checked(stream, length)) return false;
    stream.PrepareRead(length);
    // With 10 bytes left, a stored length of 50 becomes 10, which bounds the buffer as well as the
    // read.
    length = std::min(length, stream.GetLength() - stream.GetPosition());
    std::vector<uint8_t> bytes(length);
    if (length) stream.ReadExact(bytes.data(), length);
    return SetValueFromBytes(bytes.data(), length, code, value);
}

}  // namespace compiler
