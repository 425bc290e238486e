// The report service against the VM's call object: description loading in
// each of its cases, the opening steps before the job, the call's further
// arguments, and the 26 handlers' answers without a print job.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abi/call_record.h"
#include "abi/element_adapter.h"
#include "abi/report_builder.h"
#include "frame/component/execution_link.h"
#include "frame/errors/xerror.h"
#include "frame/memory/script_string.h"
#include "report/component/pending_operations.h"
#include "report/component/report_interfaces.h"
#include "report/component/report_objects.h"
#include "report/component/report_proxy.h"
#include "report/component/report_tables.h"
#include "report/elements/control_object.h"
#include "report/elements/report_description.h"
#include "report/elements/script_values.h"
#include "report/run/block_kinds.h"
#include "report/run/data_source.h"
#include "report/run/layout_object_base.h"
#include "report/run/print_job.h"
#include "report/run/source_position.h"
#include "report/run/run_engine.h"
#include "tests/report/elements/report_fixture.h"
#include "tests/report/elements/report_vm_double.h"
#include "tests/support/recording_print_service.h"
#include "vm/binding/vm_host.h"
#include "vm/host/call_object.h"
#include "vm/host/handler_call.h"
#include "vm/reports/database_manager_object.h"
#include "vm/reports/execution_object.h"
#include "vm/reports/project_reports.h"

namespace {

// Runs the report service against a VM call object, an in-memory list of project reports and
// recording print devices. Described writes a small report to bytes, Entry wraps such bytes as a
// project report, and the tests then load, open or drive the report through the service and read
// the outcome from the report, the error object or the device's lines. The project list, the
// shared print job and the registered components are global, so what a test sets there is taken
// back before the next one. Reports, layouts and adapters are counted by reference, and several
// checks rest on the number of references left.
std::vector<uint8_t> Described(const char16_t* name, uint32_t sourceKind = 1, uint32_t managerWord = 0) {
    auto* report = new report::ReportObject();
    report->SetName(name);
    report->sourceKind = sourceKind;
    report->databaseManagerWord = managerWord;
    std::vector<uint8_t> bytes;
    report::WriteReportDescription(*report, bytes);
    report->Release();
    return bytes;
}

// The bytes are moved into the entry. An empty vector makes an entry that has no description yet,
// as the text form tests need.
vm::ProjectReport Entry(const char16_t* name, const char16_t* path, std::vector<uint8_t> bytes,
                       const char16_t* projectName = u"", uint32_t origin = 0) {
    vm::ProjectReport entry;
    entry.name = name;
    entry.path = path;
    entry.description = std::move(bytes);
    entry.projectName = projectName;
    entry.origin = origin;
    return entry;
}

// Narrows the text unit by unit, which is exact for the ASCII names compared here; a null text
// gives an empty string.
std::string Utf8(const CXString& text) {
    std::string out;
    for (const char16_t* c = text.GetText(); c && *c; ++c) out += char(*c);
    return out;
}

class ReportServiceTest : public ReportFixture {
protected:
    void SetUp() override {
        ReportFixture::SetUp();
        vm::ResetProjectReports();
        service = new report::ReportProxy();
        service->SetVMHost(&vm::TheVMHost());
        // An empty call, so that the service has a call record from the start, even in tests that
        // pass no arguments.
        Call({});
    }
    void TearDown() override {
        // The record points at the call object, so the service lets go of it before either of them
        // is destroyed.
        service->SwapCallRecord(nullptr);
        service->Destroy();
        call.reset();
        ReportFixture::TearDown();
        vm::ResetProjectReports();
        // Counted after the service, the call and the base fixture are gone: an execution object
        // or context alive at this point has a reference that was not given back.
        EXPECT_EQ(vm::LiveExecutionObjects(), 0);
        EXPECT_EQ(vm::LiveDatabaseContexts(), 0);
    }
    // The service serves a call with these arguments from now on.
    void Call(std::vector<vm::ScriptLiteral> arguments) {
        // The old record is withdrawn first, because replacing the call object below destroys what
        // it points at. The literals are a member so that they last as long as the call built on
        // them.
        service->SwapCallRecord(nullptr);
        literals = std::move(arguments);
        call = std::make_unique<vm::CallObject>(literals);
        record = {static_cast<cabi::VMCallObject*>(call.get()), 0, 0, 0, uint32_t(literals.size())};
        service->SwapCallRecord(&record);
    }
    // Loading may rewrite the name it is given, so the text is handed back through the optional
    // last parameter. The context and key are dropped, and the caller releases the report
    // returned.
    report::ReportObject* Load(const char16_t* name, CXString* asked = nullptr) {
        CXString text(name);
        void* context = nullptr;
        uint32_t key = 0;
        report::ReportObject* loaded = service->LoadReportDescription(text, &context, &key);
        if (asked) *asked = text;
        return loaded;
    }
    CXError& Error() { return *service->GetErrorObject(); }

