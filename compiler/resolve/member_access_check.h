// The access check of a class member reached with ':' or '::': the report
// its access bits, its entry kind and its global flag call for, or none.
#pragma once
#include <cstdint>

#include "compiler/symbols/access_rights.h"

namespace compiler {

// The access word of a class scope lookup: the record's protected and
// private bits, a constant member, a restriction by inheritance.
namespace access_bit {
constexpr uint32_t kConstant = 0x1, kProtected = access::kProtected, kPrivate = access::kPrivate;
constexpr uint32_t kByInheritance = 0x20;
}  // namespace access_bit

struct MemberAccess {
    uint32_t bits;
    uint32_t entryKind;  // 1, 4, 6 member; 2, 5 method; 3 constant
    bool global;         // the entry is a global one
    bool scopeOperator;  // reached with '::' (else ':')
};

// 0 when the access is allowed.
uint32_t MemberAccessReport(const MemberAccess& access);

}  // namespace compiler
