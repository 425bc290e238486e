// The report's data sources over the VM's database manager on SQLite and
// its evaluator: the factory, program-fed records through the read-data
// event, the plain source's one record, items with "[n]" and linked items
// by seeks, positions with their value maps, the filter event, and the
// compiled expressions with their cache. Python's sqlite3 builds the data
// file and says what each read must give.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "abi/database_context.h"
#include "abi/report_vm_object.h"
#include "frame/errors/xerror.h"
#include "report/component/report_proxy.h"
#include "report/run/data_source.h"
#include "report/run/item_names.h"
#include "report/run/source_position.h"
#include "tests/report/run/data_source_fixture.h"
#include "tests/support/python_judge.h"
#include "vm/procedures/compiled_form.h"
#include "vm/reports/database_manager_object.h"
#include "vm/reports/execution_object.h"
#include "vm/reports/project_reports.h"

namespace {

TEST_F(DataSourceTest, ProgramFedRecordsAreWhatTheReadDataEventLeavesCurrent) {
    // Two procedures share the variable premier: the one under 0x50000 sets it, and the read-data
    // procedure under 0x5000F moves the file from record to record. The source has no position of
    // its own to advance; a record is whatever that second procedure leaves current.
    report::DataSource& source = Source({{kReportId, 0x50000, u"premier = Vrai"}, {kReportId, 0x5000F, kReadData}});
    CXError error;
    // This event has to run before the first read, because it gives premier its starting value.
    ASSERT_EQ(report->executionObject->RunEvent(uint32_t(kReportId), 0, 0x50000, 0, 0, &error), 1u);
    EXPECT_EQ(source.Open(nullptr, 0), 1u);
    // Calling the event directly must not use up a record: the loop below still has to deliver the
    // first client.
    EXPECT_EQ(source.RunReadDataEvent(), 1) << "ReadNext runs the event itself";
    std::string read;
    // Each line reads items by bare name, with their file, with an index, and with the file in
    // lower case, so one pass covers the name forms this source accepts.
    for (uint32_t found = source.ReadFirst(); found; found = source.ReadNext(1))
        read += Item(u"NUMCLI") + "|" + Item(u"NOM") + "|" + Item(u"CLIENT.VILLE") + "|" + Item(u"NOTE[3]") + "|" +
                Item(u"client.NOTE[2]") + "\n";
    EXPECT_EQ(read, Judged(R"(
import sqlite3, sys
db = sqlite3.connect(sys.stdin.read().strip())
def t(v): return "<empty>" if v is None else v.encode("ascii", "replace").decode()
for row in db.execute('SELECT NUMCLI, NOM, VILLE, "NOTE[3]", "NOTE[2]" FROM CLIENT ORDER BY NOM COLLATE NOCASE, rowid'):
    print("%d|%s|%s|%s|%s" % (row[0], t(row[1]), t(row[2]), t(row[3]), t(row[4])))
)"));
    // The loop has run off the end, yet mode 0 still answers 1 because it does not ask the event
    // for another record.
    EXPECT_EQ(source.ReadNext(0), 1u) << "mode 0 goes back a step: nothing moves";
    EXPECT_EQ(source.ReadPrevious(), 1u);
    CXValue value;
    // The control exists as an item of the file, but this source answers no control values, so a
    // caller has to use GetItemValue.
    EXPECT_EQ(source.GetControlValue(u"NOM", &value), 0u);
}

TEST_F(DataSourceTest, AProgramFedReportWithoutReadDataEventHasNoRecord) {
    // With no procedure registered nothing can make a record current, so the first read already
    // fails instead of delivering the file's current record.
    report::DataSource& source = Source({});
    EXPECT_EQ(source.ReadFirst(), 0u);
    EXPECT_EQ(source.ReadNext(1), 0u);
}

TEST_F(DataSourceTest, AFailedOrNonIntegerReadDataEventEndsTheRecords) {
    struct Case {
        const char16_t* procedure;
        uint32_t first;
    };
    // An answer of 1 gives a record, and so does a procedure that ends without RENVOYER. The text
    // "1" converts to the integer and counts as 1. Other numbers, text that is no number, a raised
    // error and a division by zero all end the records at the first read.
    const Case cases[] = {
        {u"RENVOYER 1", 1}, {u"x = 1", 1}, {u"RENVOYER 2", 0}, {u"RENVOYER 0", 0},
        {u"RENVOYER \"1\"", 1}, {u"RENVOYER \"un\"", 0}, {u"Erreur(\"non\")", 0}, {u"RENVOYER 1 / 0", 0},
    };
    for (const Case& c : cases) {
        report::DataSource& source = Source({{kReportId, 0x5000F, c.procedure}});
        // The message shows the first three characters of the procedure, so a new case needs a
        // procedure at least that long.
        EXPECT_EQ(source.ReadFirst(), c.first) << std::string(c.procedure, c.procedure + 3);
        // The next case registers another procedure for the same report and event, so this one's
        // registration and execution object have to go first.
        EndCase();
    }
}

TEST_F(DataSourceTest, ThePlainSourceReadsOneRecordFromTheCurrentRecords) {
    report->sourceKind = 0;
    report::DataSource& source = Source({});
    // The plain source follows the database's current records, so the test chooses them here:
    // client 4 and product 2. Items of both files can then be read through one source.
    ASSERT_EQ(database_->ReadByNumber(u"CLIENT", 4), 1u);
    ASSERT_EQ(database_->ReadByNumber(u"PRODUIT", 2), 1u);
    EXPECT_EQ(source.Open(nullptr, 0), 1u);
    EXPECT_EQ(source.ReadFirst(), 1u);
    EXPECT_EQ(Item(u"NOM"), "dupont");
    EXPECT_EQ(Item(u"PRODUIT.LIBELLE"), "Poires");
    EXPECT_EQ(Item(u"SOLDE"), "0");
    // The three outcomes of Item differ: an unknown or malformed name is "<not found>", a NULL is
    // found but "<empty>", and a zero is the ordinary text "0".
    EXPECT_EQ(Item(u"AGE"), "<not found>");
    EXPECT_EQ(Item(u"NOTE[2"), "<not found>") << "a [ without ] is invalid";
    // There is one record and no way on or back from it, so both moves answer 0.
    EXPECT_EQ(source.ReadNext(1), 0u);
    EXPECT_EQ(source.ReadPrevious(), 0u);
    // Without a filter procedure the answer is 1, which keeps the record.
    EXPECT_EQ(source.RunFilterEvent(report), 1u);
    // Record 3 has NULLs: a null item is found and empty.
    ASSERT_EQ(database_->ReadByNumber(u"CLIENT", 3), 1u);
    // The source was not read again after the move to record 3. The new values show that items are
    // fetched from the current record at each call.
    EXPECT_EQ(Item(u"SOLDE"), "<empty>");
    EXPECT_EQ(Item(u"NOTE[1]"), "<empty>");
}

// Item objects are kept from record to record and go with the source.
TEST_F(DataSourceTest, KeptItemObjectsReadTheCurrentRecordAndGoWithTheSource) {
    report->sourceKind = 0;
    Source({});
    // AddRef answers the count after adding, so one less is the count before the call; the Release
    // then puts it back.
    auto references = [this] {
        const int32_t count = database_->AddRef() - 1;
        database_->Release();
        return count;
    };
    // The baseline is taken with the source already made. The equality at the end therefore also
    // expects the source to hold no counted reference of its own, just those of its item objects.
    const int32_t before = references();
    ASSERT_EQ(database_->ReadByNumber(u"CLIENT", 4), 1u);
    EXPECT_EQ(Item(u"NOM"), "dupont");
    // The second read of NOM goes through the object kept from the first one, and it must show
    // client 2 and not the value read before.
    ASSERT_EQ(database_->ReadByNumber(u"CLIENT", 2), 1u);
    EXPECT_EQ(Item(u"NOM"), "martin");
    EXPECT_EQ(Item(u"PRODUIT.NOM"), "<not found>") << "another file's item of the same name";
    // The kept item objects hold references on the database, which is why the count is higher
    // while the source lives.
    EXPECT_GT(references(), before);
    source_->DeleteThis(1);
    // Cleared so that TearDown does not delete the source a second time.
    source_ = nullptr;
    EXPECT_EQ(references(), before);
}

TEST_F(DataSourceTest, LinkedItemsSeekFileAfterFile) {
    // A linked name is a chain of steps parted by tabs. The first gives a value in the current
    // record; each further one names a file, the key to seek that value in and, after another dot,
    // the item to take. NUMCLI followed by CLIENT.NUMCLI.NOM seeks the order's client number and
    // gives the client's name.
    report->sourceName = u"COMMANDE";
    report->sourceKind = 0;
    Source({});
    std::string read;
    // The test moves the orders itself, and each Item call seeks in the other files. Those seeks
    // must leave the order file where it is, or this loop would lose its place.
    for (uint32_t found = database_->ReadFirst(u"COMMANDE", nullptr, 0); found;
         found = database_->ReadNext(u"COMMANDE", nullptr, 0))
        read += Item(u"NUMCDE") + "|" + Item(u"NUMCLI\tCLIENT.NUMCLI.NOM") + "|" + Item(u"NUMCLI\tCLIENT.NUMCLI") + "|" +
                Item(u"CODE\tPRODUIT.CODE.LIBELLE") + "\n";
    // Where several records carry the same key the first by rowid is expected, and a seek that
    // finds none gives "<not found>" and not an empty value.
    EXPECT_EQ(read, Judged(R"(
import sqlite3, sys
db = sqlite3.connect(sys.stdin.read().strip())
def one(sql, *args):
    row = db.execute(sql, args).fetchone()
    return row[0] if row else None
for numcde, numcli, code in db.execute("SELECT NUMCDE, NUMCLI, CODE FROM COMMANDE ORDER BY rowid").fetchall():
    nom = one("SELECT NOM FROM CLIENT WHERE NUMCLI = ? ORDER BY rowid", numcli)
    found = one("SELECT NUMCLI FROM CLIENT WHERE NUMCLI = ? ORDER BY rowid", numcli)
    libelle = one("SELECT LIBELLE FROM PRODUIT WHERE CODE = ? ORDER BY rowid", code)
    t = lambda v: "<not found>" if v is None else str(v)
    print("%d|%s|%s|%s" % (numcde, t(nom), t(found), t(libelle)))
)"));
    // Three steps from each client: its first order's product.
    std::string clients;
    for (uint32_t found = database_->ReadFirst(u"CLIENT", u"NUMCLI", 0); found;
         found = database_->ReadNext(u"CLIENT", u"NUMCLI", 0))
        clients += Item(u"CLIENT.NUMCLI") + "|" + Item(u"CLIENT.NUMCLI\tCOMMANDE.NUMCLI.CODE\tPRODUIT.CODE.LIBELLE") + "\n";
    EXPECT_EQ(clients, Judged(R"(
import sqlite3, sys
db = sqlite3.connect(sys.stdin.read().strip())
def one(sql, *args):
    row = db.execute(sql, args).fetchone()
    return row[0] if row else None
for (numcli,) in db.execute("SELECT NUMCLI FROM CLIENT ORDER BY NUMCLI, rowid").fetchall():
    code = one("SELECT CODE FROM COMMANDE WHERE NUMCLI = ? ORDER BY rowid", numcli)
    libelle = None if code is None else one("SELECT LIBELLE FROM PRODUIT WHERE CODE = ? ORDER BY rowid", code)
    print("%d|%s" % (numcli, "<not found>" if libelle is None else libelle))
)"));
    // Three steps are the most a name may have, and each step after the first needs both a file
    // and a key.
    EXPECT_EQ(Item(u"A\tB.C\tD.E\tF.G"), "<not found>") << "four steps";
    EXPECT_EQ(Item(u"NUMCLI\tCLIENT"), "<not found>") << "a step without a key";
}

TEST_F(DataSourceTest, PositionsReturnAndKeepControlValues) {
    report->sourceKind = 0;
    report::DataSource& source = Source({});
    // Clients 2 and 3 differ in the case of their names alone, "martin" and "Martin", so a
    // comparison that ignored case could not tell whether the position was restored.
    ASSERT_EQ(database_->ReadByNumber(u"CLIENT", 2), 1u);
    report::SourcePosition* position = source.SavePosition();
    ASSERT_NE(position, nullptr);
    ASSERT_EQ(database_->ReadNext(u"CLIENT", nullptr, 0), 1u);
    EXPECT_EQ(Item(u"NOM"), "Martin");
    source.RestorePosition(position, 0);
    EXPECT_EQ(Item(u"NOM"), "martin");

    CXValue value;
    CXValue::SetType18(&value, u"Lyon");
    // The two names fold to the same key, VILLEE, so the second call replaces Lyon by Brest and
    // the count stays at 1.
    position->KeepValue(u"Ville\u00e9", value);
    CXValue::SetType18(&value, u"Brest");
    position->KeepValue(u"VILLEE", value);
    ASSERT_NE(position->FindValue(u"villee"), nullptr) << "names match without case and accents";
    EXPECT_EQ(Text(*position->FindValue(u"ville\u00c9")), "Brest");
    EXPECT_EQ(position->FindValue(u"VILLE"), nullptr) << "a shorter name is another name";
    EXPECT_EQ(position->ValueCount(), 1u);
    // The handle is copied out before the release because the position must not be used after it.
    // Restoring by that handle then has to fail.
    const uintptr_t handle = uintptr_t(position->handle());
    position->Release();
    EXPECT_EQ(database_->UsePosition(handle, cabi::kPositionRestore), 0u) << "the last release frees the handle";

    report::SourcePosition* kept = source.GetKeptPosition();
    // Asking again gives the same position until RefreshPosition is called, so callers share one
    // object for one record.
    EXPECT_EQ(source.GetKeptPosition(), kept);
    source.RefreshPosition();
    EXPECT_NE(source.GetKeptPosition(), nullptr);
}

// Each record's position takes over the cells of the one before: a cell
// already holding the same text keeps it, any other value replaces it.
TEST_F(DataSourceTest, TakenOverCellsHoldEachRecordsOwnValue) {
    // One step is one record's value for the same control.
    struct Step {
        const char16_t* text;  // null: the real 2.5
        bool null;
    };
    // Each step differs from its neighbour in a way that a reused cell could miss: the same text
    // with and without the null flag, a longer text with the same start, a shorter one, a number,
    // and text again after the number.
    const Step steps[] = {{u"Lyon", false}, {u"Lyon", true}, {u"Lyon", false}, {u"Lyonnais", false},
                          {u"Lyo", false},  {nullptr, false}, {u"Lyo", false}};
    auto* position = new report::SourcePosition(nullptr, -1);
    for (const Step& step : steps) {
        auto* next = new report::SourcePosition(nullptr, -1);
        // The next position takes the cells before the old one is released. What it takes is
        // storage and not content, so FindValue has nothing to give until KeepValue fills the
        // cell.
        next->TakeCellsFrom(*position);
        position->Release();
        position = next;
        EXPECT_EQ(position->FindValue(u"VILLE"), nullptr) << "a taken-over cell holds no value of its own";
        CXValue value;
        if (step.text) CXValue::SetType18(&value, step.text);
        else CXValue::SetType12(&value, 2.5);
        value.SetNullFlag(step.null);
        position->KeepValue(u"Ville", value);
        const CXValue* kept = position->FindValue(u"VILLE");
        ASSERT_NE(kept, nullptr);
        EXPECT_EQ(kept->code, value.code);
        EXPECT_EQ(Text(*kept), Text(value));
        EXPECT_EQ(Real(*kept), Real(value));
    }
    // After seven records there is still one cell: KeepValue under a known name fills the cell
    // taken over and adds none beside it.
    EXPECT_EQ(position->ValueCount(), 1u);
    position->Release();
}

TEST_F(DataSourceTest, AnUnreadableDataFileIsMergedIntoTheServicesError) {
    auto* service = new report::ReportProxy();
    report->sourceKind = 0;
    Source({});
    // The helper's source was made without a service. It is replaced by one that has the service,
    // whose error object the checks below read; a status of 1 there means no error.
    source_->DeleteThis(1);
    source_ = report::CreateDataSource(0, report, service, database_, nullptr);
    CXValue value;
    EXPECT_EQ(source_->GetItemValue(u"AGE", &value), 0u);
    EXPECT_EQ(service->GetErrorObject()->GetStatus(), 1u) << "an item the file lacks is no error";
    std::filesystem::remove(dataFile_);
    // With the data file gone, a new context has to fail when the source first asks it for an
    // item, and its error must reach the service.
    cabi::DatabaseContext* fresh = vm::NewDatabaseContext();
    source_->DeleteThis(1);
    source_ = report::CreateDataSource(0, report, service, fresh, nullptr);
    EXPECT_EQ(source_->GetItemValue(u"NOM", &value), 0u);
    EXPECT_NE(service->GetErrorObject()->GetStatus(), 1u);
    EXPECT_EQ(service->GetErrorObject()->GetErrorId(), 76001u);
    // The source goes before the context and the service it was created with.
    source_->DeleteThis(1);
    source_ = nullptr;
    fresh->Release();
    service->DeleteThis(1);
}

TEST_F(DataSourceTest, ThePrintedControlsValuesGoIntoThePosition) {
    // One control lies in a header block and two in the body, so the counts below tell which rule
    // chose the controls: 2 for the body rule, 1 for the refresh rule.
    report::BlockObject* header = AddBlock(u"HAUT", 2);
    report::BlockObject* body = AddBlock(u"CORPS", 4);
    report::ControlObject* title = AddControl(header, u"TITRE", 14);
    report::ControlObject* name = AddControl(body, u"NOM", 14);
    report::ControlObject* city = AddControl(body, u"VILLE", 14);
    CXValue::SetType18(&title->displayedValue, u"Clients");
    CXValue::SetType18(&name->displayedValue, u"Dupont");
    CXValue::SetType18(&city->displayedValue, u"Lyon");
    report::DataSource& source = Source({});
    ASSERT_EQ(database_->ReadByNumber(u"CLIENT", 1), 1u);
    source.CaptureControlValues(nullptr);
    report::SourcePosition* kept = source.GetKeptPosition();
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->ValueCount(), 2u) << "a program-fed report keeps its body controls";
    EXPECT_EQ(Text(*kept->FindValue(u"nom")), "Dupont");
    EXPECT_EQ(kept->FindValue(u"TITRE"), nullptr);

    // The choice depends on the report's kind at the moment of capture: the source was created for
    // a program-fed report, but after this change it keeps the controls whose refresh word is set.
    title->runTime[report::kRefreshWord] = 1;
    report->sourceKind = 0;
    // A new position is needed before the next capture; the two body values of the old one must
    // not show through in it.
    source.RefreshPosition();
    source.CaptureControlValues(nullptr);
    EXPECT_EQ(source.GetKeptPosition()->ValueCount(), 1u) << "another kind keeps the refreshed controls";
    EXPECT_EQ(Text(*source.GetKeptPosition()->FindValue(u"TITRE")), "Clients");
    EXPECT_EQ(source.GetKeptPosition()->FindValue(u"nom"), nullptr) << "the record before's values stay behind";

    report::SourcePosition* held = source.GetKeptPosition();
    // The extra reference stands for another user of the position. While it is held, the refresh
    // may not reuse its cells, so "Clients" stays in the held position and "Ventes" goes into the
    // new one.
    held->AddRef();
    CXValue::SetType18(&title->displayedValue, u"Ventes");
    source.RefreshPosition();
    source.CaptureControlValues(nullptr);
    EXPECT_EQ(Text(*held->FindValue(u"titre")), "Clients") << "a position held elsewhere keeps its values";
    EXPECT_EQ(Text(*source.GetKeptPosition()->FindValue(u"titre")), "Ventes");
    held->Release();
    // The refresh words stay set through the captures above, and this call is what returns them to
    // 0.
    report::ClearRefreshFlags(*report);
    EXPECT_EQ(title->runTime[report::kRefreshWord], 0u);
}

// One filter procedure and the number RunFilterEvent makes of it.
struct FilterCase {
    const char16_t* procedure;
    uint32_t answer;
};

TEST_F(DataSourceTest, TheFilterEventKeepsEndsOrSkips) {
    // An answer of 1 keeps the record, 0 skips it and 2 ends the reading. A procedure without
    // RENVOYER keeps the record, while a raised error or text that is no number counts as 2, so a
    // broken filter stops the reading and does not let records through. Other numbers, such as 3,
    // are passed on unchanged.
    const FilterCase cases[] = {
        {u"x = 1", 1}, {u"RENVOYER 1", 1}, {u"RENVOYER 2", 2}, {u"RENVOYER 0", 0},
        {u"RENVOYER 3", 3}, {u"RENVOYER \"abc\"", 2}, {u"Erreur(\"non\")", 2},
    };
    for (const FilterCase& c : cases) {
        report::DataSource& source = Source({{kReportId, 0x50010, c.procedure}});
        EXPECT_EQ(source.RunFilterEvent(report), c.answer) << std::string(c.procedure, c.procedure + 4);
        EndCase();
    }
}

TEST_F(DataSourceTest, ExpressionsCompileOnceAndShareTheirProcedure) {
    report::DataSource& source = Source({});
    ASSERT_EQ(database_->ReadByNumber(u"CLIENT", 1), 1u);
    CXValue value;
    // Client 1 has number 3, hence the 6. The result is converted to an integer before it is
    // compared; a conversion result below 100 means success.
    ASSERT_EQ(source.EvaluateExpression(u"CLIENT.NUMCLI * 2", &value), 1u);
    ASSERT_LT(CXValue::ConvertTo(&value, 8), 100u);
    EXPECT_EQ(Integer(value), 6);
    // The cache finds the expression without regard to case, so this call runs the compiled
    // procedure again and compiles nothing.
    ASSERT_EQ(source.EvaluateExpression(u"client.numcli * 2", &value), 1u) << "the same text in other case";
    EXPECT_EQ(source.Cache().size(), 1u);
    // A failed expression is not remembered: asking twice compiles twice, as the two equal error
    // lines in the list below show.
    EXPECT_EQ(source.EvaluateExpression(u"CLIENT.NUMCLI +", &value), 0u);
    EXPECT_EQ(source.EvaluateExpression(u"CLIENT.NUMCLI +", &value), 0u);
    ASSERT_EQ(source.EvaluateExpression(u"CLIENT.NOM + \"!\"", &value), 1u);
    EXPECT_EQ(Text(value), "Dupont!");
    // The whole exchange with the VM is compared in order. A procedure number is used up by a
    // successful compile alone: the failed expression is tried twice as number 1, and the next
    // good one takes number 1 again. Each evaluation pushes a call context before its run,
    // including the one served from the cache.
    const std::vector<std::string> expected = {
        "compile ESSAI._PARSING_PROC_0: RENVOYER CLIENT.NUMCLI * 2: compiled",
        "handle ESSAI._PARSING_PROC_0: 1",
        "push call context",
        "run 1: ran, answered 6",
        "push call context",
        "run 1: ran, answered 6",
        "compile ESSAI._PARSING_PROC_1: RENVOYER CLIENT.NUMCLI +: error, incomplete line",
        "compile ESSAI._PARSING_PROC_1: RENVOYER CLIENT.NUMCLI +: error, incomplete line",
        "compile ESSAI._PARSING_PROC_1: RENVOYER CLIENT.NOM + \"!\": compiled",
        "handle ESSAI._PARSING_PROC_1: 2",
        "push call context",
        "run 2: ran, answered Dupont!",
    };
    EXPECT_EQ(vm::ExecutionRequestsOf(report->executionObject), expected);
}

// A VM whose compile function answers a fixed text.
class CompileAnswer final : public cabi::ReportVMObject {
public:
    // The text is kept as a pointer, so it has to outlive the object; the tests pass literals.
    explicit CompileAnswer(const char16_t* answer) : answer_(answer) {}
    // The counts are fixed because the objects live on the test's stack and must not be deleted by
    // a Release.
    int32_t AddRef() override { return 2; }
    int32_t Release() override { return 1; }
    void BindElement(cabi::ElementAdapter*) override {}
    void SetCurrentObject(cabi::ElementAdapter*) override {}
    uint32_t HasEventCode(uint32_t, uint32_t, uint32_t) override { return 0; }
    uint32_t RunEvent(uint32_t, uint32_t, uint32_t, uintptr_t, uint32_t, CXError*) override { return 0; }
    void ElementRemoved(cabi::ElementAdapter*) override {}
    void SetResultCell(cabi::ValueCell*) override {}
    void SetNested(uint32_t) override {}
    void InitEventsDone() override {}
    void PrintEnded() override {}
    void* GetLocaleObject() override { return nullptr; }
    void AddCallArgument(cabi::ValueCell*) override {}
    void PushCallContext() override {}
    // The compile request arrives through this call. It writes the fixed text into the result cell
    // and answers 1, so the call itself succeeds and the source has to judge the text.
    uint32_t CallBuiltinFunction(uint32_t, cabi::ValueCell* result, CXError*) override {
        CXValue::SetType18(static_cast<CXValue*>(result), answer_);
        return 1;
    }
    uint32_t OpenWindowByName(const char16_t*, CXError*) override { return 0; }
    // The fixed handle 5 lets the last check below recognise where its result came from.
    uint32_t GetProcedureHandle(const char16_t*) override { return 5; }
    uint32_t RunProcedure(uint32_t, cabi::ValueCell*, CXError*) override { return 0; }
    uint32_t LoadCompiledProcedure(const char16_t*, const uint8_t*, uint32_t, CXError*) override { return 0; }
    void* FindElementByName(const char16_t*) override { return nullptr; }
    void* CreateObject(const char16_t*, uint32_t, CXError*) override { return nullptr; }
    void Hold(uint32_t) override {}

private:
    const char16_t* answer_;
};

TEST_F(DataSourceTest, SortingProceduresReportTheirCompileErrors) {
    struct Case {
        const char16_t* answer;
        uint32_t error;
    };
    // The answer ERR exactly as written has its own error number; another message, even the same
    // letters in lower case, gives the general one.
    const Case cases[] = {{u"ERR", 210048}, {u"Erreur de syntaxe", 210047}, {u"err", 210047}};
    auto* service = new report::ReportProxy();
    for (const Case& c : cases) {
        CompileAnswer vm(c.answer);
        report->executionObject = &vm;
        report::DataSource* source = report::CreateDataSource(0, report, service, database_, nullptr);
        CXError* error = service->GetErrorObject();
        // All cases share the service, so the error of the case before must be cleared or the
        // check for 0 would see it.
        error->Clear();
        // The third argument decides whether a failure is reported: with 0 the call fails
        // silently, with 3 it fails and sets the error.
        EXPECT_EQ(source->CompileExpression(u"ESSAI._SORT_PROC_3", u"x", 0), 0u) << "no report asked";
        EXPECT_EQ(error->GetErrorId(), 0u);
        EXPECT_EQ(source->CompileExpression(u"ESSAI._SORT_PROC_3", u"x", 3), 0u);
        EXPECT_EQ(error->GetErrorId(), c.error);
        source->DeleteThis(1);
        // The VM object ends with this pass of the loop, so the report must let go of it first.
        report->executionObject = nullptr;
    }
    CompileAnswer clean(u"");
    report->executionObject = &clean;
    report::DataSource* source = report::CreateDataSource(0, report, service, database_, nullptr);
    // On success the result is the procedure's handle, here the 5 that GetProcedureHandle gives.
    EXPECT_EQ(source->CompileExpression(u"ESSAI._SORT_PROC_1", u"x", 1), 5u) << "an empty answer: the handle";
    source->DeleteThis(1);
    report->executionObject = nullptr;
    service->DeleteThis(1);
}

// A name and what parsing it must give. The last three fields describe the first step alone; an
// index of -1 means that the name has none.
struct StepCase {
    const char16_t* name;
    bool valid;
    size_t steps;
    const char16_t* file;
    const char16_t* item;
    int32_t index;
};

TEST(ItemNames, StepsFilesItemsAndIndexes) {
    // The cases mark the limits of the grammar: a first step may leave out its file, a later one
    // needs file and key, an index needs its closing bracket, and a chain has at most three steps.
    const StepCase cases[] = {
        {u"NOM", true, 1, u"", u"NOM", -1},
        {u"CLIENT.NOM", true, 1, u"CLIENT", u"NOM", -1},
        {u"NOTE[2]", true, 1, u"", u"NOTE", 2},
        {u"CLIENT.NOTE[12]", true, 1, u"CLIENT", u"NOTE", 12},
        {u"NOTE[2", false, 0, u"", u"", 0},
        {u"A.B.C", false, 0, u"", u"", 0},
        {u"NUMCLI\tCLIENT.NUMCLI.NOM", true, 2, u"", u"NUMCLI", -1},
        {u"NUMCLI\tCLIENT.NUMCLI\tX.Y.Z", true, 3, u"", u"NUMCLI", -1},
        {u"A\tB.C\tD.E\tF.G", false, 0, u"", u"", 0},
        {u"A\tB", false, 0, u"", u"", 0},
        {u"", false, 0, u"", u"", 0},
    };
    for (const StepCase& c : cases) {
        std::vector<report::ItemStep> steps;
        const bool valid = report::ParseItemSteps(c.name, steps);
        EXPECT_EQ(valid, c.valid) << std::string(c.name, c.name + 4);
        // A refused name promises nothing about the steps, and reading steps[0] from an empty list
        // would be an error, so the details are checked for good names alone.
        if (!valid || !c.valid) continue;
        EXPECT_EQ(steps.size(), c.steps);
        EXPECT_EQ(steps[0].file, c.file);
        EXPECT_EQ(steps[0].item, c.item);
        EXPECT_EQ(steps[0].index, c.index);
    }
}

TEST_F(DataSourceTest, TheFactoryMakesEveryKind) {
    // Kind 5 is left out here; the record set tests below open it with its key, bounds and sort
    // list.
    for (uint32_t kind : {0u, 1u, 2u, 3u, 4u, 6u, 7u, 8u, 9u}) {
        report->sourceKind = kind;
        report::DataSource* source = report::CreateDataSource(kind, report, nullptr, database_, nullptr);
        ASSERT_NE(source, nullptr) << kind;
        // Kinds 0, 6, 7 and 8 behave as one-record sources, so a step forward answers 0 even
        // though nothing was opened.
        const bool oneRecord = kind != 1 && kind != 2 && kind != 3 && kind != 4 && kind != 9;
        if (oneRecord) {
            EXPECT_EQ(source->ReadNext(1), 0u) << kind << ": no read-data event, no second record";
        }
        EXPECT_EQ(std::u16string(source->GetName()), u"CLIENT");
        source->DeleteThis(1);
    }
}

// The bounds are given twice, for the report and as SQL, and the two must select the same records.
struct RecordSetCase {
    const char16_t* key;
    int32_t lower, upper;  // 0: no bound
    const char16_t* textLower;
    const char* where;     // the same records in SQL, ? the bounds
};

// Record sets without sort: the count from the file, or from one pass over
// the bounded records; the records in key order; Close cancels the bounds.
TEST_F(DataSourceTest, RecordSetsBrowseTheirKeyBetweenTheBounds) {
    const RecordSetCase cases[] = {
        {u"NOM", 0, 0, nullptr, "1"},
        {u"NUMCLI", 3, 0, nullptr, "NUMCLI >= 3 AND NUMCLI <= 2147483647"},
        {u"NUMCLI", 0, 4, nullptr, "NUMCLI >= -2147483648 AND NUMCLI <= 4"},
        {u"NUMCLI", 2, 5, nullptr, "NUMCLI >= 2 AND NUMCLI <= 5"},
        {u"NOM", 0, 0, u"l", "NOM COLLATE NOCASE >= 'l' AND NOM COLLATE NOCASE <= char(255)"},
    };
    report->sourceKind = 5;
    for (const RecordSetCase& c : cases) {
        report->browsedItem = c.key;
        // The two words say whether a bound counts. Both bound values are filled in each case, so
        // a 0 left in an unused one must have no effect: with a lower bound of 3 alone, the upper
        // value 0 would otherwise exclude each record.
        report->minimumBoundWord = c.lower || c.textLower;
        report->maximumBoundWord = c.upper != 0;
        if (c.textLower) CXValue::SetType18(&report->lowerBound, c.textLower);
        else CXValue::SetType8(&report->lowerBound, c.lower);
        CXValue::SetType8(&report->upperBound, c.upper);
        report::DataSource& source = Source({});
        // The key name is plain ASCII, so it can be narrowed character by character for the ORDER
        // BY clause.
        const std::string key(c.key, c.key + std::char_traits<char16_t>::length(c.key));
        ASSERT_EQ(source.Open(nullptr, 0), 1u) << c.where;
        // The count is taken before the first read, so it has to be known from the opening and not
        // from the loop.
        std::string read = std::to_string(source.RecordCount()) + ":";
        for (uint32_t found = source.ReadFirst(); found; found = source.ReadNext(1)) read += " " + Item(u"NUMCLI");
        // The pass after Close uses the database directly. It finds all 7 clients only if the
        // bounds set on NUMCLI by Open are gone.
        source.Close();
        uint32_t all = 0;
        for (uint32_t found = database_->ReadFirst(u"CLIENT", u"NUMCLI", 0); found;
             found = database_->ReadNext(u"CLIENT", u"NUMCLI", 0))
            ++all;
        read += " / " + std::to_string(all) + "\n";
        EXPECT_EQ(read, Judged("import sqlite3, sys\ndb = sqlite3.connect(sys.stdin.read().strip())\n"
                               "rows = [str(r[0]) for r in db.execute(\"SELECT NUMCLI FROM CLIENT WHERE " +
                               std::string(c.where) + " ORDER BY " + key + " COLLATE NOCASE, rowid\")]\n"
                               "print('%d: %s / 7' % (len(rows), ' '.join(rows)))\n"))
            << c.where;
        EndCase();
    }
    // A file the database does not know makes Open fail, and the reason is left in the database's
    // own error object.
    report->sourceName = u"INCONNU";
    EXPECT_EQ(Source({}).Open(nullptr, 0), 0u) << "no such file";
    EXPECT_NE(database_->LastError()->GetStatus(), 1u);
}

// Sorted record sets load what the filter accepts (2 ends loading) in file
// order, drop criteria on items that cannot be sorted, and read back in the
// order of their sort keys: a case- and accent-folded key item, then an
// expression, descending, which a description before version 58 compiles.
TEST_F(DataSourceTest, RecordSetsLoadFilterAndSortOnItemsAndExpressions) {
    report->sourceKind = 5;
    report->descriptionVersion = 57;
    // In an entry 1 sorts ascending and 0 descending. The expression multiplies by -1 and sorts
    // descending, which puts the client numbers in ascending order among equal names.
    report->sortList = {{u"CLIENT.PHOTO", u"", 1}, {u"CLIENT.NOM", u"", 1}, {u"CLIENT.NUMCLI * -1", u"", 0}};
    // The filter counts its calls in n. The second record answers 0 and is skipped, the sixth
    // answers 2 and ends the loading, so records 1, 3, 4 and 5 are loaded.
    report::DataSource& source = Source({{kReportId, 0x50000, u"n = 0"},
                                         {kReportId, 0x50010,
                                          u"n = n + 1\nSI n = 2 ALORS RENVOYER 0\nSI n = 6 ALORS RENVOYER 2\nRENVOYER 1"}});
    CXError error;
    // Open runs the filter while it loads, so n must have its starting value before that.
    ASSERT_EQ(report->executionObject->RunEvent(uint32_t(kReportId), 0, 0x50000, 0, 0, &error), 1u);
    ASSERT_EQ(source.Open(nullptr, 0), 1u);
    // Open removes the unusable entry from the report's own list, so later users of the list see
    // two criteria.
    EXPECT_EQ(report->sortList.size(), 2u) << "PHOTO is no sortable item";
    EXPECT_EQ(source.RunFilterEvent(report), 1u) << "the filter ran while loading";
    std::string read = std::to_string(source.RecordCount()) + ":";
    CXValue value;
    for (uint32_t found = source.ReadFirst(); found; found = source.ReadNext(1)) {
        read += " " + Item(u"NUMCLI");
        // A sorted set answers control values for its sort criteria, found without regard to case.
        // The value is the expression's result for the current record, for example -3 for client
        // 3.
        ASSERT_EQ(source.GetControlValue(u"client.numcli * -1", &value), 1u);
        ASSERT_LT(CXValue::ConvertTo(&value, 8), 100u);
        read += "/" + std::to_string(Integer(value));
    }
    EXPECT_EQ(source.ReadNext(1), 0u);
    // Running off the end loses nothing: one step back lands on the last record, whose name the
    // judge prints after "last".
    EXPECT_EQ(source.ReadPrevious(), 1u) << "back to the last record";
    ASSERT_EQ(source.GetControlValue(u"CLIENT.NOM", &value), 1u);
    read += " last " + Text(value) + "\n";
    EXPECT_EQ(source.GetControlValue(u"CLIENT.VILLE", &value), 0u) << "no sort criterion";
    EXPECT_EQ(read, Judged(R"(
import sqlite3, sys, unicodedata
db = sqlite3.connect(sys.stdin.read().strip())
rows = list(db.execute("SELECT NUMCLI, NOM FROM CLIENT ORDER BY rowid"))
loaded = [row for n, row in enumerate(rows[:5]) if n != 1]
def fold(text):
    return "".join(c for c in unicodedata.normalize("NFD", text or "") if not unicodedata.combining(c)).upper()
ordered = sorted(loaded, key=lambda row: (fold(row[1]), row[0]))
print("%d: %s last %s" % (len(ordered), " ".join("%d/%d" % (r[0], -r[0]) for r in ordered), ordered[-1][1]))
)"));
    source.Close();
}

}  // namespace

// Descriptions from version 58 carry each expression's sorting procedure
// in the VM's compiled form: the source loads it (and compiles nothing);
// bytes of another form fail the opening.
TEST_F(DataSourceTest, NewDescriptionsLoadTheirCompiledSortingCode) {
    // One description: its version, the code it carries for the expression, whether the source
    // opens, and a request the VM must have received.
    struct CodeCase {
        const char* what;
        uint16_t version;
        std::vector<uint8_t> code;
        uint32_t opened;
        const char* request;
    };
    const std::vector<uint8_t> compiled = vm::procedures::CompiledForm(u"RENVOYER CLIENT.NUMCLI * -1");
    // One byte less makes code that begins correctly but must still be refused.
    std::vector<uint8_t> damaged = compiled;
    damaged.pop_back();
    // The version decides the way: from 58 on the carried code is loaded, and if that fails the
    // source does not open, with no return to the text of the expression. Version 57 compiles the
    // text and needs no code.
    const CodeCase cases[] = {
        {"version 61, the VM's code", 61, compiled, 1, "load compiled ESSAI._SORTING_PROC_1: 1"},
        {"version 61, other bytes", 61, {'R', 'E', 'N', 'V'}, 0, "load compiled ESSAI._SORTING_PROC_1: failed"},
        {"version 61, cut code", 61, damaged, 0, "load compiled ESSAI._SORTING_PROC_1: failed"},
        {"version 61, no code", 61, {}, 0, "load compiled ESSAI._SORTING_PROC_1: failed"},
        {"version 57, the text", 57, {}, 1, "compile ESSAI._SORTING_PROC_1: RENVOYER CLIENT.NUMCLI * -1: compiled"},
    };
    for (const CodeCase& c : cases) {
        report->sourceKind = 5;
        report->descriptionVersion = c.version;
        report->sortList = {{u"CLIENT.NUMCLI * -1", u"", 1, c.code}};
        report::DataSource& source = Source({});
        EXPECT_EQ(source.Open(nullptr, 0), c.opened) << c.what;
        std::string requests;
        for (const std::string& line : vm::ExecutionRequestsOf(report->executionObject)) requests += line + "\n";
        // The request is searched for in the VM's record, since opening alone would not show which
        // of the two ways was taken.
        EXPECT_NE(requests.find(c.request), std::string::npos) << c.what << "\n" << requests;
        if (c.opened) {
            std::string read;
            // Ascending values of NUMCLI * -1 are descending client numbers, so the order shows
            // that the procedure was really used for sorting.
            for (uint32_t found = source.ReadFirst(); found; found = source.ReadNext(1)) read += Item(u"NUMCLI") + " ";
            EXPECT_EQ(read, Judged("import sqlite3, sys\ndb = sqlite3.connect(sys.stdin.read().strip())\n"
                                   "print(' '.join(str(n) for (n,) in db.execute('SELECT NUMCLI FROM CLIENT ORDER BY "
                                   "NUMCLI DESC')), end=' ')\n"))
                << c.what;
        }
        EndCase();
    }
}

// A sort entry on another file's item reaches it through the link the
// foreign keys describe (field 1 or 4 of a line); one on the source's own
// file is its own path.
TEST_F(DataSourceTest, RecordSetsSortOnLinkedItemsThroughTheLinks) {
    report->sourceKind = 5;
    report->sourceName = u"COMMANDE";
    // The second field of each entry, the link path, starts empty and is filled in by Open.
    report->sortList = {{u"client.NOM", u"", 1}, {u"PRODUIT.CODE", u"", 0}, {u"COMMANDE.NUMCDE", u"", 0}};
    report::DataSource& source = Source({});
    ASSERT_EQ(source.Open(nullptr, 0), 1u);
    // A path has the same form as a linked item name: the order's foreign key, a tab, then file,
    // key and item. The file name is written as the database has it, although the entry says
    // client. Where the item wanted is the key itself, as in PRODUIT.CODE, the third part is left
    // out.
    EXPECT_EQ(report->sortList[0].linkPath, u"COMMANDE.NUMCLI\tCLIENT.NUMCLI.NOM");
    EXPECT_EQ(report->sortList[1].linkPath, u"COMMANDE.CODE\tPRODUIT.CODE");
    EXPECT_EQ(report->sortList[2].linkPath, u"COMMANDE.NUMCDE");
    std::string read;
    for (uint32_t found = source.ReadFirst(); found; found = source.ReadNext(1)) read += Item(u"NUMCDE") + " ";
    // The judge sorts three times from the last criterion to the first. Python's sort is stable,
    // so each earlier order survives among equal values.
    EXPECT_EQ(read + "\n", Judged(R"(
import sqlite3, sys, unicodedata
db = sqlite3.connect(sys.stdin.read().strip())
rows = db.execute("SELECT c.NUMCDE, (SELECT NOM FROM CLIENT WHERE NUMCLI = c.NUMCLI ORDER BY rowid LIMIT 1), "
                  "(SELECT CODE FROM PRODUIT WHERE CODE = c.CODE ORDER BY rowid LIMIT 1) FROM COMMANDE c").fetchall()
def fold(text):
    return "".join(ch for ch in unicodedata.normalize("NFD", text or "") if not unicodedata.combining(ch)).upper()
# The name ascending, then the product code and the order number descending.
rows.sort(key=lambda r: r[0], reverse=True)
rows.sort(key=lambda r: r[2] or "", reverse=True)
rows.sort(key=lambda r: fold(r[1]))
print(" ".join(str(r[0]) for r in rows) + " ")
)"));
    source.Close();
}

// A file of object type 56 without key item loads its active records by
// record number: the numbers of deleted records are skipped, the last one
// ends loading.
TEST_F(DataSourceTest, RecordSetsOfType56LoadTheActiveRecordsByNumber) {
    // The data file is changed before a source is opened: CLIENT is declared as type 56 and two of
    // its 7 records are deleted. Numbers 1, 3, 4, 6 and 7 remain, so the loading meets gaps inside
    // the file.
    ASSERT_EQ(judge::RunPython("import sqlite3, sys\ndb = sqlite3.connect(sys.argv[1])\n"
                               "db.execute('CREATE TABLE nx_file (file TEXT PRIMARY KEY, object_type INTEGER NOT NULL)')\n"
                               "db.execute(\"INSERT INTO nx_file VALUES ('CLIENT', 56)\")\n"
                               "db.execute('DELETE FROM CLIENT WHERE rowid IN (2, 5)')\ndb.commit()\n",
                               {dataFile_})
                  .status,
              0);
    report->sourceKind = 5;
    // Two lines are printed for the two passes below, first in record order, then by folded name
    // and client number.
    const char* program = R"(
import sqlite3, sys, unicodedata
db = sqlite3.connect(sys.stdin.read().strip())
rows = db.execute("SELECT NUMCLI, NOM FROM CLIENT ORDER BY rowid").fetchall()
def fold(text):
    return "".join(ch for ch in unicodedata.normalize("NFD", text or "") if not unicodedata.combining(ch)).upper()
print("%d: %s" % (len(rows), " ".join(str(r[0]) for r in rows)))
print("%d: %s" % (len(rows), " ".join(str(r[0]) for r in sorted(rows, key=lambda r: (fold(r[1]), r[0])))))
)";
    std::string read;
    // The unsorted pass comes first because the judge's lines are in that order.
    for (const bool sorted : {false, true}) {
        report->sortList.clear();
        if (sorted) report->sortList = {{u"CLIENT.NOM", u"", 1}, {u"CLIENT.NUMCLI", u"", 1}};
        report::DataSource& source = Source({});
        ASSERT_EQ(source.Open(nullptr, 0), 1u);
        // This kind of set remembers record numbers, where type 53 below remembers positions.
        EXPECT_EQ(source.RecordNumberAddressing(), 1u);
        read += std::to_string(source.RecordCount()) + ":";
        for (uint32_t found = source.ReadFirst(); found; found = source.ReadNext(1)) read += " " + Item(u"NUMCLI");
        read += "\n";
        source.Close();
        EndCase();
    }
    EXPECT_EQ(read, Judged(program));

    // Type 53 addresses its records by saved positions, which Close frees.
    ASSERT_EQ(judge::RunPython("import sqlite3, sys\ndb = sqlite3.connect(sys.argv[1])\n"
                               "db.execute(\"UPDATE nx_file SET object_type = 53\")\ndb.commit()\n",
                               {dataFile_})
                  .status,
              0);
    // The sort list of the last pass is still in the report, so this set is sorted too.
    report::DataSource& positions = Source({});
    ASSERT_EQ(positions.Open(nullptr, 0), 1u);
    EXPECT_EQ(positions.RecordNumberAddressing(), 0u);
    std::string byPosition = std::to_string(positions.RecordCount()) + ":";
    for (uint32_t found = positions.ReadFirst(); found; found = positions.ReadNext(1)) byPosition += " " + Item(u"NUMCLI");
    // The text after the first line break is the sorted pass, so both ways of addressing must give
    // the same records in the same order.
    EXPECT_EQ(byPosition + "\n", read.substr(read.find('\n') + 1));
    positions.Close();

    // A failed read by number has two meanings that IsOut tells apart. Number 2 lies inside the
    // file and was deleted, so IsOut is 0 and browsing can go on to 3; number 8 lies past the last
    // record, 7, so IsOut is 1.
    EXPECT_EQ(database_->ReadByNumber(u"CLIENT", 2), 0u);
    EXPECT_EQ(database_->IsOut(u"CLIENT"), 0u) << "a deleted record inside the file";
    EXPECT_EQ(database_->RecordState(u"CLIENT"), 0u);
    ASSERT_EQ(database_->ReadNext(u"CLIENT", nullptr, 0), 1u);
    EXPECT_EQ(database_->CurrentRecordNumber(u"CLIENT"), 3) << "browsing goes on after it";
    EXPECT_EQ(database_->ReadByNumber(u"CLIENT", 8), 0u);
    EXPECT_EQ(database_->IsOut(u"CLIENT"), 1u);
}
