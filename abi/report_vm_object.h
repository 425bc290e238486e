// ReportVMObject: the VM's object for one report, through which the report
// engine runs element events and script code, called by slot. Elements are
// named by their 64-bit identifier in two halves, low first; events by
// 0x50000 plus the event number. A run answers 0 on failure; the VM keeps
// its own report of the failure and adds it to the error object given.
//
// Other names: BindElement (the report's own adapter, at opening);
// SetCurrentObject SetElementContext; HasEventCode "has a procedure for";
// ElementRemoved "told the element is gone"; SetNested "told nested";
// FindElementByName the element by its full name "window.element" (a
// `TableElement` for tables).
#pragma once
#include <cstdint>

class CXError;

namespace cabi {

class ElementAdapter;
struct ValueCell;

class ReportVMObject {
public:
    virtual int32_t AddRef() = 0;                                                      // 1
    virtual int32_t Release() = 0;                                                     // 2
    virtual void BindElement(ElementAdapter* report) = 0;                              // 3
    virtual void SetCurrentObject(ElementAdapter* element) = 0;                        // 4
    virtual uint32_t HasEventCode(uint32_t idLow, uint32_t idHigh, uint32_t event) = 0;  // 5
    virtual uint32_t RunEvent(uint32_t idLow, uint32_t idHigh, uint32_t event, uintptr_t caller,
                              uint32_t argumentCount, CXError* error) = 0;             // 6
    virtual void ElementRemoved(ElementAdapter* element) = 0;                          // 7
    virtual void SetResultCell(ValueCell* result) = 0;                                 // 8
    virtual void SetNested(uint32_t nested) = 0;                                       // 9
    virtual void InitEventsDone() = 0;                                                 // 10
    virtual void PrintEnded() = 0;                                                     // 11
    virtual void* GetLocaleObject() = 0;                                               // 12
    // The execution interface.
    virtual void AddCallArgument(ValueCell* value) = 0;                                // 13
    virtual void PushCallContext() = 0;                                                // 14
    virtual uint32_t CallBuiltinFunction(uint32_t function, ValueCell* result, CXError* error) = 0;  // 15
    virtual uint32_t OpenWindowByName(const char16_t* name, CXError* error) = 0;       // 16
    virtual uint32_t GetProcedureHandle(const char16_t* name) = 0;                     // 17
    virtual uint32_t RunProcedure(uint32_t handle, ValueCell* result, CXError* error) = 0;  // 18
    // Makes a procedure of that name from the VM's compiled form: its handle, or 0.
    virtual uint32_t LoadCompiledProcedure(const char16_t* name, const uint8_t* code, uint32_t length,
                                           CXError* error) = 0;                                // 19
    virtual void* FindElementByName(const char16_t* name) = 0;                         // 20
    virtual void* CreateObject(const char16_t* name, uint32_t kind, CXError* error) = 0;  // 21
    // Holds the VM (1) or lets it go (0) around element reads during reprints.
    virtual void Hold(uint32_t on) = 0;                                                // 22
};

}  // namespace cabi
