/*
 * Checks conversion between bytes and UTF-16 for code page 1252, UTF-8 and a set of other code
 * pages. Python and iconv act as outside judges for broad input, and fixed values cover sizes,
 * short buffers, bad arguments, default characters and error codes. Decode and Encode first ask
 * for the size and then convert, and the hex helpers turn the results into lines that can be
 * compared with a judge's output.
 */
#include "platform/text/code_pages.h"

#include "platform/core/error_codes.h"
#include "platform/core/last_error.h"
#include "tests/support/python_judge.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

// The length is passed explicitly, so zero bytes inside the input are kept and no terminator is
// added. A failed call and an empty input both give an empty string; tests that care about the
// error call the API directly.
std::u16string Decode(UINT cp, const std::string& bytes, DWORD flags = 0) {
    int n = MultiByteToWideChar(cp, flags, bytes.data(), int(bytes.size()), nullptr, 0);
    std::u16string out(size_t(n), u'\0');
    // With n at 0 there is nothing to write, and an output size of 0 would only be another size
    // query.
    if (n) MultiByteToWideChar(cp, flags, bytes.data(), int(bytes.size()), out.data(), n);
    return out;
}

// Both calls receive usedDefault, so after a non-empty result it holds what the converting call
// reported. For UTF-8 leave usedDefault and defaultChar null, because that code page refuses them.
std::string Encode(UINT cp, const std::u16string& text, BOOL* usedDefault = nullptr,
                   const char* defaultChar = nullptr, DWORD flags = 0) {
    int n = WideCharToMultiByte(cp, flags, text.data(), int(text.size()), nullptr, 0, defaultChar,
                                usedDefault);
    std::string out(size_t(n), '\0');
    if (n)
        WideCharToMultiByte(cp, flags, text.data(), int(text.size()), out.data(), n, defaultChar,
                            usedDefault);
    return out;
}

// Each unit becomes four digits and a space, so "ab" gives "0061 0062 " with a space at the end.
// Callers remove that space or turn it into a newline to match Python's output.
std::string Hex16(const std::u16string& text) {
    std::string out;
    char cell[8];
    for (char16_t unit : text) {
        std::snprintf(cell, sizeof cell, "%04x ", unsigned(unit));
        out += cell;
    }
    return out;
}

std::string HexBytes(const std::string& bytes) {
    std::string out;
    char cell[4];
    // The loop variable is unsigned so that a byte such as 0xE9 prints as "e9"; a negative char
    // would be widened and print as more than two digits.
    for (unsigned char byte : bytes) {
        std::snprintf(cell, sizeof cell, "%02x", byte);
        out += cell;
    }
    return out;
}

// One line per input line (hex bytes): the Python decoding as hex units, or
// "ERR" when strict decoding fails.
const char* kDecodeJudge = R"(
import sys
codec, errors = sys.argv[1], sys.argv[2]
for line in sys.stdin.read().split():
    data = bytes.fromhex(line)
    try:
        text = data.decode(codec, errors)
    except UnicodeDecodeError:
        print('ERR'); continue
    units = text.encode('utf-16-le')
    print(' '.join('%04x' % int.from_bytes(units[i:i+2], 'little') for i in range(0, len(units), 2)))
)";

// Sets sys.argv in a line placed before the script, which then reads codec and errors as if they
// were command line arguments. Both are pasted between single quotes without escaping, so they
// must not contain quotes or backslashes.
std::string DecodeJudge(const std::string& codec, const std::string& errors,
                        const std::string& input) {
    std::string script = std::string("import sys\nsys.argv = ['', '") + codec + "', '" + errors +
                         "']\n" + kDecodeJudge;
    return RunPythonJudge(script, input);
}

}  // namespace

TEST(CodePage1252, EveryByteMatchesPythonWithTheWindowsControls) {
    std::string ours;
    for (int b = 0; b < 256; ++b) {
        char byte = char(b);
        char16_t unit = 0;
        // Each byte is converted alone into a buffer of one unit, so it must give exactly one
        // unit; 0x80, for example, gives the line "20ac".
        ASSERT_EQ(MultiByteToWideChar(1252, 0, &byte, 1, &unit, 1), 1);
        char cell[8];
        std::snprintf(cell, sizeof cell, "%04x\n", unsigned(unit));
        ours += cell;
    }
    // Python rejects the five bytes Windows maps to C1 controls.
    std::string judged = RunPythonJudge(R"(
for b in range(256):
    try:
        u = bytes([b]).decode('cp1252')
    except UnicodeDecodeError:
        assert b in (0x81, 0x8d, 0x8f, 0x90, 0x9d)
        u = chr(b)
    print('%04x' % ord(u))
)");
    EXPECT_EQ(ours, judged);
}

