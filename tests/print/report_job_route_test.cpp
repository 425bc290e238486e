// The print component's route to the report component's print-job
// interface: "ManagerEtatExe" asked of the VM reaches interface 90 of the
// loaded report component, which answers as it does without a job.
#include <gtest/gtest.h>

#include <string>

#include "abi/layout_object.h"
#include "abi/report_builder.h"
#include "frame/errors/xerror.h"
#include "print/engine/print_vm_objects.h"
#include "vm/binding/component_binding.h"
#include "vm/binding/vm_host.h"

namespace {

TEST(ReportJobRoute, ManagerEtatExeIsTheReportsPrintJobInterface) {
    std::string error;
    auto report = vm::ComponentBinding::Load(u"Tabulon.DLL", vm::BindOptions{}, &error);
    ASSERT_NE(report, nullptr) << error;
    print::SetVmInterface(&vm::TheVMHost());
    CXError errorObject;
    auto* header = static_cast<cabi::VMObjectHeader*>(print::GetReportJobInterface(&errorObject));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->GetComponentNumber(), 21u);
    EXPECT_EQ(header->GetObjectKind(), 5u);
    EXPECT_EQ(header->GetObjectLevel(), 1u);
    auto* job = static_cast<cabi::PrintJobInterface*>(header);
    EXPECT_EQ(job->JobCancel(), 0);
    EXPECT_EQ(job->JobAbort(), 0u);
    job->JobSetPage(2);
    cabi::LayoutObject* layout = job->NewStandaloneLayout();
    ASSERT_NE(layout, nullptr);
    layout->Release();
    EXPECT_EQ(print::GetReportJobInterface(&errorObject), header) << "asked once, then kept";
    print::SetVmInterface(nullptr);
}

}  // namespace
