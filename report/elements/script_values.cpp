/*
 * Moves values between script cells and the plain types that element fields hold. The readers may
 * convert the caller's cell in place, so a caller that needs the original must pass a copy.
 */
#include "report/elements/script_values.h"

#include "frame/text/xstring.h"
#include "values/value.h"

namespace report {

bool IsNumberType(const CXValue* value) { return value->Type() >= 2 && value->Type() <= 15; }

double ReadRealValue(CXValue* value) {
    // A number keeps its type: an integer of type 8 is read as it is, while a text of type 18
    // becomes type 12.
    if (!IsNumberType(value)) CXValue::ConvertTo(value, 12);
    double out = 0.0;
    if (CXValue::nGetDouble(value, &out) != values::kStatusOk) return 0.0;
    return out;
}

int32_t ReadIntegerValue(CXValue* value) {
    CXValue::ConvertTo(value, 8);
    int32_t out = 0;
    if (CXValue::nGetInt32(value, &out) != values::kStatusOk) return 0;
    return out;
}

bool ReadBooleanValue(CXValue* value) {
    CXValue::ConvertTo(value, 1);
    int32_t out = 0;
    if (CXValue::nGetBoolean(value, &out) != values::kStatusOk) return false;
    return out != 0;
}

void ReadTextValue(CXValue* value, CXString& out) {
    CXValue::ConvertTo(value, 18);
    const char16_t* text = nullptr;
    if (CXValue::nGetString(value, &text) != values::kStatusOk || !text) text = u"";
    out = text;
}

void SetRealValue(CXValue* out, double value) { CXValue::SetType12(out, value); }

void SetIntegerValue(CXValue* out, int32_t value) { CXValue::SetType8(out, value); }

void SetBooleanValue(CXValue* out, bool value) { CXValue::SetType1(out, value ? 1 : 0); }

void SetStringValue(CXValue* out, const char16_t* text) {
    CXValue temporary;
    CXValue::SetType18(&temporary, text ? text : u"");
    CopyValue(&temporary, out);
}

// Types whose copy over a cell of the same type sets the whole cell and its
// flags: the numbers in place, the heap text in the block the target holds.
bool CopiesInPlace(uint8_t type) { return (type >= 1 && type <= 15) || type == 18; }

void CopyValue(const CXValue* value, CXValue* out) {
    // Copying a cell onto itself must stop here, as clearing the target would destroy the source.
    if (value == out) return;
    // Type 8 over type 8 skips the clear; type 8 over type 18 clears the old text first.
    if (value->Type() != out->Type() || !CopiesInPlace(value->Type())) CXValue::Clear(out);
    CXValue::CopyTo(value, out);
}

}  // namespace report