    report::ReportProxy* service = nullptr;
    std::vector<vm::ScriptLiteral> literals;
    std::unique_ptr<vm::CallObject> call;
    cabi::CallRecord record{};
};

TEST_F(ReportServiceTest, DescriptionsByNameAndByPath) {
    vm::ProjectReports().push_back(Entry(u"CLIENTS", u"\\Etats\\clients.etat", Described(u"CLIENTS"), u"", 7));
    // With an empty name this entry can be reached by its path alone.
    vm::ProjectReports().push_back(Entry(u"", u"\\Etats\\seul.etat", Described(u"SEUL")));
    report::ReportObject* loaded = Load(u"clients");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(Utf8(loaded->Name()), "CLIENTS");
    EXPECT_EQ(Utf8(loaded->descriptionPath), "\\Etats\\clients.etat");
    EXPECT_EQ(loaded->loadedByPath, 0u);
    EXPECT_EQ(loaded->originWords[0] + 2 * loaded->originWords[1] + 4 * loaded->originWords[2], 6u) << "0, 1, 1";
    loaded->Release();

    // Unknown by name (1025): asked again by path, which becomes P.
    loaded = Load(u"\\Etats\\seul.etat");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->loadedByPath, 1u);
    EXPECT_EQ(Utf8(loaded->descriptionPath), "\\Etats\\seul.etat");
    // One request for CLIENTS, then two for SEUL, by name and again by path: 1 + 2 = 3.
    EXPECT_EQ(vm::DescriptionRequestsServed(), 3u);
    loaded->Release();

    // A name that is an existing file is asked by path at once.
    PutHostFile("Etats/seul.etat", "x");
    loaded = Load(u"\\Etats\\seul.etat");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->loadedByPath, 1u);
    EXPECT_EQ(vm::DescriptionRequestsServed(), 5u);
    loaded->Release();

    EXPECT_EQ(Load(u"AUCUN"), nullptr);
    EXPECT_EQ(Error().GetErrorId(), 1025u) << "the VM's error is merged";
}

// A report known by its text form is built through interface 80 when it
// is first asked for.
TEST_F(ReportServiceTest, TextFormsAreBuiltWhenFirstAskedFor) {
    ASSERT_TRUE(report::kReportObjects.attach());
    // The VM builds a text form through the component registered under this number, so the report
    // objects must be attached and reachable before the first load.
    vm::RegisterComponent(21, report::kReportObjects.queryProxy);
    vm::ProjectReport entry = Entry(u"TEXTE", u"\\Etats\\texte.etat", {});
    entry.textForm = "report TEXTE\nsourceKind 1\nblock CORPS\ntype 4\ncontrol A\ntype 14\n";
    vm::ProjectReports().push_back(entry);
    vm::ProjectReport broken = Entry(u"CASSE", u"", {});
    // The second line is one the text form does not accept: the load below gives no report and
    // ends in the same error as an unknown name.
    broken.textForm = "report CASSE\ncouleur 2\n";
    vm::ProjectReports().push_back(broken);
    report::ReportObject* loaded = Load(u"TEXTE");
    ASSERT_NE(loaded, nullptr);
    EXPECT_NE(loaded->FindControlByName(u"A"), nullptr);
    // Looked up in the project list, since push_back stored a copy and the local entry does not
    // change.
    EXPECT_FALSE(vm::ProjectReports()[0].description.empty()) << "kept once built";
    loaded->Release();
    EXPECT_EQ(Load(u"CASSE"), nullptr);
    EXPECT_EQ(Error().GetErrorId(), 1025u);
    vm::UnregisterComponent(21);
    report::kReportObjects.detach();
}

TEST_F(ReportServiceTest, OriginWordsTakeTheProductCodeOfSoundHeadersOnly) {
    // The length is given because the literal holds zero bytes and would otherwise end at the
    // first of them.
    std::string header("MVT\0\x14\0\0\0\0\0\0\0\0\0\x0c\x14\0\0\0\0", 20);
    PutHostFile("Etats/a.etat", header);
    // Keeps the byte at offset 15 of the first header and replaces the others, so that byte alone
    // is seen not to be enough.
    PutHostFile("Etats/b.etat", std::string(15, 'x') + "\x14" + std::string(4, 'x'));
    // Differs from the first header in the four bytes from offset 4 on, with the rest unchanged.
    PutHostFile("Etats/c.etat", header.substr(0, 4) + std::string("\x10\0\0\0", 4) + header.substr(8));
    const struct {
        const char16_t* path;
        uint32_t origin;
        uint32_t words[3];
    } cases[] = {
        {u"\\Etats\\a.etat", 21, {0, 0, 1}}, {u"\\Etats\\a.etat", 22, {0, 0, 0}},
        {u"\\Etats\\b.etat", 22, {0, 1, 0}}, {u"\\Etats\\c.etat", 21, {0, 1, 1}},
        {u"\\Etats\\a.etat", 5, {0, 1, 1}},
    };
    for (const auto& c : cases) {
        // Each case uses the name R again, so the entry of the case before has to go or the load
        // could find that one.
        vm::ResetProjectReports();
        vm::ProjectReports().push_back(Entry(u"R", c.path, Described(u"R"), u"", c.origin));
        report::ReportObject* loaded = Load(u"R");
        ASSERT_NE(loaded, nullptr);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(loaded->originWords[i], c.words[i]) << c.origin << " word " << i;
        loaded->Release();
    }
}

