// DatabaseManager: the VM's database manager ("NXManager", proxy 76,
// component 7, kind 11), called by slot.
#pragma once
#include <cstdint>

namespace cabi {

class DatabaseContext;

class DatabaseManager {
public:
    virtual void Release() = 0;                                                           // 1
    // A context on `base` (or a new one when null), counted once for the caller.
    virtual DatabaseContext* OpenContext(DatabaseContext* base, uint32_t mode, uint32_t flags) = 0;  // 2
};

}  // namespace cabi
