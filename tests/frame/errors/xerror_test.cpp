/*
 * Checks the error object from raising to dumping. An identifier is looked up in the definitions
 * table, which supplies the severity and message; further messages, debug lines, typed items and
 * chained errors then gather in the same object. Errors can be merged, copied or taken over, and
 * reference counts on a small test class show who holds an item at each point. Status 1 is the
 * state without an error, 2 a warning and 3 a failure.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/errors/error_definition.h"
#include "frame/errors/xerror.h"
#include "frame/messages/message_text.h"
#include "frame/text/xstring.h"
#include "report/messages/report_errors.h"

namespace {

// The inserts are left unreplaced here, so the result equals an error's text only for messages
// that have none.
std::u16string Message(uint32_t number) {
    CXString text;
    frame::bGetMessageString(number, text);
    return text.GetText();
}

// Counts destructions in an integer owned by the test, which can still be read once the object is
// gone.
class Counted : public CXRefCounted {
public:
    explicit Counted(int* destroyed) : destroyed_(destroyed) {}
    ~Counted() override { ++*destroyed_; }

private:
    int* destroyed_;
};

TEST(XError, RaiseByIdentifier) {
    CXError error;
    EXPECT_EQ(error.GetStatus(), 1u);
    EXPECT_EQ(std::u16string(error.GetOriginModule()), u"Tabulon.DLL");
    // The table row for the identifier gives both message 2103 and severity 3.
    error.SetError(210039);
    EXPECT_EQ(error.GetStatus(), 3u);
    EXPECT_EQ(error.GetErrorId(), 210039u);
    EXPECT_EQ(error.GetDisplayCode(), 210039u);
    EXPECT_EQ(std::u16string(error.GetMessage()), Message(2103));
    EXPECT_EQ(std::u16string(error.GetModuleName()), u"Tabulon.DLL");
    EXPECT_EQ(std::u16string(error.GetModuleVersion()), u"12.00Bw");

    // AddError puts its text and message number in front of those already there, so 2103 moves to
    // index 1.
    error.AddError(210005, u"NOM");
    EXPECT_EQ(std::u16string(error.GetMessage()),
              u"La rubrique <NOM> est introuvable dans la source de donn\u00e9es.\r\n" + Message(2103));
    ASSERT_EQ(error.GetMessageNumberCount(), 2);
    EXPECT_EQ(error.GetMessageNumberAt(0), 1015u);
    EXPECT_EQ(error.GetMessageNumberAt(1), 2103u);
    EXPECT_EQ(error.GetStatus(), 2u);  // the newer row's severity

    // AddMessage, unlike AddError, goes to the end: its number lands at index 2 and its text
    // follows a line break.
    error.AddMessage(1351, u"Corps");
    EXPECT_EQ(error.GetMessageNumberAt(2), 1351u);
    EXPECT_NE(std::u16string(error.GetMessage()).find(u"\r\nLe bloc <Corps>"), std::u16string::npos);

    // SetError starts over, so the earlier texts are gone. An identifier without a row still sets
    // status 3, but the message stays empty and the reason goes to the debug text.
    error.SetError(210008);
    EXPECT_EQ(error.GetStatus(), 3u);
    EXPECT_EQ(std::u16string(error.GetMessage()), u"");
    EXPECT_EQ(std::u16string(error.GetDebug()),
              u"##(CXError)-Pas de d\u00e9finition d'erreur dans gstErrorDef pour l'identifiant "
              u"<210008>##");
    // Going back to status 1 wipes the debug text as well.
    error.SetStatus(1);
    EXPECT_EQ(error.GetStatus(), 1u);
    EXPECT_EQ(std::u16string(error.GetDebug()), u"");
}

TEST(XError, MissingInsertsStayAsTheyAre) {
    CXError error(210011u);
    EXPECT_EQ(std::u16string(error.GetMessage()), u"Le bloc <%1> n'existe pas dans l'\u00e9tat.");
    CXError numbered(210076u, 57);
    EXPECT_NE(std::u16string(numbered.GetMessage()).find(u"(version 57)"), std::u16string::npos);
}

TEST(XError, DebugLinesAndSystemErrors) {
    CXError error;
    error.AddDebugLine(u"##(Test)-Valeur <%1!d!>##", -5);
    // An empty line is not dropped: it leaves a notice that quotes the empty text.
    error.AddDebugLine(u"");
    EXPECT_EQ(std::u16string(error.GetDebug()),
              u"##(Test)-Valeur <-5>##\r\n##(CXError)-Message non format\u00e9 : <>##");
    CXError missing;
    // An unknown message number is reported in the debug text, but 0xFFFFFFFF, tried next, adds
    // nothing at all.
    missing.AddDebugMessage(1);
    EXPECT_EQ(std::u16string(missing.GetDebug()), u"##(CXError)-Ressource <1> non charg\u00e9e##");
    missing.AddDebugMessage(0xFFFFFFFF);
    EXPECT_EQ(std::u16string(missing.GetDebug()), u"##(CXError)-Ressource <1> non charg\u00e9e##");
    error.SetSystemError(2);
    EXPECT_EQ(error.GetSystemError(), 2u);
    // The wording of a system error depends on the platform, so it is only checked to be present.
    // Code 0 empties it again.
    EXPECT_NE(std::u16string(error.GetSystemErrorText()), u"");
    error.SetSystemError(0);
    EXPECT_EQ(std::u16string(error.GetSystemErrorText()), u"");
    error.SetSystemErrorCodeText(7, u"code %1!u!", 7);
    EXPECT_EQ(std::u16string(error.GetSystemErrorText()), u"code 7");
}

TEST(XError, Items) {
    int destroyed = 0;
    Counted* first = new Counted(&destroyed);
    Counted* second = new Counted(&destroyed);
    // The test holds a reference of its own on both objects, so they outlive the errors and their
    // counts stay readable.
    first->AddRef();
    second->AddRef();
    {
        CXError error;
        // Kind 32 is not accepted, and no item is stored.
        error.AddItem(32, u"x");
        EXPECT_EQ(error.GetItemCount(), 0);
        error.AddItem(3, u"alice");
        error.AddItem(3, u"bob");
        // A second value of the same kind replaces the first, but a null value changes nothing, so
        // "bob" remains and the count is 1.
        error.AddItem(3, nullptr);
        const char16_t* name = nullptr;
        EXPECT_TRUE(error.GetItem(3, &name));
        EXPECT_EQ(std::u16string(name), u"bob");
        EXPECT_EQ(error.GetItemCount(), 1);
        // Both 32-bit halves are nonzero, so a copy of only half the record would be noticed.
        const uint64_t record = 0x100000002ull;
        error.AddItem(12, &record);
        uint64_t read = 0;
        EXPECT_TRUE(error.GetItem(12, &read));
        EXPECT_EQ(read, record);
        // An object item adds a reference while it is held. Replacing it drops that reference
        // again, taking the first object from 2 back to 1.
        error.AddItem(21, first);
        EXPECT_EQ(first->RefCount(), 2);
        error.AddItem(21, second);
        EXPECT_EQ(first->RefCount(), 1);  // released once
        EXPECT_EQ(second->RefCount(), 2);
        // The first argument is a mask and the second sets or clears it. Setting 6 turns on bits 2
        // and 4; clearing 2 must leave 4 alone.
        error.SetXInfoBits(6, 1);
        EXPECT_TRUE(error.TestXInfoBits(2));
        error.SetXInfoBits(2, 0);
        EXPECT_FALSE(error.TestXInfoBits(2));
        EXPECT_TRUE(error.TestXInfoBits(4));
        error.RemoveItem(3);
        // A null target only asks whether the item exists.
        EXPECT_FALSE(error.GetItem(3, nullptr));
        uint32_t kind = 0;
        // Removing kind 3 closes the gap, so kind 12 moves to index 0.
        EXPECT_TRUE(error.GetItemAt(0, &kind, &read));
        EXPECT_EQ(kind, 12u);
        EXPECT_FALSE(error.GetItemAt(5, &kind, nullptr));

        CXError foreign;
        foreign.Merge(error);
        EXPECT_EQ(second->RefCount(), 3);  // same module: the object comes along
        foreign.SetModuleName(u"Autre.DLL");
    }
    // Both errors died with the block and each gave back its reference, so 3 falls to the test's
    // own 1. Changing the module name just before did not prevent that.
    EXPECT_EQ(second->RefCount(), 1);
    EXPECT_EQ(destroyed, 0);
    first->Release();
    second->Release();
    EXPECT_EQ(destroyed, 2);
}

// An error built in another module: its data-access object stays behind
// when merged or taken.
class ForeignError : public CXError {
public:
    // The origin is set on construction, before any item is added. Two errors of this class share
    // one origin, so objects do pass between them.
    ForeignError() { SetOriginModule(u"Pressoy.DLL"); }
};

TEST(XError, DataAccessObjectsStayInTheirModule) {
    int destroyed = 0;
    Counted* object = new Counted(&destroyed);
    object->AddRef();
    ForeignError foreign;
    foreign.AddItem(21, object);
    foreign.AddItem(7, u"item");
    CXError merged;
    // Merging leaves the source intact: the object keeps its two references, the test's and the
    // source's, and only the text item comes across.
    merged.Merge(foreign);
    EXPECT_EQ(merged.GetItemCount(), 1);
    EXPECT_FALSE(merged.GetItem(21, nullptr));
    EXPECT_EQ(object->RefCount(), 2);
    // Taking empties the source. Its object is not carried over, so the reference is released and
    // the count falls to 1.
    CXError taken(foreign, 1);
    EXPECT_EQ(taken.GetItemCount(), 1);
    EXPECT_EQ(object->RefCount(), 1);
    ForeignError sameModule;
    sameModule.AddItem(21, object);
    ForeignError copy;
    copy.Merge(sameModule);
    EXPECT_TRUE(copy.GetItem(21, nullptr));
    // Both errors let go of the object before the test drops the last reference, so the single
    // destruction happens at that Release.
    copy.Clear();
    sameModule.Clear();
    object->Release();
    EXPECT_EQ(destroyed, 1);
}

TEST(XError, MergeAndTake) {
    CXError source(210011u, u"Corps");
    source.AddItem(1, u"source.txt");
    source.SetDetail(u"d\u00e9tail", 4);
    source.SetSecondaryCode(9);
    CXError merged;
    merged.Merge(source);
    EXPECT_EQ(merged.GetStatus(), 3u);
    EXPECT_EQ(std::u16string(merged.GetMessage()), std::u16string(source.GetMessage()));
    EXPECT_EQ(merged.GetItemCount(), 1);
    EXPECT_EQ(merged.GetSecondaryCode(), 9u);
    EXPECT_EQ(merged.GetMessageNumberAt(0), 1351u);

    // A second argument of 1 takes the contents and leaves the source as good as new; with 0, as
    // in the chaining test, it copies and leaves the source alone.
    CXError taken(source, 1);
    EXPECT_EQ(source.GetStatus(), 1u);
    EXPECT_EQ(std::u16string(source.GetMessage()), u"");
    EXPECT_EQ(source.GetItemCount(), 0);
    EXPECT_EQ(source.GetMessageNumberCount(), 0);
    EXPECT_EQ(std::u16string(taken.GetDetail()), u"d\u00e9tail");
    EXPECT_EQ(taken.GetDetailNumber(), 4u);
    EXPECT_EQ(taken.GetItemCount(), 1);
    EXPECT_EQ(taken.GetMessageNumberAt(0), 1351u);
}

TEST(XError, Chaining) {
    CXError outer(210025u);
    CXError inner(210011u, u"Corps");
    // The copy leaves the inner error usable, so its message can still be compared. The outer
    // message is its own text followed by that of the chained error.
    outer.AddChainedCopy(inner);
    EXPECT_EQ(outer.GetChainedCount(), 1);
    EXPECT_EQ(std::u16string(outer.GetMessage()),
              Message(1895) + u"\r\n" + std::u16string(inner.GetMessage()));
    // Here the inner error is emptied instead, and its contents can be reached only through the
    // chain.
    outer.AddChainedTaken(inner);
    EXPECT_EQ(outer.GetChainedCount(), 2);
    EXPECT_EQ(inner.GetStatus(), 1u);
    EXPECT_EQ(outer.GetChainedAt(-1), nullptr);
    EXPECT_EQ(outer.GetChainedAt(2), nullptr);
    EXPECT_EQ(outer.GetChainedAt(1)->GetErrorId(), 210011u);
    CXError copy(outer, 0);
    EXPECT_EQ(copy.GetChainedCount(), 2);
    CXString dump;
    outer.DumpError(dump, 4095);
    // The dump numbers chained errors from 1, so index 1 appears as number 2.
    EXPECT_NE(std::u16string(dump.GetText()).find(u"-------------------------------------- Erreur "
                                                  u"encha\u00een\u00e9e n\u00b02 ---"),
              std::u16string::npos);
    outer.FreeChained();
    EXPECT_EQ(outer.GetChainedCount(), 0);
}

TEST(XError, DumpOfANewError) {
    CXError error;
    CXString dump;
    error.DumpAll(dump);
    std::u16string expected = Message(28843) + u"\r\n\r\n" + Message(28847) + u"\r\n\r\n" +
                              u"Identifiant de l'erreur : 0\r\n\r\nCode secondaire : 0";
    // Parts with nothing to show get a line saying so, with a blank line between sections.
    for (uint32_t absent : {28854, 28856, 28858, 28860, 28862, 28864})
        expected += u"\r\n\r\n" + Message(absent);
    EXPECT_EQ(std::u16string(dump.GetText()), expected + u"\r\n");
    // The top bit leaves out the first heading and the lines for absent parts. The text is
    // compared whole, so the dump must replace what the string held before.
    error.DumpError(dump, 0x80000000u | 4095);
    EXPECT_EQ(std::u16string(dump.GetText()),
              Message(28847) + u"\r\n\r\nIdentifiant de l'erreur : 0\r\n\r\nCode secondaire : 0\r\n");
}

TEST(XError, DumpOfARaisedError) {
    CXError error(210011u, u"Corps");
    error.SetLocation(u"a", u"proc", 3, 4);
    const int32_t baseCode = -7;
    error.AddItem(15, &baseCode);
    error.AddItem(3, u"bob");
    const uint32_t flags = 0;
    error.AddItem(29, &flags);
    CXString dump;
    // Four parts are selected: module, location, message and items. Items appear in the order they
    // were added, not by kind, and item 29 with its value 0 is not listed.
    error.DumpError(dump, 0x80000000u | 0x40000000u | 0x0283);
    EXPECT_EQ(std::u16string(dump.GetText()),
              u"Module : <Tabulon.DLL>, version <12.00Bw>\r\n\r\n" + Message(28844) +
                  u"\r\nEmplacement : <proc> (3, 4)\r\n\r\n" + std::u16string(error.GetMessage()) +
                  u"\r\n\r\n" + Message(28861) +
                  u"\r\nEIT_BASECODE : <-7>\r\nEIT_USERNAME : <bob>\r\n\r\n");
}

// A heading from the VM that asks for more values than the dump gives is
// written as it stands.
uint32_t HostileHeadings(uint32_t number, char16_t* buffer, uint32_t size) {
    // Only one heading is answered; 0 means there is no text for the number. The 14 characters and
    // their zero make 15 units, and the returned length leaves out the zero.
    if (number != 28842 || size < 16) return 0;
    const char16_t text[] = u"%s %s %s %s %n";
    std::copy(text, text + 15, buffer);
    return 14;
}

TEST(XError, HeadingsCannotReadMissingValues) {
    frame::SetMessageTextCallback(HostileHeadings);
    CXError error(210039u);
    CXString dump;
    error.DumpError(dump, 1);
    // The callback is global, so it is removed before the check and before other tests ask for
    // messages.
    frame::SetMessageTextCallback(nullptr);
    EXPECT_EQ(std::u16string(dump.GetText()), u"%s %s %s %s %n\r\n");
}

TEST(XError, GateMessagesTakeTheirSevenInserts) {
    CXError error;
    // The second and sixth inserts are narrow strings and the others wide, so both order and width
    // have to match the message.
    error.AddMessage(28567, u"Tabulon.DLL", "12.00Bw", u"\\lib\\Tabulon.DLL", u"VX120OBJ.DLL",
                     u"\\Windows\\VX120OBJ.DLL", "11.00Aa", u"10.05");
    EXPECT_EQ(std::u16string(error.GetMessage()),
              u"Le module <Tabulon.DLL> version 12.00Bw (<\\lib\\Tabulon.DLL>) demande la "
              u"biblioth\u00e8que d'objets <VX120OBJ.DLL> (<\\Windows\\VX120OBJ.DLL>) en version "
              u"11.00Aa ou plus r\u00e9cente ; version connue : <10.05>.");
    EXPECT_EQ(error.GetMessageNumberAt(0), 28567u);
}

// The definitions table: 210001 to 210080 without 210008, the display code
// equal to the identifier, severity 2 for the five warnings.
TEST(ErrorDefinitions, ReportTable) {
    // Collecting the identifiers in table order lets one comparison catch a gap, a duplicate or a
    // row out of place.
    std::vector<uint32_t> ids;
    for (const frame::ErrorDefinition& row : report::gstErrorDef) {
        ids.push_back(row.id);
        EXPECT_EQ(row.displayCode, row.id);
        const bool warning = row.id == 210005 || row.id == 210015 || row.id == 210021 ||
                             row.id == 210079 || row.id == 210080;
        EXPECT_EQ(row.severity, warning ? 2u : 3u) << row.id;
        // The lookup must return the row itself, so a second row with the same identifier would
        // fail here.
        EXPECT_EQ(frame::FindErrorDefinition(row.id), &row);
    }
    std::vector<uint32_t> expected;
    for (uint32_t id = 210001; id <= 210080; ++id)
        if (id != 210008) expected.push_back(id);
    EXPECT_EQ(ids, expected);
    EXPECT_EQ(frame::FindErrorDefinition(210008), nullptr);
}

}  // namespace