TEST(CodePage1252, EncodingOfEveryUnitMatchesPython) {
    std::string ours;
    for (int u = 0; u < 0x10000; ++u) {
        // Half of a surrogate pair is not a character, and Python cannot encode it either.
        if (u >= 0xD800 && u <= 0xDFFF) continue;
        char16_t unit = char16_t(u);
        char byte = 0;
        BOOL used = FALSE;
        ASSERT_EQ(WideCharToMultiByte(1252, 0, &unit, 1, &byte, 1, nullptr, &used), 1);
        // The flag, not the byte, tells a replaced character from a real one: a genuine '?' gives
        // "3f", while a character without a place in the code page gives "--".
        if (used) ours += "--\n";
        else {
            char cell[8];
            std::snprintf(cell, sizeof cell, "%02x\n", unsigned(uint8_t(byte)));
            ours += cell;
        }
    }
    std::string judged = RunPythonJudge(R"(
out = []
for u in range(0x10000):
    if 0xd800 <= u <= 0xdfff: continue
    if u in (0x81, 0x8d, 0x8f, 0x90, 0x9d):
        out.append('%02x' % u); continue
    try:
        out.append('%02x' % chr(u).encode('cp1252')[0])
    except UnicodeEncodeError:
        out.append('--')
print('\n'.join(out))
)");
    EXPECT_EQ(ours, judged);
}

TEST(CodePage1252, MatchesIconvOutsideTheWindowsControls) {
    std::string bytes;
    for (int b = 1; b < 256; ++b)
        if (b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D) bytes += char(b);
    const std::string converted = judge::RunCommand("iconv -f CP1252 -t UTF-16LE", bytes).out;
    std::u16string iconvText(converted.size() / 2, u'\0');
    // The converted bytes are copied straight into 16-bit units, which needs a little-endian
    // machine because iconv was asked for UTF-16LE.
    std::memcpy(iconvText.data(), converted.data(), iconvText.size() * 2);
    EXPECT_EQ(Decode(1252, bytes), iconvText);
}

// Plain runs are widened eight bytes at a time: a letter byte anywhere in
// a run, a run cut at any length and an output cut short give what decoding
// each byte alone gives.
TEST(CodePage1252, TextDecodesAsItsBytesOneByOne) {
    for (size_t length = 1; length <= 24; ++length) {
        // When high equals length, no byte is replaced and the run is plain letters. Otherwise a
        // euro sign byte is put at that position: length 10 with high 9 has it in the tail after a
        // full group of eight.
        for (size_t high = 0; high <= length; ++high) {
            std::string bytes(length, 'a');
            if (high < length) bytes[high] = '\x80';
            std::u16string oneByOne;
            for (char byte : bytes) oneByOne += Decode(1252, std::string(1, byte));
            ASSERT_EQ(Decode(1252, bytes), oneByOne) << length << " " << high;
            if (length == 1) continue;  // an output of 0 units asks for the size
            std::u16string cut(length - 1, u'\0');
            SetLastError(0);
            EXPECT_EQ(MultiByteToWideChar(1252, 0, bytes.data(), int(length), cut.data(), int(cut.size())), 0);
            EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
            // The call fails, yet the units that did fit are in the buffer.
            EXPECT_EQ(cut, oneByOne.substr(0, length - 1));
        }
    }
}

TEST(CodePageUtf8, RandomBytesDecodeAsPythonDoes) {
    // Fragments that make valid, overlong, surrogate, cut and out-of-range forms likely.
    const std::vector<std::string> pieces = {
        "a", "\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80", "\xC0\xAF", "\xED\xA0\x80",
        "\xF4\x90\x80\x80", "\xE2\x82", "\xF0\x9F", "\x80", "\xBF", "\xFE", "\xFF", "\xC2",
        "\xE0\xA0\x80", "\xE0\x80\x80", "\xF8\x88\x80\x80\x80"};
    // The fixed seed gives the same cases on every run, so a failure can be repeated.
    std::mt19937 random(1252);
    std::vector<std::string> cases;
    std::string input;
    for (int i = 0; i < 400; ++i) {
        std::string bytes;
        // At least one part, each at least one byte long, keeps every case non-empty. An empty
        // line would vanish in the script's split() and shift all the results after it.
        int parts = 1 + int(random() % 6);
        for (int p = 0; p < parts; ++p) {
            if (random() % 4 == 0) bytes += char(random() % 256);
            else bytes += pieces[random() % pieces.size()];
        }
        cases.push_back(bytes);
        input += HexBytes(bytes) + "\n";
    }
    // In this mode the number of replacement characters matters too: the cut form E2 82 gives one
    // U+FFFD, while C0 AF gives two.
    std::string replaced = DecodeJudge("utf-8", "replace", input);
    std::string strict = DecodeJudge("utf-8", "strict", input);
    std::string oursReplaced, oursStrict;
    for (const std::string& bytes : cases) {
        std::u16string text = Decode(CP_UTF8, bytes);
        std::string hex = Hex16(text);
        if (!hex.empty()) hex.pop_back();
        oursReplaced += hex + "\n";
        SetLastError(0);
        int n = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes.data(), int(bytes.size()),
                                    nullptr, 0);
        // As no case is empty, 0 can only mean that the bytes were refused.
        if (n == 0) {
            EXPECT_EQ(GetLastError(), ERROR_NO_UNICODE_TRANSLATION);
            oursStrict += "ERR\n";
        } else {
            // Bytes accepted by strict decoding need no replacement, so the text decoded above is
            // also the strict result.
            oursStrict += hex + "\n";
        }
    }
    EXPECT_EQ(oursReplaced, replaced);
    EXPECT_EQ(oursStrict, strict);
}

