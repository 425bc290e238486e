// What elements ask of the print job their report is on: stops after a
// failed event, the kind-11 block's reserved height, table fonts
// registered again and drawings handed to their layouts.
#include <gtest/gtest.h>

#include <cstring>

#include "frame/errors/xerror.h"
#include "report/elements/script_values.h"
#include "report/run/element_layouts.h"
#include "report/run/print_job.h"
#include "tests/report/elements/report_fixture.h"
#include "tests/report/elements/report_vm_double.h"
#include "tests/support/recording_print_service.h"

namespace {

using report::BlockObject;
using report::ControlObject;

class JobRequestsTest : public ReportFixture {
protected:
    void SetUp() override {
        ReportFixture::SetUp();
        job = new report::PrintJob(nullptr, &device);
        report->printJob = job;
        report->executionObject = &vm;
    }
    void TearDown() override {
        report->printJob = nullptr;
        report->executionObject = nullptr;
        delete job;
        ReportFixture::TearDown();
    }
    uint32_t EndsOfFlow() const {
        uint32_t n = 0;
        for (const auto& line : device.lines) n += line.operation == u"EndPageFlow";
        return n;
    }

    RecordingPrintService device;
    ReportVMDouble vm;
    report::PrintJob* job = nullptr;
};

// A failed block event stops the job at once and nothing runs after it; a
// failed control or after-print event only asks for a stop at the next check.
TEST_F(JobRequestsTest, FailedEventsStopTheJob) {
    BlockObject* block = AddBlock(u"CORPS", 4);
    block->SetUniqueId(1);
    ControlObject* control = AddControl(block, u"A", 14);
    control->SetUniqueId(2);
    vm.Answer(1, 0x5000C, 1, 1);
    vm.Answer(1, 0x5000D, 1, 0);
    vm.Answer(2, 0x5000C, 1, 0);
    block->ResolveEvents(&vm);
    CXError error;

    block->RunBeforePrintEvents(&error);
    EXPECT_EQ(job->endRequested, 1u);
    EXPECT_EQ(job->stopping, 0u);
    job->endRequested = 0;
    block->RunAfterPrintEvent(&error);
    EXPECT_EQ(job->endRequested, 1u);
    EXPECT_EQ(job->stopping, 0u);

    vm.Answer(1, 0x5000C, 1, 0);
    block->RunBeforePrintEvents(&error);
    EXPECT_EQ(job->stopping, 1u);
    EXPECT_EQ(EndsOfFlow(), 1u);
    vm.Forget();
    block->RunBeforePrintEvents(&error);
    block->RunAfterPrintEvent(&error);
    EXPECT_TRUE(vm.Calls().empty()) << "a stopping job runs no event";
    EXPECT_EQ(EndsOfFlow(), 1u);
}

// Without the report's reserve option, the kind-11 block's Visible hands the
// height the page reserves to the page flow.
TEST_F(JobRequestsTest, AKind11VisibleReservesItsHeight) {
    BlockObject* footer = AddBlock(u"PIED", 11);
    footer->rect = {0, 12.5, 0, 190};
    report->reserveHiddenFooter = 0;
    CXValue value;
    CXError error;
    report::SetIntegerValue(&value, 0);
    footer->SetPropVisible(&value, &error);
    report::SetIntegerValue(&value, 1);
    footer->SetPropVisible(&value, &error);
    EXPECT_EQ(device.flowTops, (std::vector<double>{0.0, 12.5}));
    report->reserveHiddenFooter = 1;
    footer->SetPropVisible(&value, &error);
    EXPECT_EQ(device.flowTops.size(), 2u) << "the height is reserved anyway";
}

// A control on a table font changes it by registering a changed copy that
// keeps the entry's colour and style word, and takes the new number.
TEST_F(JobRequestsTest, FontSettersRegisterTableFontsAgain) {
    ControlObject* control = AddControl(AddBlock(u"CORPS", 4), u"A", 15);
    LOGFONTW font{};
    font.lfHeight = -13;
    font.lfWeight = 400;
    std::memcpy(font.lfFaceName, u"Arial", sizeof u"Arial");
    control->fontNumber = job->RegisterFont(&font, 0x112233, 4);
    ASSERT_EQ(control->fontNumber, 1001);
    CXValue value;
    CXError error;

    report::SetBooleanValue(&value, true);
    ASSERT_EQ(control->SetPropFontBold(&value, &error), 1u);
    EXPECT_EQ(control->fontNumber, 1002);
    uint32_t colour = 0, style = 0;
    const LOGFONTW* bold = job->FontEntry(1002, &colour, &style);
    ASSERT_NE(bold, nullptr);
    EXPECT_EQ(bold->lfWeight, 700);
    EXPECT_EQ(colour, 0x112233u);
    EXPECT_EQ(style, 4u);

    report::SetIntegerValue(&value, 0xFF);
    ASSERT_EQ(control->SetPropColor(&value, &error), 1u);
    EXPECT_EQ(control->fontNumber, 1003);
    ASSERT_NE(job->FontEntry(1003, &colour, &style), nullptr);
    EXPECT_EQ(colour, 0xFFu);
    EXPECT_EQ(job->FontEntry(1003, nullptr, nullptr)->lfWeight, 700);
    EXPECT_EQ(control->textColour, 0u) << "the control's own colour stays";
    CXValue read;
    control->GetPropColor(&read, &error);
    EXPECT_EQ(Integer(read), 0xFF);
    control->SetPropFontBold(&value, &error);
    EXPECT_EQ(control->fontNumber, 1003) << "an equal font gives its number again";
    EXPECT_EQ(job->FontEntry(1004, nullptr, nullptr), nullptr);
}

TEST_F(JobRequestsTest, DrawingControlsHandTheirBitmapToTheirLayout) {
    BlockObject* block = AddBlock(u"CORPS", 4);
    ControlObject* drawing = AddControl(block, u"DESSIN", 23);
    drawing->rect = {0, 4, 0, 4};
    ControlObject* idle = AddControl(block, u"VIDE", 23);
    ASSERT_NE(drawing->GetDrawingDC(), nullptr);
    report::BlockLayout layout(*block, 0, -1);
    block->RefreshDrawingControls(&layout);
    ASSERT_FALSE(drawing->image.IsEmpty());
    EXPECT_TRUE(layout.FindChild(u"DESSIN")->GetImageNameRef()->Equals(drawing->image));
    EXPECT_TRUE(layout.FindChild(u"VIDE")->GetImageNameRef()->IsEmpty()) << "no drawing, no bitmap";
    (void)idle;
}

}  // namespace
