// Compiles arbitrary bytes through the compile object, as the VM does: the
// first byte picks the mode (0 dynamic code, 1 and 3 watch expressions, 2
// external-language code), the rest is the text; the VM's registry answers
// the built-in names. Every compile answers 0 or 1, hands out a code copy
// exactly when it answers 1, and the copy is a whole block: its header, a
// size that is a multiple of 4, its end marker. No node outlives the compile.
#include <cstddef>
#include <cstdint>
#include <string>

#include "compiler/front/ast_node.h"
#include "compiler/service/compile_proxy.h"
#include "compiler/service/compile_services.h"
#include "frame/memory/allocator_settings.h"
#include "frame/memory/component_allocator.h"
#include "values/vm_binding.h"
#include "vm/compile_services/name_registry.h"
#include "vm/library/vm_module.h"

namespace {

uint32_t gThreadMode = 0;

cabi::ICompileObject& Object() {
    static cabi::ICompileObject* object = [] {
        frame::CreateDefaultAllocator();
        frame::SetThreadModeFlag(&gThreadMode);
        values::bInitQNConvFromVM(vm::ThisModule(), 2, 2);
        values::bInitQNCalcFromVM(vm::ThisModule(), 2, 2);
        if (!compiler::LoadCompiler()) __builtin_trap();
        auto* proxy = static_cast<compiler::CompileProxy*>(
            static_cast<cabi::ICompileService*>(compiler::QueryCompileProxy(15)));
        if (!proxy || !proxy->InitForDefaultTarget(nullptr, vm::NameRegistry())) __builtin_trap();
        auto* made = static_cast<cabi::ICompileObject*>(proxy->CreateObject(5));
        if (!made) __builtin_trap();
        return made;
    }();
    return *object;
}

bool WholeBlock(const cabi::CodeHolder& code) {
    const uint8_t* d = code.data;
    const uint32_t n = code.size;
    return n >= 88 && n % 4 == 0 && d[0] == 0xB1 && d[1] == 0x0C && d[2] == 0x90 && d[3] == 0x01 &&
           d[n - 2] == 0xC0 && d[n - 1] == 0x1B;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0 || size > 1 << 16) return 0;
    std::u16string text;
    for (size_t i = 1; i < size; ++i) text.push_back(data[i] ? data[i] : u' ');
    cabi::CodeHolder* code = nullptr;
    const uint32_t result = Object().CompileText(u"Fuzz", nullptr, text.c_str(), data[0] & 3, &code);
    if (result > 1 || (result == 1) != (code != nullptr)) __builtin_trap();
    if (code && !WholeBlock(*code)) __builtin_trap();
    Object().FreeCode(code);
    if (compiler::OrphanCount() != 0) __builtin_trap();
    return 0;
}
