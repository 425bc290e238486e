// The print script functions through their stubs, one table: each row a
// call (function, syntax, literal arguments), the result handed back, the
// commands it queues (the print thread held back) and what the recording
// printer receives at replay. Every call but the listed ones binds the
// calling window first.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <string>
#include <variant>
#include <vector>

#include "abi/call_record.h"
#include "abi/component_proxy.h"
#include "abi/font_value.h"
#include "print/component/print_proxy.h"
#include "print/component/print_tables.h"
#include "print/engine/print_controller.h"
#include "print/engine/print_service.h"
#include "tests/print/command_dump.h"
#include "tests/print/result_taker.h"
#include "tests/support/python_judge.h"
#include "tests/print/print_service_fixture.h"
#include "values/value.h"
#include "vm/binding/utf8_text.h"

// Returns an untyped pointer, so the caller's cast has to name the type that belongs to the id.
extern "C" void* pQueryProxy(uint32_t id);

namespace printtest {
namespace {

using Argument = std::variant<int32_t, double, std::u16string, bool, cabi::FontValue>;

// The copy writes at most 31 units and no terminator. The font starts zeroed, so after the five
// letters of "Arial" the remaining units are already 0.
cabi::FontValue Font(const char16_t* face, int32_t size, uint32_t attributes) {
    cabi::FontValue font{};
    std::u16string(face).copy(font.faceName, 31);
    font.size = size;
    font.attributes = attributes;
    font.colour = uint32_t(-3);
    font.characterSet = 1;
    return font;
}

// Syntax numbers start at 1 as in the script language, so syntax 1 is index 0; the number must be
// one the function has. Names are compared byte for byte, which is why accented letters are
// written as single-byte escapes such as \xE9. An unknown name gives null.
const cabi::SyntaxRecord* FindSyntax(const char* french, uint32_t number) {
    for (const auto& function : print::kScriptFunctions)
        if (std::strcmp(function.french, french) == 0) return &function.syntaxes[number - 1];
    return nullptr;
}

// Adds a started print proxy to the service fixture, and Call() to run a script function through
// the same handler table that the component publishes.
class ScriptFunctionsTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        proxy = static_cast<print::PrintComponentProxy*>(pQueryProxy(60));
        ASSERT_NE(proxy, nullptr);
        // The host is handed over before Start(), so it is already in place when the component
        // starts.
        proxy->SetVMHost(&vm::TheVMHost());
        ASSERT_EQ(proxy->Start(), 1u);
    }
    void TearDown() override {
        // Undoes SetUp() in reverse: the proxy goes first, while what the base fixture set up is
        // still there.
        proxy->Destroy();
        ServiceTest::TearDown();
    }
    // The call through its stub; the taker holds what came back.
    void Call(const char* french, uint32_t number, const std::vector<Argument>& arguments, ResultTaker& taker) {
        // A failed ASSERT leaves only this helper, not the test. The caller then goes on with an
        // empty taker, and its own checks fail as well.
        const cabi::SyntaxRecord* syntax = FindSyntax(french, number);
        ASSERT_NE(syntax, nullptr) << french;
        ASSERT_NE(syntax->handler, nullptr) << french << " " << number;
        // The handler receives pointers to the values, so they must not move while more are added.
        // A deque keeps its elements in place on emplace_back; a vector could reallocate and leave
        // the earlier pointers dangling.
        std::deque<uint32_t> words;
        std::deque<double> reals;
        std::deque<std::u16string> texts;
        std::deque<cabi::FontValue> fonts;
        std::vector<void*> pointers;
        // A variant holds one alternative, so exactly one of these tests matches and each argument
        // adds one pointer, in order. Integers and booleans both become 32-bit words, with true as
        // 1.
        for (const Argument& argument : arguments) {
            if (auto* i = std::get_if<int32_t>(&argument)) pointers.push_back(&words.emplace_back(uint32_t(*i)));
            if (auto* b = std::get_if<bool>(&argument)) pointers.push_back(&words.emplace_back(*b ? 1u : 0u));
            if (auto* r = std::get_if<double>(&argument)) pointers.push_back(&reals.emplace_back(*r));
            // A text is passed as the pointer to its first character, where the other kinds pass a
            // pointer to the stored value.
            if (auto* t = std::get_if<std::u16string>(&argument)) pointers.push_back(texts.emplace_back(*t).data());
            if (auto* f = std::get_if<cabi::FontValue>(&argument)) pointers.push_back(&fonts.emplace_back(*f));
        }
        // The taker goes first, as the object the result is reported to, and the number of
        // arguments goes last.
        cabi::CallRecord record{&taker, 0, 0, 0, uint32_t(arguments.size())};
        syntax->handler(&record, static_cast<cabi::ComponentProxy*>(proxy), pointers.data());
    }
    print::PrintComponentProxy* proxy = nullptr;
};

