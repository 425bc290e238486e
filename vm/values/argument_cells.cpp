/*
 * Fills a value cell from an argument payload in one of three ways. Codes 18, 24 and 25 go through
 * TextOf; a 32-bit or 64-bit integer or a real already of the wanted type is copied directly;
 * other values are converted into a local buffer, then set on the cell by the setter of their
 * code.
 */
#include "vm/values/argument_cells.h"

#include <cstring>
#include <string>

#include "values/value.h"
#include "values/value_type.h"
#include "vm/values/conversion.h"
#include "vm/values/script_value.h"
#include "vm/values/type_matrix.h"

namespace vm::values {
namespace {

// Copies the bytes because the payload need not be aligned for T.
template <typename T>
T Load(const uint8_t* buffer) {
    T value;
    std::memcpy(&value, buffer, sizeof value);
    return value;
}

// A 32-bit or 64-bit integer or a real of the wanted type is stored as it
// stands, as its conversion to itself would store it; false for other codes.
bool StoreSameNumber(CXValue* cell, const uint8_t* payload, uint8_t code) {
    switch (code) {
        case 8: CXValue::SetType8(cell, Load<int32_t>(payload)); return true;
        case 9: CXValue::SetType9(cell, Load<int64_t>(payload)); return true;
        case 12: CXValue::SetType12(cell, Load<double>(payload)); return true;
        default: return false;
    }
}

}  // namespace

uint32_t FillArgumentCell(cabi::ValueCell* out, const void* payload, uint32_t sourceType, uint32_t wantedCode) {
    auto* cell = static_cast<CXValue*>(out);
    // Cleared before anything can fail, so an error does not leave the former value behind.
    CXValue::Clear(cell);
    // Only the low byte counts as the type: a code of 0x109 is handled as 9.
    const uint8_t wanted = uint8_t(wantedCode);
    if (wanted == 18 || wanted == 24 || wanted == 25) {
        // Dates and times travel as their storage texts ("AAAAMMJJ", "HHMMSS").
        std::u16string text;
        const uint32_t status = TextOf(payload, sourceType, text);
        if (status >= 100) return status;
        if (wanted == 18) CXValue::SetType18(cell, text.c_str());
        else if (wanted == 24) CXValue::SetType24(cell, text.c_str());
        else CXValue::SetType25(cell, text.c_str());
        return status;
    }
    // sourceType is compared whole, so one with bits above the low byte, such as 0x109, does not
    // match and goes through ConvertValue.
    if (sourceType == wanted && StoreSameNumber(cell, static_cast<const uint8_t*>(payload), wanted)) return kDone;
    alignas(8) uint8_t buffer[24] = {};
    const uint32_t status = ConvertValue(payload, sourceType, buffer, wanted);
    // A warning does not stop here: the value is still stored, and the status goes back at the
    // end.
    if (status >= 100) return status;
    switch (wanted) {
        case 1: CXValue::SetType1(cell, Load<uint32_t>(buffer)); break;
        case 2: CXValue::SetType2(cell, Load<uint8_t>(buffer)); break;
        case 3: CXValue::SetType3(cell, Load<uint16_t>(buffer)); break;
        case 4: CXValue::SetType4(cell, Load<uint32_t>(buffer)); break;
        case 5: CXValue::SetType5(cell, Load<uint64_t>(buffer)); break;
        case 6: CXValue::SetType6(cell, Load<int8_t>(buffer)); break;
        case 7: CXValue::SetType7(cell, Load<int16_t>(buffer)); break;
        case 8: CXValue::SetType8(cell, Load<int32_t>(buffer)); break;
        case 9: CXValue::SetType9(cell, Load<int64_t>(buffer)); break;
        case 10: CXValue::SetType10(cell, buffer); break;
        case 11: CXValue::SetType11(cell, Load<float>(buffer)); break;
        case 12: CXValue::SetType12(cell, Load<double>(buffer)); break;
        case 14: CXValue::SetType14(cell, Load<int32_t>(buffer)); break;
        case 15:
            // SetNative is reached through cell->type, so the type must be set first.
            CXValue::SetType(cell, 15, 0);
            cell->type->SetNative(cell, buffer);
            break;
        case 17: CXValue::SetType17(cell, Load<char16_t>(buffer)); break;
        case 24: CXValue::SetType24(cell, reinterpret_cast<const char16_t*>(buffer)); break;
        case 25: CXValue::SetType25(cell, reinterpret_cast<const char16_t*>(buffer)); break;
        case 26: CXValue::SetType26(cell, buffer); break;
        case 27: CXValue::SetType27(cell, buffer); break;
        // No setter for this code: what the conversion stored is released, and kErrUndefined
        // replaces its status.
        default: ReleaseStored(buffer, wanted); return kErrUndefined;
    }
    return status;
}

}  // namespace vm::values