TEST_F(ReportServiceTest, IgnoredPathsAndNamesFromTheProject) {
    vm::ProjectReport ignored = Entry(u"R", u"\\Etats\\r.etat", Described(u"R"));
    ignored.ignorePath = 1;
    vm::ProjectReports().push_back(ignored);
    // The description itself has no name; the project's name fills both the report's name and the
    // text the caller asked with.
    vm::ProjectReports().push_back(Entry(u"", u"\\Etats\\anonyme.etat", Described(u""), u"DU_PROJET"));
    report::ReportObject* loaded = Load(u"R");
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->descriptionPath.IsEmpty());
    loaded->Release();

    CXString name;
    loaded = Load(u"\\Etats\\anonyme.etat", &name);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(Utf8(loaded->Name()), "DU_PROJET");
    EXPECT_EQ(Utf8(name), "DU_PROJET");
    EXPECT_EQ(Utf8(loaded->descriptionPath), "\\Etats\\anonyme.etat");
    loaded->Release();
}

TEST_F(ReportServiceTest, OpeningGivesRatesContextAndExecutionObject) {
    vm::ProjectReports().push_back(Entry(u"PLAIN", u"\\p.etat", Described(u"PLAIN")));
    vm::ProjectReports().push_back(Entry(u"MANAGED", u"\\m.etat", Described(u"MANAGED", 1, 1)));
    report::ReportObject* opened = service->PrepareReportForPrinting(u"PLAIN", 2, 0);
    ASSERT_NE(opened, nullptr);
    EXPECT_NE(opened->exchangeRates, nullptr);
    // The 2 passed as second argument when the report was opened.
    EXPECT_EQ(opened->queryParameterCount, 2u);
    ASSERT_NE(opened->databaseContext, nullptr) << "the default context, with a reference of its own";
    EXPECT_EQ(vm::LiveDatabaseContexts(), 1);
    ASSERT_NE(opened->executionObject, nullptr);
    cabi::ElementAdapter* adapter = opened->GetSelfAdapter();
    EXPECT_EQ(vm::BoundElementOf(opened->executionObject), adapter);
    // GetSelfAdapter hands out a reference of its own; keeping it would hold the adapter beyond
    // this check.
    adapter->Release();
    // Compared by address: the execution object is tied to the entry in the project list, so the
    // list must not grow while the pointer is in use.
    EXPECT_EQ(vm::ReportOfExecutionObject(opened->executionObject), &vm::ProjectReports()[0]);
    opened->Release();
    // Releasing the report is enough to release the execution object it was given.
    EXPECT_EQ(vm::LiveExecutionObjects(), 0);

    opened = service->PrepareReportForPrinting(u"MANAGED", 0, 0);
    ASSERT_NE(opened, nullptr);
    EXPECT_NE(opened->databaseContext, nullptr) << "through NXManager's OpenContext";
    opened->Release();

    EXPECT_EQ(service->OpenReportForPrinting(u"PLAIN", nullptr, 0, 0, nullptr), 0u);
    EXPECT_EQ(Error().GetErrorId(), report::kUnavailableOperationError) << "no print device to print on";
}

// A restart resets the job to its outermost report, which gets a new VM
// object for its events, made and bound as at its opening; the old one
// goes, and the source's expressions compile again on the new one.
TEST_F(ReportServiceTest, AResetGivesTheOutermostReportANewVMObject) {
    vm::ProjectReports().push_back(Entry(u"PLAIN", u"\\p.etat", Described(u"PLAIN", 0)));
    report::ReportObject* opened = service->PrepareReportForPrinting(u"PLAIN", 0, 0);
    ASSERT_NE(opened, nullptr);
    RecordingPrintService device;
    // Declared after the device, so that it is destroyed first, while the device it points at
    // still exists.
    auto job = std::make_unique<report::PrintJob>(service, &device);
    ASSERT_EQ(job->PushReport(opened, nullptr), 1u);
    // The job holds a reference of its own after PushReport, so the report stays usable through
    // this pointer although the test's reference is gone.
    opened->Release();
    report::DataSource* source = opened->runEngine->source;
    CXValue value;
    // Evaluated once before the reset, so that the source has a compiled expression to drop; the
    // empty cache below would prove nothing otherwise.
    ASSERT_EQ(source->EvaluateExpression(u"1 + 2", &value), 1u);
    // Kept for its address alone: the object is released by the reset and must not be used through
    // this pointer.
    cabi::ReportVMObject* before = opened->executionObject;
    job->ResetJob(-1);
    ASSERT_NE(opened->executionObject, nullptr);
    EXPECT_NE(opened->executionObject, before);
    EXPECT_EQ(vm::LiveExecutionObjects(), 1) << "the old one released";
    cabi::ElementAdapter* adapter = opened->GetSelfAdapter();
    EXPECT_EQ(vm::BoundElementOf(opened->executionObject), adapter);
    adapter->Release();
    EXPECT_EQ(vm::ReportOfExecutionObject(opened->executionObject), &vm::ProjectReports()[0]);
    EXPECT_TRUE(source->Cache().empty());
    int32_t three = 0;
    ASSERT_EQ(source->EvaluateExpression(u"1 + 2", &value), 1u) << "compiled on the new object";
    ASSERT_LT(CXValue::ConvertTo(&value, 8), 100u);
    CXValue::nGetInt32(&value, &three);
    EXPECT_EQ(three, 3);
}