const char16_t kEsc = 27;

// One call and what it must cause. An empty `commands` means that the call must queue nothing,
// whereas an empty `received` means that the replay is not checked for this row.
struct Row {
    const char* function;
    uint32_t syntax;
    // The literal decides how a value is passed: 12.5 is a double, 1 an int32_t, false a bool.
    // Write 10.0 and not 10 for a real parameter, or the handler would get a pointer to a 32-bit
    // word where it reads a double.
    std::vector<Argument> arguments;
    // Also empty for a syntax that hands nothing back, since the taker's text starts empty.
    std::string result;
    std::vector<std::string> commands;
    std::string received;  // a line the printer receives at replay, by its start
};

// The defaults of each syntax, as the commands and the replay show them.
TEST_F(ScriptFunctionsTest, EachSyntaxCallsItsServiceOperationWithItsDefaults) {
    const std::string esc(1, char(kEsc));
    // The rows share one job, so their order matters. iPosH and iPosV set 12.5 and 40, which iPosX
    // and iImprime then show; iImprime ends its line, so the model's 5 mm line puts iImprimeMot at
    // 0 and 45. Literals such as "\x02" "F1002" are split because F is a hex digit and would
    // otherwise join the escape.
    const Row rows[] = {
        {"iPosH", 2, {12.5}, esc + "VX\x03H12.500000" + esc, {"OpSetX(r12.5)"}, "SetHPos(12.5)"},
        {"iPosH", 3, {12.5, false}, esc + "VX\x03H12.500000" + esc, {}, ""},
        {"iPosV", 2, {40.0}, esc + "VX\x04V40.000000" + esc, {"OpSetY(r40)"}, "SetVPos(40)"},
        {"iPosX", 1, {}, "12.5", {}, ""},
        {"iPolice", 1, {1002}, esc + "VX\x02" "F1002" + esc, {"OpSelectFont(i1002)"}, "SelectFont(1002)"},
        {"iPolice", 2, {7, false}, esc + "VX\x02" "F7" + esc, {}, ""},
        {"iImprime", 1, {}, "Vrai", {"OpText(t\" \",i1,i1,r12.5,r40)"}, "PrintText(\" \",1,1)"},
        {"iImprimeMot", 1, {u"mot"}, "Vrai", {"OpText(t\"mot\",i1,i0,r0,r45)"}, "PrintText(\"mot\",1,0)"},
        {"iSauteLigne", 1, {}, "Vrai", {"OpSkipLines(i1)"}, "SkipLines(1)"},
        {"iTrait", 1, {1.0, 2.0, 3.0, 4.0}, "Vrai", {"OpLine(r1,r2,r3,r4,r1,c0,i1)"}, "DrawSegment(1,2,3,4,1,0,1)"},
        {"iTrait", 6, {1.0, 2.0, 3.0, 4.0, 0.5, 1, u"x"}, "Vrai", {}, ""},
        {"iTraitH", 1, {5.0, 9.0}, "Vrai", {"OpHorizontalLine(r5,r9,r1,c0,i1)"}, "DrawHLineAtVPos(5,9,1,0,1)"},
        {"iTraitV", 2, {5.0, 9.0, 0.5}, "Vrai", {"OpVerticalLine(r5,r9,r0.5,c0,i1)"}, "DrawVLineAtHPos(5,9,0.5,0,1)"},
        {"iLigne", 1, {1.0, 2.0, 3.0, 4.0}, "Vrai", {"OpRule(r1,r2,r3,r4,i1,r1,c0)"}, "DrawLine(1,2,3,4,1,1,0)"},
        {"iCadre", 1, {10.0, 50.0, 30.0, 90.0}, "Vrai", {"OpFrame(r50,r10,r90,r30,r1,i0,c0,i1,i1,i15)"},
         "DrawFrame(null,10,50,30,90,1,0,0,1,1,15)"},
        {"iEllipse", 1, {10.0, 50.0, 30.0, 90.0}, "Vrai", {"OpEllipse(r50,r10,r90,r30,r1,i0,c0,i1,i1)"},
         "DrawEllipse(10,50,30,90,1,0,0,1,1)"},
        {"iCadreArrondi", 1, {10.0, 50.0, 30.0, 90.0, 2.0, 3.0}, "Vrai",
         {"OpRoundFrame(r50,r10,r90,r30,r2,r3,r1,i0,c0,i1,i1)"}, "DrawRoundFrame(null,10,50,30,90,2,3,1,0,0,1,1)"},
        {"iImprimeCodeBarre", 1, {u"123", 1, 10.0, 50.0, 30.0, 90.0}, "",
         {"OpBarCode(t\"123\",i1,r50,r10,r90,r30,i-2147483648)"}, ""},
        {"iImprimeZone", 1, {u"zone", 1.0, 2.0, 60.0, 80.0}, "4", {"OpZone(t\"zone\",r1,r2,r60,r80,i4)"},
         "PrintZone(\"zone\",1,2,60,80,4)"},
        {"iLien", 1, {u"lien", u"http://x"}, "Vrai", {"OpLink(t\"lien\",t\"http://x\",i1,t\"\",t\"\")"},
         "PrintLink(\"lien\",\"http://x\",1,\"\",\"\")"},
        {"iSelectPolice", 1, {9}, "9", {}, "CreateFontFromDescription(9,0,1,null,0,1,0)"},
        {"iCr\xE9" "ePolice", 2, {3, 10, 8, 32}, "Vrai", {}, "CreateFont(3,10,8,32,0,0)"},
        {"iLargeurTexte", 1, {u"abc"}, "6", {}, ""},
        {"iNumPage", 1, {}, "1", {}, ""},
        {"iImprimeZoneRTF", 1, {u"z", 1.0, 2.0, 3.0, 4.0}, "0", {}, ""},
        {"iParam\xE8tre", 4, {8192, 3}, "cell 0", {}, ""},
        {"iParam\xE8tre", 2, {3}, "cell 0", {}, ""},
        {"iImpressionAbandonn\xE9" "e", 1, {}, "Faux", {}, ""},
        {"iEscape", 1, {u"x"}, "", {}, ""},
    };
    // With the thread held back, the commands stay in the queue, where DumpQueue() can read them
    // after each call.
    job->SetThreaded(0);
    for (const Row& row : rows) {
        // Remembered so that the dump covers only what this row queues, not the commands of the
        // rows before it.
        const int32_t before = job->GetCommandCount();
        ResultTaker taker;
        Call(row.function, row.syntax, row.arguments, taker);
        const cabi::SyntaxRecord* syntax = FindSyntax(row.function, row.syntax);
        // A syntax whose result type is 0 must report nothing, and any other must report exactly
        // once. The code check below holds for both, as an unused taker has code 0.
        EXPECT_EQ(taker.results, syntax->result ? 1 : 0) << row.function << " " << row.syntax;
        EXPECT_EQ(taker.code, syntax->result) << row.function << " " << row.syntax;
        EXPECT_NE(taker.code, 18u) << "strings are handed over as VM strings";
        EXPECT_EQ(taker.worded, row.result) << row.function << " " << row.syntax;
        EXPECT_EQ(DumpQueue(*job, before), row.commands) << row.function << " " << row.syntax;
    }
    // The thread is let go again before iFinImprime ends the job. The journal is read after that
    // call, because the drawing lines appear only at replay.
    job->SetThreaded(1);
    ResultTaker end;
    Call("iFinImprime", 1, {}, end);
    EXPECT_EQ(end.worded, "Vrai");
    const auto lines = JournalOf(u"DEF_PRN_VX7");
    for (const Row& row : rows) {
        if (row.received.empty()) continue;
        // Looks for the row's text at the start of any line. Neither the order of the lines nor
        // how often one occurs is checked here.
        const bool found = std::any_of(lines.begin(), lines.end(),
                                       [&](const std::string& line) { return line.rfind(row.received, 0) == 0; });
        EXPECT_TRUE(found) << row.function << " " << row.syntax << ": " << row.received;
    }
}

