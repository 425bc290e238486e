// ComponentProxy: the component object the VM obtains through pQueryProxy
// and calls by slot (42 slots). Other names: CXComponent.
#pragma once
#include <cstdint>

#include "abi/vm_object_header.h"

// Sets out the call contract between the VM and a component: an abstract class whose virtual
// functions, in declaration order, are the slots the VM calls. The 36 declared here follow those
// of VMObjectHeader, so adding, removing or reordering one, here or in that base, moves each later
// slot and makes the VM run a different function. CXError and IXVMHost are passed only as
// pointers, so forward declarations are enough.
class CXError;

namespace cabi {

class IXVMHost;

class ComponentProxy : public VMObjectHeader {
public:
    virtual uint32_t Destroy() = 0;
    virtual uintptr_t QueryZeroA() = 0;
    // Holds a place in the slot order; without it GetInfoNumber and each slot after it would move
    // up by one.
    virtual void SpareD() = 0;
    virtual uint32_t GetInfoNumber() = 0;
    virtual uint32_t GetInfoCode2() = 0;
    virtual uint32_t GetInfoCode3() = 0;
    virtual uint32_t CopyTitleText(char16_t* buffer, uint32_t size) = 0;
    virtual uint32_t CopyExtraText(char16_t* buffer, uint32_t size) = 0;
    virtual const char16_t* GetExtraText() = 0;
    virtual void GetDeclarationsA(uint32_t* id1, char16_t* name1, uint32_t* id2, char16_t* name2, uint32_t* id3,
                                  char16_t* name3) = 0;
    virtual void GetDeclarationsB(uint32_t* id1, char16_t* name1, uint32_t* id2, char16_t* name2) = 0;
    virtual CXError* GetErrorObject() = 0;
    virtual void SetVMHost(IXVMHost* host) = 0;
    virtual uint32_t SetLanguage(uint32_t language, const char16_t* name) = 0;
    virtual uint32_t Start() = 0;
    virtual uint32_t Stop() = 0;
    virtual uintptr_t QueryZeroB() = 0;
    virtual uintptr_t QueryZeroC() = 0;
    virtual uintptr_t QueryZeroD() = 0;
    virtual uint32_t SetCollation(uintptr_t table, uintptr_t second) = 0;
    virtual void GetDeclarationsC(uint32_t* id1, char16_t* name1, uint32_t* id2, char16_t* name2, uint32_t* id3,
                                  char16_t* name3) = 0;
    virtual uintptr_t QueryZeroE() = 0;
    virtual uintptr_t QueryZeroF() = 0;
    virtual void SpareE() = 0;
    virtual uintptr_t Info(uint32_t code, uintptr_t arg) = 0;
    // The call record (abi/call_record.h) in progress; answers the previous one.
    virtual void* SwapCallRecord(void* record) = 0;
    virtual void* BeginCallValue(void* record) = 0;
    // 1 when the call raised no error.
    virtual uint32_t BeginCall(void* record) = 0;
    virtual void SpareF() = 0;
    virtual void SpareG() = 0;
    virtual void SpareH() = 0;
    // An ordinary slot instead of a virtual destructor, which takes two table entries under the
    // Itanium C++ ABI and would push OnStart and the slots after it down by one.
    virtual void DeleteThis(uint32_t flags) = 0;
    virtual uint32_t OnStart() = 0;
    virtual uint32_t OnStop() = 0;
    virtual void* GetCallValue(uintptr_t number) = 0;
    virtual void DoCall(uintptr_t word2, uintptr_t word3) = 0;
};

}  // namespace cabi
