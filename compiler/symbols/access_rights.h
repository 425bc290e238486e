// Access bytes of members, methods, constants and inheritance, and how
// they combine along a lookup path.
#pragma once
#include <cstdint>

namespace compiler::access {

inline constexpr uint8_t kConfirmed = 0x01;
inline constexpr uint8_t kPublic = 0x02;
inline constexpr uint8_t kProtected = 0x04;
inline constexpr uint8_t kPrivate = 0x08;
inline constexpr uint8_t kNotAccessible = 0x10;
inline constexpr uint8_t kUnrestricted = 0x20;
inline constexpr uint8_t kStatic = 0x40;
// Every bit an access byte may carry.
inline constexpr uint8_t kKnownBits = 0x7F;

}  // namespace compiler::access

namespace compiler {

// The access of a path after it steps into a base inherited with `base`.
uint32_t CombineAccessInherited(uint32_t path, uint32_t base);
// The access of a path that ends on a record of access `record`.
uint32_t CombineAccessFound(uint32_t path, uint32_t record);
uint8_t MarkAccess(uint8_t access, bool fromOutside, bool fromDerived);

}  // namespace compiler
