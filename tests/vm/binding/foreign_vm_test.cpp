// Components bind to a VM library that their host loaded with plain dlopen,
// never through the platform, and refuse handles of nothing loaded.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "abi/component_exports.h"
#include "tests/support/built_files.h"
#include "tests/support/tree_paths.h"

namespace {

using InitFn = uint32_t (*)(void* vmModule, int32_t version, int32_t subversion, uintptr_t);

const char* const kComponents[] = {"libTabulon.so", "libVerbix.so", "libPressoy.so"};
const char* const kVMs[] = {"libforeign_vm_plain.so", "libforeign_vm_optional.so"};

std::string VMPath(const char* file) { return std::string(tree::Build()) + "/tests/vm/binding/" + file; }

struct Library {
    explicit Library(const std::string& path) : handle(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {}
    ~Library() {
        if (handle) dlclose(handle);
    }
    InitFn Entry(const char* name) const { return reinterpret_cast<InitFn>(dlsym(handle, name)); }
    void* handle;
};

// Each entry the component exports answers `expected` for the module.
void ExpectBinding(const Library& component, void* vmModule, uint32_t expected) {
    int bound = 0;
    for (const char* name : {cabi::kInitConvFromVM, cabi::kInitCalcFromVM}) {
        InitFn init = component.Entry(name);
        if (!init) continue;
        ++bound;
        EXPECT_EQ(init(vmModule, 2, 2, 0), expected) << name;
    }
    EXPECT_GT(bound, 0);
}

TEST(ForeignVM, EveryComponentBindsToAVMItsHostLoaded) {
    for (const char* vmFile : kVMs) {
        Library vm(VMPath(vmFile));
        ASSERT_NE(vm.handle, nullptr) << dlerror();
        for (const char* file : kComponents) {
            SCOPED_TRACE(std::string(vmFile) + " " + file);
            Library component(built::LibraryPath(file));
            ASSERT_NE(component.handle, nullptr) << dlerror();
            ExpectBinding(component, vm.handle, 1);
        }
    }
}

TEST(ForeignVM, HandlesOfNothingLoadedAreRefused) {
    void* freed = nullptr;
    {
        Library vm(VMPath(kVMs[0]));
        ASSERT_NE(vm.handle, nullptr) << dlerror();
        freed = vm.handle;
    }
    ASSERT_EQ(dlopen(VMPath(kVMs[0]).c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr) << "the VM must be unloaded";
    auto heap = std::make_unique<char[]>(4096);
    for (const char* file : kComponents) {
        SCOPED_TRACE(file);
        Library component(built::LibraryPath(file));
        ASSERT_NE(component.handle, nullptr) << dlerror();
        ExpectBinding(component, freed, 0);
        ExpectBinding(component, heap.get(), 0);
    }
}

}  // namespace
