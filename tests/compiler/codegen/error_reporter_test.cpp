/*
 * Drives an error reporter from error code to finished object and checks the text, position,
 * severity and request words it carries, then where it ends up: in the error list, and in run-time
 * mode also as an operation in the code buffer. The fixture ties each reporter to a fresh list,
 * and tests set the reporter's public fields before reporting. The last tests check the message
 * source beneath it, where a process-wide callback is asked before the built-in block, so they
 * reset that callback around their work.
 */
#include "compiler/codegen/error_reporter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "compiler/codegen/code_buffer.h"
#include "compiler/codegen/compile_buffers.h"
#include "compiler/codegen/error_table.h"
#include "compiler/messages/message_block.h"
#include "compiler/service/compile_error_list.h"
#include "compiler/types/type_table.h"
#include "frame/messages/message_text.h"
#include "frame/streams/memory_stream.h"
#include "frame/text/xstring.h"
#include "tests/platform/text/python_judge.h"

using namespace compiler;
using ::testing::HasSubstr;

namespace {

// Encodes each UTF-16 unit on its own in one to three bytes, which suits texts without surrogate
// pairs. For example U+00E9 becomes C3 A9: 0xE9 >> 6 is 3, and its low six bits are 0x29.
std::string Utf8(const char16_t* text) {
    std::string out;
    for (const char16_t* p = text; *p; ++p) {
        const uint32_t c = *p;
        if (c < 0x80) out += char(c);
        else if (c < 0x800) out += {char(0xC0 | c >> 6), char(0x80 | (c & 0x3F))};
        else out += {char(0xE0 | c >> 12), char(0x80 | (c >> 6 & 0x3F)), char(0x80 | (c & 0x3F))};
    }
    return out;
}

// Takes both lines before both columns, whereas the ElementPosition values below alternate column
// and line.
void Fill(SourceSpan& span, uint16_t line, uint16_t endLine, uint16_t column, uint16_t endColumn) {
    span.line = line;
    span.endLine = endLine;
    span.column = column;
    span.endColumn = endColumn;
}

class ErrorReporterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The list must be attached before a test reports, since the list checks read what the
        // reporter puts there. Run-time mode starts off, and the tests that switch it on supply
        // code and name buffers too.
        reporter_.list = list_.Inner();
        reporter_.runTimeErrors = false;
    }

    CompileErrorList list_;
    ErrorReporter reporter_;
};

// Inserts for a text: "[N]" for %N, N * 111 for %N!d!.
struct Inserts {
    // Owns the strings whose addresses are passed as inserts, so it has to live until the message
    // is formatted.
    std::vector<std::u16string> texts;
    frame::MessageInserts inserts;
};

Inserts InsertsFor(const std::u16string& format) {
    Inserts made;
    uintptr_t values[9] = {};
    uint32_t count = 0;
    // Sized before any address is taken: growing the vector later would move the strings and leave
    // earlier inserts pointing at freed storage.
    made.texts.resize(9);
    for (uint32_t n = 1; n <= 9; ++n) {
        const std::u16string mark = u"%" + std::u16string(1, char16_t(u'0' + n));
        if (format.find(mark) == std::u16string::npos) continue;
        count = n;
        made.texts[n - 1] = u"[" + std::u16string(1, char16_t(u'0' + n)) + u"]";
        // A %N!d! insert is read as a number, so the value itself is passed: %3!d! receives 333,
        // while a plain %3 receives the address of "[3]". Passing an address for a number would
        // print something different on each run.
        values[n - 1] = format.find(mark + u"!d!") != std::u16string::npos
                            ? uintptr_t(n * 111)
                            : reinterpret_cast<uintptr_t>(made.texts[n - 1].c_str());
    }
    made.inserts = frame::MessageInserts(values[0], values[1], values[2], values[3], values[4], values[5],
                                         values[6], values[7], values[8]);
    (void)count;
    return made;
}

TEST_F(ErrorReporterTest, EveryCodeFormatsItsTextWithItsSeverity) {
    std::ostringstream dump;
    uint32_t rows = 0;
    // A row with code zero ends the table.
    for (const ErrorRow* row = kErrorTable; row->code; ++row, ++rows) {
        CXString format;
        ASSERT_TRUE(sGetMessageText(row->messageId, format)) << row->code;
        const Inserts inserts = InsertsFor(format.GetText());
        cabi::IProgramElement* error = reporter_.BuildErrorObject(row->code, nullptr, kNoPosition, nullptr,
                                                                  inserts.inserts);
        ASSERT_NE(error, nullptr) << row->code;
        EXPECT_EQ(error->GetWordH(), row->code);
        // One tab-separated line per code: the code, the low byte of the category, the message id
        // and the formatted text. The Python judge receives these lines together with the path of
        // the message source.
        dump << row->code << '\t' << (error->GetCategory() & 0xFF) << '\t' << row->messageId << '\t'
             << Utf8(error->GetName()) << '\n';
    }
    // Pins the row count, so a table that ends early fails here even if its remaining texts are
    // right.
    EXPECT_EQ(rows, 352u);
    EXPECT_EQ(judge::RunPythonFile("tests/compiler/codegen/judge_error_texts.py",
                                   {judge::SourcePath("compiler/messages/compiler_messages.txt")}, dump.str())
                  .out, "ok 352\n");
}

