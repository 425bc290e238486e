// Interface 80 builds reports from every descriptor field and the result
// reads back with each field in place; interface 90 without a print job.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "abi/layout_object.h"
#include "abi/report_builder.h"
#include "platform/core/last_error.h"
#include "report/component/report_interfaces.h"
#include "report/component/report_objects.h"
#include "report/component/report_proxy.h"
#include "report/elements/report_description.h"
#include "tests/report/elements/report_fixture.h"

namespace {

// Drives the report builder and the print job through their binary interfaces and checks the
// outcome on real report objects. A description starts with BeginReport, takes blocks and then
// controls, and leaves FinishReport as a buffer; ReadBack turns that buffer into the fixture's
// report, whose fields are then compared. The descriptors are members filled in SetUp, which the
// tests copy or change for their case. The element descriptor points at the rectangle and record
// kept beside it, so those must live as long as it is used.
class InterfacesTest : public ReportFixture {
protected:
    void SetUp() override {
        ReportFixture::SetUp();
        ASSERT_TRUE(report::kReportObjects.attach());
        // The query hands out an untyped pointer to the VMObjectHeader base, so it has to be
        // turned back into that type first; casting straight to the interface would skip any
        // offset between base and interface.
        builder = static_cast<cabi::ReportBuilderInterface*>(
            static_cast<cabi::VMObjectHeader*>(report::kReportObjects.queryProxy(80)));
        job = static_cast<cabi::PrintJobInterface*>(
            static_cast<cabi::VMObjectHeader*>(report::kReportObjects.queryProxy(90)));
        element = {u"CORPS", 0x1234, &rect, 4, u"CLIENT.NOM", 1, 2.5, 3, 0, 4, 0xFF8040, u"logo.bmp", 5, 6, &record,
                   1, 0, 7, 1.25, -2.5};
        reportDescriptor.name = u"FACTURES";
        reportDescriptor.uniqueId = 77;
        reportDescriptor.sourceKind = 5;
        reportDescriptor.sourceName = u"CLIENT";
        reportDescriptor.browsedItem = u"NOM";
        reportDescriptor.secondText = u"deux";
        reportDescriptor.sourceText2 = u"s2";
        reportDescriptor.leftMargin = 10.5;
        reportDescriptor.pageWidth = 210;
        reportDescriptor.furtherLengthX = 3;
        reportDescriptor.furtherLengthY = 4;
        reportDescriptor.descriptionLimit = 127;
        reportDescriptor.modifiableFlags = 1;
        reportDescriptor.savedDescriptionPath = u"\\Etats\\f.etat";
    }
    void TearDown() override {
        report::kReportObjects.detach();
        ReportFixture::TearDown();
    }
    // The description FinishReport gave, read into the fixture's report.
    void ReadBack(const cabi::DescriptionOut& out) {
        CXMemoryStream stream(1, 0, 64);
        stream.WriteEncoded(out.data, out.length);
        // FinishReport leaves the buffer to its caller, who frees it with free once the stream has
        // been written.
        std::free(out.data);
        report->Release();
        // A new object for each reading, so a field that the description leaves out cannot pass on
        // a value from an earlier report.
        report = new report::ReportObject();
        ASSERT_EQ(report::ReadReportDescription(*report, nullptr, stream), 1u);
    }

