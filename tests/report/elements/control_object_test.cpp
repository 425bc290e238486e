// Controls on their real neighbours: the VM's conversions, the currency
// converter, the software GDI and its bitmap files (judged by PIL), the
// object library's rich-text objects, the picture holder and the clock.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "abi/library_object.h"
#include "frame/component/execution_link.h"
#include "frame/component/object_gate.h"
#include "frame/errors/xerror.h"
#include "platform/gdi/gdi.h"
#include "platform/system/clock_control.h"
#include "report/elements/control_files.h"
#include "report/elements/picture_data_holder_base.h"
#include "report/elements/rich_text.h"
#include "report/run/current_date_time.h"
#include "report/run/print_job.h"
#include "tests/report/elements/report_fixture.h"
#include "tests/support/python_judge.h"
#include "values/decimal/currency_table.h"
#include "vm/binding/vm_host.h"
#include "vm/binding/vm_settings.h"
#include "vm/objlib/object_library.h"

namespace {

using report::ControlObject;

// The tests place controls in one block of the fixture's report and push values, fonts, drawings
// or pictures through them, then inspect the fields, the files or the objects that result. Values
// go in through StoreValue or SetValue and come back through GetValue, GetFormattedValue or
// displayedValue. Files are written below the fixture's root folder, so a device path has to be
// mapped to the host before it can be checked. Shared state such as currency tables, VM settings
// and the object library's gate is put back by the test or fixture that changed it.
class ControlTest : public ReportFixture {
protected:
    void SetUp() override {
        // The base set-up comes first because AddBlock needs the report it creates.
        ReportFixture::SetUp();
        block = AddBlock(u"CORPS", 4);
    }
    std::string HostPath(const CXString& cePath) {
        std::string relative;
        for (const char16_t* at = cePath.GetText(); *at; ++at) relative += *at == u'\\' ? '/' : char(*at);
        // The leading separator is cut off because joining an absolute path would discard root_.
        // The path must therefore not be empty, and its characters must fit in a char: \Temp\a.bmp
        // becomes Temp/a.bmp below the root.
        return (root_ / relative.substr(1)).string();
    }
    report::BlockObject* block = nullptr;
};

TEST_F(ControlTest, DrawingIsSavedAsABitmapThatPILReads) {
    ControlObject* drawing = AddControl(block, u"DESSIN", 18);
    // Sizes are in millimetres and fractions of a pixel are dropped: 5 / 25.4 * 96 is 18.9, giving
    // 18 rows, and 10 gives 37.8, so 37 columns.
    drawing->rect = {0, 5, 0, 10};  // 18 by 37 pixels at 96 dpi
    auto* dc = static_cast<HDC>(drawing->GetDrawingDC());
    ASSERT_NE(dc, nullptr);
    // The control keeps its device context, so a second request returns the same one and earlier
    // drawing is not lost.
    EXPECT_EQ(drawing->GetDrawingDC(), dc);
    // A RECT runs left, top, right, bottom, unlike the control's rect, which runs top, bottom,
    // left, right.
    RECT all{0, 0, 37, 18}, corner{0, 0, 10, 6};
    // GDI colours hold blue in the high byte, so 0xFF0000 is blue and PIL must report it as (0, 0,
    // 255). The point (2, 2) lies in the corner; (30, 15) lies outside it and stays white.
    HBRUSH white = CreateSolidBrush(0xFFFFFF), blue = CreateSolidBrush(0xFF0000);
    FillRect(dc, &all, white);
    FillRect(dc, &corner, blue);
    DeleteObject(white);
    DeleteObject(blue);
    ASSERT_EQ(drawing->SaveDrawingAsBitmap(), 1u);
    EXPECT_TRUE(drawing->image.EqualsNoCaseText(u"\\Temp\\EtatDessin2DESSIN.bmp"));
    std::string host = HostPath(drawing->image);
    ASSERT_TRUE(std::filesystem::exists(host));
    judge::Run run = judge::RunPython(
        "import sys\nfrom PIL import Image\nim = Image.open(sys.argv[1]).convert('RGB')\n"
        "print(im.size[0], im.size[1], im.getpixel((2, 2)), im.getpixel((30, 15)))\n",
        {host});
    EXPECT_EQ(run.out, "37 18 (0, 0, 255) (255, 255, 255)\n");
    // A second save takes the next number instead of writing over the first file, and image moves
    // on to the new name.
    drawing->SaveDrawingAsBitmap();
    EXPECT_TRUE(drawing->image.EqualsNoCaseText(u"\\Temp\\EtatDessin3DESSIN.bmp"));
    // Taking the control out of the block leaves the test to drop the last reference. Destruction
    // then deletes the bitmap the control made.
    block->RemoveControl(drawing);
    drawing->Release();
    EXPECT_FALSE(std::filesystem::exists(HostPath(CXString(u"\\Temp\\EtatDessin3DESSIN.bmp"))));
}

// The name's six characters before x, dots and backslashes, each turn into an underscore, so it
// cannot lead out of \Temp. Number 2 is already taken on disk, so the save moves to 3 and leaves
// the existing file's content alone.
TEST_F(ControlTest, BitmapNamesStayInTheTemporaryFolderAndAreMadeExclusively) {
    ControlObject* drawing = AddControl(block, u"..\\..\\x", 23);
    drawing->rect = {0, 2, 0, 2};
    ASSERT_NE(drawing->GetDrawingDC(), nullptr);
    PutHostFile("Temp/EtatDessin2______x.bmp", "taken");
    ASSERT_EQ(drawing->SaveDrawingAsBitmap(), 1u);
    EXPECT_TRUE(drawing->image.EqualsNoCaseText(u"\\Temp\\EtatDessin3______x.bmp"));
    EXPECT_EQ(HostFile("Temp/EtatDessin2______x.bmp"), "taken");
    EXPECT_EQ(std::u16string(report::EscapedFileName(u"a/b:c*?\"<>|.d").GetText()), u"a_b_c_______d");
}

TEST_F(ControlTest, DestructionDeletesOnlyFilesTheControlMade) {
    PutHostFile("Temp/mine.bmp", "script's");
    ControlObject* drawing = AddControl(block, u"DESSIN", 18);
    drawing->rect = {0, 2, 0, 2};
    ASSERT_NE(drawing->GetDrawingDC(), nullptr);
    CXValue path;
    CXValue::SetType18(&path, u"\\Temp\\mine.bmp");
    CXError error;
    // Setting the image property replaces the path but does not make the file the control's own,
    // so destruction must leave it on disk.
    ASSERT_EQ(drawing->SetPropImage(&path, &error), 1u);
    block->RemoveControl(drawing);
    drawing->Release();
    EXPECT_EQ(HostFile("Temp/mine.bmp"), "script's");
}

// The kind decides the type the text is turned into: kinds 1 and 4 give type 12, a real, kind 5
// gives type 9, and 0, 2 and -1 stay text of type 18. The VM reads the comma as the decimal sign,
// so "12,5" becomes 12.5.
TEST_F(ControlTest, StoreValueNormalisesThroughTheVM) {
    ControlObject* control = AddControl(block, u"C", 16);
    const struct {
        int32_t kind;
        const char16_t* mask;
        const char16_t* text;
        uint8_t type;
    } cases[] = {
        {1, u"", u"12,5", 12}, {4, u"", u"3", 12}, {0, u"", u"12,5", 18}, {0, u"999", u"7", 18},
        {2, u"", u"20240101", 18}, {5, u"", u"42", 9}, {-1, u"", u"x", 18},
    };
    for (const auto& c : cases) {
        control->valueKind = c.kind;
        control->displayMask = c.mask;
        CXValue value;
        CXValue::SetType18(&value, c.text);
        control->StoreValue(&value);
        EXPECT_EQ(control->displayedValue.Type(), c.type) << c.kind;
        EXPECT_EQ(control->valueChanged, 1u);
    }
    control->valueKind = 1;
    CXValue text;
    CXValue::SetType18(&text, u"12,5");
    control->StoreValue(&text);
    EXPECT_EQ(Real(control->displayedValue), 12.5);
    control->optionFlags[2] = 1;
    CXValue number(7);
    // This second store pushes 12.5 into previousValue before 7 replaces it; without the flag set
    // above, the test makes no claim about the old value.
    control->StoreValue(&number);
    EXPECT_EQ(Real(control->previousValue), 12.5);  // kept by option bit 2
    EXPECT_EQ(Integer(control->displayedValue), 7);
}

TEST_F(ControlTest, FormattedValueGoesThroughTheCurrencyConverter) {
    cabi::CurrencyTableRecord table{};
    ASSERT_TRUE(UseEuroFrancRates(table));
    ControlObject* control = AddControl(block, u"MONTANT", 15);
    CXValue out(99);
    control->GetFormattedValue(&out);
    EXPECT_EQ(Integer(out), 99);  // no value: left as it is
    CXValue ten;
    CXValue::SetType12(&ten, 10.0);
    control->StoreValue(&ten);
    control->GetFormattedValue(&out);
    // With no currency options set, the stored value passes through unchanged.
    EXPECT_EQ(Real(out), 10.0);
    control->SetCurrencyOptions(1, 0, 1, 2, u"");
    control->GetFormattedValue(&out);
    EXPECT_EQ(out.Type(), 10);
    // The converter's result has type 10, so it is turned into a real before the comparison; 0
    // here means success. At 6.55957 francs to the euro, 10 gives 65.5957, which rounds to 65.60.
    EXPECT_EQ(CXValue::ConvertTo(&out, 12), 0u);
    EXPECT_NEAR(Real(out), 65.6, 1e-9);
    CXCurrencyTable::Free(&table);
}

TEST_F(ControlTest, ValueReachesTheLinkedControlAndType28Text) {
    ControlObject* source = AddControl(block, u"T28", 28);
    ControlObject* linked = AddControl(block, u"COPIE", 14);
    // The linked control is found by name without regard to case. It receives the integer itself,
    // while the type 28 control also keeps its text form and returns that from GetValue.
    source->linkedControlName = u"copie";
    CXValue value(12);
    source->SetValue(&value);
    EXPECT_TRUE(source->type28Text.EqualsNoCaseText(u"12"));
    EXPECT_EQ(Integer(linked->displayedValue), 12);
    CXValue out;
    source->GetValue(&out);
    EXPECT_EQ(Text(out), "12");
}

TEST_F(ControlTest, DateAndTimeControlsReadTheClock) {
    // The fields follow SYSTEMTIME: year, month, day of the week, day, hour, minute, second,
    // milliseconds. The 4 is thus Thursday and not the day, and 31 December at 14:05:09 gives
    // 20261231 and 140509.
    platform::clock_control::VirtualClockScope clock({2026, 12, 4, 31, 14, 5, 9, 987});
    const struct {
        uint16_t subKind;
        const char* text;
    } cases[] = {{15, "20261231"}, {16, "140509"}};
    for (const auto& c : cases) {
        // This control serves just to produce a record. The one in the block reads it, and reading
        // alone fills displayedValue from the clock, with no value stored by the test.
        ControlObject source(report, block);
        source.typeCode = 20;
        source.subKind = c.subKind;
        CXMemoryStream record(1, 0, 64);
        source.WriteRecord(record);
        record.Seek(0, 0);
        ControlObject* control = AddControl(block, u"DATE", 20);
        ASSERT_EQ(control->ReadRecord(record), 1u);
        EXPECT_EQ(Text(control->displayedValue), c.text);
    }
}

// Text is cut into chunks of at most 255 units, each led by its length, and closed by 0xFFFFFFFF.
// 511 units give 255, 255 and 1. A length of 510 adds no empty chunk, but an empty text still has
// one chunk of length 0.
TEST_F(ControlTest, TextStoreChunksCountUtf16Units) {
    const struct {
        size_t length;
        std::vector<uint32_t> chunks;
    } cases[] = {{0, {0}}, {255, {255}}, {510, {255, 255}}, {511, {255, 255, 1}}};
    for (const auto& c : cases) {
        // This letter is one UTF-16 unit but two bytes in UTF-8, so a length counted in encoded
        // bytes would show up as a wrong chunk size.
        std::u16string text(c.length, u'\u00e9');
        CXMemoryStream store(0, 0, 259);
        ControlObject::WriteTextStore(store, CXString(text.c_str(), int32_t(text.size())));
        store.Seek(0, 0);
        for (uint32_t n : c.chunks) {
            EXPECT_EQ(store.ReadUInt32(), n);
            // Skips the chunk's text from the current position: n units of two bytes each.
            store.Seek(int64_t(n) * 2, 1);
        }
        EXPECT_EQ(store.ReadUInt32(), 0xFFFFFFFFu);
        CXString back;
        // The position now stands behind the end marker and is not moved back here, so
        // ReadTextStore has to start from the beginning by itself.
        ControlObject::ReadTextStore(store, back);
        EXPECT_EQ(std::u16string(back.GetText()), text);
    }
}

TEST_F(ControlTest, ScaleFontSizes) {
    ControlObject* rich = AddControl(block, u"RICHE", 19);
    rich->SetRichText(CXString(u"{\\fs20 a\\fs9 b\\fs c}"));
    // Each \fs number is multiplied by new over old, so 20 becomes 40 and 9 becomes 18. The \fs
    // without a number has nothing to scale and stays as it is.
    rich->ScaleFontSizes(1.0, 2.0);
    CXString text;
    rich->GetRichText(text);
    EXPECT_EQ(std::u16string(text.GetText()), u"{\\fs40 a\\fs18 b\\fs c}");
    rich->ScaleFontSizes(0.0, 2.0);  // an old scale of 0 changes nothing
    rich->GetRichText(text);
    EXPECT_EQ(std::u16string(text.GetText()), u"{\\fs40 a\\fs18 b\\fs c}");
    ControlObject* plain = AddControl(block, u"TEXTE", 14);
    plain->font.lfHeight = -13;
    // -13 * 3 / 2 is -19.5, and the fraction is cut towards zero, giving -19. The sign must
    // survive, since a negative lfHeight asks for a character height instead of a cell height.
    plain->ScaleFontSizes(2.0, 3.0);
    EXPECT_EQ(plain->font.lfHeight, -19);
    plain->ScaleFontSizes(0.0, 3.0);
    EXPECT_EQ(plain->font.lfHeight, -19);
}

// An x of -1 keeps the source's left and top, even with a y of 30 given; a y of -1 keeps just the
// top. Width and height, 40 and 10 here, stay the same wherever the copy lands. A word of
// 0xFFFFFFFF leaves layoutWordQ at 0, any other given here is stored.
TEST_F(ControlTest, DuplicateCopiesTheRecordAndPlacesTheCopy) {
    ControlObject* source = AddControl(block, u"A", 14);
    source->rect = {10, 20, 5, 45};
    source->font.lfFaceName[0] = u'\u00e9';
    source->fontNumber = 1003;
    const struct {
        double x, y;
        uint32_t word;
        double left, top;
        uint32_t wordQ;
    } cases[] = {{-1, 30, 0xFFFFFFFF, 5, 10, 0}, {20, -1, 4, 20, 10, 4}, {20, 30, 0xFFFFFFFF, 20, 30, 0}};
    for (const auto& c : cases) {
        ControlObject* copy = source->Duplicate(u"B", c.x, c.y, c.word);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->rect.left, c.left);
        EXPECT_EQ(copy->rect.top, c.top);
        EXPECT_EQ(copy->Width(), 40.0);
        EXPECT_EQ(copy->Height(), 10.0);
        EXPECT_EQ(copy->layoutWordQ, c.wordQ);
        EXPECT_EQ(copy->cloned, 1u);
        EXPECT_EQ(copy->fontNumber, 1003);
        EXPECT_EQ(copy->font.lfFaceName[0], u'\u00e9');
        // The copy goes to the end of the source's block, so earlier controls keep their
        // positions.
        EXPECT_EQ(block->ControlAt(block->ControlCount() - 1), copy);
    }
}