TEST_F(ErrorReporterTest, ExactTextsForSampleCodes) {
    struct Case {
        uint32_t code;
        frame::MessageInserts inserts;
        const char16_t* text;
    };
    // Inserts are matched by number, not by their order in the sentence: for 813 the 3 is passed
    // last but appears first in the text.
    const Case cases[] = {
        {2, frame::MessageInserts(), u"Ligne incompl\u00e8te"},
        {813, frame::MessageInserts(u"entier", u"cha\u00eene", 3),
         u"Le param\u00e8tre 3 de type 'entier' ne peut pas \u00eatre converti en type 'cha\u00eene'."},
        {10, frame::MessageInserts(),
         u"Erreur de syntaxe sur la cha\u00eene : peut provenir d'un caract\u00e8re \" \u00e0 l'int\u00e9rieur de la "
         u"cha\u00eene qui doit \u00eatre doubl\u00e9 ou bien d'une erreur de syntaxe \u00e0 la suite de la "
         u"cha\u00eene."},
    };
    for (const Case& c : cases) {
        cabi::IProgramElement* error = reporter_.BuildErrorObject(c.code, nullptr, kNoPosition, nullptr, c.inserts);
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(std::u16string(error->GetName()), c.text) << c.code;
    }
}

TEST_F(ErrorReporterTest, UnknownCodesMakeNoObject) {
    // Zero is the code that ends the table, so it cannot name an error.
    EXPECT_EQ(reporter_.BuildErrorObject(0, nullptr, kNoPosition, nullptr, {}), nullptr);
    EXPECT_EQ(reporter_.BuildErrorObject(15, nullptr, kNoPosition, nullptr, {}), nullptr);
    EXPECT_EQ(reporter_.ReportOrReturn(nullptr, 15, kNoPosition, nullptr, {}), -1);
}

TEST_F(ErrorReporterTest, PositionsByKindAndLineOffset) {
    SourceSpan span;
    Fill(span, 130, 131, 4, 9);
    struct Case {
        int32_t lineOffset;
        uint32_t kind;
        cabi::ElementPosition position;
        uint32_t positionKind;
    };
    // An offset of -1 leaves the lines alone, while 100 is subtracted from them, turning 130 and
    // 131 into 30 and 31. The offset also changes the position kind, from 1 to 7 for lines only
    // and from 2 to 8 with columns. Parts that are not asked for stay -1.
    const Case cases[] = {
        {-1, kLinesAndColumns, {4, 130, 9, 131}, 2},
        {-1, kLinesOnly, {-1, 130, -1, 131}, 1},
        {-1, kNoPosition, {-1, -1, -1, -1}, 0},
        {100, kLinesOnly, {-1, 30, -1, 31}, 7},
        {100, kLinesAndColumns, {4, 30, 9, 31}, 8},
    };
    for (const Case& c : cases) {
        reporter_.lineOffset = c.lineOffset;
        cabi::IProgramElement* error = reporter_.ReportCompileError(2, c.kind, &span);
        ASSERT_NE(error, nullptr);
        cabi::ElementPosition got;
        error->GetPosition(&got);
        EXPECT_EQ(got.startColumn, c.position.startColumn);
        EXPECT_EQ(got.startLine, c.position.startLine);
        EXPECT_EQ(got.endColumn, c.position.endColumn);
        EXPECT_EQ(got.endLine, c.position.endLine);
        EXPECT_EQ(error->GetWordI(), c.positionKind);
    }
}

