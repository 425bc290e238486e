// What a component tells the VM through InfoComposante and its component
// object, and the objects it makes at attach: filled by each component and
// referenced from its descriptor.
#pragma once
#include <cstdint>

#include "abi/component_tables.h"

namespace frame {

struct ComponentInfo {
    uint32_t code0;  // InfoComposante 0
    uint32_t code2;
    uint32_t code3;
    const cabi::ScriptFunctionRecord* functions;
    uint32_t functionCount;
    const cabi::ConstantRecord* constants;
    uint32_t constantCount;
    const cabi::PropertyRecord* properties;
    uint32_t propertyCount;
    const uint8_t* propertyKinds;  // propertyCount rows of kindCount bytes
    uint32_t kindCount;
    const char16_t* title[2];      // French, English
    const char16_t* extraText[2];
    const char16_t* libraryName;   // declared to the VM host by Start
};

// The component's own objects behind pQueryProxy.
struct ComponentObjects {
    bool (*attach)();  // makes the objects kept for the library's life; false leaves the library inert
    void (*detach)();
    void* (*queryProxy)(uint32_t id);
};

// The answer to InfoComposante (code, argument).
uintptr_t AnswerInfo(uint32_t code, uintptr_t arg);

}  // namespace frame