// A name must match a whole entry of the comma-separated list, without regard to case, so ab does
// not contain B. An empty name matches the empty entry in "a,,b", but an empty list has no entries
// at all.
TEST_F(ControlTest, BelongsToGroup) {
    ControlObject* control = AddControl(block, u"A", 14);
    const struct {
        const char16_t* names;
        const char16_t* name;
        uint32_t belongs;
    } cases[] = {{u"a,b", u"B", 1}, {u"ab", u"B", 0}, {u"", u"", 0}, {u"Total", u"TOTAL", 1}, {u"a,,b", u"", 1}};
    for (const auto& c : cases) {
        control->groupNames = c.names;
        EXPECT_EQ(control->BelongsToGroup(c.name), c.belongs) << int(c.belongs);
    }
}

// With margins of 10 and 5, the first control moves up by 5 and left by 10. Negative positions
// move the other way: top -4 becomes 1 and left -2 becomes 8. In the third case left 0 lies inside
// the margin, and top stays at 20 too; in the fourth, top moves although left stays at 3.
TEST_F(ControlTest, AdjustToMargins) {
    report->leftMargin = 10;
    report->topMargin = 5;
    ControlObject* control = AddControl(block, u"A", 14);
    const struct {
        cabi::LayoutRect before, after;
    } cases[] = {
        {{20, 30, 15, 25}, {15, 25, 5, 15}},
        {{-4, 6, -2, 8}, {1, 11, 8, 18}},
        {{20, 30, 0, 8}, {20, 30, 0, 8}},
        {{-4, 6, 3, 8}, {1, 11, 3, 8}},
    };
    for (const auto& c : cases) {
        control->rect = c.before;
        control->AdjustToMargins();
        EXPECT_EQ(control->rect.top, c.after.top);
        EXPECT_EQ(control->rect.left, c.after.left);
        EXPECT_EQ(control->rect.right, c.after.right);
    }
}

