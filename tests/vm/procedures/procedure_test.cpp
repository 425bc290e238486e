// The VM's evaluator of event procedures and "RENVOYER " expressions, run
// through a report's execution object: its syntax, its arithmetic, its
// data-file steps over SQLite (judged by Python's sqlite3), the compile,
// handle and run protocol and the record of every request.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "abi/report_vm_object.h"
#include "frame/errors/xerror.h"
#include "tests/support/python_judge.h"
#include "values/value.h"
#include "vm/procedures/procedure_syntax.h"
#include "vm/reports/database_manager_object.h"
#include "vm/reports/execution_object.h"
#include "vm/reports/project_reports.h"
#include "vm/reports/report_text_form.h"
#include "vm/values/script_value.h"
#include "abi/database_context.h"
#include "abi/regional_settings.h"

namespace {

namespace fs = std::filesystem;

// Each UTF-16 unit from 0x80 up becomes a single '?', so expected texts are written that way: "n°"
// followed by 12 is compared as "n?12" and "refusé" as "refus?". A character outside the basic
// plane takes two units and gives two marks.
std::string Narrow(const std::u16string& text) {
    std::string out;
    for (char16_t c : text) out += c < 0x80 ? char(c) : '?';
    return out;
}

// A cell with no type answers "<nothing>", which keeps a cell that was not written apart from one
// holding an empty text. Evaluate reads both as a compile that went well.
std::string TextOf(const CXValue& cell) {
    if (!cell.Type()) return "<nothing>";
    std::u16string text;
    vm::values::TextOf(cell.payload, cell.code, text);
    return Narrow(text);
}

// The project's report list and the script-call hook are shared by the whole process, so both are
// reset before and after each test. A test that needs the data file calls UseDataFile before
// Object, because Object hands database_ to the new execution object.
class ProcedureTest : public testing::Test {
protected:
    void SetUp() override {
        vm::ResetProjectReports();
        vm::SetProcedureScriptCall({});
    }
    void TearDown() override {
        // The fixture gives up its own references first and counts afterwards: an execution object
        // or database context that a test left referenced shows up in the two zero checks below.
        if (object_) object_->Release();
        if (database_) database_->Release();
        vm::ResetProjectReports();
        vm::SetProcedureScriptCall({});
        EXPECT_EQ(vm::LiveExecutionObjects(), 0);
        EXPECT_EQ(vm::LiveDatabaseContexts(), 0);
    }

    // A report whose procedures are given, with its execution object.
    cabi::ReportVMObject& Object(std::vector<vm::ReportProcedure> procedures = {}) {
        vm::ProjectReport report;
        report.name = u"ESSAI";
        report.procedures = std::move(procedures);
        vm::ProjectReports().push_back(std::move(report));
        // The report is named by its place counted from one, so the list's size after the push is
        // the number of the report just added: 1 in a list that SetUp emptied. database_ is still
        // null here when UseDataFile was not called.
        object_ = vm::NewExecutionObject(uint32_t(vm::ProjectReports().size()), database_);
        return *object_;
    }
    // Compiles "RENVOYER expression" under a name and runs it by handle.
    bool Evaluate(const std::u16string& name, const std::u16string& expression, CXValue& result, CXError* error) {
        CXValue argument, text, compiled;
        CXValue::SetType18(&argument, name.c_str());
        CXValue::SetType18(&text, (u"RENVOYER " + expression).c_str());
        object_->AddCallArgument(&argument);
        object_->AddCallArgument(&text);
        if (!object_->CallBuiltinFunction(vm::kCompileFunction, &compiled, error)) return false;
        // A compile error is not a failed call: the call answers 1 and puts the message in the
        // cell. Any text other than nothing or the empty one therefore means that no procedure was
        // made.
        if (TextOf(compiled) != "<nothing>" && TextOf(compiled) != "") return false;
        // Handle 0 means that no procedure has that name, and it is not passed on to RunProcedure.
        const uint32_t handle = object_->GetProcedureHandle(name.c_str());
        return handle && object_->RunProcedure(handle, &result, error);
    }
    // Evaluate under a name of its own for each expression.
    bool EvaluateNext(const std::u16string& expression, CXValue& result, CXError* error) {
        // The counter gives the first expression the name ending in A, the second the one ending
        // in B, so the 19 rows of the expression table end at S and no row can pick up the
        // procedure of an earlier one.
        return Evaluate(u"ESSAI._PARSING_PROC_" + std::u16string(1, char16_t(u'A' + evaluated_++)), expression, result, error);
    }
    // The directory carries the running test's name, so tests do not share a data file. It is
    // emptied first, because an earlier run may have left one there.
    void UseDataFile(const testing::TestInfo* info) {
        const fs::path root = fs::path(testing::TempDir()) / (std::string("procedures-") + info->name());
        fs::remove_all(root);
        fs::create_directories(root / "Razora");
        ::setenv("RAZORA_ROOT", root.c_str(), 1);
        vm::SetDataFilePath(vm::kDefaultDataFile);
        // NewDatabaseContext takes no path, so this must be the place that the root variable and
        // the default data file path lead to.
        dataFile_ = (root / "Razora" / "Donnees.db").string();
        ASSERT_EQ(judge::RunPythonFile("tests/vm/reports/data_file_judge.py", {"make", dataFile_}).status, 0);
        // Made once Python has written the file. If the assertion above fails it leaves this
        // function only, and database_ stays null.
        database_ = vm::NewDatabaseContext();
    }

