// Each component exports exactly its own set of entry points.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abi/call_record.h"
#include "abi/component_exports.h"
#include "abi/component_tables.h"
#include "abi/value_cell.h"
#include "abi/vm_block_header.h"
#include "abi/vm_link_records.h"
#include "tests/support/built_files.h"

namespace {

struct ExportCase {
    const char* library;
    std::vector<const char*> present;
    std::vector<const char*> absent;
};

const ExportCase kCases[] = {
    {"libTabulon.so",
     {cabi::kCommandeComposante, cabi::kExecution, cabi::kGeneralParam, cabi::kInfoComposante,
      cabi::kQueryProxy, cabi::kDeclareProxy, cabi::kInitConvFromVM, cabi::kInitCalcFromVM},
     {}},
    {"libPressoy.so",
     {cabi::kCommandeComposante, cabi::kExecution, cabi::kGeneralParam, cabi::kInfoComposante,
      cabi::kQueryProxy, cabi::kInitConvFromVM},
     {cabi::kDeclareProxy, cabi::kInitCalcFromVM}},
    {"libVerbix.so",
     {cabi::kCommandeComposante, cabi::kExecution, cabi::kGeneralParam, cabi::kQueryProxy,
      cabi::kDeclareProxy, cabi::kInitConvFromVM, cabi::kInitCalcFromVM},
     {cabi::kInfoComposante}},
    {"libPlotara.so",
     {cabi::kCommandeComposante, cabi::kExecution, cabi::kGeneralParam, cabi::kInfoComposante,
      cabi::kQueryProxy, cabi::kInitConvFromVM},
     {cabi::kDeclareProxy, cabi::kInitCalcFromVM}},
};

TEST(ComponentExports, EachLibraryExportsItsOwnSet) {
    for (const auto& c : kCases) {
        void* lib = dlopen(built::LibraryPath(c.library).c_str(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(lib, nullptr) << dlerror();
        for (const char* name : c.present) EXPECT_NE(dlsym(lib, name), nullptr) << c.library << " " << name;
        for (const char* name : c.absent) EXPECT_EQ(dlsym(lib, name), nullptr) << c.library << " " << name;
        EXPECT_EQ(dlsym(lib, "ThisComponent"), nullptr) << c.library << " leaks frame symbols";
        dlclose(lib);
    }
}

}  // namespace