// The binding step gives the job the calling window, except for the
// printer list, the fourth printer-information syntax and the previews.
TEST_F(ScriptFunctionsTest, TheCallingWindowIsBoundFirst) {
    const struct {
        const char* function;
        uint32_t syntax;
        std::vector<Argument> arguments;
        bool binds;
    } rows[] = {
        {"iPosH", 1, {}, true},
        {"iRAZ", 1, {}, true},
        {"iInfoImprimante", 3, {true, 0}, true},
        {"iListeImprimante", 1, {}, false},
        {"iInfoImprimante", 4, {true, 0, true}, false},
        {"iAper\xE7uFerme", 1, {}, false},
        {"iAper\xE7uImprime", 2, {1}, false},
        {"iAper\xE7uImprimeTout", 1, {}, false},
        {"iAper\xE7uEtatsEtRequ\xEAtes", 1, {}, false},
    };
    // Each row gets a new handle value, 0x101 for the first, so a window bound by an earlier row
    // cannot pass for this row's. The values are only numbers to compare, not real windows.
    uintptr_t window = 0x100;
    for (const auto& row : rows) {
        vm::PrintServiceObjectSettings().windowHandle = reinterpret_cast<void*>(++window);
        // Read before the call: a function that does not bind must leave exactly this window in
        // place.
        const HWND earlier = job->GetOwnerWindow();
        ResultTaker taker;
        Call(row.function, row.syntax, row.arguments, taker);
        EXPECT_EQ(job->GetOwnerWindow(), row.binds ? reinterpret_cast<HWND>(window) : earlier) << row.function;
    }
}

