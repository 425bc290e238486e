/*
 * Answers a compile service's questions about the VM through one process-wide CompileVM.
 * GetObjectByNumber hands out the type registry, the name registry, object 16 and the error list;
 * the other answers are fixed or computed from VM settings. The list given out as object 17 is the
 * one CompileErrors returns, so the service and the VM work on the same errors.
 */
#include "vm/compile_services/compile_vm.h"

#include "abi/vm_object_header.h"
#include "vm/binding/vm_settings.h"
#include "vm/compile_services/name_registry.h"
#include "vm/compile_services/type_registry.h"

namespace vm {
namespace {

enum ObjectNumber : uint32_t { kObject6 = 6, kObject9 = 9, kObject16 = 16, kErrorListObject = 17 };
enum Setting : uint32_t { kProductCode = 1, kVersion = 8 };
constexpr uintptr_t kVersionWithOptionWord = 13;
constexpr uint32_t kFrench = 1;
constexpr int32_t kNotResolved = -1;

// The VM object 16 a bound service keeps. It belongs to the VM and
// lives as long as it; its release operation only counts.
class CompileServiceObject final : public cabi::VMObjectHeader {
public:
    explicit CompileServiceObject(uint32_t number) : number_(number) {}

    uint32_t GetObjectKind() override { return number_; }
    uint32_t GetObjectLevel() override { return 1; }
    uint32_t GetComponentNumber() override { return 0; }
    void SpareA() override {}
    void SpareB() override {}
    void SpareC() override {}
    // Stops at 0: after two AddRef calls, three releases return 1, 0 and 0. Nothing is freed, as
    // the object is a member of CompileVM.
    virtual int32_t Release() { return refs_ > 0 ? --refs_ : 0; }  // 7
    virtual int32_t AddRef() { return ++refs_; }                  // 8

private:
    uint32_t number_;
    int32_t refs_ = 0;
};

// The override makes the build fail when the interface has no virtual method of that name, so a
// wrong number cannot add a slot.
#define VM_SLOT(n) \
    void Slot##n() override {}

class CompileVM final : public cabi::ICompileVM {
public:
    uint32_t GetObjectKind() override { return 1; }
    uint32_t GetObjectLevel() override { return 1; }
    uint32_t GetComponentNumber() override { return 0; }
    void SpareA() override {}
    void SpareB() override {}
    void SpareC() override {}
    VM_SLOT(7) VM_SLOT(8) VM_SLOT(10) VM_SLOT(11) VM_SLOT(12) VM_SLOT(13) VM_SLOT(14) VM_SLOT(15) VM_SLOT(16)
    VM_SLOT(17) VM_SLOT(18) VM_SLOT(19) VM_SLOT(20) VM_SLOT(21) VM_SLOT(22) VM_SLOT(23) VM_SLOT(24) VM_SLOT(25)
    VM_SLOT(26) VM_SLOT(27) VM_SLOT(28) VM_SLOT(29) VM_SLOT(30) VM_SLOT(31) VM_SLOT(32) VM_SLOT(33) VM_SLOT(34)
    VM_SLOT(35) VM_SLOT(36) VM_SLOT(37) VM_SLOT(38) VM_SLOT(39) VM_SLOT(40) VM_SLOT(43)

    void* GetObjectByNumber(uint32_t number) override {
        // The result is untyped, so the receiver has to cast it back to the exact type put in
        // here; a number without a case gives null.
        switch (number) {
            case kObject6: return ControlTypeRegistry();
            case kObject9: return NameRegistry();
            case kObject16: return &object16_;
            // Converted to the interface before it becomes void*, which keeps only an address: a
            // base may sit at another offset than the whole list.
            case kErrorListObject: return static_cast<cabi::ICompileErrorList*>(&errors_);
            default: return nullptr;
        }
    }
    // The VM's product code is its target.
    uint32_t TargetCode() override { return static_cast<uint32_t>(VMSettingAnswer(kProductCode)); }
    uint32_t LanguageFlag() override { return kFrench; }
    // A version answer of 12 gives 0; 13 and above give 1.
    uint32_t OptionWord() override { return VMSettingAnswer(kVersion) >= kVersionWithOptionWord ? 1 : 0; }
    // The VM keeps no names for the compiler yet: nothing resolves.
    int32_t ResolveName(uintptr_t, uintptr_t, uintptr_t) override { return kNotResolved; }

    VMErrorList& Errors() { return errors_; }

private:
    CompileServiceObject object16_{kObject16};
    VMErrorList errors_;
};

CompileVM& TheCompileVM() {
    // Initialised once even when threads race to the first call. No destructor runs at exit, so
    // pointers handed out stay valid until the end.
    static CompileVM* vm = new CompileVM;  // lives as long as the process, as services may
    return *vm;
}

}  // namespace

cabi::ICompileVM* CompileVMInterface() { return &TheCompileVM(); }

VMErrorList& CompileErrors() { return TheCompileVM().Errors(); }

}  // namespace vm
