// CXExecution: the component's link to the VM's own Execution entry point,
// opened by Execution 3985 and released by 4875, and the VM settings it
// reads (Execution 3053) when it binds. One link at most per library.
// Other names: CXExecutionLink.
#pragma once
#include <cstdint>

#include "abi/component_exports.h"
#include "abi/vm_link_records.h"

namespace frame {

class CXExecution {
public:
    CXExecution() = default;
    virtual ~CXExecution() = default;

    // Reads the VM settings; 1.
    virtual uint32_t QuerySettings();
    virtual void OnOpen(uint32_t openA, uint32_t openB) {}
    virtual void OnRelease() {}
    virtual void OnLocale(const cabi::LocaleRecord* record) {}

    // 1 when bound: module 0 binds nothing; a module without Execution fails.
    uint32_t Bind(void* vmModule);
    cabi::VMExecutionFn Entry() const { return entry_; }
    bool Released() const { return released_; }
    void MarkReleased() { released_ = true; }

private:
    void* vmModule_ = nullptr;
    cabi::VMExecutionFn entry_ = nullptr;
    bool released_ = false;
};

// The VM settings 1, 5, 2, 3, 4, 7 and 8 as last answered (their defaults
// before any answer). Setting 3 is a pointer to a UTF-16 text.
uintptr_t VMSetting(uint32_t number);
void ResetVMSettings();

// Execution 3985, 4875, 4876 and 4877.
uint32_t OpenExecutionLink(const cabi::LinkOpenRecord* record);
uint32_t ReleaseExecutionLink();
uint32_t PassLocale(const cabi::LocaleRecord* record, bool withProvider);
// At detach: an open link tells the VM (3052, 0) and goes.
void CloseExecutionLinkAtDetach();

CXExecution* ExecutionLink();
int32_t ExecutionUseCount();
// Back to the state at load: no link, count 0 (tests).
void ResetExecutionLink();

}  // namespace frame