TEST_F(ReportServiceTest, QueryArgumentsAreTextsAndNoParamIsEmpty) {
    Call({std::string("R"), int64_t(5), std::string("#NOPARAM#"), std::string("x")});
    int32_t count = 0;
    CXValue* arguments = service->ReadQueryArguments(&count, true, -1);
    // The first argument, the report's name, is skipped: of four arguments three remain, with the
    // number turned into text and the #NOPARAM# marker into a value of type 0.
    ASSERT_EQ(count, 3);
    EXPECT_EQ(Text(arguments[0]), "5");
    EXPECT_EQ(arguments[1].Type(), 0);
    EXPECT_EQ(Text(arguments[2]), "x");
    // The array belongs to the caller, who gives it back through the service's own function, once
    // for each reading.
    report::ReportProxy::FreeQueryArguments(arguments);
    // Reading starts after the first three arguments here, so "x" is all that is left.
    arguments = service->ReadQueryArguments(&count, false, 3);
    EXPECT_EQ(count, 1) << "the connection and the option precede";
    report::ReportProxy::FreeQueryArguments(arguments);
}

TEST_F(ReportServiceTest, ParametersReachCellsBoundsAndTheReport) {
    Call({std::string("R"), int64_t(1), int64_t(2), int64_t(3), int64_t(4), int64_t(5), int64_t(6)});
    report->sourceKind = 5;
    report->maximumBoundWord = 1;
    ASSERT_EQ(service->SetReportParameters(*report), 1u);
    EXPECT_EQ(Integer(report->upperBound), 1) << "only the maximum-bound word: the first parameter is the upper bound";
    // Cells count from 1 and there are four of them: parameters 1 to 4 fill them, and asking for a
    // fifth gives null although six parameters were passed.
    for (uint32_t n = 1; n <= 4; ++n) EXPECT_EQ(Integer(*service->GetParameterCell(n)), int32_t(n));
    EXPECT_EQ(service->GetParameterCell(5), nullptr);
    EXPECT_EQ(report->ParameterAt(0), nullptr) << "no modifiable flag: no parameter for the report";

    report->modifiableFlags = 0x10;
    ASSERT_EQ(service->SetReportParameters(*report), 1u);
    // The report's parameters count from 0, unlike the cells, so index 5 is the sixth parameter,
    // whose value is 6.
    ASSERT_NE(report->ParameterAt(5), nullptr) << "every readable argument reaches the report";
    EXPECT_EQ(Integer(*report->ParameterAt(5)), 6);

    vm::ProjectReport opening = Entry(u"R", u"", {});
    opening.openingParameters = 5;
    vm::ProjectReports().push_back(opening);
    report->executionObject = vm::NewExecutionObject(1);
    report->sourceKind = 1;
    EXPECT_EQ(service->nCountAcceptedIdsAfter(*report), 5u) << "arguments 2 to 6 after no parameter";
}

// Each handler read through its syntax record and answered without a job.
TEST_F(ReportServiceTest, HandlersAnswerWithoutAJob) {
    vm::ComponentTables tables;
    tables.functions = report::kScriptFunctions;
    tables.functionCount = report::kScriptFunctionCount;
    // Functions answer with a value even when there is no job, procedures just finish. The error
    // column tells the calls that raise something from those that quietly do nothing.
    const struct {
        const char* name;
        std::vector<vm::ScriptLiteral> arguments;
        std::string answer;
        uint32_t error;
    } cases[] = {
        {"iStatusImpressionEtat", {}, "answers -1", 0},
        {"iHauteurRestantePage", {}, "answers 0", 0},
        {"iListeEtatsImbriqu\xC3\xA9s", {}, "answers \"\"", 0},
        {"ChampExisteEtat", {std::string("C")}, "answers Faux", 210064},
        {"Enum\xC3\xA9reChampEtat", {std::string("R"), int64_t(1)}, "answers \"\"", 210064},
        {"ChampCloneEtat", {std::string("A"), std::string("B"), 1.5}, "done", 210064},
        {"ChampSupprimeEtat", {std::string("A")}, "done", 210064},
        {"iTerminePage", {}, "done", 210040},
        {"iSubstBloc", {std::string("A"), std::string("B")}, "done", 210025},
        {"iImprimeBloc", {std::string("CORPS")}, "done", 0},
        {"iFinEtat", {}, "done", 0},
        {"iFermeEtat", {}, "done", 0},
        {"iHautBasPageImbriqu\xC3\xA9", {vm::ScriptTruth{true}}, "done", 0},
        {"iImprimeCompl\xC3\xA9mentCorps", {2.5}, "done", 0},
        {"iForceCompl\xC3\xA9ment", {}, "done", 0},
        {"LanceEtatsEtRequ\xC3\xAAtes", {}, "answers Vrai", 0},
        {"LanceEtatsEtRequ\xC3\xAAtes", {std::string("x")}, "answers Vrai", 0},
        {"LanceEtatsEtRequ\xC3\xAAtes", {int64_t(3)}, "answers Vrai", 0},
        {"iImprimeEtat", {std::string("INCONNU"), int64_t(1)}, "done", 1025},
        {"iInitRequ\xC3\xAAteEtat", {std::string("INCONNU")}, "done", 1025},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so that an expected 0 cannot be met or missed because of an
        // earlier call.
        Error().Clear();
        // The argument types choose the syntax record, which is how the three LanceEtatsEtRequêtes
        // cases, with nothing, a text and a number, each reach a form of their own.
        std::vector<uint16_t> types;
        for (const auto& argument : c.arguments) types.push_back(vm::LiteralType(argument));
        const vm::Dispatch d = vm::ChooseSyntax(tables, c.name, types);
        ASSERT_EQ(d.answer, vm::DispatchAnswer::Ready);
        vm::ScriptCall scriptCall{1, c.name, c.arguments};
        const vm::HandlerAnswer answer = vm::CallHandler(d, scriptCall, static_cast<cabi::ComponentProxy*>(service));
        EXPECT_TRUE(answer.ran);
        EXPECT_EQ(answer.text, c.answer);
        EXPECT_EQ(Error().GetErrorId(), c.error);
        if (c.error == 1025) {
            const char16_t* line = nullptr;
            EXPECT_TRUE(Error().GetItem(27, &line)) << "the kind-27 line names the report";
        }
    }
}

}  // namespace

