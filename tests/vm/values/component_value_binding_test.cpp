// The report component takes the VM's conversion and calculation binding
// when the VM binds it, and refuses a VM of another version.
#include <gtest/gtest.h>

#include <string>

#include "vm/binding/component_binding.h"

namespace {

struct VersionCase {
    int32_t version;
    int32_t subversion;
    uint32_t answer;
};

TEST(ComponentValueBinding, VersionsTwoAndUpWithSubversionUpToTwoBind) {
    const VersionCase cases[] = {{2, 2, 1}, {3, 0, 1}, {1, 2, 0}, {2, 3, 0}};
    for (const VersionCase& c : cases) {
        vm::BindOptions options;
        options.version = c.version;
        options.subversion = c.subversion;
        std::string error;
        auto binding = vm::ComponentBinding::Load(u"Tabulon.DLL", options, &error);
        ASSERT_NE(binding, nullptr) << error;
        EXPECT_EQ(binding->ConversionAnswer(), c.answer) << c.version << "." << c.subversion;
        EXPECT_EQ(binding->CalculationAnswer(), c.answer) << c.version << "." << c.subversion;
        binding->Unload();
    }
}

}  // namespace
