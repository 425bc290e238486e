// What differs from one component to the next. The frame declares
// ThisComponent(); each component defines it once.
#pragma once
#include <cstdint>

struct ComponentDescriptor {
    uint32_t number;            // the component number answered to the VM
    const char16_t* moduleName; // "Tabulon.DLL"
    const char16_t* version;    // version text shown in errors
};

const ComponentDescriptor& ThisComponent();
