// Texts: the character (17), the heap text (18, a pointer to an owned
// UTF-16 text, null for the empty text), the VM string (19, a shared
// CXScriptString handle), and the storage texts of dates (24, "YYYYMMDD")
// and times (25, "HHMMSSLLL"), held inline with their terminator.
#include <malloc.h>

#include <cstring>

#include "frame/memory/script_string.h"
#include "frame/text/code_page_conversion.h"
#include "frame/text/text_copy.h"
#include "values/value_type_defaults.h"

namespace values {
namespace {

using namespace defaults;
using frame::CXScriptString;
using frame::kCodePage1252;

const char16_t kEmptyText[1] = {0};

// 8-bit code page 1252 text into a new heap text; null when empty.
char16_t* WideFrom1252(const char* text, uint32_t length) {
    if (!text || length == 0) return nullptr;
    char16_t* wide = nullptr;
    int32_t count = 0;
    if (!frame::bMultiByteToWideAlloc(text, int32_t(length), kCodePage1252, &wide, &count, 0)) return nullptr;
    char16_t* terminated = frame::pDupTextN(count, wide);
    frame::FreeText(wide);
    return terminated;
}

// ---- 17: one UTF-16 unit ----
uint32_t CharSize(const CXValue*, uint32_t* size) { return SizeOf(size, 2); }
uint32_t CharRead(const CXValue* cell, void* out) {
    std::memcpy(out, cell->payload, 2);
    return kStatusOk;
}
uint32_t CharSet(CXValue* cell, const void* native) {
    char16_t unit = 0;
    if (native) std::memcpy(&unit, native, 2);
    std::memcpy(cell->payload, &unit, 2);
    return kStatusOk;
}
uint32_t CharSetAnsi(CXValue* cell, const char* text) {
    char16_t* wide = text && *text ? WideFrom1252(text, 1) : nullptr;
    char16_t unit = wide ? wide[0] : 0;
    frame::FreeText(wide);
    return CharSet(cell, &unit);
}
uint32_t CharText(const CXValue* cell, const char16_t** text) {
    *text = cell->As<char16_t>();
    return kStatusOk;
}
uint32_t CharLength(const CXValue*, uint32_t* count) {
    *count = 1;
    return kStatusOk;
}

constexpr CXValueType kChar = MakeType([](CXValueType& t) {
    t.CopyTo = CopyNative;
    t.GetNativeSize = t.GetDataSize = CharSize;
    t.GetNativeAddress = t.GetDataAddress = PayloadAddress;
    t.ReadNative = t.ReadData = CharRead;
    t.SetNative = CharSet;
    t.SetAnsiText = CharSetAnsi;
    t.GetText = CharText;
    t.GetTextLength = CharLength;
});

// ---- 18: owned heap text ----
char16_t*& HeapText(CXValue* cell) { return *cell->As<char16_t*>(); }
const char16_t* HeapTextOf(const CXValue* cell) {
    const char16_t* text = *cell->As<const char16_t*>();
    return text ? text : kEmptyText;
}
uint32_t HeapLength(const CXValue* cell) { return uint32_t(frame::TextLength(HeapTextOf(cell))); }

void ReplaceHeapText(CXValue* cell, char16_t* text) {
    FreeText(cell);
    HeapText(cell) = text;
}

// The text's `length` units and a terminator, in the cell's own block when
// it has room for them, else in a new one; no block for the empty text. The
// text may lie in the cell's block.
void StoreHeapText(CXValue* cell, const char16_t* text, uint32_t length) {
    if (length == 0) {
        FreeText(cell);
        return;
    }
    char16_t* held = HeapText(cell);
    if (held && malloc_usable_size(held) >= (size_t(length) + 1) * sizeof(char16_t)) {
        frame::CopyUnits(held, text, int32_t(length));
        held[length] = 0;
        return;
    }
    // The new text is copied before the old one is freed.
    ReplaceHeapText(cell, frame::pDupTextN(int32_t(length), text));
}

void StringDestroy(CXValue* cell) {
    FreeText(cell);
    defaults::Destroy(cell);
}
uint32_t StringCopy(const CXValue* cell, CXValue* target) {
    CXValue::SetType18(target, HeapTextOf(cell));
    target->code |= cell->code & kCopiedFlags;
    return kStatusOk;
}
uint32_t StringNativeSize(const CXValue*, uint32_t* size) { return SizeOf(size, sizeof(char16_t*)); }
uint32_t StringAddress(const CXValue* cell, const void** address) {
    *address = HeapTextOf(cell);
    return kStatusOk;
}
uint32_t StringReadNative(const CXValue* cell, void* out) {
    const char16_t* text = HeapTextOf(cell);
    std::memcpy(out, &text, sizeof(text));
    return kStatusOk;
}
uint32_t StringDataSize(const CXValue* cell, uint32_t* size) { return SizeOf(size, (HeapLength(cell) + 1) * 2); }
uint32_t StringBareSize(const CXValue* cell, uint32_t* size) { return SizeOf(size, HeapLength(cell) * 2); }
uint32_t StringReadData(const CXValue* cell, void* out) {
    std::memcpy(out, HeapTextOf(cell), (HeapLength(cell) + 1) * 2);
    return kStatusOk;
}
uint32_t StringReadBare(const CXValue* cell, void* out) {
    std::memcpy(out, HeapTextOf(cell), HeapLength(cell) * 2);
    return kStatusOk;
}
uint32_t StringSetNative(CXValue* cell, const void* native) {
    auto* text = static_cast<const char16_t*>(native);
    StoreHeapText(cell, text, uint32_t(frame::TextLength(text)));
    return kStatusOk;
}
uint32_t StringSetData(CXValue* cell, const void* data, uint32_t count) {
    auto* text = static_cast<const char16_t*>(data);
    StoreHeapText(cell, text, uint32_t(frame::nTextLengthMax(text, int32_t(count))));
    return kStatusOk;
}
uint32_t StringSetAnsiData(CXValue* cell, const char* text, uint32_t length) {
    ReplaceHeapText(cell, WideFrom1252(text, length));
    return kStatusOk;
}
uint32_t StringSetAnsiText(CXValue* cell, const char* text) {
    return StringSetAnsiData(cell, text, text ? uint32_t(std::strlen(text)) : 0);
}
uint32_t StringText(const CXValue* cell, const char16_t** text) {
    *text = HeapTextOf(cell);
    return kStatusOk;
}
uint32_t StringLength(const CXValue* cell, uint32_t* count) {
    *count = HeapLength(cell);
    return kStatusOk;
}

constexpr CXValueType kString = MakeType([](CXValueType& t) {
    t.Destroy = StringDestroy;
    t.CopyTo = StringCopy;
    t.GetNativeSize = StringNativeSize;
    t.GetNativeAddress = t.GetDataAddress = StringAddress;
    t.ReadNative = StringReadNative;
    t.GetDataSize = StringDataSize;
    t.ReadData = StringReadData;
    t.SetData = StringSetData;
    t.SetNative = StringSetNative;
    t.GetText = StringText;
    t.GetTextLength = StringLength;
    t.GetBareDataSize = StringBareSize;
    t.ReadBareData = StringReadBare;
    t.SetAnsiData = StringSetAnsiData;
    t.SetAnsiText = StringSetAnsiText;
});

// ---- 19: shared VM string ----
using Shared = SharedBlock<CXScriptString>;
CXScriptString& Script(CXValue* cell) { return Shared::Of(cell); }
const CXScriptString& Script(const CXValue* cell) { return Shared::Of(cell); }

uint32_t ScriptCopy(const CXValue* cell, CXValue* target) {
    if (cell->code == 16) {
        CXValue::Clear(target);
        return kStatusOk;
    }
    CXValue::SetType19(target, &Script(cell));
    target->code |= cell->code & kCopiedFlags;
    return kStatusOk;
}
uint32_t ScriptDataSize(const CXValue* cell, uint32_t* size) { return SizeOf(size, (Script(cell).Length() + 1) * 2); }
uint32_t ScriptBareSize(const CXValue* cell, uint32_t* size) { return SizeOf(size, Script(cell).Length() * 2); }
uint32_t ScriptAddress(const CXValue* cell, const void** address) {
    *address = Script(cell).Text();
    return kStatusOk;
}
uint32_t ScriptReadData(const CXValue* cell, void* out) {
    std::memcpy(out, Script(cell).Text(), (Script(cell).Length() + 1) * 2);
    return kStatusOk;
}
uint32_t ScriptReadBare(const CXValue* cell, void* out) {
    std::memcpy(out, Script(cell).Text(), Script(cell).Length() * 2);
    return kStatusOk;
}
uint32_t ScriptSetData(CXValue* cell, const void* data, uint32_t count) {
    return Script(cell).SetChars(static_cast<const char16_t*>(data), data ? count : 0);
}
uint32_t ScriptSetAnsiData(CXValue* cell, const char* text, uint32_t length) {
    if (!text || length == 0) {
        Script(cell).Release();
        return kStatusOk;
    }
    return Script(cell).SetMultiByte(text, length, kCodePage1252, 0, 0);
}
uint32_t ScriptSetAnsiText(CXValue* cell, const char* text) {
    return ScriptSetAnsiData(cell, text, text ? uint32_t(std::strlen(text)) : 0);
}
uint32_t ScriptText(const CXValue* cell, const char16_t** text) {
    *text = Script(cell).Text();
    return kStatusOk;
}
uint32_t ScriptLength(const CXValue* cell, uint32_t* count) {
    *count = Script(cell).Length();
    return kStatusOk;
}

constexpr CXValueType kScriptString = MakeType([](CXValueType& t) {
    t.Destroy = Shared::Destroy;
    t.CopyTo = ScriptCopy;
    t.GetNativeSize = Shared::NativeSize;
    t.GetNativeAddress = PayloadAddress;
    t.ReadNative = Shared::ReadNative;
    t.GetDataSize = ScriptDataSize;
    t.GetDataAddress = ScriptAddress;
    t.ReadData = ScriptReadData;
    t.SetData = ScriptSetData;
    t.SetNative = Shared::SetNative;
    t.GetText = ScriptText;
    t.GetTextLength = ScriptLength;
    t.GetBareDataSize = ScriptBareSize;
    t.ReadBareData = ScriptReadBare;
    t.SetAnsiData = ScriptSetAnsiData;
    t.SetAnsiText = ScriptSetAnsiText;
});

// ---- 24 and 25: digit texts of a fixed length, terminated after it ----
template <uint32_t Digits>
uint32_t DigitsLength(const CXValue* cell) {
    return uint32_t(frame::nTextLengthMax(cell->As<char16_t>(), int32_t(Digits)));
}
template <uint32_t Digits>
uint32_t DigitsNativeSize(const CXValue*, uint32_t* size) { return SizeOf(size, Digits * 2); }
template <uint32_t Digits>
uint32_t DigitsDataSize(const CXValue*, uint32_t* size) { return SizeOf(size, (Digits + 1) * 2); }
template <uint32_t Digits>
uint32_t DigitsRead(const CXValue* cell, void* out) {
    std::memcpy(out, cell->payload, Digits * 2);
    return kStatusOk;
}
template <uint32_t Digits>
uint32_t DigitsReadData(const CXValue* cell, void* out) {
    std::memcpy(out, cell->payload, (Digits + 1) * 2);
    return kStatusOk;
}
// The date's bare form is its 8 characters; the time's those it holds.
uint32_t DateBareSize(const CXValue*, uint32_t* size) { return SizeOf(size, 16); }
uint32_t TimeBareSize(const CXValue* cell, uint32_t* size) { return SizeOf(size, DigitsLength<9>(cell) * 2); }
uint32_t DateReadBare(const CXValue* cell, void* out) { return DigitsRead<8>(cell, out); }
uint32_t TimeReadBare(const CXValue* cell, void* out) {
    std::memcpy(out, cell->payload, DigitsLength<9>(cell) * 2);
    return kStatusOk;
}
template <uint32_t Digits>
void StoreDigits(CXValue* cell, const char16_t* text, uint32_t count) {
    char16_t* digits = cell->As<char16_t>();
    uint32_t i = 0;
    for (; text && i < count && i < Digits && text[i]; ++i) digits[i] = text[i];
    for (; i <= Digits; ++i) digits[i] = 0;
}
template <uint32_t Digits>
uint32_t DigitsSetNative(CXValue* cell, const void* native) {
    StoreDigits<Digits>(cell, static_cast<const char16_t*>(native), Digits);
    return kStatusOk;
}
template <uint32_t Digits>
uint32_t DigitsSetAnsi(CXValue* cell, const char* text) {
    uint32_t length = text ? uint32_t(std::strlen(text)) : 0;
    char16_t* wide = WideFrom1252(text, length < Digits + 1 ? length : Digits + 1);
    StoreDigits<Digits>(cell, wide, Digits);
    frame::FreeText(wide);
    return kStatusOk;
}
uint32_t DigitsText(const CXValue* cell, const char16_t** text) {
    *text = cell->As<char16_t>();
    return kStatusOk;
}

template <uint32_t Digits>
constexpr CXValueType DigitText(uint32_t (*bareSize)(const CXValue*, uint32_t*),
                                uint32_t (*readBare)(const CXValue*, void*)) {
    return MakeType([=](CXValueType& t) {
        t.CopyTo = CopyNative;
        t.GetNativeSize = DigitsNativeSize<Digits>;
        t.GetNativeAddress = t.GetDataAddress = PayloadAddress;
        t.ReadNative = DigitsRead<Digits>;
        t.GetDataSize = DigitsDataSize<Digits>;
        t.ReadData = DigitsReadData<Digits>;
        t.SetNative = DigitsSetNative<Digits>;
        t.GetText = DigitsText;
        t.GetBareDataSize = bareSize;
        t.ReadBareData = readBare;
        t.SetAnsiText = DigitsSetAnsi<Digits>;
    });
}

constexpr CXValueType kDate = DigitText<8>(DateBareSize, DateReadBare);
constexpr CXValueType kTime = DigitText<9>(TimeBareSize, TimeReadBare);

}  // namespace

void SetTextCopyN(CXValue* cell, const char16_t* text, uint32_t count) { StringSetData(cell, text, count); }
void SetTextCopy(CXValue* cell, const char16_t* text) { StringSetNative(cell, text); }
void FreeText(CXValue* cell) {
    frame::FreeText(HeapText(cell));
    HeapText(cell) = nullptr;
}

const CXValueType* TextType(uint8_t type) {
    switch (type) {
        case 17: return &kChar;
        case 18: return &kString;
        case 19: return &kScriptString;
        case 24: return &kDate;
        case 25: return &kTime;
        default: return nullptr;
    }
}

}  // namespace values
