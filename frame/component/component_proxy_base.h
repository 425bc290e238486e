// ComponentProxyBase: the base of a component's object for the VM. It keeps
// the call record in progress, its own error object and the VM's host
// interface. A derived object replaces DeleteThis, OnStart, OnStop and
// GetCallValue.
#pragma once
#include <cstdint>

#include "abi/component_proxy.h"
#include "frame/messages/message_format.h"

namespace frame {

class ComponentProxyBase : public cabi::ComponentProxy {
public:
    ComponentProxyBase();

    uint32_t GetObjectKind() override { return 6; }
    uint32_t GetObjectLevel() override { return 2; }
    uint32_t GetComponentNumber() override;
    void SpareA() override {}
    void SpareB() override {}
    void SpareC() override {}
    uint32_t Destroy() override;
    uintptr_t QueryZeroA() override { return 0; }
    void SpareD() override {}
    uint32_t GetInfoNumber() override;
    uint32_t GetInfoCode2() override;
    uint32_t GetInfoCode3() override;
    uint32_t CopyTitleText(char16_t* buffer, uint32_t size) override;
    uint32_t CopyExtraText(char16_t* buffer, uint32_t size) override;
    const char16_t* GetExtraText() override;
    void GetDeclarationsA(uint32_t* id1, char16_t* name1, uint32_t* id2, char16_t* name2, uint32_t* id3,
                          char16_t* name3) override;
    void GetDeclarationsB(uint32_t* id1, char16_t* name1, uint32_t* id2, char16_t* name2) override;
    CXError* GetErrorObject() override { return error_; }
    void SetVMHost(cabi::IXVMHost* host) override { host_ = host; }
    uint32_t SetLanguage(uint32_t language, const char16_t* name) override;
    uint32_t Start() override;
    uint32_t Stop() override { return OnStop(); }
    uintptr_t QueryZeroB() override { return 0; }
    uintptr_t QueryZeroC() override { return 0; }
    uintptr_t QueryZeroD() override { return 0; }
    uint32_t SetCollation(uintptr_t table, uintptr_t second) override;
    void GetDeclarationsC(uint32_t* id1, char16_t* name1, uint32_t* id2, char16_t* name2, uint32_t* id3,
                          char16_t* name3) override;
    uintptr_t QueryZeroE() override { return 0; }
    uintptr_t QueryZeroF() override { return 0; }
    void SpareE() override {}
    uintptr_t Info(uint32_t code, uintptr_t arg) override;
    void* SwapCallRecord(void* record) override;
    void* BeginCallValue(void* record) override;
    uint32_t BeginCall(void* record) override;
    void SpareF() override {}
    void SpareG() override {}
    void SpareH() override {}
    void DeleteThis(uint32_t flags) override;
    uint32_t OnStart() override { return 1; }
    uint32_t OnStop() override { return 0; }
    void* GetCallValue(uintptr_t number) override { return nullptr; }
    void DoCall(uintptr_t word2, uintptr_t word3) override {}

    void* CallRecord() const { return callRecord_; }
    cabi::IXVMHost* Host() const { return host_; }
    // Sets the error object to the error `id` of the component's
    // definitions, with its message inserts.
    template <typename... Args>
    void RaiseError(uint32_t id, Args... inserts) { RaiseErrorList(id, MessageInserts(inserts...)); }
    void RaiseErrorList(uint32_t id, const MessageInserts& inserts);
    // Merges another error object into this one.
    void MergeError(const CXError& other);
    // Empty hook where an operation is required.
    static void DoNothing() {}

protected:
    // Objects are destroyed through DeleteThis.
    virtual ~ComponentProxyBase();

    void* callRecord_ = nullptr;
    CXError* error_ = nullptr;
    cabi::IXVMHost* host_ = nullptr;
};

// The title language and stored name shared by every component object.
uint32_t TitleLanguage();
const char16_t* StoredComponentName();
// At attach: language 0, no stored name.
void ResetComponentObjectState();
// At detach: forgets the stored name.
void FreeComponentObjectState();

}  // namespace frame