TEST_F(ScriptFunctionsTest, DestinationsAndTheirErrors) {
    const struct {
        uint32_t syntax;
        std::vector<Argument> arguments;
        std::string result;
        uint32_t error;
    } rows[] = {
        {1, {-1}, "1", 0},
        {1, {7}, "0", 90004},
        {2, {7, u"a.rtf"}, "0", 90004},
        {2, {10, u"a.pdf"}, "1", 0},
        {2, {10006, u"a.pdf"}, "1", 0},
        {2, {12353, u"a.htm"}, "1", 0},
        {1, {12345}, "0", 90004},
        {3, {9, u"f", u"t"}, "0", 90002},
        {3, {4, u"f", u"t"}, "0", 90003},
        {5, {4, u"f", u"t", 1}, "0", 90001},
    };
    // The rows run on the same job and proxy, so a success after a failure also shows that the
    // earlier error does not linger, as with "a.pdf" after the two 90004 rows.
    for (const auto& row : rows) {
        ResultTaker taker;
        Call("iDestination", row.syntax, row.arguments, taker);
        EXPECT_EQ(taker.worded, row.result) << row.syntax;
        const CXError* error = proxy->GetErrorObject();
        // A status of 1 counts as no error and is compared as 0; the error id is looked at only
        // for another status.
        EXPECT_EQ(error->GetStatus() == 1 ? 0u : error->GetErrorId(), row.error) << row.syntax;
    }
}

// The position and font sequences, byte for byte as Python's "%f" and "%d"
// write them.
TEST_F(ScriptFunctionsTest, SequencesMatchPythonsFormatting) {
    // Python writes the three sequences joined by "|". %f always gives six decimals, so 12.5
    // becomes 12.500000 and -0.25 becomes -0.250000. The doubled backslashes leave the escapes for
    // Python to interpret.
    const judge::Run python = judge::RunPython(
        "import sys\n"
        "sys.stdout.write('\\x1bVX\\x03H%f\\x1b|\\x1bVX\\x04V%f\\x1b|\\x1bVX\\x02F%d\\x1b' % (12.5, -0.25, 1002))\n");
    ASSERT_EQ(python.status, 0);
    std::string ours;
    for (const auto& [function, argument] :
         std::vector<std::pair<const char*, Argument>>{{"iPosH", 12.5}, {"iPosV", -0.25}, {"iPolice", 1002}}) {
        ResultTaker taker;
        Call(function, 2, {argument, false}, taker);
        // Puts "|" between the sequences but not before the first, to match the separators in the
        // Python string.
        ours += (ours.empty() ? "" : "|") + taker.worded;
    }
    EXPECT_EQ(ours, python.out);
}

