// The window engine's entry points, bound by name by the components; the
// engine itself is the VM's.
#include "abi/window_engine.h"
#include "vm/windows/window_engine.h"

extern "C" uint32_t QNE_bOuvre2(cabi::WindowEngineRecord* record, const char16_t* command, void* parent, uint32_t) {
    return vm::OpenEngineWindow(record, command, parent);
}

extern "C" void* QNE_hHandle(cabi::WindowEngineRecord*, const char16_t* alias) {
    return vm::EngineWindowHandle(alias);
}

extern "C" uint32_t QNE_DoModal(cabi::WindowEngineRecord*, const char16_t* alias) { return vm::RunEngineWindow(alias); }