    cabi::ReportVMObject* object_ = nullptr;
    cabi::DatabaseContext* database_ = nullptr;
    std::string dataFile_;
    int evaluated_ = 0;
};

struct ExpressionCase {
    const char16_t* expression;
    const char* answer;  // the result's text; null when the run fails
};

// Integer division that leaves a remainder answers a real (7 / 2 is 3.5), and a sum beyond 64 bits
// goes on as a real: 9223372036854775807 + 1 is 2 to the 63rd, printed as 9.2233720368547758e+18.
// Adding a number to a text joins them, while the other arithmetic on texts fails.
TEST_F(ProcedureTest, ExpressionsComputeAsTheReadmeSays) {
    const ExpressionCase cases[] = {
        {u"1 + 2 * 3", "7"},
        {u"(1 + 2) * 3", "9"},
        {u"7 / 2", "3.5"},
        {u"-4 - -6", "2"},
        {u"2.5 * 4", "10"},
        {u"\"n\u00b0\" + 12", "n?12"},
        {u"\"a\" + \"b\" + \"\"\"\"", "ab\""},
        {u"3 < 4", "1"},
        {u"\"abc\" >= \"abd\"", "0"},
        {u"2 = 2.0", "1"},
        {u"1 <> 1 OU 2 > 1 ET Vrai", "1"},
        {u"Faux", "0"},
        {u"9223372036854775807 + 1", "9.2233720368547758e+18"},
        {u"1 / 0", nullptr},
        {u"-\"a\"", nullptr},
        {u"\"a\" * 2", nullptr},
        {u"inconnu + 1", nullptr},
        {u"Fonction(1)", nullptr},
        {u"Erreur(\"voulu\")", nullptr},
    };
    Object();
    for (const ExpressionCase& c : cases) {
        CXValue result;
        CXError error;
        const bool ran = EvaluateNext(c.expression, result, &error);
        if (!c.answer) {
            EXPECT_FALSE(ran) << Narrow(c.expression);
            // Status 1 is the state without error, so a refused expression must also report itself
            // in the error object and not only return false.
            EXPECT_NE(error.GetStatus(), 1u) << Narrow(c.expression);
            continue;
        }
        ASSERT_TRUE(ran) << Narrow(c.expression) << ": " << Narrow(error.GetMessage());
        EXPECT_EQ(TextOf(result), c.answer) << Narrow(c.expression);
    }
}

// Lines are counted from one, which leaves 0 free to mark the texts that parse.
struct SyntaxCase {
    const char16_t* text;
    int line;  // 0: it parses
};

// The failing texts put their fault on different lines, to see that the count follows the line
// breaks: "a = 1\nb = 2\nRENVOYER #" must answer 3, the line of the stray sign and not the first.
TEST_F(ProcedureTest, SyntaxErrorsNameTheirLine) {
    const SyntaxCase cases[] = {
        {u"RENVOYER 1", 0},
        {u"// nothing\n\nx = 1\nRENVOYER x", 0},
        {u"SI a ALORS RENVOYER 1 SINON RENVOYER", 0},
        {u"RENVOYER (1 +", 1},
        {u"x = 1\nSI x RENVOYER 2", 2},
        {u"RENVOYER \"open", 1},
        {u"RENVOYER 1 2", 1},
        {u"RENVOYER CLIENT.", 1},
        {u"a = 1\nb = 2\nRENVOYER #", 3},
        {u"RENVOYER f(1,", 1},
    };
    for (const SyntaxCase& c : cases) {
        vm::procedures::SyntaxError error;
        const bool parsed = vm::procedures::ParseProcedure(c.text, error) != nullptr;
        EXPECT_EQ(parsed, c.line == 0) << Narrow(c.text);
        if (!parsed) {
            EXPECT_EQ(error.line, c.line) << Narrow(c.text) << ": " << error.message;
        }
    }
    // Deep nesting is refused, not recursed into without end.
    vm::procedures::SyntaxError error;
    // Brackets and minus signs nest separately, so each gets its own text of 5000 levels. The
    // brackets are left open and could not parse anyway; what counts is that the parser comes back
    // with null and does not run out of stack.
    EXPECT_EQ(vm::procedures::ParseProcedure(u"RENVOYER " + std::u16string(5000, u'(') + u"1", error), nullptr);
    EXPECT_EQ(vm::procedures::ParseProcedure(u"RENVOYER " + std::u16string(5000, u'-') + u"1", error), nullptr);
}

TEST_F(ProcedureTest, CompileHandleAndRunAreRecorded) {
    // The report has an event procedure of its own, yet the first compiled procedure gets handle 1
    // below: event procedures take no handle.
    cabi::ReportVMObject& object = Object({{0x1001, 0x50000, u"RENVOYER 1"}});
    CXValue result;
    CXError error;
    ASSERT_TRUE(Evaluate(u"ESSAI._PARSING_PROC_0", u"40 + 2", result, &error));
    EXPECT_EQ(TextOf(result), "42");
    // Lookups are recorded too, in the case the caller used, so adding or moving one of these
    // checks changes the expected list at the end of the test.
    EXPECT_EQ(object.GetProcedureHandle(u"essai._parsing_proc_0"), 1u) << "names match without case";
    EXPECT_EQ(object.GetProcedureHandle(u"ESSAI._PARSING_PROC_1"), 0u);

    // A compile error answers its text and makes no procedure.
    CXValue name, text, compiled;
    CXValue::SetType18(&name, u"ESSAI._PARSING_PROC_1");
    CXValue::SetType18(&text, u"RENVOYER 1 +");
    object.AddCallArgument(&name);
    object.AddCallArgument(&text);
    // The answer is 1 although the text does not compile: the function itself ran, and its result
    // cell carries the parser's message.
    ASSERT_EQ(object.CallBuiltinFunction(vm::kCompileFunction, &compiled, &error), 1u);
    EXPECT_EQ(TextOf(compiled), "incomplete line");
    EXPECT_EQ(object.GetProcedureHandle(u"ESSAI._PARSING_PROC_1"), 0u);
    // Only handle 1 was given out, so 7 names nothing and the run fails with its own entry in the
    // record.
    EXPECT_EQ(object.RunProcedure(7, &result, &error), 0u);
    EXPECT_EQ(object.CallBuiltinFunction(3, &compiled, &error), 0u) << "only the compile function is there";

    // One entry for each request in the order made. The first three come from the single Evaluate
    // call, which compiles, looks up and runs; the others match the direct calls one for one,
    // failures included.
    const std::vector<std::string> expected = {
        "compile ESSAI._PARSING_PROC_0: RENVOYER 40 + 2: compiled",
        "handle ESSAI._PARSING_PROC_0: 1",
        "run 1: ran, answered 42",
        "handle essai._parsing_proc_0: 1",
        "handle ESSAI._PARSING_PROC_1: none",
        "compile ESSAI._PARSING_PROC_1: RENVOYER 1 +: error, incomplete line",
        "handle ESSAI._PARSING_PROC_1: none",
        "run 7: failed, no such procedure",
        "function 3: failed, not available",
    };
    EXPECT_EQ(vm::ExecutionRequestsOf(&object), expected);
}

TEST_F(ProcedureTest, TheLocaleObjectIsTheProjectsRegionalSettingsCounted) {
    cabi::ReportVMObject& object = Object();
    // Both calls answer the same object and each adds a reference that the caller must release.
    auto* first = static_cast<cabi::RegionalSettings*>(object.GetLocaleObject());
    auto* second = static_cast<cabi::RegionalSettings*>(object.GetLocaleObject());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->NumbersFollowSystem(), 1u);
    // With the execution object's own reference the count stands at three after the two calls, so
    // the releases answer 2 and then 1.
    EXPECT_EQ(first->Release(), 2u);
    EXPECT_EQ(second->Release(), 1u) << "the execution object keeps its own";
}