namespace {

// A job that a new service makes unreachable, or whose service goes, is
// stopped on its device and deleted with the layouts it holds.
TEST_F(ReportServiceTest, AJobNoServiceReachesIsStoppedAndDeleted) {
    for (const bool byNewService : {true, false}) {
        SCOPED_TRACE(byNewService ? "new service" : "service destroyed");
        RecordingPrintService device;
        auto* owner = new report::ReportProxy();
        auto* layout = new report::LayoutObjectBase();
        // This extra reference keeps the layout alive past the job's deletion; the Release at the
        // end returns 0 if the job has given back what it held.
        layout->AddRef();
        auto* job = new report::PrintJob(owner, &device);
        job->AddPlacedBlock(layout);
        report::SharedPrintJob() = job;
        if (byNewService) {
            // Creating another service is enough to end the job. The owner is still destroyed
            // afterwards, and the single line on the device shows that the job was not stopped a
            // second time.
            auto* next = new report::ReportProxy();
            next->Destroy();
        }
        owner->Destroy();
        EXPECT_EQ(report::SharedPrintJob(), nullptr);
        ASSERT_EQ(device.lines.size(), 1u);
        EXPECT_EQ(device.lines[0].operation, u"EndPageFlow");
        EXPECT_EQ(layout->Release(), 0);
    }
}

TEST_F(ReportServiceTest, SubstituteBlockNeedsAReportOnTheJob) {
    RecordingPrintService device;
    // The job has no report pushed on it, and the error is the one iSubstBloc raises with no job
    // at all.
    report::SharedPrintJob() = new report::PrintJob(service, &device);
    Error().Clear();
    service->SubstituteBlock(u"CORPS", u"AUTRE");
    EXPECT_EQ(Error().GetErrorId(), 210025u);
    delete report::SharedPrintJob();
    // Cleared along with the deletion, because the tear-down destroys the service, which deletes
    // the job it still finds here.
    report::SharedPrintJob() = nullptr;
}

}  // namespace

namespace {

// A device that places every layout it is handed, and records the reprint
// brackets, the reprint count of the job whose document it opens and the
// orientations it is given; it is in portrait.
class PlacingDevice : public RecordingPrintService {
public:
    // The comma counts the item and then answers 1, so each layout is accepted.
    uint32_t PlacePageFlowItem(void*, uint32_t, double, double*) override { return ++placed, 1; }
    uint32_t BeginNestedJob(void*, void* context, uint32_t a, uint32_t b) override {
        // The context is a number carried in a pointer, so it is written out as a number and can
        // be compared with the call's context.
        const std::string words = std::to_string(reinterpret_cast<uintptr_t>(context)) + " " + std::to_string(a) +
                                  " " + std::to_string(b);
        return Record(u"BeginNestedJob", std::u16string(words.begin(), words.end()).c_str());
    }
    uint32_t PopJob() override { return Record(u"PopJob", nullptr); }
    uint32_t StartPageFlow(void* caller, void* job, const char16_t* name, double footer, void* header, void* pageEnd,
                           uint32_t flags, uint32_t text, uint32_t columns, double x, double y,
                           uint32_t direct) override {
        // Read while the document opens, since a reprint uses a job of its own that the test
        // cannot look at afterwards.
        reprints = static_cast<report::PrintJob*>(job)->reprintCount;
        return RecordingPrintService::StartPageFlow(caller, job, name, footer, header, pageEnd, flags, text, columns,
                                                    x, y, direct);
    }
    uint32_t CreateNestedJob(void*, void*, uint32_t a, uint32_t b, uint32_t c) override {
        // The word "hidden" is added when no shared job is visible at the time of the call, which
        // lets a test check this moment after the event.
        const std::string words = std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c) +
                                  (report::SharedPrintJob() ? "" : " hidden");
        return Record(u"CreateNestedJob", std::u16string(words.begin(), words.end()).c_str());
    }
    void GetParameter(cabi::ValueCell* out, uint32_t code) override {
        // Code 4 alone is answered, with 1 for portrait; for other codes the cell is left as it
        // came.
        if (code == 4) CXValue::SetType8(static_cast<CXValue*>(out), 1);
    }
    uint32_t SetParameterInteger(uint32_t code, int32_t value) override {
        if (code == 4) orientations.push_back(value);
        return 1;
    }
    int placed = 0;
    // Stays at -1 until a document is opened, so that 0, a first printing, can be told from no
    // printing.
    int32_t reprints = -1;
    std::vector<int32_t> orientations;
};

