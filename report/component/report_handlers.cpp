/*
 * Serves script calls to the report component: each handler unpacks its argument array, runs one
 * operation on the report service and passes a result back to the VM when there is one. Every
 * handler starts by building a Call on its stack, which casts the untyped pointers and swaps the
 * call record into the service. The record has to be in place before the operation runs, and the
 * destructor puts the earlier one back on return. Results go out by address through the record's
 * call object, so the value stays in a local until it has been handed over.
 */
#include "report/component/report_handlers.h"

#include <cstring>

#include "abi/call_record.h"
#include "abi/vm_call_object.h"
#include "abi/vm_element_reference.h"
#include "frame/memory/script_string.h"
#include "report/component/report_proxy.h"

namespace report {
namespace {

// Result passes an untyped pointer, so this code alone tells how to read it: 1 and 8 go with a
// 4-byte word, 12 with an 8-byte double, 19 with a string handle.
constexpr uint32_t kTruthType = 1, kIntegerType = 8, kRealType = 12, kStringType = 19;

// One call served: the service sees the call record for its duration and
// the handler reads the payloads the argument array points to.
class Call {
public:
    // The void pointer holds the ComponentProxy base address, as QueryProxy returns it. Casting
    // through that base first keeps the address right even if the base is not at offset zero in
    // ReportProxy.
    Call(void* record, void* service, void** args)
        : record_(static_cast<cabi::CallRecord*>(record)),
          service_(static_cast<ReportProxy*>(static_cast<cabi::ComponentProxy*>(service))),
          args_(args) {
        // Keeping the earlier record lets calls nest on one service: an inner handler restores the
        // outer handler's record when it ends.
        previous_ = service_->SwapCallRecord(record);
    }
    ~Call() { service_->SwapCallRecord(previous_); }
    // A copy would run the destructor a second time and put the earlier record back too soon.
    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;