TEST_F(ProcedureTest, EventsRunTheirElementsProceduresAndCanFail) {
    cabi::ReportVMObject& object = Object({
        {0x1001, 0x50000, u"total = 0"},
        {0x2002, 0x5000C, u"total = total + 5\nRENVOYER total"},
        {0x3003, 0x5000D, u"Erreur(\"refus\u00e9\")"},
    });
    // Element and event must both match: 0x5000D does exist in this report, but on 0x3003, so
    // 0x2002 does not have it.
    EXPECT_EQ(object.HasEventCode(0x2002, 0, 0x5000C), 1u);
    EXPECT_EQ(object.HasEventCode(0x2002, 0, 0x5000D), 0u);
    CXValue result;
    CXError error;
    // The object keeps the cell's address and later events write their RENVOYER value there, so
    // the cell has to outlive the events it serves.
    object.SetResultCell(&result);
    EXPECT_EQ(object.RunEvent(0x1001, 0, 0x50000, 0, 0, &error), 1u);
    EXPECT_EQ(object.RunEvent(0x2002, 0, 0x5000C, 0, 0, &error), 1u);
    EXPECT_EQ(object.RunEvent(0x2002, 0, 0x5000C, 0, 0, &error), 1u);
    // The first event sets total to 0 and the two others add 5 each. A variable kept per run would
    // not give 10.
    EXPECT_EQ(TextOf(result), "10") << "variables live as long as the report's object";
    EXPECT_EQ(object.RunEvent(0x4004, 0, 0x5000C, 0, 0, &error), 1u) << "no procedure runs nothing";
    EXPECT_EQ(error.GetStatus(), 1u);
    EXPECT_EQ(object.RunEvent(0x3003, 0, 0x5000D, 0, 0, &error), 0u);
    EXPECT_EQ(error.GetStatus(), 3u);
    // The text given to Erreur becomes the error's message as it is, with status 3. The recorded
    // request below shows the same "refus?" because the record itself holds narrow text.
    EXPECT_EQ(Narrow(error.GetMessage()), "refus?");
    EXPECT_EQ(vm::ExecutionRequestsOf(&object).back(), "event 0x5000D on 0x3003: failed, refus?");
}