TEST_F(ControlTest, PicturesComeThroughTheHolder) {
    ControlObject* picture = AddControl(block, u"PHOTO", 18);
    frame::CXScriptBuffer bytes("\x89PNG", 4);
    CXValue binary;
    CXValue::SetType28(&binary, &bytes);
    picture->SetValue(&binary);
    ASSERT_NE(picture->picture, nullptr);
    auto* holder = static_cast<report::PictureDataHolderBase*>(picture->picture);
    // For raw bytes the control makes the holder itself and is the one owner, hence a count of 1.
    EXPECT_EQ(holder->RefCount(), 1);
    EXPECT_EQ(holder->flags & 1u, 1u);
    EXPECT_EQ(holder->GetContent().Length(), 4u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(holder->GetContent().Bytes()), 4), "\x89PNG");
    // The test's own reference, given back at the end, keeps the holder alive while its count is
    // still read.
    holder->AddRef();
    CXValue object;
    CXValue::SetType30(&object, holder);
    ControlObject* other = AddControl(block, u"AUTRE", 23);
    other->SetValue(&object);
    // A value that already carries a holder is shared and not copied, so both controls point to
    // the same object.
    EXPECT_EQ(other->picture, static_cast<cabi::PictureDataHolder*>(holder));
    // The count is noted here because the value and the second control may hold references too;
    // what matters is that the removal below drops exactly one.
    int32_t references = holder->RefCount();
    CXValue text;
    CXValue::SetType18(&text, u"x");
    picture->SetValue(&text);  // any other value removes the picture
    EXPECT_EQ(picture->picture, nullptr);
    EXPECT_EQ(holder->RefCount(), references - 1);
    holder->Release();
}

