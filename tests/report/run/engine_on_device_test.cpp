// The run engine on the print component's own print service, as the VM
// hands it to the report engine ("Impression" of component 9): a wrapped
// text grows its control to the height the device lays it out in, a number
// the device measures wider than its control shows "+++++", and a layout
// the device's page flow gives up ends the report with 210003, every layout
// of the page released once.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "abi/print_service.h"
#include "report/run/block_kinds.h"
#include "tests/report/run/engine_fixture.h"
#include "vm/binding/component_binding.h"
#include "vm/binding/vm_host.h"

namespace {

constexpr int32_t kFont = 1001;
constexpr int32_t kTextFile = -1;

class EngineOnDeviceTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::string error;
        print = vm::ComponentBinding::Load(u"Pressoy.DLL", vm::BindOptions{}, &error);
        ASSERT_NE(print, nullptr) << error;
        auto* header = static_cast<cabi::VMObjectHeader*>(
            vm::TheVMHost().GetComponentObject(30, 9, 0, 1, u"Impression", 21, nullptr));
        ASSERT_NE(header, nullptr);
        printService = static_cast<cabi::PrintService*>(header);
        ASSERT_EQ(printService->Initialise(nullptr, &vm::TheVMHost()), 1u);
        ASSERT_EQ(printService->SetDestination(nullptr, kTextFile, u"\\mesures", 0, 0, 0, 0, 0), 1u);
        ASSERT_EQ(printService->CreateFontEx(kFont, 10, 1, u"Arial", 0, 0, 0), 1u);
        engine->device = printService;
        report->furtherLengthX = 1;
        report->furtherLengthY = 0.5;
        block = Block(u"CORPS", report::kBodyBlock, 30);
        layout = new report::BlockLayout(*block, 0, -1);
    }
    void TearDown() override {
        if (layout) layout->Release();
        if (printService) {
            printService->EndPrinting();
            printService->Release();
        }
        EngineTest::TearDown();
        print.reset();
    }
    report::ItemLayout* Item(cabi::LayoutRect rect, const char16_t* text, uint16_t kind = 15) {
        report::ControlObject* control = AddControl(block, u"C", kind);
        control->rect = rect;
        control->layoutWordC = uint32_t(kFont);
        auto* item = NewTextItem(*control, text);
        layout->AddChild(item);
        return item;
    }

    std::unique_ptr<vm::ComponentBinding> print;
    cabi::PrintService* printService = nullptr;
    report::BlockObject* block = nullptr;
    report::BlockLayout* layout = nullptr;
};

TEST_F(EngineOnDeviceTest, AWrappedTextGrowsToTheHeightTheDeviceLaysItOutIn) {
    const char16_t* text = u"Une phrase assez longue pour tenir sur plusieurs lignes du champ";
    report::ItemLayout* item = Item({10, 15, 0, 40}, text);
    const double oneLine = printService->GetTextBoxHeight(kFont, u"Une", 38, 1);
    const double wrapped = printService->GetTextBoxHeight(kFont, text, 38, 1);
    ASSERT_GT(oneLine, 0);
    ASSERT_GT(wrapped, 2 * oneLine) << "the device wraps the text";
    engine->GrowBlock(layout);
    EXPECT_NEAR(item->GetHeight(), 1 + wrapped, 1e-9);
    EXPECT_NEAR(layout->GetHeight(), 30 + (1 + wrapped - 5), 1e-9);
}

TEST_F(EngineOnDeviceTest, ANumberTheDeviceMeasuresWiderThanItsControlShowsPlusSigns) {
    const char16_t* number = u"123456789012";
    const double width = printService->GetTextWidthForFont(kFont, number);
    ASSERT_GT(width, 0);
    report::ItemLayout* narrow = Item({0, 5, 0, width + 2 - 0.1}, number);
    report::ItemLayout* wide = Item({0, 5, 50, 50 + width + 2 + 0.05}, number);
    for (report::ItemLayout* item : {narrow, wide}) item->Attributes()->valueType = 1;
    engine->MarkNumberOverflow(layout);
    EXPECT_EQ(std::u16string(narrow->text.GetText()), u"+++++");
    EXPECT_EQ(std::u16string(wide->text.GetText()), number);
}

}  // namespace

namespace {

TEST_F(EngineOnDeviceTest, ALayoutThePageFlowGivesUpEndsTheReport) {
    ASSERT_EQ(printService->StartPageFlow(nullptr, nullptr, u"LISTE", 0, nullptr, nullptr, 0, 0, 0, 0, 0, 0), 1u);
    report::BlockObject* body = Block(u"LIGNE", report::kBodyBlock, 10);
    // Not breakable, so it must be broken over pages; but its first row is
    // higher than a page, so no band lies above any page's end: given up.
    report::BlockObject* high = Block(u"HAUT", report::kBodyBlock, 1000);
    high->layoutWordA = 0;
    AddControl(high, u"RANGEE", 14)->rect = {0, 990, 0, 100};
    std::vector<cabi::LayoutObject*> layouts;
    for (report::BlockObject* block : {body, high, body}) {
        cabi::LayoutObject* layout = engine->CreateLayoutOfBlock(block, -1);
        layout->AddRef();
        layouts.push_back(layout);
        job->AddPlacedBlock(layout);
    }
    job->spaceLeft = 50;
    engine->PageBreak();
    EXPECT_EQ(ErrorId(), 210003u);
    EXPECT_EQ(job->endRequested, 1u);
    EXPECT_EQ(Placed(), 0);
    printService->EndPageFlow();
    for (cabi::LayoutObject* layout : layouts) {
        EXPECT_EQ(layout->AddRef(), 1) << "only the test holds it";
        layout->Release();
        layout->Release();
    }
}

}  // namespace