TEST_F(ErrorReporterTest, OnlyErrorsAreListed) {
    reporter_.ReportCompileError(12, kNoPosition, nullptr, frame::MessageInserts(u"L1"));  // warning
    reporter_.ReportCompileError(37, kNoPosition, nullptr);                                // information
    // The warning and the information were both reported by now, yet neither counts as an error.
    EXPECT_EQ(list_.HasErrors(), 0u);
    cabi::IProgramElement* error = reporter_.ReportCompileError(2, kNoPosition, nullptr);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(list_.HasErrors(), 1u);
    EXPECT_EQ(list_.ListedCount(), 1u);
    // The list holds the very object that was returned, not a copy.
    EXPECT_EQ(list_.FirstError(), error);
    EXPECT_EQ(std::u16string(list_.FirstErrorText()), u"Ligne incompl\u00e8te");
    EXPECT_EQ(error->GetKindWord(), kErrorFlags);
    list_.ClearErrors();
    EXPECT_EQ(list_.HasErrors(), 0u);
    EXPECT_EQ(list_.FirstErrorText(), nullptr);
}

TEST_F(ErrorReporterTest, RequestWordsGoToEveryObject) {
    const ReportRequest request{3, 4, 5, 6, 7, nullptr};
    // The reporter is given only the address, so the request must outlive the reports made with
    // it.
    reporter_.request = &request;
    cabi::IProgramElement* error = reporter_.ReportCompileError(2, kNoPosition, nullptr);
    // The first request word is the low half of the pair and the second the high half: 4 << 32 | 3
    // is 17179869187.
    EXPECT_EQ(error->GetPair(), int64_t(4) << 32 | 3);
    EXPECT_EQ(error->GetWordG(), 5u);
    EXPECT_EQ(error->GetWordK(), 6u);
    EXPECT_EQ(error->GetWordF(), 7u);
}

TEST_F(ErrorReporterTest, RunTimeModeLeavesARaiseOperation) {
    CompileBuffers buffers;
    // The fixture does not know these buffers, so the test releases them itself at the end.
    buffers.code = CodeBuffer::Create(64, true);
    buffers.names = CodeBuffer::Create(64, true);
    reporter_.buffers = &buffers;
    reporter_.runTimeErrors = true;
    reporter_.ReportCompileError(12, kNoPosition, nullptr, frame::MessageInserts(u"L1"));
    // A warning adds no operation, even in run-time mode.
    EXPECT_EQ(buffers.code->Used(), 0u);
    cabi::IProgramElement* error = reporter_.ReportCompileError(2, kNoPosition, nullptr);
    ASSERT_EQ(buffers.code->Used(), 10u);
    EXPECT_EQ(buffers.code->Data()[0], 0x07);
    EXPECT_EQ(buffers.code->Data()[1], 0x22);
    // The text is the name table's first entry.
    CXString named;
    // The entry's characters start six bytes into the name buffer and are stored in code page
    // 1252, so they are widened before the comparison with the object's UTF-16 name.
    named.AssignMultiByte(reinterpret_cast<const char*>(buffers.names->Data() + 6), 1252);
    EXPECT_EQ(std::u16string(named.GetText()), error->GetName());
    reporter_.ReportRunTimeError(2, kNoPosition, nullptr);
    // The first operation fills bytes 0 to 9, so byte 11 is the second byte of the next one. It is
    // 0x23 for a run-time error, against 0x22 at the same place for a compile error.
    EXPECT_EQ(buffers.code->Data()[11], 0x23);
    buffers.code->Release();
    buffers.names->Release();
}

TEST_F(ErrorReporterTest, RemovedAndUnknownIdentifiers) {
    struct Case {
        const char16_t* name;
        uint32_t language;
        uint32_t code;
        const char16_t* text;
    };
    // A null text means that only the code is compared. The two HConnecteOLEDB rows differ only in
    // language, which selects the replacement's name (HConnecte for 1, HConnect for 0) while the
    // sentence around it stays the same. The all-lower-case appeldll is recognised as well.
    const Case cases[] = {
        {u"CallDLL", 1, 2107, nullptr},
        {u"appeldll", 1, 2107, nullptr},
        {u"HConnecteOLEDB", 1, 2111, u"La fonction 'HConnecteOLEDB' a \u00e9t\u00e9 remplac\u00e9e par la fonction 'HConnecte'."},
        {u"HConnecteOLEDB", 0, 2111, u"La fonction 'HConnecteOLEDB' a \u00e9t\u00e9 remplac\u00e9e par la fonction 'HConnect'."},
        {u"InfoObjet", 1, 2109, nullptr},
        {u"Inconnu", 1, 301, nullptr},
    };
    SourceSpan span;
    Fill(span, 1, 1, 2, 5);
    for (const Case& c : cases) {
        reporter_.language = c.language;
        cabi::IProgramElement* error = reporter_.ReportUnknownIdentifier(c.name, &span);
        ASSERT_NE(error, nullptr) << Utf8(c.name);
        EXPECT_EQ(error->GetWordH(), c.code) << Utf8(c.name);
        if (c.text) {
            EXPECT_EQ(std::u16string(error->GetName()), c.text);
        }
    }
    // With this entry set, an unknown name is still reported, but as a warning.
    reporter_.unknownIdentifierMode[1] = 1;
    EXPECT_EQ(reporter_.ReportUnknownIdentifier(u"Inconnu", &span)->GetKindWord(), kWarningFlags);
    // The entry set above remains in force, so 309 is the code obtained with both entries at 1.
    reporter_.unknownIdentifierMode[0] = 1;
    EXPECT_EQ(reporter_.ReportUnknownIdentifier(u"Inconnu", &span)->GetWordH(), 309u);
}

