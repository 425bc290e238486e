// The compiler library bound by the VM stand-in: its exports, its
// conversion binding against VMs of several versions, its message texts and
// its compile services.
#include <gtest/gtest.h>

#include <string>

#include "abi/compile_service.h"
#include "abi/component_exports.h"
#include "abi/vm_link_records.h"
#include "platform/system/modules.h"
#include "tests/support/built_files.h"
#include "vm/binding/component_binding.h"
#include "vm/binding/vm_messages.h"

// This program stands for a VM without the optional nConversionDepassementEx:
// its own exports are found through the program's module handle.
extern "C" __attribute__((visibility("default"))) uint32_t nConversionDepassement(const void*, uint32_t, void*,
                                                                                   uint32_t) {
    return 150;
}
extern "C" __attribute__((visibility("default"))) void FinConversion(void*, uint32_t) {}
extern "C" __attribute__((visibility("default"))) void* pQueryProxy(uint32_t) { return nullptr; }

namespace {

// On a failed load this records the loader's error text and still returns null, so each caller
// checks the result with ASSERT_TRUE before using it.
std::unique_ptr<vm::ComponentBinding> Bind(const vm::BindOptions& options = {}) {
    std::string error;
    auto binding = vm::ComponentBinding::Load(u"Verbix.DLL", options, &error);
    EXPECT_NE(binding, nullptr) << error;
    return binding;
}

TEST(CompilerEntryTest, BindsWithoutInfoComposante) {
    auto binding = Bind();
    ASSERT_TRUE(binding);
    EXPECT_EQ(binding->Exports().info, nullptr);
    EXPECT_NE(binding->Exports().declareProxy, nullptr);
    EXPECT_EQ(binding->ConversionAnswer(), 1u);
    EXPECT_EQ(binding->CalculationAnswer(), 1u);
    EXPECT_TRUE(binding->LinkOpen());
    auto* service = static_cast<cabi::ICompileService*>(binding->Exports().queryProxy(11));
    ASSERT_NE(service, nullptr);
    // The second query hands out the same object and takes another reference. The count is then 2,
    // so the releases below answer 1 and 0, and the call between them still runs on a live object.
    EXPECT_EQ(service, binding->Exports().queryProxy(11));
    EXPECT_EQ(service->Release(), 1);
    EXPECT_EQ(service->IsReservedName(u"si"), 1u);
    EXPECT_EQ(service->Release(), 0);
    EXPECT_EQ(binding->Exports().queryProxy(100), nullptr);
    EXPECT_EQ(binding->Exports().queryProxy(60), nullptr);
    // Both references have been given back by now; `service` must not be touched once the library
    // is unmapped.
    binding->Unload();
    EXPECT_FALSE(built::StillLoaded("libVerbix.so"));
}

TEST(CompilerEntryTest, ConversionBindingByVMVersion) {
    auto binding = Bind();
    ASSERT_TRUE(binding);
    cabi::InitFromVMFn init = binding->Exports().initConversion;
    void* withoutEx = GetModuleHandleW(nullptr);
    // The table below holds only for a VM lacking this entry, so the test stops if the program
    // ever exports it.
    ASSERT_EQ(reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(withoutEx), "nConversionDepassementEx")),
              nullptr);
    struct Case {
        int32_t version, subversion;
        uint32_t answer;
    };
    // The answers do not simply rise with the version: 2.2 and 3.0 are accepted while 2.3, between
    // them, is refused. A single minimum-version comparison could not give this table.
    for (const Case& c : {Case{1, 2, 0}, Case{2, 3, 0}, Case{2, 2, 1}, Case{3, 0, 1}})
        EXPECT_EQ(init(withoutEx, c.version, c.subversion, 0), c.answer) << c.version << "." << c.subversion;
}

TEST(CompilerEntryTest, MessageTextsFromTheBlockOrTheVM) {
    // The "(VM)" suffix is what tells the two sources apart, since the rest of the text equals the
    // compiler's own.
    vm::SetVMMessageText(420, u"Ligne incompl\u00e8te (VM)");
    for (bool installed : {false, true}) {
        vm::BindOptions options;
        options.messageCallback = installed;
        auto binding = Bind(options);
        ASSERT_TRUE(binding);
        char16_t buffer[64] = {};
        cabi::MessageRequest request{0, 420, buffer, 64, 0};
        binding->Exports().command(3, reinterpret_cast<uintptr_t>(&request));
        const std::u16string expected = installed ? u"Ligne incompl\u00e8te (VM)" : u"Ligne incompl\u00e8te";
        EXPECT_EQ(std::u16string(buffer), expected);
        // The block's answer counts the terminator.
        if (!installed) {
            // "Ligne incomplète" has 16 characters, so the answer is 17. With the callback
            // installed only the text is compared, not the count.
            EXPECT_EQ(request.result, expected.size() + 1);
        }
        // The result starts at 7 so that the 0 expected below can only come from the command
        // having written it.
        cabi::MessageRequest unknown{0, 1, buffer, 64, 7};
        binding->Exports().command(3, reinterpret_cast<uintptr_t>(&unknown));
        if (!installed) {
            EXPECT_EQ(unknown.result, 0u);
        }
    }
    // The text was set outside any binding, so it outlives both loop rounds and has to be removed
    // here.
    vm::ClearVMMessageTexts();
}

}  // namespace
