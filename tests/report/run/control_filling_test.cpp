// Control values and display texts on an engine built directly over a
// print job and a recording device: values read from a record, from a
// calculation or from the job, blank and repeated values, embedded
// expressions, page tokens, and the late texts of a block's layout.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "abi/report_vm_object.h"
#include "frame/errors/xerror.h"
#include "abi/database_context.h"
#include "report/elements/script_values.h"
#include "report/run/data_source.h"
#include "report/run/element_layouts.h"
#include "report/run/print_job.h"
#include "report/run/run_engine.h"
#include "report/run/running_calculation.h"
#include "report/run/value_formatting.h"
#include "tests/report/elements/report_fixture.h"
#include "tests/support/python_judge.h"
#include "tests/support/recording_print_service.h"
#include "values/decimal/currency_table.h"
#include "vm/reports/execution_object.h"

namespace {

// An item handle the source finds: its value at each index, null at 0.
class ItemHandle final : public cabi::DatabaseItem {
public:
    uint32_t ValueType() override { return 8; }
    uint32_t SizeInBytes() override { return 4; }
    uint32_t DescriptionKind() override { return 0; }
    uint32_t IsKey() override { return 0; }
    uint32_t DatabaseType() override { return 0; }
    // Reports null only for index 0, so a test can switch the same handle between a value and a
    // null by changing the control's index.
    uint32_t Property(uint32_t code, uint32_t index) override { return code == cabi::kItemNullState && index == 0; }
    uint32_t ReadValue(uint32_t index, cabi::ValueCell* out) override {
        lastIndex = index;
        // The value encodes the index it was read at: index 2 gives 20, which shows that the
        // control passed its own index on.
        CXValue::SetType8(static_cast<CXValue*>(out), int32_t(index) * 10);
        return 1;
    }
    // Only counts. The handle is a local of the test, so it must not delete itself.
    void Release() override { ++releases; }

    uint32_t lastIndex = 0;
    int releases = 0;
};

// A record of named values; expressions answer from their own table.
class RecordSource : public report::DataSource {
public:
    using DataSource::DataSource;
    uint32_t GetItemValue(const char16_t* item, CXValue* out) override { return Answer(items, item, out); }
    uint32_t EvaluateExpression(const char16_t* expression, CXValue* out) override {
        return Answer(expressions, expression, out);
    }
    uint32_t GetBinaryValue(const char16_t* item, CXValue* out) override { return Answer(binaries, item, out); }
    // One name at most has a handle, always at index 2. For other names the null answer leaves the
    // engine to read by name through GetItemValue.
    void* FindItem(const char16_t* name, int32_t* index) override {
        if (std::u16string(name) != handled) return nullptr;
        *index = 2;
        return handle;
    }

    // Three separate tables let a test see which way a value was asked for: as an item, as an
    // expression or as binary data.
    std::map<std::u16string, CXValue> items, expressions, binaries;
    std::u16string handled;
    cabi::DatabaseItem* handle = nullptr;

private:
    // A missing name returns 0 and leaves out untouched, so clearing an old value after a failed
    // read is up to the engine.
    static uint32_t Answer(const std::map<std::u16string, CXValue>& table, const char16_t* name, CXValue* out) {
        auto found = table.find(name);
        if (found == table.end()) return 0;
        report::CopyValue(&found->second, out);
        return 1;
    }
};

CXValue TextValue(const char16_t* text) {
    CXValue value;
    CXValue::SetType18(&value, text);
    return value;
}

CXValue IntegerValue(int32_t n) {
    CXValue value;
    CXValue::SetType8(&value, n);
    return value;
}

std::u16string Of(const CXString& text) { return text.GetText(); }

// Puts a RunEngine over a recording device and a source whose answers the test writes.
// PrepareControls then loads values into the controls of the one body block, and FillControls
// turns these values into texts.
class ControlFillingTest : public ReportFixture {
protected:
    void SetUp() override {
        ReportFixture::SetUp();
        ASSERT_EQ(values::bInitQNCalcFromVM(vm::ThisModule(), 2, 2), 1u);
        job = new report::PrintJob(nullptr, &device);
        source = new RecordSource(report, nullptr, nullptr);
        engine = new report::RunEngine(job, nullptr, report, &device, nullptr, nullptr);
        // The engine may come with a source of its own. It is deleted before the test's source
        // takes its place, since nothing else would free it.
        if (engine->source) engine->source->DeleteThis(1);
        engine->source = source;
        body = AddBlock(u"CORPS", 4);
    }
    void TearDown() override {
        // The list of late controls holds references to them, so it is emptied before the base
        // fixture takes the report apart.
        engine->ReleaseLateControls();
        // The test owns the source. Clearing the pointer keeps the engine's destructor from
        // deleting it ahead of the delete below. The engine goes before the job and source it
        // works on.
        engine->source = nullptr;
        delete engine;
        delete source;
        delete job;
        ReportFixture::TearDown();
    }