TEST(CodePageIconv, SingleByteCodePagesMatchPython) {
    for (UINT cp : {1250u, 1251u, 1253u, 1254u, 1257u, 874u, 850u}) {
        std::string input;
        for (int b = 0x20; b < 256; ++b) input += HexBytes(std::string(1, char(b))) + "\n";
        std::string judged = DecodeJudge("cp" + std::to_string(cp), "strict", input);
        std::string ours;
        for (int b = 0x20; b < 256; ++b) {
            char byte = char(b);
            char16_t unit = 0;
            // The strict flag makes a byte without a character fail, which pairs with the "ERR"
            // line that Python's strict mode gives for it.
            int n = MultiByteToWideChar(cp, MB_ERR_INVALID_CHARS, &byte, 1, &unit, 1);
            if (n == 0) {
                ours += "ERR\n";
                continue;
            }
            ours += Hex16(std::u16string(1, unit));
            // Turns the space left by Hex16 into the line end, so "0410 " becomes a full line.
            ours.back() = '\n';
        }
        EXPECT_EQ(ours, judged) << "code page " << cp;
    }
}

TEST(CodePageIconv, DoubleByteTextRoundTripsAsInPython) {
    const std::u16string text = u"日本語のテキスト、カタカナ。";
    std::string judged = RunPythonJudge(
        "import sys\nt = sys.stdin.read().encode('utf-8').decode('utf-8')\n"
        "print(t.encode('cp932').hex())",
        "日本語のテキスト、カタカナ。");
    std::string bytes = Encode(932, text);
    EXPECT_EQ(HexBytes(bytes) + "\n", judged);
    EXPECT_EQ(Decode(932, bytes), text);
    // A lead byte without its trail byte is invalid.
    std::string cut = bytes.substr(0, 1);
    EXPECT_EQ(MultiByteToWideChar(932, MB_ERR_INVALID_CHARS, cut.data(), 1, nullptr, 0), 0);
    EXPECT_EQ(GetLastError(), ERROR_NO_UNICODE_TRANSLATION);
    // Without the strict flag the lone lead byte is replaced by the katakana middle dot, not by
    // U+FFFD.
    EXPECT_EQ(Decode(932, cut), u"\u30FB");
}

TEST(CodePages, SizesLengthsAndBuffers) {
    // A length of -1 includes the terminator in the count, so "abc" needs 4 units; with the length
    // given as 3 it needs 3.
    EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "abc", -1, nullptr, 0), 4);
    EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "abc", 3, nullptr, 0), 3);
    char16_t wide[4] = {u'x', u'x', u'x', u'x'};
    EXPECT_EQ(MultiByteToWideChar(1252, 0, "ab\x80", -1, wide, 4), 4);
    EXPECT_EQ(std::u16string(wide), u"ab€");

    SetLastError(0);
    // Three letters and the terminator need 4 units, one more than the 3 offered.
    EXPECT_EQ(MultiByteToWideChar(1252, 0, "abc", -1, wide, 3), 0);
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
    char narrow[3];
    EXPECT_EQ(WideCharToMultiByte(1252, 0, u"abc", -1, narrow, 3, nullptr, nullptr), 0);
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
    // In code page 1252 both characters take one byte, which makes 3 with the terminator.
    EXPECT_EQ(WideCharToMultiByte(1252, 0, u"é€", -1, nullptr, 0, nullptr, nullptr), 3);

    struct BadCall {
        const char* source;
        int length;
        int size;
    };
    // In turn: a null source, an empty length, a negative length other than -1, and a negative
    // output size.
    for (BadCall bad : {BadCall{nullptr, 3, 0}, BadCall{"abc", 0, 0}, BadCall{"abc", -2, 0},
                        BadCall{"abc", 3, -1}}) {
        SetLastError(0);
        EXPECT_EQ(MultiByteToWideChar(1252, 0, bad.source, bad.length, nullptr, bad.size), 0);
        EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    }
    SetLastError(0);
    EXPECT_EQ(MultiByteToWideChar(12345, 0, "a", 1, nullptr, 0), 0);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    // A flag that UTF-8 does not accept has its own error code, different from the one for an
    // unknown code page.
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, MB_PRECOMPOSED, "a", 1, nullptr, 0), 0);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_FLAGS);
    EXPECT_EQ(GetACP(), 1252u);
}

