// Booleans, integers of every width, currency and reals: values held inline
// in native form, with their increments and sign tests.
#include <cfloat>
#include <cstring>

#include "values/decimal/decimal.h"
#include "values/value_type_defaults.h"

namespace values {
namespace {

using namespace defaults;

// Goes through memcpy because the payload is raw bytes; T must match the width the type stores.
template <typename T>
T Load(const CXValue* cell) {
    T value;
    std::memcpy(&value, cell->payload, sizeof(T));
    return value;
}

template <typename T>
void Store(CXValue* cell, T value) {
    std::memcpy(cell->payload, &value, sizeof(T));
}

template <size_t N>
uint32_t Size(const CXValue*, uint32_t* size) {
    *size = N;
    return kStatusOk;
}

template <size_t N>
uint32_t Read(const CXValue* cell, void* out) {
    std::memcpy(out, cell->payload, N);
    return kStatusOk;
}

// A null source gives the zero value of the type instead of an error.
template <size_t N>
uint32_t SetNativeBytes(CXValue* cell, const void* native) {
    if (native) std::memcpy(cell->payload, native, N);
    else std::memset(cell->payload, 0, N);
    return kStatusOk;
}

// Wraps; overflow when the exact result leaves [Low, High].
template <typename T, typename Wide, Wide Low, Wide High, int Step>
uint32_t StepInteger(CXValue* cell) {
    // The sum is formed in the wider type so that the true result is known before it is cut to T.
    // For an 8-bit unsigned 255 plus 1, exact is 256, the cell gets 0 and the return value is 1.
    Wide exact = Wide(Load<T>(cell)) + Step;
    Store<T>(cell, T(exact));
    return exact < Low || exact > High;
}

// Unsigned 64-bit: overflow whenever the result has bit 63 set.
template <int Step>
uint32_t StepUInt64(CXValue* cell) {
    // A step of -1 becomes the largest 64-bit value, and adding that wraps around to a subtraction
    // of one. Stepping 0 down therefore stores all ones and returns 1.
    uint64_t result = Load<uint64_t>(cell) + uint64_t(int64_t(Step));
    Store(cell, result);
    return (result >> 63) != 0;
}

template <int Step>
uint32_t StepInt64(CXValue* cell) {
    // Added as unsigned because signed overflow is undefined in C++. The largest value steps to
    // the smallest, and 0 is returned even then.
    Store(cell, int64_t(uint64_t(Load<int64_t>(cell)) + uint64_t(int64_t(Step))));
    return 0;
}

template <int Step>
uint32_t StepCurrency(CXValue* cell) {
    // The step is taken in double, so the result is as exact as a double allows; a value that
    // SetDouble refuses is reported as 1.
    double value = CXDecimal::GetDouble(reinterpret_cast<const CXDecimal*>(cell->payload)) + Step;
    return CXDecimal::SetDouble(reinterpret_cast<CXDecimal*>(cell->payload), value) ? 0 : 1;
}

template <int Step>
uint32_t StepReal4(CXValue* cell) {
    // The range test uses the double, before rounding to float. Rounding can swallow the step:
    // 16777216 plus 1 is stored as 16777216 again, with no overflow reported.
    double value = double(Load<float>(cell)) + Step;
    Store(cell, float(value));
    return value < -double(FLT_MAX) || value > double(FLT_MAX);
}

template <int Step>
uint32_t StepReal8(CXValue* cell) {
    // No overflow is reported for this type, whatever the result.
    Store(cell, Load<double>(cell) + Step);
    return 0;
}

// For reals, negative zero counts as not negative, while a NaN fails the comparison and returns 0.
template <typename T>
uint32_t NotNegative(const CXValue* cell) {
    return Load<T>(cell) >= T(0);
}

// Reads the sign from the top bit of the tenth and last byte without decoding the number, so a
// zero with that bit set counts as negative.
uint32_t CurrencyNotNegative(const CXValue* cell) { return (cell->payload[9] & 0x80) == 0; }

// All four bytes are cleared first, so shorter data leaves no remains of the old value: one byte
// 01 gives 01 00 00 00. Longer data is cut at four bytes, and null data gives false.
uint32_t SetBooleanData(CXValue* cell, const void* data, uint32_t length) {
    std::memset(cell->payload, 0, 4);
    if (data) std::memcpy(cell->payload, data, length < 4 ? length : 4);
    return kStatusOk;
}
uint32_t SetBooleanAnsi(CXValue* cell, const char* text, uint32_t length) { return SetBooleanData(cell, text, length); }
uint32_t SetBooleanWide(CXValue* cell, const char16_t* text, uint32_t length) {
    return SetBooleanData(cell, text, length);
}

// Builds the descriptor of a type whose native and data forms are the same N payload bytes.
// SetData stays the default, which ignores the length and reads N bytes; ReadValue pads its buffer
// with zeros for that reason. Destroy also stays the default, since nothing outside the cell is
// owned.
template <size_t N>
constexpr CXValueType Inline(uint32_t (*increment)(CXValue*), uint32_t (*decrement)(CXValue*),
                             uint32_t (*nonNegative)(const CXValue*)) {
    return MakeType([=](CXValueType& t) {
        t.CopyTo = CopyNative;
        t.GetNativeSize = t.GetDataSize = Size<N>;
        t.GetNativeAddress = t.GetDataAddress = PayloadAddress;
        t.ReadNative = t.ReadData = Read<N>;
        t.SetNative = SetNativeBytes<N>;
        t.Increment = increment;
        t.Decrement = decrement;
        t.IsNonNegative = nonNegative;
    });
}

// Replaces the data setters because a boolean, unlike the other inline types, honours the given
// length. Both steps answer kStatusWrongType, which is nonzero just as an overflow is.
constexpr CXValueType kBoolean = [] {
    CXValueType t = Inline<4>(NoStep, NoStep, NonNegative);
    t.SetData = SetBooleanData;
    t.SetAnsiData = SetBooleanAnsi;
    t.SetWideData = SetBooleanWide;
    return t;
}();
constexpr CXValueType kUInt8 = Inline<1>(StepInteger<uint8_t, int64_t, 0, 255, 1>,
                                         StepInteger<uint8_t, int64_t, 0, 255, -1>, NonNegative);
constexpr CXValueType kUInt16 = Inline<2>(StepInteger<uint16_t, int64_t, 0, 65535, 1>,
                                          StepInteger<uint16_t, int64_t, 0, 65535, -1>, NonNegative);
constexpr CXValueType kUInt32 = Inline<4>(StepInteger<uint32_t, int64_t, 0, 4294967295, 1>,
                                          StepInteger<uint32_t, int64_t, 0, 4294967295, -1>, NonNegative);
constexpr CXValueType kUInt64 = Inline<8>(StepUInt64<1>, StepUInt64<-1>, NonNegative);
constexpr CXValueType kInt8 = Inline<1>(StepInteger<int8_t, int64_t, -128, 127, 1>,
                                        StepInteger<int8_t, int64_t, -128, 127, -1>, NotNegative<int8_t>);
constexpr CXValueType kInt16 = Inline<2>(StepInteger<int16_t, int64_t, -32768, 32767, 1>,
                                         StepInteger<int16_t, int64_t, -32768, 32767, -1>, NotNegative<int16_t>);
constexpr CXValueType kInt32 = Inline<4>(StepInteger<int32_t, int64_t, -2147483648LL, 2147483647, 1>,
                                         StepInteger<int32_t, int64_t, -2147483648LL, 2147483647, -1>,
                                         NotNegative<int32_t>);
constexpr CXValueType kInt64 = Inline<8>(StepInt64<1>, StepInt64<-1>, NotNegative<int64_t>);
// Ten bytes are copied, so the payload must hold more than eight even for a plain number.
constexpr CXValueType kCurrency = Inline<10>(StepCurrency<1>, StepCurrency<-1>, CurrencyNotNegative);
constexpr CXValueType kReal4 = Inline<4>(StepReal4<1>, StepReal4<-1>, NotNegative<float>);
constexpr CXValueType kReal8 = Inline<8>(StepReal8<1>, StepReal8<-1>, NotNegative<double>);

}  // namespace

// Codes 8, 14 and 15 behave alike and share one descriptor, so the descriptor's address does not
// identify the type; the cell's code does.
const CXValueType* NumberType(uint8_t type) {
    switch (type) {
        case 1: return &kBoolean;
        case 2: return &kUInt8;
        case 3: return &kUInt16;
        case 4: return &kUInt32;
        case 5: return &kUInt64;
        case 6: return &kInt8;
        case 7: return &kInt16;
        case 8:
        case 14:
        case 15: return &kInt32;
        case 9: return &kInt64;
        case 10: return &kCurrency;
        case 11: return &kReal4;
        case 12: return &kReal8;
        default: return nullptr;
    }
}

}  // namespace values