// Without a usable destination every function answers its failure value
// and the job says so once (message 328).
TEST_F(ScriptFunctionsTest, FailureValuesWithoutADestination) {
    // The recording destination answers PrepareCanvas() with this value. It is changed after
    // SetUp() and before the first call, so each row meets the unusable destination.
    Settings().canvas = 0;
    // The failure value depends on the function: -1, 0, Faux or an empty text. iPosH with a
    // position is the exception, as it still returns its full sequence.
    const struct {
        const char* function;
        uint32_t syntax;
        std::vector<Argument> arguments;
        std::string result;
    } rows[] = {
        {"iPosH", 1, {}, "-1"},
        {"iLargeurPage", 1, {}, "-1"},
        {"iLargeurTexte", 1, {u"abc"}, "-1"},
        {"iMMVersPica", 1, {10.0}, "-1"},
        {"iNumPage", 1, {}, "0"},
        {"iHauteurZone", 1, {u"abc", 50.0}, "0"},
        {"iImprime", 2, {u"x"}, "Faux"},
        {"iCadre", 1, {1.0, 2.0, 3.0, 4.0}, "Faux"},
        {"iSelectPolice", 1, {3}, "0"},
        {"iPosH", 2, {12.5}, "\x1BVX\x03H12.500000\x1B"},
        {"iDernierFichier", 1, {}, ""},
    };
    for (const auto& row : rows) {
        ResultTaker taker;
        Call(row.function, row.syntax, row.arguments, taker);
        EXPECT_EQ(taker.worded, row.result) << row.function << " " << row.syntax;
    }
    // Eleven calls fail to find a destination, yet only one message box may be on record.
    EXPECT_EQ(platform::window::MessageBoxRecords().size(), 1u) << "message 328 once";
}

// iAperçu: the rectangle of its fifth syntax changes nothing.
TEST_F(ScriptFunctionsTest, PreviewIgnoresItsRectangle) {
    ResultTaker four, five;
    Call("iAper\xE7u", 4, {0, u"Factures", 1}, four);
    // Taken between the two calls, so that the second preview is compared with what the first one
    // chose.
    const int32_t code = job->GetDestinationCode();
    Call("iAper\xE7u", 5, {0, u"Factures", 1, 10, 20, 300, 400}, five);
    EXPECT_EQ(four.worded, "Vrai");
    EXPECT_EQ(five.worded, "Vrai");
    EXPECT_EQ(job->GetDestinationCode(), code);
}

TEST_F(ScriptFunctionsTest, FontValuesAndPrinterTexts) {
    ResultTaker font;
    Call("iPolice", 3, {Font(u"Arial", 10, 8)}, font);
    EXPECT_EQ(font.code, 19u);
    // Only the first five characters are compared: escape, V, X, the \x02 byte and F. The font
    // number that follows is left open.
    EXPECT_EQ(font.worded.substr(0, 5), "\x1BVX\x02" "F");
    ResultTaker again;
    // The font is built anew here, so the equal result shows that fonts are matched by content and
    // not by address.
    Call("iPolice", 3, {Font(u"Arial", 10, 8)}, again);
    EXPECT_EQ(again.worded, font.worded) << "the same value finds the same font";
    ResultTaker list;
    Call("iListeImprimante", 1, {}, list);
    EXPECT_EQ(list.worded, "") << "no printer is listed";
    ResultTaker width;
    Call("iLargeurPage", 3, {Font(u"Arial", 10, 8)}, width);
    // 190 is the default pageWidth of the recording settings, which the destination answers
    // whatever argument it is given.
    EXPECT_EQ(width.worded, "190");
}

}  // namespace
}  // namespace printtest