// A buffer with room takes the whole text at once; one a unit short takes
// nothing and says so, like a size query, which only counts.
TEST(CodePages, DecodingIntoRoomyTightAndShortBuffers) {
    struct Case {
        UINT codePage;
        std::string bytes;
        std::u16string text;
    };
    // Some literals are split because a hex escape takes in every hex digit that follows:
    // "\xE9cute" would read the c as part of the number. In the last case six bytes become four
    // units, since the emoji takes a surrogate pair.
    const Case cases[] = {
        {1252, "Ex\xE9" "cute \x80 et \x9F", u"Exécute € et Ÿ"},
        {CP_UTF8, "plain ascii, then \xC3\xA9 and \xE2\x82\xAC, then ascii", u"plain ascii, then é and €, then ascii"},
        {CP_UTF8, "\xF0\x9F\x98\x80" "ab", u"\U0001F600ab"},
    };
    for (const Case& c : cases) {
        const int length = int(c.bytes.size());
        const int units = int(c.text.size());
        EXPECT_EQ(MultiByteToWideChar(c.codePage, 0, c.bytes.data(), length, nullptr, 0), units);
        for (int room : {units + 5, units}) {
            std::u16string out(size_t(room), u'#');
            EXPECT_EQ(MultiByteToWideChar(c.codePage, 0, c.bytes.data(), length, out.data(), room), units);
            EXPECT_EQ(out.substr(0, size_t(units)), c.text);
            // The filler after the text must be untouched, which also shows that no terminator is
            // written when the length is explicit.
            EXPECT_EQ(out.substr(size_t(units)), std::u16string(size_t(room - units), u'#'));
        }
        std::u16string shortOut(size_t(units - 1), u'#');
        SetLastError(0);
        EXPECT_EQ(MultiByteToWideChar(c.codePage, 0, c.bytes.data(), length, shortOut.data(), units - 1), 0);
        EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
    }
}

TEST(CodePages, DefaultCharacterAndFlag) {
    // Starts as TRUE so that the check below passes only if the call clears it.
    BOOL used = TRUE;
    EXPECT_EQ(Encode(1252, u"Zoë", &used), "Zo\xEB");
    EXPECT_FALSE(used);
    // A surrogate pair counts as one character and gives one '?', so the six units become five
    // bytes.
    EXPECT_EQ(Encode(1252, u"a\u4E2Db\U0001F600c", &used), "a?b?c");
    EXPECT_TRUE(used);
    used = FALSE;
    EXPECT_EQ(Encode(1252, u"\u0100", &used, "*"), "*");
    EXPECT_TRUE(used);
    EXPECT_EQ(Encode(1251, u"Привет\u00E9", &used, "#"), "\xCF\xF0\xE8\xE2\xE5\xF2#");
    EXPECT_TRUE(used);

    // UTF-8 takes neither a default character nor the flag.
    SetLastError(0);
    // The non-null flag pointer is enough to make the call fail, even though the text itself is
    // plain ASCII.
    EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, u"a", 1, nullptr, 0, nullptr, &used), 0);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    const char16_t lone[] = {u'a', 0xD800, u'b'};
    // By default the lone surrogate becomes U+FFFD, the bytes EF BF BD; with WC_ERR_INVALID_CHARS
    // the same text is refused.
    EXPECT_EQ(Encode(CP_UTF8, std::u16string(lone, 3)), "a\xEF\xBF\xBD" "b");
    EXPECT_EQ(WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, lone, 3, nullptr, 0, nullptr,
                                  nullptr),
              0);
    EXPECT_EQ(GetLastError(), ERROR_NO_UNICODE_TRANSLATION);
    EXPECT_EQ(Encode(CP_UTF8, u"é\U0001F600"), "\xC3\xA9\xF0\x9F\x98\x80");
}