// A long report's events keep the latest requests only, the procedure
// parsed once and its variables going on.
TEST_F(ProcedureTest, ALongRunKeepsTheLatestRequests) {
    cabi::ReportVMObject& object = Object({{0x2002, 0x5000C, u"total = total + 1\nRENVOYER total"},
                                           {0x1001, 0x50000, u"total = 0"}});
    CXValue result;
    CXError error;
    object.SetResultCell(&result);
    ASSERT_EQ(object.RunEvent(0x1001, 0, 0x50000, 0, 0, &error), 1u);
    // The first event and limit + 10 runs make limit + 11 requests. The oldest 11 go, which are
    // the first event and the runs that answered 1 to 10, so the record must begin at the run that
    // answered 11.
    const size_t runs = vm::kRequestLogLimit + 10;
    for (size_t n = 0; n < runs; ++n) ASSERT_EQ(object.RunEvent(0x2002, 0, 0x5000C, 0, 0, &error), 1u);
    const std::vector<std::string> requests = vm::ExecutionRequestsOf(&object);
    EXPECT_EQ(requests.size(), vm::kRequestLogLimit);
    EXPECT_EQ(requests.front(), "event 0x5000C on 0x2002: ran, answered 11");
    EXPECT_EQ(requests.back(), "event 0x5000C on 0x2002: ran, answered " + std::to_string(runs));
}