TEST_F(ControlTest, PictureHolderTextsModeAndCallbacks) {
    auto* holder = new report::PictureDataHolderBase();
    // A new holder starts at 0, so this reference makes the test its owner, and the single Release
    // at the end destroys it.
    holder->AddRef();
    cabi::PictureDataHolder* p = holder;
    p->SetText2(u"deux");
    ASSERT_NE(holder->text2, nullptr);
    p->SetText2(nullptr);
    EXPECT_EQ(holder->text2, nullptr);
    p->SetPair(1, 2);
    EXPECT_EQ(holder->pair[1], 2u);
    // Mode 1 sets bit 0x8000, mode 2 clears it, and mode 3 leaves the flags as they were.
    holder->SetMode(1);
    EXPECT_EQ(holder->flags, 0x8000u);
    holder->SetMode(3);
    EXPECT_EQ(holder->flags, 0x8000u);
    holder->SetMode(2);
    EXPECT_EQ(holder->flags, 0u);
    EXPECT_EQ(holder->CallSecondCallback(), 0u);
    // The setters take plain function pointers, which a lambda with captures cannot become; a
    // static counter can be used without a capture.
    static int loads = 0;
    p->SetLoader([](cabi::PictureDataHolder*) { ++loads; });
    p->SetSecondCallback([](cabi::PictureDataHolder*) { return 7u; });
    // Content that is missing triggers the loader. This loader supplies nothing, so the result is
    // still empty, but the call is counted.
    EXPECT_TRUE(holder->GetContent().IsEmpty());
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(holder->CallSecondCallback(), 7u);
    frame::CXScriptBuffer bytes("ab", 2);
    uint32_t references = bytes.RefCount();
    p->SetContent(static_cast<uint8_t*>(bytes.Data()));
    holder->GetContent();
    EXPECT_EQ(loads, 1);  // the bytes are there: no load
    // SetContent receives just the data pointer, yet the buffer behind it gains a reference. The
    // holder must give it back when it is destroyed, as the last check shows.
    EXPECT_EQ(bytes.RefCount(), references + 1);
    EXPECT_EQ(p->Release(), 0);
    EXPECT_EQ(bytes.RefCount(), references);
}

class RichTextTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        // The library must be loaded before its entries can be looked up, and the gate is reset so
        // that a refusal set by another test does not carry over.
        ASSERT_NE(vm::TheVMHost().GetObjectLibrary(1, nullptr), nullptr);
        vm::ObjectLibraryEntry<objlib::ResetFn>("OBJ_ResetGate")();
        report->vmHost = &vm::TheVMHost();
    }
    void TearDown() override {
        frame::ResetVMSettings();
        ControlTest::TearDown();
        // These checks come after the base teardown, which destroys the report's controls; before
        // that, their rich-text objects could still hold the library and the gate.
        EXPECT_EQ(report::RichTextUseCount(), 0);
        EXPECT_EQ(frame::ObjectGateObject(), nullptr);
    }
    int32_t Living() { return vm::ObjectLibraryEntry<objlib::LivingFn>("OBJ_LivingObjects")(); }
};

TEST_F(RichTextTest, ObjectsShareOneOpenLibrary) {
    ControlObject* first = AddControl(block, u"R1", 19);
    ControlObject* second = AddControl(block, u"R2", 19);
    first->SetRichText(CXString(u"{\\rtf1 un}"));
    auto* object = static_cast<cabi::LibraryObject*>(first->GetDrawingObject());
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(std::u16string(object->GetTextProperty(1)), u"{\\rtf1 un}");
    EXPECT_EQ(vm::ObjectLibraryEntry<objlib::IntegerPropertyFn>("OBJ_IntegerPropertyOf")(object, 42), 1);
    EXPECT_EQ(first->GetDrawingObject(), object);
    // GetDrawingObject adds a reference for its caller, and it was called twice. The control keeps
    // its own, so the pointer stays usable below.
    object->Release();
    object->Release();
    object->SetTextProperty(1, u"{\\rtf1 edited}");
    CXString text;
    // Once the object exists, it holds the text: edits made on it are seen through the control,
    // and a value set on the control reaches the object.
    first->GetRichText(text);
    EXPECT_EQ(std::u16string(text.GetText()), u"{\\rtf1 edited}");
    CXValue value;
    CXValue::SetType18(&value, u"{\\rtf1 set}");
    first->SetValue(&value);
    EXPECT_EQ(std::u16string(object->GetTextProperty(1)), u"{\\rtf1 set}");
    auto* other = static_cast<cabi::LibraryObject*>(second->GetDrawingObject());
    ASSERT_NE(other, nullptr);
    other->Release();
    // Two rich-text objects are in use but share one use of the gate. It stays open when the first
    // control goes and closes with the second.
    EXPECT_EQ(report::RichTextUseCount(), 2);
    EXPECT_EQ(frame::ObjectGateUseCount(), 1);
    EXPECT_EQ(Living(), 2);
    block->RemoveControl(first);
    first->Release();
    EXPECT_NE(frame::ObjectGateObject(), nullptr);
    block->RemoveControl(second);
    second->Release();
    EXPECT_EQ(Living(), 0);
    EXPECT_EQ(frame::ObjectGateObject(), nullptr);
}