// The record refresh's source as its caller makes it.
class RefreshSource : public cabi::RecordRefreshSource {
public:
    // Takes no references: the control's adapter and the record have to outlive this object.
    RefreshSource(cabi::ElementAdapter* control, report::SourcePosition* record, uint32_t flag)
        : control_(control), record_(record), flag_(flag) {}
    uint32_t GetEventFlag() override { return flag_; }
    cabi::ElementAdapter* GetControl() override { return control_; }
    void* GetRecord() override { return record_; }

private:
    cabi::ElementAdapter* control_;
    report::SourcePosition* record_;
    uint32_t flag_;
};

// A global, because the VM reaches the component through a plain function that cannot carry a
// pointer of its own. A test sets it before registering that function.
cabi::PrintService* gDevice = nullptr;

// The print component as the VM reaches it: its print service.
void* PrintComponent(uint32_t proxy) { return proxy == 30 ? static_cast<cabi::VMObjectHeader*>(gDevice) : nullptr; }

// The report service's control and complement operations on the report
// the shared job prints.
class ServiceOnJobTest : public ReportServiceTest {
protected:
    void SetUp() override {
        ReportServiceTest::SetUp();
        report->SetName(u"LISTE");
        report->sourceKind = 0;
        report->groupNames = u"TOTAUX";
        // Body with A and B, page footer with C; A and C belong to the group TOTAUX. The
        // enumeration test relies on this order and this grouping.
        body = AddBlock(u"CORPS", report::kBodyBlock);
        body->rect = {0, 10, 0, 190};
        AddControl(body, u"A", 15)->groupNames = u"TOTAUX";
        AddControl(body, u"B", 15);
        AddControl(AddBlock(u"PIED", report::kPageFooterBlock), u"C", 14)->groupNames = u"TOTAUX";
        job = new report::PrintJob(service, &device);
        report::SharedPrintJob() = job;
        ASSERT_EQ(job->PushReport(report, nullptr), 1u);
        // Set after PushReport, so that the tests work with a round 100 whatever the opening of
        // the report put there.
        job->pageHeight = job->spaceLeft = 100;
        Error().Clear();
    }
    void TearDown() override {
        // The job goes before the base tear-down, and the shared pointer with it: destroying the
        // service would otherwise delete the same job again.
        delete job;
        report::SharedPrintJob() = nullptr;
        ReportServiceTest::TearDown();
    }
    std::string Enumerate(const char16_t* element, int32_t n) {
        frame::CXScriptString value;
        // EnumerateControl takes the address of a string pointer and leaves its answer in the
        // string behind it.
        frame::CXScriptString* out = &value;
        service->EnumerateControl(&out, element, n);
        return Utf8(CXString(value.Text()));
    }

    PlacingDevice device;
    report::PrintJob* job = nullptr;
    report::BlockObject* body = nullptr;
};

TEST_F(ServiceOnJobTest, ControlsAreClonedFoundEnumeratedAndDeleted) {
    service->CloneControl(u"A", u"A2", 40, -1.0);
    ASSERT_EQ(Error().GetErrorId(), 0u);
    report::ControlObject* clone = report->FindControlByName(u"A2");
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->Parent(), body);
    EXPECT_DOUBLE_EQ(clone->rect.left, 40);
    EXPECT_EQ(clone->cloned, 1u);
    const struct {
        const char16_t *source, *name;
        uint32_t error;
    } refused[] = {{u"Z", u"Z2", 210065}, {u"A", u"B", 210066}};
    for (const auto& c : refused) {
        Error().Clear();
        service->CloneControl(c.source, c.name, -1.0, -1.0);
        EXPECT_EQ(Error().GetErrorId(), c.error);
    }
    Error().Clear();
    // Names are compared without regard to case, and a group's name counts as existing too.
    for (const char16_t* name : {u"A", u"a2", u"TOTAUX"}) EXPECT_EQ(service->ControlExists(name), 1u);
    EXPECT_EQ(service->ControlExists(u"Z"), 0u);
    // Through the blocks in order, or the group's members; empty past the ends.
    const struct {
        const char16_t* element;
        int32_t n;
        const char* name;
    } enumerated[] = {{u"LISTE", 1, "A"}, {u"LISTE", 3, "A2"}, {u"liste", 4, "C"}, {u"LISTE", 0, ""},
                      {u"LISTE", 5, ""},  {u"TOTAUX", 2, "A2"}, {u"TOTAUX", 3, "C"}, {u"TOTAUX", 4, ""}};
    for (const auto& c : enumerated) EXPECT_EQ(Enumerate(c.element, c.n), c.name) << c.n;
    EXPECT_EQ(Error().GetErrorId(), 0u);

    // A late control deleted leaves the engine's list, its reference given back.
    clone->AddRef();
    report->runEngine->lateControls.Append(&clone);
    clone->AddRef();
    service->DeleteReportControl(u"A2");
    EXPECT_EQ(report->FindControlByName(u"A2"), nullptr);
    EXPECT_EQ(report->runEngine->lateControls.Count(), 0);
    EXPECT_EQ(clone->Release(), 0);
    service->DeleteReportControl(u"A2");
    EXPECT_EQ(Error().GetErrorId(), 210074u);

    // A stopping job does nothing and raises nothing.
    Error().Clear();
    // A and B are still in the report, so the answers below come from the stopping job and not
    // from missing controls.
    job->stopping = 1;
    EXPECT_EQ(service->ControlExists(u"A"), 0u);
    service->CloneControl(u"A", u"A3", -1.0, -1.0);
    service->DeleteReportControl(u"B");
    EXPECT_EQ(Enumerate(u"LISTE", 1), "");
    EXPECT_EQ(report->FindControlByName(u"A3"), nullptr);
    EXPECT_NE(report->FindControlByName(u"B"), nullptr);
    EXPECT_EQ(Error().GetErrorId(), 0u);
}