    cabi::ReportBuilderInterface* builder = nullptr;
    cabi::PrintJobInterface* job = nullptr;
    cabi::LayoutRect rect{1, 21, 2, 52};
    cabi::LayoutRecord record{{1, 2, 3, 4, 5, 6, 7, 8}};
    cabi::ElementDescriptor element{};
    cabi::ReportDescriptor reportDescriptor{};
};

TEST_F(InterfacesTest, BuiltReportsReadBackWithEveryField) {
    ASSERT_EQ(builder->BeginReport(&reportDescriptor), 1u);
    const uint8_t blob[] = {9, 8, 7};
    const cabi::ByteBlock block{0, blob, 3};
    ASSERT_EQ(builder->SetReportBlob(&block), 1u);
    // Seven different numbers, so a field stored in its neighbour's place shows up: the fourth,
    // 14, is read back as wordA, the fifth, 15, as breakKey and the seventh, 17, as wordF.
    cabi::BlockDescriptor blockDescriptor{&element, &record, 11, 12, 13, 14, 15, 16, 17};
    ASSERT_EQ(builder->AddBlock(&blockDescriptor), 1u);
    // A copy, so that the new name and type do not reach the element the block was given; its
    // rectangle and record are still the shared ones.
    cabi::ElementDescriptor controlElement = element;
    controlElement.name = u"T28";
    controlElement.typeCode = 28;
    LOGFONTW font{};
    font.lfHeight = -13;
    // Five letters and the closing zero, at two bytes each, make 12 bytes.
    std::memcpy(font.lfFaceName, u"Arial", 12);
    cabi::ControlDescriptor control{};
    control.element = &controlElement;
    control.multiline = 1;
    control.valueKind = 1;
    control.caption = u"Libell\u00e9";
    control.font = &font;
    control.textColour = 0x102030;
    control.groupNames = u"g1";
    // 5 is 1 + 4, so the first and third option flags come back set and the second clear; the
    // check below adds them up with the weights 1, 2 and 4.
    control.optionWord = 5;
    control.type28Selector = cabi::kType28Selector;
    control.type28Text = u"1234,5";
    control.type28Font = &font;
    control.type28Margins[2] = -5;
    control.type28WordB = 2;
    ASSERT_EQ(builder->AddControl(&control), 1u);
    cabi::ElementDescriptor extendedElement = element;
    extendedElement.name = u"T24";
    extendedElement.typeCode = 24;
    cabi::ControlDescriptor extended{};
    extended.element = &extendedElement;
    extended.type24Word1 = 7;
    extended.extensionHalf1 = 3;
    extended.extensionValue = 0x0102030405060708;
    extended.extensionByteWord = 0xFF05;
    ASSERT_EQ(builder->AddControl(&extended), 1u);

    cabi::DescriptionOut out{};
    EXPECT_EQ(builder->FinishReport(&out), 0) << "the report is released";
    ReadBack(out);
    EXPECT_TRUE(report->Name().EqualsNoCaseText(u"FACTURES"));
    EXPECT_EQ(report->UniqueId(), 77u);
    EXPECT_TRUE(report->sourceName.EqualsNoCaseText(u"CLIENT"));
    EXPECT_TRUE(report->browsedItem.EqualsNoCaseText(u"NOM"));
    EXPECT_TRUE(report->secondText.EqualsNoCaseText(u"deux"));
    EXPECT_DOUBLE_EQ(report->leftMargin, 10.5);
    EXPECT_DOUBLE_EQ(report->furtherLengthX, 3);
    EXPECT_DOUBLE_EQ(report->furtherLengthY, 4);
    EXPECT_EQ(report->descriptionLimit, 127u);
    EXPECT_EQ(report->modifiableFlags, 6u) << "modifiable flags 1 become 6";
    EXPECT_EQ(report->descriptionBlob, (std::vector<uint8_t>{9, 8, 7}));
    ASSERT_EQ(report->BlockCount(), 1);
    report::BlockObject* built = report->BlockAt(0);
    EXPECT_EQ(built->wordA, 14u);
    EXPECT_EQ(built->breakKey, 15u);
    EXPECT_EQ(built->wordF, 17u);
    EXPECT_EQ(built->recordK.words[7], 8u);
    EXPECT_DOUBLE_EQ(built->rect.right, 52);
    EXPECT_DOUBLE_EQ(built->layoutValueF, -2.5);
    EXPECT_TRUE(built->image.EqualsNoCaseText(u"logo.bmp"));
    ASSERT_EQ(built->ControlCount(), 2);
    report::ControlObject* t28 = built->ControlAt(0);
    EXPECT_EQ(t28->multiline, 1u);
    EXPECT_TRUE(t28->caption.EqualsNoCaseText(u"Libell\u00e9"));
    EXPECT_EQ(t28->textColour, 0x102030u);
    EXPECT_EQ(t28->optionFlags[0] + 2 * t28->optionFlags[1] + 4 * t28->optionFlags[2], 5u);
    EXPECT_TRUE(t28->type28Text.EqualsNoCaseText(u"1234,5"));
    EXPECT_EQ(t28->type28Margins.words[2], -5);
    EXPECT_EQ(t28->type28Option, 2u);
    EXPECT_EQ(t28->font.lfHeight, -13);
    report::ControlObject* t24 = built->ControlAt(1);
    EXPECT_EQ(t24->type24Words[0], 7u);
    EXPECT_EQ(t24->extensionHalf1, 3u);
    EXPECT_EQ(t24->extensionPair, 0x0102030405060708u);
    // Just the low byte is compared: of the 0xFF05 given, 0x05 has to come back.
    EXPECT_EQ(t24->extensionWord & 0xFFu, 5u);
}

TEST_F(InterfacesTest, ConnectionTextsSourceItemsAndBadDescriptors) {
    reportDescriptor.sourceKind = 7;
    reportDescriptor.connectionKind = u"OLEDB";
    reportDescriptor.fifthConnectionText = u"cinq";
    ASSERT_EQ(builder->BeginReport(&reportDescriptor), 1u);
    ASSERT_EQ(builder->BeginReport(&reportDescriptor), 1u) << "the first report is released";
    cabi::DescriptionOut out{};
    builder->FinishReport(&out);
    ReadBack(out);
    EXPECT_TRUE(report->connectionKind.EqualsNoCaseText(u"OLEDB"));
    // For this source kind the general source fields are read as connection texts: second text,
    // second source text, browsed item, source name, then the fifth text. The source name proper
    // therefore stays empty.
    const char16_t* texts[5] = {u"deux", u"s2", u"NOM", u"CLIENT", u"cinq"};
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(report->connectionTexts[i].EqualsNoCaseText(texts[i])) << i;
    EXPECT_TRUE(report->sourceName.IsEmpty());

    const uint8_t data[] = {1, 2};
    // The first item names the report's own CLIENT.NOM in lower case. Alone it is left out, the
    // other one alone is kept, and together both are kept, hence the counts 0, 1 and 2.
    const cabi::SourceItemDescriptor own{u"client.nom", 1, u"t", data, 2}, kept{u"ZONE", 0, u"", nullptr, 0};
    const struct {
        std::vector<const cabi::SourceItemDescriptor*> items;
        size_t count;
    } cases[] = {{{&own}, 0}, {{&kept}, 1}, {{&own, &kept}, 2}};
    reportDescriptor.sourceKind = 5;
    for (const auto& c : cases) {
        const cabi::SourceItemList list{int32_t(c.items.size()), c.items.data()};
        reportDescriptor.sourceItems = &list;
        ASSERT_EQ(builder->BeginReport(&reportDescriptor), 1u);
        builder->FinishReport(&out);
        ReadBack(out);
        EXPECT_EQ(report->sourceItems.size(), c.count);
    }
    // The list was a local of the loop; the descriptor must let go of it before the next
    // BeginReport reads the field.
    reportDescriptor.sourceItems = nullptr;

    ASSERT_EQ(builder->BeginReport(&reportDescriptor), 1u);
    cabi::BlockDescriptor blockDescriptor{&element, &record, 0, 0, 0, 0, 0, 0, 0};
    ASSERT_EQ(builder->AddBlock(&blockDescriptor), 1u);
    cabi::ElementDescriptor noRect = element;
    noRect.rect = nullptr;
    cabi::ControlDescriptor control{};
    control.element = &element;
    // One block exists, at index 0, so index 1 is just past the end; the element itself is sound.
    control.blockIndex = 1;
    cabi::ControlDescriptor noElement{};
    cabi::ControlDescriptor badRect{};
    badRect.element = &noRect;
    // The null is cast because the elements of a braced list must share one type for the loop to
    // deduce it.
    for (const cabi::ControlDescriptor* bad : {&control, &noElement, &badRect, static_cast<cabi::ControlDescriptor*>(nullptr)}) {
        // Cleared for each descriptor, so that the 87, Windows' invalid parameter code, has to
        // come from this very call.
        SetLastError(0);
        EXPECT_EQ(builder->AddControl(bad), 0u);
        EXPECT_EQ(GetLastError(), 87u);
    }
    // A block without its record is refused as well, which is why the report read back still has a
    // single block.
    blockDescriptor.recordK = nullptr;
    EXPECT_EQ(builder->AddBlock(&blockDescriptor), 0u);
    builder->FinishReport(&out);
    ReadBack(out);
    ASSERT_EQ(report->BlockCount(), 1);
    EXPECT_EQ(report->BlockAt(0)->ControlCount(), 0) << "a bad control adds nothing";
    EXPECT_EQ(builder->FinishReport(&out), 0) << "nothing being built";
}

TEST_F(InterfacesTest, PrintJobInterfaceWithoutAJob) {
    EXPECT_EQ(job->GetObjectKind(), 5u);
    EXPECT_EQ(job->GetObjectLevel(), 1u);
    EXPECT_EQ(builder->GetObjectLevel(), 5u);
    EXPECT_EQ(job->JobCancel(), 0);
    EXPECT_EQ(job->JobAbort(), 0u);
    // These two return nothing; the test is that they come back at all when there is no job to act
    // on.
    job->JobStop();
    job->JobSetPage(3);
    // Both layout makers work without a job and hand over a reference that the caller releases;
    // having a control text is what tells the two kinds apart.
    cabi::LayoutObject* control = job->NewControlLayout();
    ASSERT_NE(control, nullptr);
    EXPECT_NE(control->GetControlText(), nullptr) << "a control layout, with its text";
    control->Release();
    cabi::LayoutObject* layout = job->NewStandaloneLayout();
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->GetControlText(), nullptr);
    layout->Release();
    job->SetGlobalFontOption(5);
    EXPECT_EQ(report::FontOption, 5u) << "the option the job's fonts take";
    // The option is a global that outlives the test, so the 5 must not stay behind for later ones.
    job->SetGlobalFontOption(127);
    EXPECT_EQ(job->ZeroA() + job->ZeroB(), 0u);
    job->JobReprint(1, 2);
    job->JobRefreshRecord(nullptr, 1, 2, 3);
    EXPECT_EQ(report::SharedPrintJob(), nullptr);
}

}  // namespace