TEST_F(RichTextTest, ARefusedGateAsksTheJobToStop) {
    ControlObject* rich = AddControl(block, u"R", 19);
    report::PrintJob job(nullptr, nullptr);
    report->printJob = &job;
    vm::ObjectLibraryEntry<objlib::SetAcceptsFn>("OBJ_SetGateAccepts")(0);
    EXPECT_EQ(rich->GetDrawingObject(), nullptr);
    // A refusal just leaves a request on the job; stopping is still 0, since the job itself acts
    // on the request later.
    EXPECT_EQ(job.endRequested, 1u) << "the job stops at its next check";
    EXPECT_EQ(job.stopping, 0u);
    // The job lives on this test's stack while the report lasts until TearDown, so the pointer
    // must not stay behind.
    report->printJob = nullptr;
    vm::ObjectLibraryEntry<objlib::ResetFn>("OBJ_ResetGate")();
}

TEST_F(RichTextTest, NoObjectsOnPlatform30OrWhenTheGateRefuses) {
    ControlObject* rich = AddControl(block, u"R", 19);
    vm::SetVMSettingAnswer(1, 30);
    frame::CXExecution link;
    ASSERT_EQ(link.Bind(vm::ThisModule()), 1u);
    EXPECT_EQ(rich->GetDrawingObject(), nullptr);
    // The platform answer is withdrawn before the gate is made to refuse, so the second null
    // result comes from the gate alone.
    vm::ResetVMSettingAnswers();
    frame::ResetVMSettings();
    vm::ObjectLibraryEntry<objlib::SetAcceptsFn>("OBJ_SetGateAccepts")(0);
    EXPECT_EQ(rich->GetDrawingObject(), nullptr);
    // Without an object the control keeps the text itself, so setting and reading rich text still
    // work.
    rich->SetRichText(CXString(u"kept"));
    CXString text;
    rich->GetRichText(text);
    EXPECT_EQ(std::u16string(text.GetText()), u"kept");
    vm::ObjectLibraryEntry<objlib::ResetFn>("OBJ_ResetGate")();
}

}  // namespace