TEST_F(ServiceOnJobTest, ComplementsFillTheBodyOrRaiseTheEnginesErrors) {
    report::BlockObject* complement = AddBlock(u"COMPL", report::kBodyComplementBlock);
    complement->rect = {0, 5, 0, 190};
    job->runningEngine = report->runEngine;
    const struct {
        double height;
        uint32_t inPageHeader, error, placed;
        double spaceLeft;
    } cases[] = {{20, 0, 0, 1, 80}, {120, 0, 210052, 0, 100}, {-3, 0, 210052, 0, 100}, {20, 1, 210046, 0, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        Error().Clear();
        // Put back for each case, since an accepted complement lowers it and would change what the
        // next height is measured against.
        job->spaceLeft = 100;
        job->inPageHeader = c.inPageHeader;
        job->endRequested = 0;
        // The list keeps the block placed by the first case, so each case is judged by the growth
        // and not by the total.
        const int32_t before = job->placedBlocks.Count();
        service->PrintBodyComplement(c.height);
        EXPECT_EQ(Error().GetErrorId(), c.error);
        EXPECT_EQ(uint32_t(job->placedBlocks.Count() - before), c.placed);
        EXPECT_DOUBLE_EQ(job->spaceLeft, c.spaceLeft);
        EXPECT_EQ(job->endRequested, c.inPageHeader) << "a complement in the page header ends the job";
    }
    job->inPageHeader = 0;
    Error().Clear();
    // The whole page: the rest of the body filled, then the page ends.
    service->ForceBodyComplement();
    EXPECT_EQ(Error().GetErrorId(), 0u);
    EXPECT_EQ(device.placed, 2) << "the complement placed before it, then the page's";
    // Ending the page hands the waiting blocks to the device and empties the list, and the space
    // is that of a whole page again.
    EXPECT_EQ(job->placedBlocks.Count(), 0);
    EXPECT_DOUBLE_EQ(job->spaceLeft, job->PageSpace(nullptr));
    job->runningEngine = nullptr;
}

TEST_F(ServiceOnJobTest, AComplementWithoutItsBlockIsRefused) {
    // The fixture's report has a body and a footer but no complement block to fill the space with.
    service->PrintBodyComplement(10);
    EXPECT_EQ(Error().GetErrorId(), 210051u);
}

// A landscape report that a page footer's code opens is given the device's
// orientation when it opens, and the job's page turns with it; opened
// elsewhere, it is not.
TEST_F(ServiceOnJobTest, AReportAPageFooterOpensTurnsTheDevice) {
    auto* inner = new report::ReportObject();
    inner->SetName(u"INTERNE");
    // Written out by hand here because Described has no parameter for the orientation.
    inner->portrait = 0;
    std::vector<uint8_t> bytes;
    report::WriteReportDescription(*inner, bytes);
    inner->Release();
    vm::ProjectReports().push_back(Entry(u"INTERNE", u"\\Etats\\interne.etat", bytes));
    gDevice = &device;
    vm::RegisterComponent(9, PrintComponent);
    job->status = 0;
    // 190 by 277 in portrait, so a page turned to landscape is 277 wide.
    job->portraitWidth = job->pageWidth = 190;
    job->portraitHeight = 277;
    // The footer case comes last: it turns the job's page and leaves the width at 277, while the
    // other case expects the 190 set above.
    for (const uint32_t fromFooter : {0u, 1u}) {
        SCOPED_TRACE(fromFooter);
        device.orientations.clear();
        job->inPageFooter = fromFooter;
        service->StartReport(u"INTERNE");
        // The device is in portrait and is asked for orientation 2 once when the footer opens the
        // report, and not at all otherwise.
        EXPECT_EQ(device.orientations, fromFooter ? std::vector<int32_t>{2} : std::vector<int32_t>{});
        EXPECT_DOUBLE_EQ(job->pageWidth, fromFooter ? 277 : 190);
        EXPECT_EQ(job->engines.Count(), 1) << "the inner report ran and was popped";
    }
    vm::UnregisterComponent(9);
    // The job is told that the footer is over before the tear-down deletes it.
    job->inPageFooter = 0;
}

// The outermost report printed again, in a job of its own on the same
// device between the reprint brackets, its count raised; the job of the
// call is shown again, untouched.
TEST_F(ServiceOnJobTest, AReprintPrintsTheOutermostReportInAJobOfItsOwn) {
    vm::ProjectReports().push_back(Entry(u"LISTE", u"\\Etats\\liste.etat", Described(u"LISTE", 0)));
    gDevice = &device;
    vm::RegisterComponent(9, PrintComponent);
    report::PrintJobInterfaceBase jobInterface;
    jobInterface.JobReprint(7, 8);
    vm::UnregisterComponent(9);
    EXPECT_EQ(report::SharedPrintJob(), job);
    std::vector<std::u16string> sent;
    // The settings lines are left out, so that the comparison covers the brackets and the document
    // between them.
    for (const auto& line : device.lines)
        if (line.operation != u"ApplySettingsText" && line.operation != u"ApplySettingsTextEx")
            sent.push_back(line.operation + u" " + line.text);
    const std::string context = std::to_string(call->GetCallContext());
    // The opening bracket carries the call's context and the two numbers given to JobReprint. The
    // last two lines end in a space because an operation without text still gets the separator.
    const std::vector<std::u16string> expected = {u"BeginNestedJob " + std::u16string(context.begin(), context.end()) +
                                                      u" 7 8",
                                                  u"StartPageFlow LISTE", u"EndPageFlowWithCode ", u"PopJob "};
    EXPECT_EQ(sent, expected);
    // The device saw 1 when the reprint's document opened, while the job of the call still stands
    // at 0: the count is raised on the new job alone.
    EXPECT_EQ(device.reprints, 1);
    EXPECT_EQ(job->reprintCount, 0);
    EXPECT_EQ(job->engines.Count(), 1);
    EXPECT_EQ(job->stopping, 0u);
}

// The controls take the values the given record keeps, the control's
// event 19 runs when the caller asks, between the device's refresh
// brackets, with the shared job hidden; a control the record does not
// name keeps its value.
TEST_F(ServiceOnJobTest, ARecordRefreshGivesTheControlsTheRecordsValues) {
    report::ControlObject* a = report->FindControlByName(u"A");
    report::ControlObject* b = report->FindControlByName(u"B");
    // 0x31 is 49, the number looked for in "run:49/19" below, where 19 is the event.
    a->SetUniqueId(0x31);
    CXValue kept, before;
    report::SetStringValue(&kept, u"Dupont");
    report::SetStringValue(&before, u"Martin");
    b->StoreValue(&before);
    auto* record = new report::SourcePosition(nullptr, -1);
    // Kept under a lower-case name, yet it has to reach control A.
    record->KeepValue(u"a", kept);
    ReportVMDouble vm;
    report->executionObject = &vm;
    cabi::ElementAdapter* adapter = a->Adapter();
    for (const uint32_t flag : {0u, 1u}) {
        SCOPED_TRACE(flag);
        // The double and the device are emptied for each round, so the event found or missed
        // belongs to this flag.
        vm.Forget();
        device.lines.clear();
        RefreshSource source(adapter, record, flag);
        report::PrintJobInterfaceBase jobInterface;
        jobInterface.JobRefreshRecord(&source, 4, 5, 0);
        EXPECT_EQ(report::SharedPrintJob(), job);
        ASSERT_EQ(device.lines.size(), 2u);
        // The caller's 4 and 5 stand on either side of the event flag, so the two rounds record "4
        // 0 5" and "4 1 5", both with the shared job hidden.
        EXPECT_EQ(device.lines[0].text, u"4 " + std::u16string(1, u'0' + char16_t(flag)) + u" 5 hidden");
        EXPECT_EQ(device.lines[1].operation, u"PopJob");
        CXValue shown;
        a->GetValue(&shown);
        EXPECT_EQ(Text(shown), "Dupont");
        b->GetValue(&shown);
        EXPECT_EQ(Text(shown), "Martin");
        EXPECT_EQ(vm.Joined().find("run:49/19") != std::string::npos, flag == 1) << vm.Joined();
    }
    adapter->Release();
    record->Release();
    // The double lives on this test's stack and was not counted for the report, so the report must
    // let go of it before the tear-down.
    report->executionObject = nullptr;
    // Without a control of a report on the job, nothing is asked of the device.
    device.lines.clear();
    // A source that names no control and a source that is null are both passed over, even with the
    // event flag set.
    RefreshSource none(nullptr, nullptr, 1);
    report::PrintJobInterfaceBase().JobRefreshRecord(&none, 1, 2, 3);
    report::PrintJobInterfaceBase().JobRefreshRecord(nullptr, 1, 2, 3);
    EXPECT_TRUE(device.lines.empty());
}

}  // namespace