TEST_F(ProcedureTest, AReadDataEventStepsThroughTheDataFileAsSqliteReadsIt) {
    UseDataFile(testing::UnitTest::GetInstance()->current_test_info());
    cabi::ReportVMObject& object = Object({
        {0x1001, 0x50000, u"premier = Vrai"},
        {0x1001, 0x5000F,
         u"SI premier ALORS HLitPremier(CLIENT, NOM) SINON HLitSuivant(CLIENT, NOM)\n"
         u"premier = Faux\n"
         u"SI HEnDehors(CLIENT) ALORS RENVOYER 0\n"
         u"RENVOYER 1"},
    });
    CXError error;
    ASSERT_EQ(object.RunEvent(0x1001, 0, 0x50000, 0, 0, &error), 1u);
    std::string read;
    // The bound ends the test if the procedure never reports the end of the file; the rows
    // gathered would then differ from Python's.
    for (int guard = 0; guard < 20; ++guard) {
        // The cell belongs to one turn of the loop, so it is handed to the object again before
        // each event.
        CXValue more;
        object.SetResultCell(&more);
        ASSERT_EQ(object.RunEvent(0x1001, 0, 0x5000F, 0, 0, &error), 1u) << Narrow(error.GetMessage());
        if (TextOf(more) != "1") break;
        CXValue number, name;
        // These expressions see the record on which the event left the file: procedures run by
        // handle and event procedures share the object's cursor.
        ASSERT_TRUE(Evaluate(u"ESSAI._PARSING_PROC_0", u"CLIENT.NUMCLI", number, &error));
        ASSERT_TRUE(Evaluate(u"ESSAI._PARSING_PROC_1", u"CLIENT.NOM + \"/\" + CLIENT.VILLE", name, &error));
        read += TextOf(number) + " " + TextOf(name) + "\n";
    }
    // The row number breaks ties between names that differ in case only, as the key's order does.
    // Python replaces non-ASCII characters by '?' and reads a NULL name as empty, to match what
    // Narrow and the text join give.
    const std::string judged = RunPythonJudge(R"(
import sqlite3, sys
db = sqlite3.connect(sys.stdin.read().strip())
for n, nom, ville in db.execute("SELECT NUMCLI, NOM, VILLE FROM CLIENT ORDER BY NOM COLLATE NOCASE, rowid"):
    print("%d %s/%s" % (n, (nom or "").encode("ascii", "replace").decode(), ville))
)", dataFile_);
    EXPECT_EQ(read, judged);
    // A step on a file the description lacks fails the event.
    vm::ProjectReports().back().procedures.push_back({0x1001, 0x50010, u"HLitPremier(FOURNISSEUR)"});
    EXPECT_EQ(object.RunEvent(0x1001, 0, 0x50010, 0, 0, &error), 0u);
    EXPECT_EQ(error.GetStatus(), 3u);
}

// Built-in functions answer to their French and English names in any case,
// and refuse a wrong number of arguments; other names are script functions.
TEST_F(ProcedureTest, BuiltinFunctionsAnswerInEitherLanguageAndCountTheirArguments) {
    UseDataFile(testing::UnitTest::GetInstance()->current_test_info());
    struct Case {
        const char16_t* expression;
        const char* answer;  // the result's text, or the failure's message
        bool ran;
    };
    // The rows share one cursor and depend on their order: nothing is read yet at HOut, the second
    // row reads the first record, and so HEnDehors then answers 0. The last row is unknown because
    // SetUp leaves no script-call hook.
    const Case cases[] = {
        {u"HOut(CLIENT)", "1", true},
        {u"hreadfirst(CLIENT, NOM)", "1", true},
        {u"HEnDehors(CLIENT)", "0", true},
        {u"HLITSUIVANT(CLIENT)", "1", true},
        {u"Error(\"voulu\")", "voulu", false},
        {u"erreur(\"voulu\")", "voulu", false},
        {u"HEnDehors(CLIENT, NOM)", "HEnDehors: wrong number of arguments", false},
        {u"HReadNext()", "HReadNext: wrong number of arguments", false},
        {u"HLitPremiers(CLIENT)", "unknown function HLitPremiers", false},
    };
    Object();
    for (const Case& c : cases) {
        CXValue result;
        CXError error;
        const bool ran = EvaluateNext(c.expression, result, &error);
        EXPECT_EQ(ran, c.ran) << Narrow(c.expression);
        EXPECT_EQ(ran ? TextOf(result) : Narrow(error.GetMessage()), c.answer) << Narrow(c.expression);
    }
}

