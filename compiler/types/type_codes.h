// The compiler's type codes: the low byte is the base type (the script
// value codes and the compiler's own), the high byte carries the dynamic
// flags. Bit 0x100 is a marker that display and kind checks mask out.
#pragma once
#include <cstdint>

namespace compiler::type {

inline constexpr uint16_t kEmpty = 0;
inline constexpr uint16_t kBoolean = 1;
inline constexpr uint16_t kInteger = 8;
inline constexpr uint16_t kReal = 12;
inline constexpr uint16_t kNumeric = 13;
inline constexpr uint16_t kHandle = 15;
inline constexpr uint16_t kUnicodeString = 16;
inline constexpr uint16_t kText = 18;
inline constexpr uint16_t kString = 19;
inline constexpr uint16_t kPascalString = 21;
inline constexpr uint16_t kFixedString = 22;
inline constexpr uint16_t kAsciizString = 23;
inline constexpr uint16_t kBuffer = 28;
inline constexpr uint16_t kBufferReference = 29;
inline constexpr uint16_t kImage = 30;
inline constexpr uint16_t kVariant = 31;
inline constexpr uint16_t kAutomation = 32;
inline constexpr uint16_t kOle = 33;
inline constexpr uint16_t kArray = 34;
inline constexpr uint16_t kComposite = 35;
inline constexpr uint16_t kStructure = 36;
inline constexpr uint16_t kObject = 37;
inline constexpr uint16_t kDynamic = 50;
inline constexpr uint16_t kAssocArray = 62;
inline constexpr uint16_t kDotNet = 72;
inline constexpr uint16_t kSizedBuffer = 77;
inline constexpr uint16_t kSizedString = 78;
inline constexpr uint16_t kSizedUnicode = 79;
inline constexpr uint16_t kDelimitedArray = 83;
inline constexpr uint16_t kLengthPrefixed = 87;
inline constexpr uint16_t kUnicodeText = 110;
inline constexpr uint16_t kLastNamedCode = 110;

inline constexpr uint16_t kDynamicFlag = 0x1000;
inline constexpr uint16_t kMarkerBit = 0x100;
inline constexpr uint16_t kDynamicAutomation = 0x1020;
inline constexpr uint16_t kDynamicArray = 0x1022;
inline constexpr uint16_t kDynamicComposite = 0x1023;
inline constexpr uint16_t kDynamicStructure = 0x1024;
inline constexpr uint16_t kDynamicObject = 0x1025;
inline constexpr uint16_t kDynamicDotNet = 0x1048;
inline constexpr uint16_t kSelfStructure = 0x1124;
inline constexpr uint16_t kClasslessObject = 0x4025;

// The codes whose word is one counted reference on a description.
inline constexpr bool IsCountedCode(uint16_t code) {
    switch (code) {
        case kArray:
        case kComposite:
        case kStructure:
        case kObject:
        case kAssocArray:
        case kDynamicArray:
        case kDynamicStructure:
        case kDynamicObject: return true;
        default: return false;
    }
}

inline constexpr uint16_t WithoutMarker(uint16_t code) { return uint16_t(code & ~kMarkerBit); }

}  // namespace compiler::type