TEST_F(ErrorReporterTest, IncludedFilesPrefixTheMessage) {
    reporter_.PushIncludeContext({u"outils.wl", {3, 40, 20, 40}});
    SourceSpan span;
    Fill(span, 6, 6, 1, 2);
    cabi::IProgramElement* error = reporter_.ReportCompileError(2, kLinesAndColumns, &span);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(std::u16string(error->GetName()), u"Fichier externe 'outils.wl', ligne 7 :\u00a0Ligne incompl\u00e8te");
    cabi::ElementPosition position;
    error->GetPosition(&position);
    EXPECT_EQ(position.startLine, 40);
    EXPECT_EQ(position.startColumn, 3);
    EXPECT_EQ(error->PlaceLines(99), 6);
    reporter_.PopIncludeContext();
    EXPECT_FALSE(reporter_.InInclude());
}

TEST_F(ErrorReporterTest, ErrorObjectsListedLaterKeepTheirClass) {
    CompileBuffers buffers;
    buffers.code = CodeBuffer::Create(64, true);
    buffers.names = CodeBuffer::Create(64, true);
    reporter_.buffers = &buffers;
    reporter_.runTimeErrors = true;
    reporter_.wordA = 9;
    const ReportRequest request{3, 4, 5, 6, 7, nullptr};
    // ReportError builds the objects without listing them, as the zero error count below confirms.
    // That lets the test change one before it is listed.
    cabi::IProgramElement* plain = reporter_.ReportError(2, kNoPosition, nullptr);
    cabi::IProgramElement* raised = reporter_.ReportError(2, kNoPosition, nullptr);
    cabi::IProgramElement* warning = reporter_.ReportError(12, kNoPosition, nullptr, frame::MessageInserts(u"L"));
    ASSERT_TRUE(plain && raised && warning);
    // The kind word decides which operation is written: this object gets 35 and the untouched one
    // 34, whichever reporting method is called.
    raised->SetKindWord(kRunTimeErrorClass);
    EXPECT_EQ(list_.HasErrors(), 0u);
    reporter_.ReportErrorObjectAsRuntime(plain);
    // Set after the first object is reported, so the request is in place when the raised one goes
    // through.
    reporter_.request = &request;
    reporter_.ReportErrorObjectWithRequest(raised);
    reporter_.ReportErrorObjectAsRuntime(warning);
    // The warning goes through the same call as the plain error but is not listed.
    EXPECT_EQ(list_.ListedCount(), 2u);
    EXPECT_EQ(plain->GetWordE(), 9u);
    EXPECT_EQ(raised->GetWordK(), 6u);
    // Two raise operations of 10 bytes, the second of the run-time class; none for the warning.
    ASSERT_EQ(buffers.code->Used(), 20u);
    EXPECT_EQ(buffers.code->Data()[1], 34);
    EXPECT_EQ(buffers.code->Data()[11], 35);
    buffers.code->Release();
    buffers.names->Release();
}

TEST_F(ErrorReporterTest, IncludeContextAttachedToAnExistingObject) {
    SourceSpan span;
    Fill(span, 2, 2, 0, 4);
    cabi::IProgramElement* error = reporter_.ReportError(2, kLinesAndColumns, &span);
    ASSERT_NE(error, nullptr);
    reporter_.AttachIncludeContext(error);
    EXPECT_EQ(std::u16string(error->GetName()), u"Ligne incompl\u00e8te");
    reporter_.PushIncludeContext({u"lib.wl", {1, 9, 5, 9}});
    reporter_.AttachIncludeContext(error);
    EXPECT_EQ(std::u16string(error->GetName()), u"Fichier externe 'lib.wl', ligne 3 :\u00a0Ligne incompl\u00e8te");
    cabi::ElementPosition position;
    error->GetPosition(&position);
    EXPECT_EQ(position.startLine, 9);
    EXPECT_EQ(error->PlaceLines(0), 2);
}

