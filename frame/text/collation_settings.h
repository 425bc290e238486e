// The module's character-set number, installed collation set and collation
// provider (Execution 4876 and 4877). Module globals without a lock: the VM
// writes them from its own thread.
#pragma once
#include <cstdint>

#include "abi/collation_set.h"

namespace frame {

// Mode flag of the mapping and comparison routines: use the current set.
constexpr uint32_t kUseCurrentSet = 0x10000000;

void SetCollationSettings(uint32_t charset, const cabi::CollationSet* set);
void SetCollationProvider(cabi::CollationProvider* provider);

// The provider's set while a provider is installed, else the installed set.
const cabi::CollationSet& pGetCollationSet();
// The set a routine uses for its mode: the current set with kUseCurrentSet.
const cabi::CollationSet& CollationSetFor(uint32_t mode);

uint32_t nGetCharset();  // 127 answers 0
uint32_t nGetCharsetRaw();

}  // namespace frame