    ReportProxy& Service() const { return *service_; }
    // A null argument reads as empty text. The pointer leads into the VM's argument, so nothing
    // here frees it.
    const char16_t* Text(int i) const {
        const auto* text = static_cast<const char16_t*>(args_[i]);
        return text ? text : u"";
    }
    // Copies the bytes, so the payload needs no particular alignment. Unlike Text, it needs a
    // non-null argument pointer.
    uint32_t Word(int i) const {
        uint32_t word;
        std::memcpy(&word, args_[i], sizeof word);
        return word;
    }
    double Real(int i) const {
        double value;
        std::memcpy(&value, args_[i], sizeof value);
        return value;
    }
    // A missing element and an element without a name both give empty text.
    const char16_t* ElementName(int i) const {
        auto* element = static_cast<cabi::VMElementReference*>(args_[i]);
        const char16_t* name = element ? element->GetElementName() : nullptr;
        return name ? name : u"";
    }
    // With no record or no call object the result is dropped, and the handler still answers 0.
    void Result(const void* value, uint32_t type) const {
        if (record_ && record_->callObject)
            static_cast<cabi::VMCallObject*>(record_->callObject)->SetCallResult(record_->callHandle, value, type);
    }
    // Any nonzero answer becomes exactly 1, so a service answer of 4 reaches the script as 1.
    void Truth(uint32_t value) const {
        const uint32_t word = value ? 1 : 0;
        Result(&word, kTruthType);
    }
    // The string is released after the call object took it.
    void String(const frame::CXScriptString& string) const {
        // What is passed is the address of the handle, not the text itself.
        const char16_t* handle = string.Text();
        Result(&handle, kStringType);
    }

private:
    cabi::CallRecord* record_;
    ReportProxy* service_;
    void** args_;
    void* previous_ = nullptr;
};

}  // namespace

namespace handlers {

#define REPORT_HANDLER(name) uint32_t name(void* record, void* service, void** args)
#define CALL Call call(record, service, args)

REPORT_HANDLER(PrintReport) { CALL; call.Service().PrintReport(call.Text(0)); return 0; }
REPORT_HANDLER(EndPage) { CALL; call.Service().EndPage(); return 0; }
REPORT_HANDLER(EndReport) { CALL; call.Service().EndReport(); return 0; }
REPORT_HANDLER(PrintBlock) {
    CALL;
    // Declared after call, so it is destroyed first, while the service still has this call's
    // record.
    frame::CXScriptString name(call.Text(0));
    call.Service().PrintBlock(&name);
    return 0;
}
REPORT_HANDLER(InitReportQuery) { CALL; call.Service().InitReportQuery(call.Text(0)); return 0; }
REPORT_HANDLER(SubstituteBlock) { CALL; call.Service().SubstituteBlock(call.Text(0), call.Text(1)); return 0; }
REPORT_HANDLER(GetPrintStatus) {
    CALL;
    const int32_t status = call.Service().GetPrintStatus();
    call.Result(&status, kIntegerType);
    return 0;
}
REPORT_HANDLER(GetPageHeightLeft) {
    CALL;
    const double height = call.Service().GetPageHeightLeft();
    call.Result(&height, kRealType);
    return 0;
}
REPORT_HANDLER(CloseReport) { CALL; call.Service().CloseReport(); return 0; }
REPORT_HANDLER(ListNestedReports) {
    CALL;
    frame::CXScriptString names;
    // The result is read from names itself, so only what the service writes into that string
    // reaches the script.
    frame::CXScriptString* out = &names;
    call.Service().ListNestedReports(&out);
    call.String(names);
    return 0;
}
REPORT_HANDLER(ForceBodyComplement) { CALL; call.Service().ForceBodyComplement(); return 0; }
REPORT_HANDLER(PrintBodyComplement) { CALL; call.Service().PrintBodyComplement(call.Real(0)); return 0; }
REPORT_HANDLER(InitQueryConnection) {
    CALL;
    // The short form has no option argument, so -1 stands in for it.
    call.Service().InitReportQueryConnection(call.Text(0), call.Word(1), -1);
    return 0;
}
REPORT_HANDLER(InitQueryConnectionOption) {
    CALL;
    // The script gives text, option, connection, while the service takes the connection before the
    // option; hence index 2 is read ahead of index 1.
    call.Service().InitReportQueryConnection(call.Text(0), call.Word(2), int32_t(call.Word(1)));
    return 0;
}
REPORT_HANDLER(SetNestedHeaderFooter) { CALL; call.Service().SetNestedHeaderFooter(call.Word(0)); return 0; }
// -1.0 fills each real the script left out.
REPORT_HANDLER(CloneControl2) { CALL; call.Service().CloneControl(call.Text(0), call.Text(1), -1.0, -1.0); return 0; }
REPORT_HANDLER(CloneControl3) {
    CALL;
    call.Service().CloneControl(call.Text(0), call.Text(1), call.Real(2), -1.0);
    return 0;
}
REPORT_HANDLER(CloneControl4) {
    CALL;
    call.Service().CloneControl(call.Text(0), call.Text(1), call.Real(2), call.Real(3));
    return 0;
}
REPORT_HANDLER(ControlExists) { CALL; call.Truth(call.Service().ControlExists(call.Text(0))); return 0; }
REPORT_HANDLER(DeleteReportControl) { CALL; call.Service().DeleteReportControl(call.Text(0)); return 0; }
REPORT_HANDLER(EnumerateControl) {
    CALL;
    frame::CXScriptString name;
    frame::CXScriptString* out = &name;
    // The word is reinterpreted as signed: 0xFFFFFFFF arrives as -1.
    call.Service().EnumerateControl(&out, call.ElementName(0), int32_t(call.Word(1)));
    call.String(name);
    return 0;
}
REPORT_HANDLER(ConfigureReport) { CALL; call.Truth(call.Service().ConfigureReport(call.Text(0))); return 0; }
REPORT_HANDLER(ParameterReport) { CALL; call.Truth(call.Service().ParameterReport(call.Text(0))); return 0; }
REPORT_HANDLER(LaunchReportsAndQueries) { CALL; call.Truth(call.Service().LaunchReportsAndQueries()); return 0; }

#undef CALL
#undef REPORT_HANDLER

}  // namespace handlers
}  // namespace report
