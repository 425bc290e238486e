/*
 * Formats text into CXString, fills message templates and creates temporary files. The formatting
 * cases push the output past any fixed guess at its size, so the buffer has to follow what the
 * formatter really produces.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "frame/text/xstring.h"
#include "platform/files/file_api.h"

namespace {

std::u16string S(const CXString& s) { return s.GetText(); }

TEST(XStringFormat, BufferHoldsWhateverTheFormatterWrites) {
    CXString s;
    s.Format(u"<%s>", static_cast<const char16_t*>(nullptr));
    EXPECT_EQ(S(s), u"<(null)>");
    s.Format(u"%5.2f|%S|%d", 3.14159, "caf\xE9", -42);
    EXPECT_EQ(S(s), u" 3.14|caf\u00e9|-42");
    s.Format(u"%I64d %08x %c", int64_t(-1234567890123), 0xBEEFu, u'Z');
    EXPECT_EQ(S(s), u"-1234567890123 0000beef Z");
    s.Format(u"%.600f", 1.0);  // far beyond any per-item estimate
    // One digit, the point and 600 decimals make 602 units.
    EXPECT_EQ(s.GetLength(), 602);
    const std::u16string big(5000, u'x');
    s.Format(u"[%s]", big.c_str());
    EXPECT_EQ(s.GetLength(), 5002);
    EXPECT_EQ(S(CXString::FromFormat(u"%s_%u", u"nom", 7u)), u"nom_7");
}

TEST(XStringFormat, FormatMessageInserts) {
    CXString s(u"unchanged");
    // An insert without an argument stays in the text as written, here %3.
    EXPECT_GT(s.FormatMessage(u"%1 a %2!u! ans, %3", u"Marie", 30u), 0);
    EXPECT_EQ(S(s), u"Marie a 30 ans, %3");
    CXString failed(u"unchanged");
    EXPECT_EQ(failed.FormatMessage(u""), 0);
    EXPECT_EQ(S(failed), u"unchanged");
}

TEST(XStringFormat, TemporaryFileName) {
    // The process id in the name keeps test runs going on at the same time out of each other's
    // directory.
    const auto root = std::filesystem::temp_directory_path() /
                      ("frametext-root-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root);
    ::setenv("RAZORA_ROOT", root.c_str(), 1);
    CXString a, b;
    ASSERT_TRUE(a.MakeTempFileName(u"Eta"));
    ASSERT_TRUE(b.MakeTempFileName(u"Eta"));
    EXPECT_TRUE(a.StartsWith(u"\\Temp\\Eta"));
    EXPECT_FALSE(a.Equals(b));
    EXPECT_NE(GetFileAttributesW(a.GetText()), INVALID_FILE_ATTRIBUTES);  // created empty
    std::filesystem::remove_all(root);
}

}  // namespace