TEST(MessageBlockTest, MarkersAndLowSixteenBits) {
    // The callback is global state shared with the other message tests, so it is cleared to have
    // the block alone answer.
    frame::SetMessageTextCallback(nullptr);
    const uint8_t* start = LookupMessageText(kStartMarkerId);
    ASSERT_NE(start, nullptr);
    // The text begins two bytes after the address returned by the lookup.
    EXPECT_STREQ(reinterpret_cast<const char*>(start + 2), "DRAVIX RES BLOC ANSI START");
    const uint8_t* stop = LookupMessageText(kStopMarkerId);
    ASSERT_NE(stop, nullptr);
    EXPECT_STREQ(reinterpret_cast<const char*>(stop + 2), "DRAVIX RES BLOC ANSI STOP");
    EXPECT_EQ(LookupMessageText(1), nullptr);
    // Only the low sixteen bits of an id count: 65956 is looked up as 420.
    EXPECT_EQ(LookupMessageText(65536 + 420), LookupMessageText(420));
    EXPECT_NE(LookupMessageText(420), nullptr);
    char16_t buffer[8];
    // The returned count includes the terminator: eight units hold seven characters and the
    // closing zero, and the whole text gives 17.
    EXPECT_EQ(CopyMessageTextW(420, buffer, 8), 8);
    EXPECT_EQ(std::u16string(buffer), u"Ligne i");
    char16_t whole[64];
    EXPECT_EQ(CopyMessageTextW(420, whole, 64), 17);
    EXPECT_EQ(CopyMessageTextW(1, whole, 64), 0);
    CXString kept(u"kept");
    // A failed lookup returns 0 and leaves the caller's string as it was.
    EXPECT_EQ(sGetMessageText(1, kept), 0);
    EXPECT_EQ(std::u16string(kept.GetText()), u"kept");
}

TEST(MessageBlockTest, EveryIdTheCompilerUsesHasAText) {
    // Collects all the gaps before checking, so one run gives their number and not just the first.
    std::vector<uint32_t> missing;
    for (const ErrorRow* row = kErrorTable; row->code; ++row)
        if (!LookupMessageText(row->messageId)) missing.push_back(row->messageId);
    if (!LookupMessageText(message::kIncludedFilePrefix)) missing.push_back(message::kIncludedFilePrefix);
    // A type row with message id zero has no text to look up and is skipped.
    for (const TypeRow& row : kTypeRows)
        if (row.messageId && !LookupMessageText(row.messageId)) missing.push_back(row.messageId);
    for (uint32_t id : {kDynamicSuffixMessage, kStructureNameMessage, kClasslessObjectMessage})
        if (!LookupMessageText(id)) missing.push_back(id);
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty vector.
    EXPECT_TRUE(missing.empty()) << missing.size() << " ids without a text, first " << missing.front();
}

// The callback is a plain function and cannot capture, so what it observes is kept in globals.
// Sizes are stored for the first four calls only, while the counter goes on.
uint32_t gAskedSizes[4];
uint32_t gAsked = 0;

// Returns the full length of 300 even when less was written, which tells the caller to ask again
// with more room. A size of 256 gets 255 letters and a zero at index 255; a size of 301 or more
// gets all 300 and a zero at index 300.
uint32_t LongAnswer(uint32_t id, char16_t* buffer, uint32_t size) {
    if (gAsked < 4) gAskedSizes[gAsked] = size;
    ++gAsked;
    if (id != 420) return 0;
    for (uint32_t i = 0; i + 1 < size && i < 300; ++i) buffer[i] = u'x';
    buffer[size < 301 ? size - 1 : 300] = 0;
    return 300;
}

TEST(MessageBlockTest, CallbackFirstThenTheBlock) {
    frame::SetMessageTextCallback(LongAnswer);
    gAsked = 0;
    CXString text;
    ASSERT_EQ(sGetMessageText(420, text), 1);
    EXPECT_EQ(text.GetLength(), 300);
    // The first request offers 256 units, the answer of 300 exceeds them, and a second request
    // follows with a larger buffer. The length of 300 above shows that the text was not cut.
    EXPECT_EQ(gAsked, 2u);
    EXPECT_EQ(gAskedSizes[0], 256u);
    EXPECT_GE(gAskedSizes[1], 300u);
    // The callback has no text for 425: the block answers.
    ASSERT_EQ(sGetMessageText(425, text), 1);
    EXPECT_EQ(std::u16string(text.GetText()), u"Erreur de syntaxe sur le mot %1.");
    // Left in place, the callback would go on answering for id 420 in tests that run later.
    frame::SetMessageTextCallback(nullptr);
}

}  // namespace
