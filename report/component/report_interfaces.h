// The interface objects pQueryProxy 80 (report building) and 90 (print
// job) hand out, made at attach and freed at detach.
#pragma once
#include <cstdint>

#include "abi/report_builder.h"
#include "report/run/print_job.h"

namespace report {

// A forward declaration is enough, as only a pointer to it is kept here.
class ReportObject;

// Report building runs over several calls on this one object, which remembers the current report
// between them.
class ReportBuilderInterfaceBase final : public cabi::ReportBuilderInterface {
public:
    ReportBuilderInterfaceBase() = default;
    // The class holds a raw report pointer, so a copy would leave two objects referring to the
    // same report.
    ReportBuilderInterfaceBase(const ReportBuilderInterfaceBase&) = delete;
    ReportBuilderInterfaceBase& operator=(const ReportBuilderInterfaceBase&) = delete;
    ~ReportBuilderInterfaceBase();

    uint32_t GetObjectKind() override { return 5; }
    uint32_t GetObjectLevel() override { return 5; }
    // The same number that the function records and the host requests use for this component.
    uint32_t GetComponentNumber() override { return 21; }
    void SpareA() override {}
    void SpareB() override {}
    void SpareC() override {}
    // Each answers 1, or 0 with the platform's last error set to
    // ERROR_INVALID_PARAMETER for a missing report or a bad descriptor.
    uint32_t BeginReport(const cabi::ReportDescriptor* descriptor) override;
    uint32_t SetReportBlob(const cabi::ByteBlock* blob) override;
    uint32_t AddBlock(const cabi::BlockDescriptor* descriptor) override;
    uint32_t AddControl(const cabi::ControlDescriptor* descriptor) override;
    int32_t FinishReport(cabi::DescriptionOut* out) override;
    void Spare() override {}

private:
    // Null until a report has been begun; this is the missing report the calls above answer 0 for.
    ReportObject* report_ = nullptr;
};

// Has no data members of its own, so one instance can serve every caller; whatever a call changes
// lives outside the class.
class PrintJobInterfaceBase final : public cabi::PrintJobInterface {
public:
    uint32_t GetObjectKind() override { return 5; }
    uint32_t GetObjectLevel() override { return 1; }
    uint32_t GetComponentNumber() override { return 21; }
    void SpareA() override {}
    void SpareB() override {}
    void SpareC() override {}
    void JobStop() override;
    int32_t JobCancel() override;
    void JobSetPage(int32_t n) override;
    uint32_t JobAbort() override;
    // The value is stored unchecked in a variable declared outside this class, so it is not tied
    // to one job and a later call replaces it.
    void SetGlobalTextOption(uint32_t value) override { TextOption = value; }
    void SetGlobalFontOption(uint32_t value) override { FontOption = value; }
    void JobReprint(uintptr_t a, uintptr_t b) override;
    cabi::LayoutObject* NewControlLayout() override;
    cabi::LayoutObject* NewStandaloneLayout() override;
    void JobRefreshRecord(void* source, uintptr_t a, uintptr_t b, uintptr_t c) override;
    void Spare() override {}
    uint32_t ZeroA() override { return 0; }
    uint32_t ZeroB() override { return 0; }
};

}  // namespace report
