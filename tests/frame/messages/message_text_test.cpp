/*
 * Checks the path from a message number to finished text. A lookup asks the installed callback
 * first and falls back to the packed catalogue, whose entries are unpacked into a new string or a
 * caller's buffer; the formatting calls then replace numbered inserts with arguments. The
 * catalogue is compared with its readable table through a Python script, and the last test covers
 * the check of printf formats against the values supplied.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "frame/messages/message_format.h"
#include "frame/messages/message_text.h"
#include "frame/messages/packed_messages.h"
#include "frame/messages/printf_signature.h"
#include "frame/text/xstring.h"
#include "platform/core/local_memory.h"
#include "platform/text/code_pages.h"
#include "report/messages/report_errors.h"
#include "tests/support/python_judge.h"

namespace {

std::u16string S(const CXString& s) { return s.GetText(); }

class MessageText : public ::testing::Test {
protected:
    // The callback is shared by the whole process; left installed, it would answer the lookups of
    // later tests.
    void TearDown() override { frame::SetMessageTextCallback(nullptr); }
};

// The numbers the code uses: the error definitions, the dump headings, the
// month and day names, unit letters, size units, block kinds and the gate.
std::vector<uint32_t> NumbersInUse() {
    std::vector<uint32_t> numbers;
    for (const frame::ErrorDefinition& row : report::gstErrorDef) numbers.push_back(row.message);
    const std::pair<uint32_t, uint32_t> ranges[] = {{28842, 28865}, {28192, 28210}, {28577, 28581},
                                                    {2087, 2094},   {25311, 25311}, {25202, 25202},
                                                    {28117, 28117}, {28567, 28567}};
    // Both ends of a range are included, so a single number is written as a pair of equal ends.
    for (auto [first, last] : ranges)
        for (uint32_t n = first; n <= last; ++n) numbers.push_back(n);
    return numbers;
}

TEST_F(MessageText, EveryNumberInUseHasAText) {
    for (uint32_t number : NumbersInUse()) {
        CXString text;
        EXPECT_TRUE(frame::bGetMessageString(number, text)) << number;
        EXPECT_FALSE(text.IsEmpty()) << number;
    }
}

// Every entry unpacks to the table's text, within the packed-size bound.
TEST_F(MessageText, CatalogueMatchesItsReadableTable) {
    const judge::Run run = judge::RunPythonFile("tests/frame/messages/catalogue_judge.py",
                                                {judge::SourcePath("report/messages/report_messages.txt")});
    ASSERT_EQ(run.status, 0);
    std::istringstream judged(run.out);
    std::map<uint32_t, std::string> expected;
    unsigned number = 0;
    std::string hex;
    while (judged >> number >> hex) {
        std::string bytes;
        // Two hex digits make one byte; a lone dash stands for an empty text and leaves the string
        // empty.
        for (const char* p = hex.c_str(); p[0] && p[1] && *p != '-'; p += 2)
            bytes += char(std::stoi(std::string(p, 2), nullptr, 16));
        expected[number] = bytes;
    }
    std::vector<uint32_t> numbers(1024);
    // MessageNumbers answers how many numbers it wrote, and the vector is cut to that. The size
    // check also catches table entries that the catalogue lacks, which the loop over catalogue
    // numbers would not visit.
    numbers.resize(frame::MessageNumbers(numbers.data(), numbers.size()));
    ASSERT_EQ(numbers.size(), expected.size());
    for (uint32_t n : numbers) {
        frame::PackedMessage entry;
        ASSERT_TRUE(frame::LookupMessageEntry(n, &entry));
        char16_t* text = frame::UnpackMessageText(entry);
        char narrow[4096] = {};
        // The length of -1 converts the terminator too. Code page 1252 gives the bytes in the form
        // the script's output is compared in.
        WideCharToMultiByte(1252, 0, text, -1, narrow, sizeof narrow, nullptr, nullptr);
        EXPECT_EQ(narrow, expected[n]) << n;
        // A packed word holds at most three characters, so an entry of 10 words can give no more
        // than 30.
        EXPECT_LE(std::string(narrow).size(), 3 * entry.wordCount) << n;
        // UnpackMessageText hands over a malloc block that the caller has to free.
        std::free(text);
    }
}

TEST_F(MessageText, BufferFormCutsAndLeavesSizeZeroAlone) {
    CXString whole;
    ASSERT_TRUE(frame::bGetMessageString(1014, whole));
    ASSERT_GT(whole.GetLength(), 40);
    char16_t buffer[16];
    for (char16_t& c : buffer) c = u'#';
    EXPECT_EQ(frame::nGetMessageTextBuf(1014, buffer, 0), 0);
    EXPECT_EQ(buffer[0], u'#');
    // The size counts the terminator: 10 gives nine characters and a zero at index 9, and index 10
    // stays untouched.
    EXPECT_EQ(frame::nGetMessageTextBuf(1014, buffer, 10), 9);
    EXPECT_EQ(std::u16string(buffer), S(whole.Left(9)));
    EXPECT_EQ(buffer[10], u'#');
    char16_t large[256];
    EXPECT_EQ(frame::nGetMessageTextBuf(1014, large, 256), whole.GetLength());
    EXPECT_EQ(std::u16string(large), S(whole));
    // An unknown number with room in the buffer still writes an empty string.
    EXPECT_EQ(frame::nGetMessageTextBuf(1, large, 256), 0);
    EXPECT_EQ(large[0], 0);
    CXString absent(u"old");
    EXPECT_FALSE(frame::bGetMessageString(1, absent));
    EXPECT_TRUE(absent.IsEmpty());
    frame::PackedMessage entry;
    ASSERT_TRUE(frame::LookupMessageEntry(1014, &entry));
    // The size goes in as room including the terminator and comes out as characters written: 5
    // becomes 4.
    int32_t size = 5;
    EXPECT_EQ(frame::UnpackMessageTextInto(buffer, &size, entry), frame::kUnpackCut);
    EXPECT_EQ(size, 4);
    EXPECT_EQ(buffer[4], 0);
    buffer[0] = u'#';
    size = 0;
    EXPECT_EQ(frame::UnpackMessageTextInto(buffer, &size, entry), frame::kUnpackCut);
    EXPECT_EQ(size, 0);
    EXPECT_EQ(buffer[0], u'#');  // size 0: nothing written, not even a terminator
}

// Counts callback calls, so that a test can see a lookup asking again with a larger buffer.
int gCalls = 0;

uint32_t KnowsOnly2103(uint32_t number, char16_t* buffer, uint32_t size) {
    ++gCalls;
    if (number != 2103) return 0;
    const std::u16string text = u"Texte de la VM";
    // Fourteen characters need a size of at least 15; below that nothing is written and only the
    // length is reported.
    if (size > text.size()) std::copy(text.c_str(), text.c_str() + text.size() + 1, buffer);
    return uint32_t(text.size());
}

uint32_t LongText(uint32_t number, char16_t* buffer, uint32_t size) {
    ++gCalls;
    const std::u16string text(300, u'x');
    // Copies what fits and terminates it, yet the function reports the full 300. The size must be
    // at least 1, since the subtraction is unsigned.
    const uint32_t count = std::min<uint32_t>(size - 1, 300);
    std::copy(text.c_str(), text.c_str() + count, buffer);
    buffer[count] = 0;
    return 300;
}

TEST_F(MessageText, CallbackFirstThenCatalogue) {
    frame::SetMessageTextCallback(KnowsOnly2103);
    CXString text;
    EXPECT_TRUE(frame::bGetMessageString(2103, text));
    EXPECT_EQ(S(text), u"Texte de la VM");
    char16_t buffer[64];
    EXPECT_EQ(frame::nGetMessageTextBuf(2103, buffer, 64), 14);
    EXPECT_TRUE(frame::bGetMessageString(2170, text));  // the VM has none: the catalogue
    EXPECT_EQ(S(text), u"Le groupe ne contient aucun champ.");
    frame::SetMessageTextCallback(LongText);
    gCalls = 0;
    EXPECT_TRUE(frame::bGetMessageString(5, text));
    EXPECT_EQ(text.GetLength(), 300);
    // The first call reports 300 characters, more than its buffer held, and the second fetches
    // them all.
    EXPECT_EQ(gCalls, 2);
}

TEST_F(MessageText, InsertsAreBoundedByTheArguments) {
    CXString out;
    // Only one argument is given, so the second insert stays in the text as written instead of
    // reading an argument that does not exist.
    EXPECT_GT(frame::nFormatMessageText(u"%1 et %2!u!", out, frame::MessageInserts(u"a")), 0);
    EXPECT_EQ(S(out), u"a et %2!u!");
    EXPECT_TRUE(frame::bFormatMessageIdV(3587, out, 57));
    EXPECT_EQ(S(out), u"La description de l'\u00e9tat est d'une version trop ancienne (version 57).");
    EXPECT_TRUE(frame::bFormatMessageIdV(1351, out));
    EXPECT_EQ(S(out), u"Le bloc <%1> n'existe pas dans l'\u00e9tat.");
    char16_t* buffer = nullptr;
    EXPECT_GT(frame::nFormatMessageId(1351, &buffer, u"Corps"), 0);
    EXPECT_EQ(std::u16string(buffer), u"Le bloc <Corps> n'existe pas dans l'\u00e9tat.");
    LocalFree(buffer);
    // The pointer still holds the freed address, so null afterwards shows that a failed lookup
    // resets it.
    EXPECT_EQ(frame::nFormatMessageId(1, &buffer), 0);
    EXPECT_EQ(buffer, nullptr);
}

TEST(PrintfSignature, MatchesOnlyTheValuesGiven) {
    struct Case { const char16_t* format; const char* kinds; bool expected; };
    // The kinds string has one letter per value, s for text and d for a number, and the counts
    // must agree exactly in both directions. "%%" uses no value, a star width would take an extra
    // one, and "%ls" and "%n" are refused.
    const Case cases[] = {
        {u"Module <%s>, version <%s>", "ss", true}, {u"%d%%", "d", true},  {u"%-5.2u", "d", true},
        {u"%s %s %s", "ss", false},                 {u"%s", "d", false},   {u"%*d", "d", false},
        {u"%ls", "s", false},                       {u"%n", "d", false},   {u"plain", "", true},
        {u"%d", "dd", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(frame::PrintfFormatMatches(c.format, c.kinds), c.expected) << c.kinds;
}

}  // namespace
