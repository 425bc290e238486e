// The library's load as the loader runs it, with the component's entry
// compiled in: attach ran before main, and the tests run detach and attach
// again with the heap made to fail.
#include <gtest/gtest.h>

#include "abi/compile_service.h"
#include "abi/component_codes.h"
#include "abi/vm_link_records.h"
#include "compiler/codegen/compile_buffers.h"
#include "compiler/symbols/string_pool.h"
#include "frame/component/library_attach.h"
#include "frame/memory/block_heap.h"
#include "vm/library/vm_module.h"

extern "C" {
void CommandeComposante(uint32_t code, uintptr_t arg);
uint32_t GeneralParam(uint32_t code, uintptr_t value);
uint32_t Execution(uint32_t code, void* record);
void* pQueryProxy(uint32_t id);
uint32_t bInitQNConvFromVM(void* vmModule, int32_t version, int32_t subversion, uintptr_t spare);
uint32_t bInitQNCalcFromVM(void* vmModule, int32_t version, int32_t subversion, uintptr_t spare);
}

namespace {

uintptr_t SharedService() {
    auto* service = static_cast<cabi::ICompileService*>(pQueryProxy(11));
    if (service) service->Release();
    return service != nullptr;
}

uintptr_t MessageText() {
    char16_t buffer[64] = {};
    cabi::MessageRequest request{0, 420, buffer, 64, 0};
    CommandeComposante(cabi::kCommandMessageText, reinterpret_cast<uintptr_t>(&request));
    return request.result;
}

uintptr_t OpenAndReleaseLink() {
    cabi::LinkOpenRecord noVM{sizeof(cabi::LinkOpenRecord), nullptr, 0, 0};
    return Execution(cabi::kExecutionOpen, &noVM) && Execution(cabi::kExecutionRelease, nullptr);
}

// Each export as the VM calls it: not 0 on a loaded library.
const struct {
    const char* name;
    uintptr_t (*call)();
} kExports[] = {
    {"pQueryProxy", SharedService},
    {"CommandeComposante", MessageText},
    {"GeneralParam", [] { return uintptr_t(GeneralParam(cabi::kParamThreadMode, 0)); }},
    {"Execution", OpenAndReleaseLink},
    {"bInitQNConvFromVM", [] { return uintptr_t(bInitQNConvFromVM(vm::ThisModule(), 2, 2, 0)); }},
    {"bInitQNCalcFromVM", [] { return uintptr_t(bInitQNCalcFromVM(vm::ThisModule(), 2, 2, 0)); }},
};

// Every heap allocation of the load fails in turn: each failure leaves no
// buffer and no pool behind, and every export refusing until a load succeeds.
TEST(LibraryLoad, AFailedLoadLeavesEveryExportRefusing) {
    int failures = 0;
    for (int calls = 0;; ++calls) {
        frame::DetachComponent();
        frame::FailHeapAfter(calls);
        frame::AttachComponent();
        frame::FailHeapAfter(-1);
        if (SharedService()) break;
        ++failures;
        const compiler::CompileBuffers& buffers = compiler::TheCompileBuffers();
        EXPECT_EQ(buffers.code, nullptr) << calls;
        EXPECT_EQ(buffers.auxiliaryB, nullptr) << calls;
        EXPECT_EQ(buffers.typeStream, nullptr) << calls;
        EXPECT_EQ(compiler::TheStringPool(), nullptr) << calls;
        for (const auto& e : kExports) EXPECT_EQ(e.call(), 0u) << e.name << " after failure " << calls;
    }
    // The four code buffers and the pool's first chunk.
    EXPECT_EQ(failures, 5);
    for (const auto& e : kExports) EXPECT_NE(e.call(), 0u) << e.name;
}

}  // namespace
