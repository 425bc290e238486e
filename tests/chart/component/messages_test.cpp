// The chart component's message block and error definitions: lookup with
// and without the VM's callback, the errors raised through a manager, and
// the block decoded by a reader written from its layout.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "abi/component_exports.h"
#include "abi/vm_link_records.h"
#include "chart/messages/chart_errors.h"
#include "chart/messages/message_block.h"
#include "frame/component/component_proxy_base.h"
#include "frame/errors/xerror.h"
#include "frame/messages/message_text.h"
#include "tests/support/python_judge.h"

extern "C" {
// Declared with C linkage to match the component's exported entry points; the first answers an
// untyped pointer that callers must cast to the right interface.
void* pQueryProxy(uint32_t id);
void CommandeComposante(uint32_t code, uintptr_t arg);
}

namespace {

// Turns null into an empty string, so that a missing text can be compared like any other.
std::u16string Text(const char16_t* text) { return text ? text : u""; }

// The callback is set through a free function and outlives a test, so it is removed both before
// and after; one left installed would answer lookups in later tests.
class ChartMessages : public ::testing::Test {
protected:
    void SetUp() override { frame::SetMessageTextCallback(nullptr); }
    void TearDown() override { frame::SetMessageTextCallback(nullptr); }
};

// Follows the callback's convention: it copies the text with its terminator, four units, but
// answers 3, the length without it. 0 means there is no text or no room.
uint32_t AnswerFromVM(uint32_t number, char16_t* buffer, uint32_t size) {
    if (number != 1327 || size < 4) return 0;
    std::char_traits<char16_t>::copy(buffer, u"VM!", 4);
    return 3;
}

TEST_F(ChartMessages, LookupCountsTheTerminatorAndLeavesTheBufferWhenItCannot) {
    const std::u16string notCreated = u"Graphe non cr\u00e9\u00e9 : utilisez grCr\u00e9" u"e.";
    char16_t buffer[128];
    // The filler shows whether a refused lookup wrote anything.
    std::fill(std::begin(buffer), std::end(buffer), u'#');
    cabi::MessageRequest request{0, 1327, buffer, 128, 0};
    CommandeComposante(3, reinterpret_cast<uintptr_t>(&request));
    EXPECT_EQ(std::u16string(buffer), notCreated);
    EXPECT_EQ(request.result, notCreated.size() + 1);

    // 1326 and 60013 have no text. For 1327 a size equal to the text's length is one unit short,
    // because the terminator must fit too; nothing is cut to fit.
    const struct {
        uint32_t id;
        int32_t size;
    } refused[] = {{1326, 128}, {60013, 128}, {1327, int32_t(notCreated.size())}, {1327, 0}};
    for (const auto& r : refused) {
        std::fill(std::begin(buffer), std::end(buffer), u'#');
        EXPECT_EQ(chart::CopyMessageText(r.id, buffer, r.size), 0) << r.id << "/" << r.size;
        EXPECT_EQ(buffer[0], u'#');
    }
    EXPECT_EQ(chart::CopyMessageText(1327, buffer, int32_t(notCreated.size() + 1)), int32_t(notCreated.size() + 1));

    frame::SetMessageTextCallback(AnswerFromVM);
    // The callback is asked before the block and its 3 is passed on as it is, so this count leaves
    // out the terminator that the block's counts include.
    EXPECT_EQ(chart::CopyMessageText(1327, buffer, 128), 3);
    EXPECT_EQ(std::u16string(buffer), u"VM!");
    EXPECT_EQ(chart::CopyMessageText(1324, buffer, 128), 21) << "the block when the VM has no text";
}

TEST_F(ChartMessages, EveryDefinitionsMessageHasText) {
    // A row whose message is 0 names no text and is skipped.
    for (const frame::ErrorDefinition& row : chart::gstErrorDef) {
        if (!row.message) continue;
        EXPECT_NE(chart::FindMessageText(row.message), nullptr) << row.id;
    }
    // Ids must rise strictly, which also rules out duplicates. The loop starts at 1 because each
    // row is compared with the one before it.
    for (uint32_t i = 1; i < chart::kErrorDefinitionCount; ++i) EXPECT_LT(chart::gstErrorDef[i - 1].id, chart::gstErrorDef[i].id);
    for (uint32_t number : {25202u, 28192u, 28203u, 28204u, 28210u, 28326u, 28117u, 28567u})
        EXPECT_NE(chart::FindMessageText(number), nullptr) << number;
    EXPECT_EQ(chart::kMessageRecordCount, 49u);
}

TEST_F(ChartMessages, ErrorsRaisedThroughAManager) {
    // A cast from void* adjusts no address, so the pointer first becomes the ComponentProxy
    // interface and is then cast down to the base class.
    auto* manager = static_cast<frame::ComponentProxyBase*>(static_cast<cabi::ComponentProxy*>(pQueryProxy(60)));
    ASSERT_NE(manager, nullptr);
    CXError* error = manager->GetErrorObject();
    ASSERT_NE(error, nullptr);
    const struct {
        uint32_t id;
        uint32_t severity;
        const char16_t* text;
    } cases[] = {
        {60006, 3, u"Graphe non cr\u00e9\u00e9 : utilisez grCr\u00e9" u"e."},
        {60000, 2, u"Aucune erreur"},
        {60015, 2, u"Erreur interne"},
        {60030, 3, u"La valeur de la constante (9) est invalide avec cette fonction."},
        {60025, 3, u"Type de graphes incompatibles.\nIl n'est possible de superposer que les graphes de type courbe "
                   u"sur les graphes de type histogramme et boursier."},
        {60005, 3, u""},
    };
    // The argument 9 shows up in the text of 60030 and the other texts have no place for it.
    // Severity 2 must replace the 3 of the error before, so a raise overwrites the state and does
    // not keep the worst one.
    for (const auto& c : cases) {
        manager->RaiseError(c.id, 9);
        EXPECT_EQ(error->GetStatus(), c.severity) << c.id;
        EXPECT_EQ(error->GetErrorId(), c.id);
        EXPECT_EQ(Text(error->GetMessage()), c.text) << c.id;
        EXPECT_EQ(Text(error->GetModuleName()), u"Plotara.DLL");
        EXPECT_EQ(Text(error->GetModuleVersion()), u"12.00At");
    }
    // Two gaps inside the table and the numbers just outside 60000 to 60030. An unknown id is
    // still reported, with severity 3 and a debug text that names it.
    for (uint32_t missing : {60013u, 60014u, 59999u, 60031u}) {
        manager->RaiseError(missing);
        EXPECT_EQ(error->GetStatus(), 3u) << missing;
        // The lambda widens the digits one by one; they are ASCII, so the cast keeps their value.
        EXPECT_NE(Text(error->GetDebug()).find(u"gstErrorDef pour l'identifiant <" + [&] {
            std::u16string digits;
            for (char c : std::to_string(missing)) digits += char16_t(c);
            return digits;
        }() + u">"), std::u16string::npos) << missing;
    }
    manager->Destroy();
}

// The block as stored, decoded by Python from its layout alone.
TEST_F(ChartMessages, BlockDecodedByAnOutsideReader) {
    // The reader gets three lines: the record count, the lengths separated by blanks, and the
    // bytes as one run of hex digits, two to a byte.
    std::ostringstream input;
    input << chart::kMessageRecordCount << '\n';
    for (uint32_t i = 0; i < chart::kMessageRecordCount; ++i) input << chart::kMessageLengths[i] << ' ';
    input << '\n';
    for (uint32_t i = 0; i < chart::kMessageRecordBytes; ++i) {
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02x", chart::kMessageRecords[i]);
        input << hex;
    }
    input << '\n';
    const judge::Run run = judge::RunPythonFile("tests/chart/component/judge_message_block.py", {}, input.str());
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "ok\n");
}

}  // namespace
