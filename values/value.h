// CXValue: one script value in the 48-byte cell of abi/value_cell.h.
//   reserved  the holder's word, 0 in a copy
//   type      the descriptor of the current type, never null
//   code      low byte the type, 0x100 the null flag, 0x400 a flag carried
//             by copies and conversions, other high bits kept
//   payload   24 bytes: the value, or a pointer (and a count) to outside data
// Everything that depends on the type goes through the descriptor
// (values/value_type.h). Statuses: 0 done, 102 not defined for the type,
// 103 null value, 104 bad binary record, 105 wrong type or no such form.
#pragma once
#include <cstdint>

#include "abi/value_cell.h"

class CXRefCounted;
class CXValueType;

namespace frame {
class CXScriptString;
class CXScriptBuffer;
}  // namespace frame

namespace values {
constexpr uint16_t kNullFlag = 0x100;
constexpr uint16_t kCarriedFlag = 0x400;
constexpr uint16_t kCopiedFlags = kNullFlag | kCarriedFlag;

constexpr uint32_t kStatusOk = 0;
constexpr uint32_t kStatusUndefined = 102;
constexpr uint32_t kStatusNull = 103;
constexpr uint32_t kStatusBadRecord = 104;
constexpr uint32_t kStatusWrongType = 105;
}  // namespace values

class CXValue : public cabi::ValueCell {
public:
    CXValue();
    CXValue(const CXValue& other);
    // A 4-byte integer cell (type 8), no flag.
    explicit CXValue(int32_t value);
    CXValue& operator=(const CXValue&) = delete;
    ~CXValue();

    uint8_t Type() const { return uint8_t(code); }
    bool IsNull() const { return code & values::kNullFlag; }
    // Set or clear one flag of the type code, the other bits as they are.
    void SetNullFlag(bool on) { code = uint16_t(on ? code | values::kNullFlag : code & ~values::kNullFlag); }
    void SetFlag400(bool on) { code = uint16_t(on ? code | values::kCarriedFlag : code & ~values::kCarriedFlag); }
    template <typename T>
    T* As() { return reinterpret_cast<T*>(payload); }
    template <typename T>
    const T* As() const { return reinterpret_cast<const T*>(payload); }

    static void SetType(CXValue* cell, uint16_t code, uint32_t keep);
    static void Clear(CXValue* cell);
    // The target's type and payload come from the source, its flags gain
    // the source's 0x100 and 0x400.
    static uint32_t CopyTo(const CXValue* source, CXValue* target);
    static uint32_t CopyData(CXValue* target, const CXValue* source);

    static void SetType1(CXValue* cell, uint32_t truth);
    static void SetType2(CXValue* cell, uint8_t value);
    static void SetType3(CXValue* cell, uint16_t value);
    static void SetType4(CXValue* cell, uint32_t value);
    static void SetType5(CXValue* cell, uint64_t value);
    static void SetType6(CXValue* cell, int8_t value);
    static void SetType7(CXValue* cell, int16_t value);
    static void SetType8(CXValue* cell, int32_t value);
    static void SetType9(CXValue* cell, int64_t value);
    static void SetType10(CXValue* cell, const void* decimal);
    static void SetType11(CXValue* cell, float value);
    static void SetType12(CXValue* cell, double value);
    static void SetType13(CXValue* cell, const void* value);
    static void SetType14(CXValue* cell, int32_t value);
    static void SetType16(CXValue* cell, uintptr_t ignored);
    static void SetType17(CXValue* cell, char16_t unit);
    static void SetType18(CXValue* cell, const char16_t* text);
    static void SetType19(CXValue* cell, const frame::CXScriptString* string);
    static void SetType24(CXValue* cell, const char16_t* text);
    static void SetType25(CXValue* cell, const char16_t* text);
    static void SetType26(CXValue* cell, const void* record);
    static void SetType27(CXValue* cell, const void* record);
    static void SetType28(CXValue* cell, const frame::CXScriptBuffer* buffer);
    static void SetType29(CXValue* cell, const void* memory, uint32_t length);
    static void SetType30(CXValue* cell, CXRefCounted* object);
    static void SetType50(CXValue* cell, CXRefCounted* object);
    static void SetType65(CXValue* cell, CXRefCounted* object);
    static void SetDateTime(CXValue* cell, const void* record) { SetType26(cell, record); }
    static void SetDuration(CXValue* cell, const void* record) { SetType27(cell, record); }
    static void SetScriptStringText(CXValue* cell, const char16_t* text);

    // Readers compare the whole code: a flagged value is the wrong type.
    static uint32_t nGetUInt32(const CXValue* cell, uint32_t* out);
    static uint32_t nGetDouble(const CXValue* cell, double* out);
    static uint32_t nGetInt32(const CXValue* cell, int32_t* out);
    static uint32_t nGetBoolean(const CXValue* cell, int32_t* out);
    static uint32_t nGetString(const CXValue* cell, const char16_t** out);
    struct Handle {
        void* pointer;
        uint16_t code;
    };
    static uint32_t nGetHandle(const CXValue* cell, Handle* out);
    static uint32_t nGetCurrency(const CXValue* cell, void* out10);

    static uint32_t BinaryToDateTime(CXValue* cell);
    static uint32_t BinaryToDuration(CXValue* cell);

    // Through the VM's conversion (values/conversion_binding.h).
    static uint32_t ConvertTo(CXValue* cell, uint16_t code);
    static uint16_t InferFromText(const char16_t* text, CXValue* cell);
    static uint16_t TypeFromName(const char16_t* name);

private:
    // Typed setters: set the type, SetNative, then the value is not null.
    static void SetTyped(CXValue* cell, uint16_t code, const void* native);
};

static_assert(sizeof(CXValue) == cabi::kValueCellPitch);

// A value array: a heap array of `count` cells (48 bytes each).
struct CXValueArray {
    CXValue* cells;
    int32_t count;

    static void Init(CXValue* cell, uint32_t keep);
    static void Destroy(CXValue* cell);
};