    report::ControlObject* Bound(const char16_t* name, uint16_t kind, const char16_t* item) {
        report::ControlObject* control = AddControl(body, name, kind);
        control->displayedItem = item;
        return control;
    }
    std::u16string Expanded(const char16_t* text, uint32_t rtf) {
        CXString value(text);
        engine->ExpandDynamicText(&value, rtf);
        return value.GetText();
    }
    // The display text of a control once `value` is its value.
    std::u16string Shown(report::ControlObject* control, const CXValue& value) {
        // StoreValue takes a pointer to a value it may change, so it gets a copy and the caller's
        // constant stays intact.
        CXValue copy(value);
        control->StoreValue(&copy);
        // Fills all controls of the body, not just this one, so earlier controls of the same test
        // are formatted again as well.
        engine->FillControls(body);
        return control->caption.GetText();
    }

    RecordingPrintService device;
    report::PrintJob* job = nullptr;
    RecordSource* source = nullptr;
    report::RunEngine* engine = nullptr;
    report::BlockObject* body = nullptr;
};

TEST_F(ControlFillingTest, EmbeddedExpressionsTakeItemsControlsAndExpressions) {
    source->items.emplace(u"Nom", TextValue(u"Dupont"));
    source->items.emplace(u"Ville", TextValue(u"Lyon"));
    source->items.emplace(u"Lignes", TextValue(u"premi\u00E8re\r\nseconde"));
    // An item that exists but is null expands to nothing, unlike an unknown name, which is put
    // back in its brackets.
    CXValue empty;
    empty.SetNullFlag(true);
    source->items.emplace(u"Vide", empty);
    source->expressions.emplace(u"2*3", IntegerValue(6));
    AddControl(body, u"TITRE", 14)->caption = u"Ventes";
    // An unknown expression is written back with the blanks inside the brackets trimmed. A missing
    // end mark leaves the rest of the text alone. In "[%Ville [%Nom%]" the first opening mark
    // pairs with the only end mark, so the whole of "Ville [%Nom" is looked up, not found and put
    // back. Line ends become \par only when the rtf argument is 1, and "titre" finds the control
    // TITRE whatever its case.
    const struct {
        const char16_t* text;
        uint32_t rtf;
        const char16_t* expected;
    } cases[] = {
        {u"Client [%Nom%] \u00E0 [%Ville%].", 0, u"Client Dupont \u00E0 Lyon."},
        {u"[%  Nom \t%]!", 0, u"Dupont!"},
        {u"x [%Inconnu%] y", 0, u"x [%Inconnu%] y"},
        {u"x [% Inconnu %] y", 0, u"x [%Inconnu%] y"},
        {u"[%Nom%] et [%Ville", 0, u"Dupont et [%Ville"},
        {u"[%Nom%] et [%Ville [%Nom%]", 0, u"Dupont et [%Ville [%Nom%]"},
        {u"{[%Lignes%]}", 1, u"{premi\u00E8re\\par seconde}"},
        {u"[%Lignes%]", 0, u"premi\u00E8re\r\nseconde"},
        {u"<[%Vide%]>", 0, u"<>"},
        {u"[%titre%] [%2*3%]", 0, u"Ventes 6"},
        {u"sans expression", 0, u"sans expression"},
        {u"%][%%]", 0, u"%][%%]"},
    };
    for (const auto& c : cases) {
        // The failure label is the first three characters of the text; each text in the table is
        // at least that long.
        EXPECT_EQ(Expanded(c.text, c.rtf), c.expected) << std::string(c.text, c.text + 3);
    }
    CXString out;
    // The return value tells whether a value was obtained: 0 for an unknown name and also for a
    // null item, though the first still fills the output with the bracketed expression.
    EXPECT_EQ(engine->EvaluateEmbeddedExpression(u"Inconnu", &out), 0u);
    EXPECT_EQ(Of(out), u"[%Inconnu%]");
    EXPECT_EQ(engine->EvaluateEmbeddedExpression(u"Vide", &out), 0u);
    EXPECT_EQ(engine->EvaluateEmbeddedExpression(u"Nom", &out), 1u);
}

// Blank-if-zero: a zero number, a null or a text of zeros and spaces when
// the value type code is 2; other texts print.
TEST_F(ControlFillingTest, BlankIfZeroPrintsNothingForZeros) {
    report::ControlObject* control = Bound(u"MONTANT", 15, u"Montant");
    control->blankWhenZero = 1;
    CXValue null;
    null.SetNullFlag(true);
    CXValue real;
    CXValue::SetType12(&real, 0.0);
    // The text "0 00 0" is blank under type code 2 but prints under -1, as does a plain "0". Two
    // spaces are blank even under -1.
    const struct {
        int32_t valueType;
        CXValue value;
        const char16_t* expected;
    } cases[] = {
        {-1, IntegerValue(0), u""},       {-1, real, u""},          {-1, null, u""},
        {-1, CXValue(), u""},        {-1, IntegerValue(7), u"7"},   {2, TextValue(u"0 00 0"), u""},
        {-1, TextValue(u"0 00 0"), u"0 00 0"}, {-1, TextValue(u"  "), u""}, {-1, TextValue(u"0"), u"0"},
    };
    for (const auto& c : cases) {
        control->valueKind = c.valueType;
        // A leftover text proves that blanking writes an empty caption rather than skipping the
        // control.
        control->caption = u"avant";
        report::CopyValue(&c.value, &control->displayedValue);
        engine->FillControls(body);
        EXPECT_EQ(Of(control->caption), c.expected) << c.valueType << " " << int(c.value.Type());
    }
    control->blankWhenZero = 0;
    control->valueKind = -1;
    EXPECT_EQ(Shown(control, IntegerValue(0)), u"0");
}

TEST_F(ControlFillingTest, RepeatedValuesHideUntilTheyChangeOrAGroupBreaks) {
    report::ControlObject* control = Bound(u"VILLE", 15, u"Ville");
    control->optionFlags[0] = 1;
    EXPECT_EQ(Shown(control, TextValue(u"Lyon")), u"Lyon");
    EXPECT_EQ(Shown(control, TextValue(u"Lyon")), u"");
    EXPECT_EQ(Shown(control, TextValue(u"Nice")), u"Nice");
    EXPECT_EQ(Shown(control, TextValue(u"Nice")), u"");
    // The mark forces one print of an unchanged value and is cleared by that print, so the repeat
    // after it is hidden again.
    control->printAgain = 1;  // after a group break
    EXPECT_EQ(Shown(control, TextValue(u"Nice")), u"Nice");
    EXPECT_EQ(control->printAgain, 0u);
    EXPECT_EQ(Shown(control, TextValue(u"Nice")), u"");

    report::ControlObject* count = Bound(u"NB", 15, u"Nb");
    // This control has only the third flag set, and that alone is enough to hide repeats.
    count->optionFlags[2] = 1;
    count->blankWhenZero = 1;
    EXPECT_EQ(Shown(count, IntegerValue(3)), u"3");
    EXPECT_EQ(Shown(count, IntegerValue(3)), u"");
    EXPECT_EQ(Shown(count, IntegerValue(0)), u"") << "a zero stays blank";
    // The comparison is with the last value, not the last one printed: the blank zero came
    // between, so 3 counts as a change and prints.
    EXPECT_EQ(Shown(count, IntegerValue(3)), u"3");
}

TEST_F(ControlFillingTest, EachKindGetsItsTextFromItsValue) {
    // The kind decides where the text lands: the caption for kinds 14, 24 and 26, secondText for
    // 27 and image for 18. A kind 26 control shows character 254 for the value 1 and character 111
    // for 0.
    report::ControlObject* caption = AddControl(body, u"LIB", 14);
    report::ControlObject* plain = Bound(u"TEXTE", 24, u"Texte");
    report::ControlObject* box = Bound(u"COCHE", 26, u"Coche");
    report::ControlObject* link = Bound(u"LIEN", 27, u"Lien");
    report::ControlObject* image = Bound(u"IMAGE", 18, u"Photo");
    source->items.emplace(u"Texte", TextValue(u"brut"));
    source->items.emplace(u"Coche", IntegerValue(1));
    source->items.emplace(u"Lien", TextValue(u"http://exemple"));
    source->items.emplace(u"Photo", TextValue(u"\\photos\\a.png"));
    caption->caption = u"Libell\u00E9";
    CXValue value = TextValue(u"Libell\u00E9");
    caption->StoreValue(&value);

    ASSERT_EQ(engine->PrepareControls(), 1u);
    ASSERT_EQ(engine->FillControls(body), 1u);
    EXPECT_EQ(Of(caption->caption), u"Libell\u00E9");
    EXPECT_EQ(Of(plain->caption), u"brut");
    EXPECT_EQ(Of(box->caption), std::u16string(1, char16_t(254)));
    EXPECT_EQ(Of(link->secondText), u"http://exemple");
    EXPECT_EQ(Of(image->image), u"\\photos\\a.png");

    // Changing the source alone has no effect on the control. PrepareControls must read the record
    // again before FillControls can produce the other character.
    CXValue::SetType8(&source->items[u"Coche"], 0);
    engine->PrepareControls();
    engine->FillControls(body);
    EXPECT_EQ(Of(box->caption), std::u16string(1, char16_t(111)));
}

// Bound controls read the record; a failed read leaves no value; pictures
// come whole first.
TEST_F(ControlFillingTest, PrepareControlsReadsTheRecord) {
    report::ControlObject* found = Bound(u"NOM", 15, u"Nom");
    report::ControlObject* missing = Bound(u"ABSENT", 15, u"Absent");
    report::ControlObject* unbound = AddControl(body, u"LIBRE", 15);
    report::ControlObject* picture = Bound(u"PHOTO", 18, u"Photo");
    report::ControlObject* caption = AddControl(body, u"LIB", 14);
    source->items.emplace(u"Nom", TextValue(u"Martin"));
    CXValue bytes;
    CXValue::SetType18(&bytes, u"octets");
    CXValue::ConvertTo(&bytes, 28);
    source->binaries.emplace(u"Photo", bytes);
    // The same old value goes into three controls to show who loses it: the one whose read fails
    // does, while the unbound one and the caption, which are not read at all, keep it.
    CXValue old = TextValue(u"ancien");
    missing->StoreValue(&old);
    unbound->StoreValue(&old);
    caption->StoreValue(&old);

    ASSERT_EQ(engine->PrepareControls(), 1u);
    EXPECT_EQ(Text(found->displayedValue), "Martin");
    EXPECT_EQ(found->runTime[report::kRefreshWord], 1u);
    EXPECT_EQ(found->valueChanged, 0u);
    EXPECT_EQ(missing->displayedValue.Type(), 0) << "a failed read leaves no value";
    EXPECT_EQ(Text(unbound->displayedValue), "ancien");
    // The refresh word is set for a control read from the record and stays 0 for an unbound one.
    EXPECT_EQ(unbound->runTime[report::kRefreshWord], 0u);
    EXPECT_EQ(Text(caption->displayedValue), "ancien");
    // Type 28 shows that the picture came from the binary table; the item table has no entry for
    // it.
    EXPECT_EQ(picture->displayedValue.Type(), 28);
    EXPECT_NE(picture->picture, nullptr);

    // The old file name must be cleared, or the control would point to a file as well as hold the
    // picture's bytes.
    picture->image = u"avant";
    engine->FormatControlText(picture);
    EXPECT_TRUE(picture->image.IsEmpty()) << "binary values have no file name";
}

TEST_F(ControlFillingTest, CalculatedValuesComeFromTheCalculationOrTheJob) {
    report::ControlObject* total = AddControl(body, u"TOTAL", 16);
    report::ControlObject* page = AddControl(body, u"PAGE", 20);
    report::ControlObject* pages = AddControl(body, u"PAGES", 20);
    report::ControlObject* own = AddControl(body, u"PROPRE", 20);
    report::ControlObject* none = AddControl(body, u"SANS", 16);
    report::RunningCalculationSettings settings{};
    settings.kind = 1;
    report::RunningCalculation sum(total, settings);
    // The result is written straight into the calculation, so the test covers only how the engine
    // fetches it, not how it is summed up.
    CXValue::SetType12(&sum.result, 12.5);
    total->runningCalculation = &sum;
    settings.kind = 17;
    report::RunningCalculation pageNumber(page, settings);
    page->runningCalculation = &pageNumber;
    page->subKind = 17;
    // Has no calculation attached: its value is then its own caption, and formatting leaves that
    // text as it is.
    own->subKind = 18;
    own->caption = u"...";
    (void)pages;
    // A calculation of kind 17 gives the job's page number instead of its stored result, so the
    // control shows 4.
    job->pageNumber = 4;

    CXValue out;
    // A control without a calculation gives 0, meaning no value.
    EXPECT_EQ(engine->ReadCalculatedValue(none, &out), 0u);
    ASSERT_EQ(engine->PrepareCalculatedControls(body), 1u);
    EXPECT_EQ(Real(total->displayedValue), 12.5);
    EXPECT_EQ(Integer(page->displayedValue), 4);
    EXPECT_EQ(Text(own->displayedValue), "...");
    engine->FillControls(body);
    EXPECT_EQ(Of(page->caption), u"4");
    EXPECT_EQ(Of(own->caption), u"...") << "kind 18 keeps its text";
    // Both calculations are locals, while the controls live until TearDown, so the pointers are
    // detached before they dangle.
    total->runningCalculation = nullptr;
    page->runningCalculation = nullptr;
}

// A stream's text is chunks of at most 255 units after their length, then
// the closing length.
TEST_F(ControlFillingTest, StreamTextIsRewrittenInChunks) {
    const std::u16string long600(600, u'x');
    CXMemoryStream stream(0, 0, 64);
    report::ControlObject::WriteTextStore(stream, CXString(long600.c_str()));
    ASSERT_EQ(engine->WriteTextToStream(&stream), 1u);
    std::vector<uint32_t> lengths;
    stream.Seek(0, 0);
    // Walks the chunks as a reader would: a length, then that many units, until the length
    // 0xFFFFFFFF closes the text. 600 units give 255 + 255 + 90.
    for (uint32_t n = stream.ReadUInt32(); n != 0xFFFFFFFFu; n = stream.ReadUInt32()) {
        lengths.push_back(n);
        // Skips the chunk's text from the current position; lengths count 16-bit units, hence two
        // bytes each.
        stream.Seek(int64_t(n) * 2, 1);
    }
    EXPECT_EQ(lengths, (std::vector<uint32_t>{255, 255, 90}));
    // Nothing may follow the closing length, so the rewritten text has to end exactly where the
    // stream does.
    EXPECT_EQ(stream.GetPosition(), stream.GetLength());
}

TEST_F(ControlFillingTest, LateTextsOfABlockLayout) {
    source->items.emplace(u"Nom", TextValue(u"Durand"));
    source->items.emplace(u"Lignes", TextValue(u"un\ndeux"));
    report::ControlObject* caption = AddControl(body, u"LIB", 14);
    caption->caption = u"Client : [%Nom%]";
    report::ControlObject* rtf = AddControl(body, u"RTF", 19);
    rtf->SetRichText(CXString(u"{\\rtf1 [%Lignes%]}"));
    report::ControlObject* plainRtf = AddControl(body, u"BRUT", 19);
    plainRtf->SetRichText(CXString(u"ligne simple"));
    report::ControlObject* page = AddControl(body, u"PAGE", 20);
    page->subKind = 17;
    report::ControlObject::WriteTextStore(page->textStore, CXString(u"Page [PAGENUM] sur [NUMPAGE]"));
    report::ControlObject* fixed = AddControl(body, u"FIXE", 14);
    fixed->caption = u"sans";
    // A control of the same name in another block. Its text would give just "Durand", so the check
    // on LIB also shows that the layout took the body's control.
    AddControl(AddBlock(u"AUTRE", 12), u"LIB", 14)->caption = u"[%Nom%]";

    engine->CollectDynamicControls();
    ASSERT_EQ(engine->lateControls.Count(), 4);
    // AddRef is called only to read the count and is undone at once. It answers 2 while the list
    // holds the control and 1 once the list is released.
    const int32_t references = caption->AddRef();
    caption->Release();
    EXPECT_EQ(references, 2) << "the list holds a reference";

    // The layout is built directly, not through the engine, so that the two late steps can be run
    // one by one and in order: plain texts leave RTF form first, then the expressions and page
    // tokens are filled in.
    auto* layout = new report::BlockLayout(*body, 0, -1);
    engine->ConvertPlainRtfControls(layout);
    // The page control's layout text is the number to insert. It replaces both tokens of the
    // stream, giving "Page 3 sur 3", and is then emptied so that the number does not appear a
    // second time.
    const CXString pageText(u"3");
    layout->FindChild(u"PAGE")->SetControlText(&pageText);
    engine->ApplyLateTexts(layout);

    auto text = [&](const char16_t* name) {
        return Of(*layout->FindChild(name)->GetControlText());
    };
    auto streamText = [&](const char16_t* name) {
        CXString out;
        report::ControlObject::ReadTextStore(*layout->FindChild(name)->CreateStream(), out);
        return Of(out);
    };
    EXPECT_EQ(text(u"LIB"), u"Client : Durand");
    EXPECT_EQ(Of(caption->caption), u"Client : [%Nom%]") << "the control keeps its template";
    // A lone line feed becomes \par just as a carriage return with line feed does.
    EXPECT_EQ(streamText(u"RTF"), u"{\\rtf1 un\\par deux}");
    EXPECT_EQ(streamText(u"PAGE"), u"Page 3 sur 3");
    EXPECT_EQ(text(u"PAGE"), u"");
    cabi::LayoutObject* converted = layout->FindChild(u"BRUT");
    // A kind 19 control whose text is not RTF turns into a multiline text layout of type 15: its
    // words move to the control text and its stream is emptied, so they are held in one place
    // only.
    EXPECT_EQ(converted->GetTypeCode(), 15);
    EXPECT_EQ(converted->GetMultiline(), 1u);
    EXPECT_EQ(converted->CreateStream()->GetLength(), 0u);
    EXPECT_EQ(Of(*converted->GetControlText()), u"ligne simple");
    EXPECT_EQ(text(u"FIXE"), u"sans");
    layout->Release();

    engine->ReleaseLateControls();
    EXPECT_EQ(engine->lateControls.Count(), 0);
    EXPECT_EQ(caption->AddRef(), 1);
    caption->Release();
}

// A block's layout built by the engine shows the record: formatted values,
// expanded captions, plain text from an RTF item.
TEST_F(ControlFillingTest, ABlockLayoutShowsTheRecordsTexts) {
    source->items.emplace(u"Nom", TextValue(u"Petit"));
    source->items.emplace(u"Note", TextValue(u"texte simple"));
    body->extensible = 0;
    Bound(u"NOM", 15, u"Nom")->extensible = 0;
    Bound(u"NOTE", 19, u"Note")->extensible = 0;
    report::ControlObject* caption = AddControl(body, u"LIB", 14);
    CXValue text = TextValue(u"Client [%Nom%]");
    CXError error;
    caption->SetPropCaption(&text, &error);
    caption->extensible = 0;
    // Must follow the setting of the caption, because this is the step that looks for expressions
    // in the controls' texts; PrepareControls then loads the record that the layout shows.
    engine->CollectDynamicControls();
    ASSERT_EQ(engine->PrepareControls(), 1u);
    cabi::LayoutObject* layout = engine->CreateLayoutOfBlock(body, -1);
    ASSERT_NE(layout, nullptr);
    // A checked cast, since the child lookups below are valid only if the engine really built a
    // block layout.
    auto* block = dynamic_cast<report::BlockLayout*>(layout);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(Of(*block->FindChild(u"NOM")->GetControlText()), u"Petit");
    EXPECT_EQ(Of(*block->FindChild(u"LIB")->GetControlText()), u"Client Petit");
    cabi::LayoutObject* note = block->FindChild(u"NOTE");
    EXPECT_EQ(Of(*note->GetControlText()), u"texte simple");
    EXPECT_EQ(note->GetTypeCode(), 15) << "plain text in an RTF control prints as text";
    layout->Release();
}

// Amounts held in euros and shown in francs through a currency mask: the
// texts are what Python's decimal gives for the converted, rounded amounts
// with the table's name of the display currency.
TEST_F(ControlFillingTest, CurrencyAmountsAgreeWithPythonDecimal) {
    cabi::CurrencyTableRecord table{};
    ASSERT_TRUE(UseEuroFrancRates(table));
    report->executionObject = vm::NewExecutionObject(0);
    report::ControlObject* amount = Bound(u"MONTANT", 15, u"Montant");
    amount->valueKind = report::kNumericMaskKind;
    CXValue::SetType18(&amount->inputMask, u"999 999,99 $");
    amount->SetCurrencyOptions(1, 0, 1, 2, u"");
    const char* amounts[] = {"0.01", "12.345", "1000", "99999.99", "152.45", "-3.5"};
    std::string shown;
    for (const char* text : amounts) {
        CXValue value;
        CXValue::SetType12(&value, std::stod(text));
        std::string line;
        // The comma operator runs Shown for its effect and then reads the caption it filled.
        // No-break spaces become ordinary ones and units are narrowed to char, to match the
        // script's output.
        for (const char16_t* p = (Shown(amount, value), amount->caption.GetText()); *p; ++p)
            line += *p == 0xA0 ? ' ' : char(*p);
        shown += line + "\n";
    }
    std::string arguments;
    for (const char* text : amounts) arguments += std::string(text) + " ";
    // Multiplies in exact decimal and rounds halves away from zero. Thousands commas are replaced
    // by spaces before the point becomes a comma; the other order would turn the decimal comma
    // into a space too.
    const judge::Run run = judge::RunPython(
        "import sys\nfrom decimal import Decimal, ROUND_HALF_UP\n"
        "for a in sys.argv[1].split():\n"
        "    v = (Decimal(a) * Decimal('6.55957')).quantize(Decimal('0.01'), ROUND_HALF_UP)\n"
        "    print(f'{v:,.2f}'.replace(',', ' ').replace('.', ',').strip() + ' FRF')\n",
        {arguments});
    // The clean-up comes before the ASSERT, which may leave the test early: the report must not
    // keep a pointer to the rate table, a local that is freed here.
    report->executionObject->Release();
    report->executionObject = nullptr;
    report->exchangeRates = nullptr;
    CXCurrencyTable::Free(&table);
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(shown, run.out);
    // Guards against two outputs that agree but are both wrong: 99999.99 x 6.55957 is
    // 655956.934..., so this exact text must appear.
    EXPECT_NE(shown.find("655 956,93 FRF"), std::string::npos) << shown;
}

// Bound controls keep the item handle the source finds once per run and
// read through it at their index.
TEST_F(ControlFillingTest, ItemHandlesAreFoundOnceAndReadAtTheirIndex) {
    ItemHandle handle;
    source->handled = u"Lignes.Qte";
    source->handle = &handle;
    report::ControlObject* quantity = Bound(u"QTE", 15, u"Lignes.Qte");
    report::ControlObject* name = Bound(u"NOM", 15, u"Nom");
    source->items.emplace(u"Nom", TextValue(u"Roux"));
    // Besides gathering late texts, this step asks the source for handles and stores each with its
    // index in the control. A name without a handle leaves a null pointer and is read by name.
    engine->CollectDynamicControls();
    EXPECT_EQ(quantity->bindingObject, &handle);
    EXPECT_EQ(quantity->bindingIndex, 2);
    EXPECT_EQ(name->bindingObject, nullptr);
    ASSERT_EQ(engine->PrepareControls(), 1u);
    EXPECT_EQ(Integer(quantity->displayedValue), 20);
    EXPECT_EQ(Text(name->displayedValue), "Roux");
    // Index 0 is the one the handle reports as null, so the 20 read before must be cleared rather
    // than kept.
    quantity->bindingIndex = 0;
    engine->PrepareControls();
    EXPECT_EQ(quantity->displayedValue.Type(), 0) << "a null item gives no value";
    // Removing the control and dropping the test's reference destroys it now, while the handle
    // still exists. Left to TearDown, it would release a handle that had gone out of scope.
    body->RemoveControl(quantity);
    quantity->Release();
    EXPECT_EQ(handle.releases, 1) << "the control releases its handle";
}

}  // namespace
