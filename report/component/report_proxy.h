// ReportProxy: the report service pQueryProxy 60 makes for the VM, on
// which every report script function works. It loads compiled descriptions
// through the VM call object, opens reports for printing, hands the
// caller's further arguments to a report as parameters, forwards page,
// block, query and control operations to the shared print job, and holds
// the print device ("Impression").
#pragma once
#include <cstdint>

#include "frame/component/component_proxy_base.h"
#include "frame/text/xstring.h"
#include "values/value.h"

namespace cabi {
class PrintService;
class VMCallObject;
struct CallRecord;
struct CurrencyTableRecord;
}  // namespace cabi

namespace frame {
class CXScriptString;
}

namespace report {

class PrintJob;
class ReportObject;
class RunEngine;

// The one print job all services and the print-job interface share.
PrintJob*& SharedPrintJob();

class ReportProxy : public frame::ComponentProxyBase {
public:
    ReportProxy();

    void DeleteThis(uint32_t flags) override;
    uint32_t OnStart() override { return GetPrintDevice(); }
    uint32_t OnStop() override { return ReleasePrintDevice(); }
    void* GetCallValue(uintptr_t number) override { return GetParameterCell(number); }

    // Script functions.
    void PrintReport(const char16_t* name);
    void StartReport(const char16_t* name);
    void EndPage();
    void EndReport();
    void PrintBlock(frame::CXScriptString* name);
    void InitReportQuery(const char16_t* name);
    void InitReportQueryConnection(const char16_t* name, uint32_t connection, int32_t option);
    void InitQuery(const char16_t* name, uint32_t connection, int32_t option);
    void SubstituteBlock(const char16_t* block, const char16_t* replacement);
    int32_t GetPrintStatus();
    double GetPageHeightLeft();
    void CloseReport();
    frame::CXScriptString* ListNestedReports(frame::CXScriptString** out);
    void ForceBodyComplement();
    void PrintBodyComplement(double height);
    void SetNestedHeaderFooter(uint32_t on);
    void CloneControl(const char16_t* source, const char16_t* name, double x, double y);
    uint32_t ControlExists(const char16_t* name);
    void DeleteReportControl(const char16_t* name);
    frame::CXScriptString* EnumerateControl(frame::CXScriptString** out, const char16_t* elementName, int32_t n);
    uint32_t ConfigureReport(const char16_t* name);
    uint32_t ParameterReport(const char16_t* name);
    uint32_t LaunchReportsAndQueries() { return 1; }

    // Reports.
    ReportObject* LoadReportDescription(CXString& name, void** databaseContext, uint32_t* executionKey);
    uint32_t OpenReportForPrinting(const char16_t* name, CXValue* parameters, int32_t count, uint32_t database,
                                   ReportObject** out);
    // A report named in a control, opened for a nested print.
    uint32_t OpenReportForPrintingDefault(const char16_t* name, ReportObject** out) {
        return OpenReportForPrinting(name, nullptr, 0, 0, out);
    }
    // Steps of the opening before the report goes on the job: the loaded
    // report with its exchange rates, first values, database context and
    // execution object, which the caller owns; null on failure.
    ReportObject* PrepareReportForPrinting(const char16_t* name, int32_t count, uint32_t database);
    // The report's VM object for its events, made from its execution key and
    // bound to the report; one made again replaces the one before, whose
    // variables go with it. Without a call to make it on, the report keeps
    // the one it has.
    void MakeExecutionObject(ReportObject& report);
    uint32_t SetReportParameters(ReportObject& report);
    // The query arguments after the name (and connection and option), as
    // texts; a value array the caller frees with FreeQueryArguments.
    CXValue* ReadQueryArguments(int32_t* count, bool noConnection, int32_t option);
    static void FreeQueryArguments(CXValue* array);
    uint32_t nCountAcceptedIdsAfter(ReportObject& report);
    // The device takes the report's orientation; when it was turned the
    // other way, the job's page size follows.
    void SetPageOrientationFromDevice(ReportObject* report);

    uint32_t GetPrintDevice();
    uint32_t ReleasePrintDevice();
    CXValue* GetParameterCell(uintptr_t number);
    cabi::PrintService* PrintDevice() const { return printDevice_; }
    // The VM's caller value events run with.
    uintptr_t CallerValue() const { return openContext_; }
    cabi::VMCallObject* CallObject() const;
    uint32_t ArgumentCount() const;
    uint32_t CallHandle() const;

private:
    ~ReportProxy() override;
    // A report that cannot go on a job (no print device, no engine for its
    // kind): the component's error for an unavailable operation.
    void RefuseJob();
    void PrintComplement(double height);
    ReportObject* ControlsReport();
    bool CanRunStacked(PrintJob& job, const char16_t* name, RunEngine*& engine);
    void EndJobIfDone();
    uint32_t SendSettingsThenConfigure(const char16_t* name, bool configure);
    void AddReportLine(const char16_t* name);
    void EmptyParameterCells();

    cabi::PrintService* printDevice_ = nullptr;
    uintptr_t openContext_ = 0;
    cabi::CurrencyTableRecord* exchangeRates_ = nullptr;
    CXValue parameterCells_[4];
};

}  // namespace report