TEST_F(ProcedureTest, ScriptFunctionsGoThroughTheVMsDispatch) {
    std::vector<std::string> calls;
    // The hook refers to the local calls, so it may only be called while this test's body runs;
    // TearDown clears it.
    vm::SetProcedureScriptCall([&](const std::u16string& name, const std::vector<vm::procedures::Value>& arguments,
                                   vm::procedures::Value& result, std::string& error) {
        std::string line = Narrow(name);
        for (const auto& argument : arguments) line += " " + Narrow(argument.Text());
        calls.push_back(line);
        // The comma sets the message and then yields false, which fails the event that called the
        // function.
        if (name == u"Refuse") return error = "refused", false;
        result.data = int64_t(arguments.size());
        return true;
    });
    cabi::ReportVMObject& object = Object({{0x2002, 0x5000D, u"iImprimeEtat(\"ETAT_\" + \"LISTE\", 2 + 1)"},
                                           {0x2002, 0x5000C, u"Refuse()"}});
    CXError error;
    EXPECT_EQ(object.RunEvent(0x2002, 0, 0x5000D, 0, 0, &error), 1u);
    EXPECT_EQ(object.RunEvent(0x2002, 0, 0x5000C, 0, 0, &error), 0u);
    // Arguments arrive computed, not as source text: "ETAT_" + "LISTE" is one text and 2 + 1 is 3.
    EXPECT_EQ(calls, (std::vector<std::string>{"iImprimeEtat ETAT_LISTE 3", "Refuse"}));
}

TEST_F(ProcedureTest, TheTextFormAttachesProceduresToElements) {
    const vm::ParsedReport parsed = vm::ParseReportText(
        "report R\nuniqueId 0x10\nprocedure 0\n  n = 0\nend\n"
        "block CORPS\nuniqueId 0x20\nprocedure 12\nn = n + 1\nRENVOYER n\nend\n"
        "control C\nuniqueId 0x30\nprocedure 13\n  end\n");
    ASSERT_TRUE(parsed.text);
    // The number after "procedure" is added to 0x50000: 12 gives 0x5000C and 13 gives 0x5000D.
    // Lines keep their leading blanks, an indented "end" still closes the procedure, and an empty
    // body makes a procedure with an empty text.
    const std::vector<vm::ReportProcedure> procedures = vm::ReportTextProcedures(*parsed.text);
    ASSERT_EQ(procedures.size(), 3u);
    EXPECT_EQ(procedures[0].element, 0x10u);
    EXPECT_EQ(procedures[0].event, 0x50000u);
    EXPECT_EQ(Narrow(procedures[0].text), "  n = 0");
    EXPECT_EQ(procedures[1].element, 0x20u);
    EXPECT_EQ(procedures[1].event, 0x5000Cu);
    EXPECT_EQ(Narrow(procedures[1].text), "n = n + 1\nRENVOYER n");
    EXPECT_EQ(procedures[2].element, 0x30u);
    EXPECT_EQ(procedures[2].text, u"");

    struct BadCase {
        const char* text;
        int line;
    };
    // Lines are those of the whole report text, not of the procedure. A syntax error names the
    // line it stands on, while a procedure left without its "end" names the line that opened it.
    const BadCase bad[] = {
        {"report R\nprocedure 0\nRENVOYER (\nend\n", 3},
        {"report R\nblock B\nprocedure 12\nRENVOYER 1\n", 3},
        {"procedure 0\nend\nreport R\n", 1},
        {"report R\nprocedure x\n", 2},
    };
    for (const BadCase& c : bad) {
        const vm::ParsedReport wrong = vm::ParseReportText(c.text);
        ASSERT_FALSE(wrong.text) << c.text;
        ASSERT_FALSE(wrong.errors.empty());
        EXPECT_EQ(wrong.errors[0].line, c.line) << c.text << ": " << wrong.errors[0].message;
    }
}

}  // namespace
