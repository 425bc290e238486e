// The codes the VM passes to a component's entry points (InfoComposante,
// CommandeComposante, GeneralParam, Execution), one table for both sides.
#pragma once
#include <cstdint>

namespace cabi {

enum InfoCode : uint32_t {
    kInfoCode0 = 0,
    kInfoNumber = 1,
    kInfoCode2 = 2,
    kInfoCode3 = 3,
    kInfoExtraText = 4,
    kInfoPropertyKinds = 13,
    kInfoKindCount = 14,
    kInfoFunctions = 21,
    kInfoFunctionCount = 22,
    kInfoConstants = 23,
    kInfoConstantCount = 24,
    kInfoCode25 = 25,
    kInfoProperties = 27,
    kInfoPropertyCount = 28,
};

enum CommandCode : uint32_t {
    kCommandZero = 0,  // the language index, or the VM context record
    kCommandMessageCallback = 2,
    kCommandMessageText = 3,
};

enum ParamCode : uint32_t {
    kParamThreadSlot = 2005,
    kParamThreadMode = 2006,
    kParamAllocator = 2008,
};

enum ExecutionCode : uint32_t {
    kExecutionOpen = 3985,
    kExecutionRelease = 4875,
    kExecutionLocale = 4876,
    kExecutionLocaleWithProvider = 4877,
};

}  // namespace cabi
