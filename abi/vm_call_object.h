// VMCallObject: the VM's object for the script call being served, the
// first word of the call record; called by slot. Its operation 150 hands
// the call's result back: (call handle, pointer to the result payload,
// result type code): a 32-bit word for 1 and 8, a double for 12, a VM
// string handle for 19, a value cell for 31. Operations 139 to 149 serve
// the report service: the call's further arguments (numbered from 1,
// converted to the type the report declares, or as passed), compiled
// descriptions and the objects a report runs with. The VM's other
// operations are not called by the components here.
//
// Other names: SetCallResult SetResult.
#pragma once
#include <cstdint>

class CXError;

namespace cabi {

class ChartWindowObject;
class DatabaseContext;
class ReportVMObject;
struct DescriptionRequest;
struct ValueCell;

class VMCallObject {
public:
    virtual void Slot001() {}
    virtual void Slot002() {}
    virtual void Slot003() {}
    virtual void Slot004() {}
    virtual void Slot005() {}
    virtual void Slot006() {}
    virtual void Slot007() {}
    virtual void Slot008() {}
    virtual void Slot009() {}
    virtual void Slot010() {}
    virtual void Slot011() {}
    virtual void Slot012() {}
    virtual void Slot013() {}
    virtual void Slot014() {}
    virtual void Slot015() {}
    virtual void Slot016() {}
    virtual void Slot017() {}
    virtual void Slot018() {}
    virtual void Slot019() {}
    virtual void Slot020() {}
    virtual void Slot021() {}
    virtual void Slot022() {}
    virtual void Slot023() {}
    virtual void Slot024() {}
    virtual void Slot025() {}
    virtual void Slot026() {}
    virtual void Slot027() {}
    virtual void Slot028() {}
    virtual void Slot029() {}
    virtual void Slot030() {}
    virtual void Slot031() {}
    virtual void Slot032() {}
    virtual void Slot033() {}
    virtual void Slot034() {}
    virtual void Slot035() {}
    virtual void Slot036() {}
    virtual void Slot037() {}
    virtual void Slot038() {}
    virtual void Slot039() {}
    virtual void Slot040() {}
    virtual void Slot041() {}
    virtual void Slot042() {}
    virtual void Slot043() {}
    virtual void Slot044() {}
    virtual void Slot045() {}
    virtual void Slot046() {}
    virtual void Slot047() {}
    virtual void Slot048() {}
    virtual void Slot049() {}
    virtual void Slot050() {}
    virtual void Slot051() {}
    virtual void Slot052() {}
    virtual void Slot053() {}
    virtual void Slot054() {}
    virtual void Slot055() {}
    virtual void Slot056() {}
    virtual void Slot057() {}
    virtual void Slot058() {}
    virtual void Slot059() {}
    virtual void Slot060() {}
    virtual void Slot061() {}
    virtual void Slot062() {}
    virtual void Slot063() {}
    virtual void Slot064() {}
    virtual void Slot065() {}
    virtual void Slot066() {}
    virtual void Slot067() {}
    virtual void Slot068() {}
    virtual void Slot069() {}
    virtual void Slot070() {}
    virtual void Slot071() {}
    virtual void Slot072() {}
    virtual void Slot073() {}
    virtual void Slot074() {}
    virtual void Slot075() {}
    virtual void Slot076() {}
    virtual void Slot077() {}
    virtual void Slot078() {}
    virtual void Slot079() {}
    virtual void Slot080() {}
    virtual void Slot081() {}
    virtual void Slot082() {}
    virtual void Slot083() {}
    virtual void Slot084() {}
    virtual void Slot085() {}
    virtual void Slot086() {}
    virtual void Slot087() {}
    virtual void Slot088() {}
    virtual void Slot089() {}
    virtual void Slot090() {}
    virtual void Slot091() {}
    virtual void Slot092() {}
    virtual void Slot093() {}
    virtual void Slot094() {}
    virtual void Slot095() {}
    virtual void Slot096() {}
    virtual void Slot097() {}
    virtual void Slot098() {}
    virtual void Slot099() {}
    virtual void Slot100() {}
    virtual void Slot101() {}
    virtual void Slot102() {}
    virtual void Slot103() {}
    virtual void Slot104() {}
    virtual void Slot105() {}
    virtual void Slot106() {}
    virtual void Slot107() {}
    virtual void Slot108() {}
    virtual void Slot109() {}
    virtual void Slot110() {}
    virtual void Slot111() {}
    virtual void Slot112() {}
    virtual void Slot113() {}
    virtual void Slot114() {}
    virtual void Slot115() {}
    virtual void Slot116() {}
    virtual void Slot117() {}
    virtual void Slot118() {}
    virtual void Slot119() {}
    virtual void Slot120() {}
    virtual void Slot121() {}
    virtual void Slot122() {}
    virtual void Slot123() {}
    virtual void Slot124() {}
    virtual void Slot125() {}
    virtual void Slot126() {}
    virtual void Slot127() {}
    virtual void Slot128() {}
    virtual void Slot129() {}
    virtual void Slot130() {}
    virtual void Slot131() {}
    virtual void Slot132() {}
    virtual void Slot133() {}
    virtual void Slot134() {}
    virtual void Slot135() {}
    virtual void Slot136() {}
    virtual void Slot137() {}
    // The window object a chart drawn in this call reads its sources
    // through (abi/chart_sources.h); null for none.
    virtual ChartWindowObject* GetChartWindow() { return nullptr; }                                  // 138
    virtual void Notify(uint32_t code) = 0;                                                          // 139
    // The value the print job passes its reprint and record-refresh starts.
    virtual uintptr_t GetCallContext() = 0;                                                          // 140
    // Null on success, else an error object the caller merges and releases.
    virtual CXError* GetReportDescription(DescriptionRequest* request) = 0;                          // 141
    virtual uintptr_t GetRequestContext() = 0;                                                       // 142
    virtual ReportVMObject* CreateExecutionObject(uint32_t flags, uint32_t kind, uint32_t key) = 0;  // 143
    virtual uintptr_t GetOpenContext() = 0;                                                          // 144
    virtual DatabaseContext* GetDefaultDatabaseContext(CXError* error) = 0;                          // 145
    virtual uint32_t GetArgument(uint32_t number, uint32_t callHandle, ValueCell* out, CXError* error) = 0;  // 146
    virtual uint32_t GetArgumentRaw(uint32_t number, uint32_t callHandle, ValueCell* out) = 0;       // 147
    virtual uint32_t HasArgument(uint32_t number, uint32_t callHandle, ReportVMObject* execution) = 0;  // 148
    virtual void Slot149() {}
    virtual void SetCallResult(uint32_t callHandle, const void* result, uint32_t type) = 0;
};

}  // namespace cabi
