#include "platform/text/format_message.h"

#include "platform/core/error_codes.h"
#include "platform/core/last_error.h"
#include "platform/core/local_memory.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <random>
#include <string>
#include <vector>

namespace {

// The va_list form with a count, as a caller that knows its arguments uses it.
std::u16string FormatCounted(const char16_t* text, DWORD count, ...) {
    va_list arguments;
    va_start(arguments, count);
    LPWSTR block = nullptr;
    // With FORMAT_MESSAGE_ALLOCATE_BUFFER the buffer parameter carries the address of a pointer,
    // hence the cast of &block. The size of 0 then sets no minimum for the allocation.
    DWORD n = FormatMessageCountedW(FORMAT_MESSAGE_FROM_STRING | FORMAT_MESSAGE_ALLOCATE_BUFFER,
                                    text, 0, 0, reinterpret_cast<LPWSTR>(&block), 0, &arguments,
                                    count);
    va_end(arguments);
    // The text is copied out before the block is freed below.
    std::u16string out = n ? std::u16string(block, n) : u"<none>";
    // block starts as null and LocalFree returns null for a null handle, so this check also holds
    // when formatting gave no block.
    EXPECT_EQ(LocalFree(block), nullptr);
    return out;
}

// Formats into a fixed buffer of 256 units, terminator included. The flags are OR-ed in, so a
// caller can add FORMAT_MESSAGE_IGNORE_INSERTS or a line width, but not
// FORMAT_MESSAGE_ALLOCATE_BUFFER, which would treat the array as a pointer to fill.
std::u16string FormatArray(const char16_t* text, std::initializer_list<uintptr_t> values,
                           DWORD flags = 0) {
    char16_t buffer[256];
    DWORD n = FormatMessageArrayW(FORMAT_MESSAGE_FROM_STRING | flags, text, 0, 0, buffer, 256,
                                  values.begin(), DWORD(values.size()));
    return n ? std::u16string(buffer, n) : u"<none>";
}

// Array arguments are pointer-sized integers, so a string travels as its address. The text must
// outlive the call, which string literals do.
uintptr_t Text(const char16_t* text) { return reinterpret_cast<uintptr_t>(text); }

}  // namespace

TEST(FormatMessage, InsertsWithPrintfConversions) {
    EXPECT_EQ(FormatCounted(u"Fichier %1 ligne %2!d! (%3!u!)", 3, u"a.txt", -4, 4000000000u),
              u"Fichier a.txt ligne -4 (4000000000)");
    // The number in an insert selects the argument, whatever the order in the text.
    EXPECT_EQ(FormatCounted(u"%2 avant %1", 2, u"un", u"deux"), u"deux avant un");
    // Each conversion between exclamation marks takes printf flags, width and precision: 42 in
    // width 5 gets three blanks before it, "ab" in width -4 gets two after it.
    EXPECT_EQ(FormatCounted(u"<%1!5d!|%2!-4s!|%3!x!|%4!.2f!>", 4, 42, u"ab", 255, 2.5),
              u"<   42|ab  |ff|2.50>");
    EXPECT_EQ(FormatCounted(u"%1!p!", 1, reinterpret_cast<void*>(uintptr_t(0x1234))),
              u"0000000000001234");
    // A star takes its width from the insert's own argument and the value from the next one: width
    // 6 and value 77 give four blanks and "77".
    EXPECT_EQ(FormatCounted(u"%1!*d!", 2, 6, 77), u"    77");
    EXPECT_EQ(FormatCounted(u"%1!I64d! %2!S!", 2, INT64_MIN, "octets"),
              u"-9223372036854775808 octets");
    EXPECT_EQ(FormatArray(u"##(CXError)-Ressource <%1!u!> vide. LastError = <%2!u!>##", {12, 5}),
              u"##(CXError)-Ressource <12> vide. LastError = <5>##");
    // The value is -3 widened to 64 bits; !d! reads its low 32 bits and prints -3 again.
    EXPECT_EQ(FormatArray(u"%1%2 = %3!d!", {Text(u"x"), Text(u"y"), uintptr_t(-3)}), u"xy = -3");
}

TEST(FormatMessage, EscapesAndEndOfText) {
    // %n gives CR LF, %r a lone CR, %t a tab, and a percent before a point, blank or exclamation
    // mark gives that character. %0 ends the message, so "reste" is dropped.
    EXPECT_EQ(FormatArray(u"100%% sûr%n%r%tfin%. %!%0reste", {}), u"100% sûr\r\n\r\tfin. !");
    EXPECT_EQ(FormatArray(u"a%0", {}), u"a");
    EXPECT_EQ(FormatArray(u"ligne 1\r\nligne 2", {}), u"ligne 1\r\nligne 2");
    // With the full width mask, line breaks written in the text become blanks, and only %n still
    // breaks the line.
    EXPECT_EQ(FormatArray(u"ligne 1\r\nligne 2%n", {}, FORMAT_MESSAGE_MAX_WIDTH_MASK),
              u"ligne 1 ligne 2\r\n");
    // The flag value 9 is a line width. "un deux" takes 7 characters and adding " trois" would
    // make 13, so the line breaks there; "trois quatre" would be 12 and breaks too.
    EXPECT_EQ(FormatArray(u"un deux trois quatre", {}, 9), u"un deux\r\ntrois\r\nquatre");
}

TEST(FormatMessage, InsertsBeyondTheArgumentsStayAsWritten) {
    // %12 is read as one two-digit number. Taken as %1 followed by "2" it would give "un2".
    EXPECT_EQ(FormatArray(u"%1 et %2!d! et %3!s! et %12", {Text(u"un")}),
              u"un et %2!d! et %3!s! et %12");
    // The count tells the va_list form where to stop. Fetching a third argument that was never
    // passed would be undefined behaviour.
    EXPECT_EQ(FormatCounted(u"%1!d!/%2!d!/%3!d!", 2, 1, 2), u"1/2/%3!d!");
    // A width taken from an insert that is not given leaves the whole insert.
    EXPECT_EQ(FormatCounted(u"[%1!*d!]", 1, 5), u"[%1!*d!]");
    EXPECT_EQ(FormatArray(u"%1 %2", {}, FORMAT_MESSAGE_IGNORE_INSERTS), u"%1 %2");
    // No argument list at all: every insert is text.
    char16_t buffer[32];
    EXPECT_EQ(FormatMessageW(FORMAT_MESSAGE_FROM_STRING, u"a%1b", 0, 0, buffer, 32, nullptr), 4u);
    EXPECT_EQ(std::u16string(buffer), u"a%1b");
}

TEST(FormatMessage, BufferRulesAndFailures) {
    char16_t small[4];
    SetLastError(0);
    // Four characters and their terminator need five units, so a buffer of four fails; "abc" below
    // fills it exactly.
    EXPECT_EQ(FormatMessageArrayW(FORMAT_MESSAGE_FROM_STRING, u"abcd", 0, 0, small, 4, nullptr, 0), 0u);
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
    EXPECT_EQ(FormatMessageArrayW(FORMAT_MESSAGE_FROM_STRING, u"abc", 0, 0, small, 4, nullptr, 0), 3u);
    EXPECT_EQ(std::u16string(small), u"abc");

    // A value that is not null shows that the call itself clears the pointer when the result is
    // empty.
    LPWSTR block = reinterpret_cast<LPWSTR>(1);
    EXPECT_EQ(FormatMessageArrayW(FORMAT_MESSAGE_FROM_STRING | FORMAT_MESSAGE_ALLOCATE_BUFFER, u"", 0,
                                  0, reinterpret_cast<LPWSTR>(&block), 0, nullptr, 0),
              0u);
    EXPECT_EQ(block, nullptr);
    // When allocating, the size is a minimum in characters: 40 units of 2 bytes make the 80 bytes
    // checked below, though "xy" needs only three units.
    EXPECT_EQ(FormatMessageArrayW(FORMAT_MESSAGE_FROM_STRING | FORMAT_MESSAGE_ALLOCATE_BUFFER, u"xy",
                                  0, 0, reinterpret_cast<LPWSTR>(&block), 40, nullptr, 0),
              2u);
    EXPECT_EQ(LocalSize(block), 80u);
    EXPECT_EQ(LocalFree(block), nullptr);

    const uintptr_t one[] = {1};
    SetLastError(0);
    // The three malformed or unsupported inserts that follow are an unclosed conversion, a second
    // percent inside a conversion, and a floating conversion, which the va_list form accepts but
    // the array form refuses.
    EXPECT_EQ(FormatMessageArrayW(FORMAT_MESSAGE_FROM_STRING, u"%1!d", 0, 0, small, 4, one, 1), 0u);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(FormatMessageArrayW(FORMAT_MESSAGE_FROM_STRING, u"%1!d%s!", 0, 0, small, 4, one, 1), 0u);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(FormatMessageArrayW(FORMAT_MESSAGE_FROM_STRING, u"%1!f!", 0, 0, small, 4, one, 1), 0u);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(FormatMessageArrayW(FORMAT_MESSAGE_FROM_STRING, nullptr, 0, 0, small, 4, one, 1), 0u);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);

    // An insert width taken from an argument cannot grow the text without end.
    const uintptr_t huge[] = {0x40000000, 7};
    SetLastError(0);
    // The first value asks for a width of 1,073,741,824 characters. The call gives up with
    // ERROR_MORE_DATA and sets block to null, which until here still held the address freed above.
    EXPECT_EQ(FormatMessageArrayW(FORMAT_MESSAGE_FROM_STRING | FORMAT_MESSAGE_ALLOCATE_BUFFER,
                                  u"%1!*d!", 0, 0, reinterpret_cast<LPWSTR>(&block), 0, huge, 2),
              0u);
    EXPECT_EQ(GetLastError(), ERROR_MORE_DATA);
    EXPECT_EQ(block, nullptr);
}

TEST(FormatMessage, SystemTextsInTheUserLanguage) {
    // No arguments are passed, so inserts in the system texts must be left alone.
    const DWORD flags = FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS |
                        FORMAT_MESSAGE_ALLOCATE_BUFFER;
    for (DWORD code : {ERROR_FILE_NOT_FOUND, ERROR_PATH_NOT_FOUND, ERROR_ACCESS_DENIED,
                       ERROR_SHARING_VIOLATION, ERROR_ALREADY_EXISTS, ERROR_IO_PENDING,
                       ERROR_SIGNAL_PENDING, ERROR_DISK_FULL, ERROR_INVALID_PARAMETER}) {
        LPWSTR block = nullptr;
        DWORD n = FormatMessageW(flags, nullptr, code, 0, reinterpret_cast<LPWSTR>(&block), 0, nullptr);
        // This has to stop the test on failure, because the next line reads at block + n - 2.
        ASSERT_GT(n, 2u) << code;
        EXPECT_EQ(std::u16string(block + n - 2), u"\r\n");
        LocalFree(block);
    }
    char16_t buffer[128];
    // 0x040C asks for French by number, so the exact text can be compared whatever the default
    // language is.
    ASSERT_GT(FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, ERROR_FILE_NOT_FOUND, 0x040C,
                             buffer, 128, nullptr),
              0u);
    EXPECT_EQ(std::u16string(buffer), u"Le fichier spécifié est introuvable.\r\n");
    // The system's texts with inserts keep them when inserts are ignored.
    ASSERT_GT(FormatMessageW(flags & ~FORMAT_MESSAGE_ALLOCATE_BUFFER, nullptr, ERROR_MR_MID_NOT_FOUND,
                             0, buffer, 128, nullptr),
              0u);
    EXPECT_NE(std::u16string(buffer).find(u"0x%1"), std::u16string::npos);

    SetLastError(0);
    EXPECT_EQ(FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, 0xDEAD, 0, buffer, 128, nullptr), 0u);
    EXPECT_EQ(GetLastError(), ERROR_MR_MID_NOT_FOUND);
    // Code 2 has a text, as shown above in French, but 0x0407 is German: a language without texts
    // is an error and does not fall back to another one.
    EXPECT_EQ(FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, 2, 0x0407, buffer, 128, nullptr), 0u);
    EXPECT_EQ(GetLastError(), ERROR_RESOURCE_LANG_NOT_FOUND);
}

// Seeded random messages built from pieces whose output is known, formatted
// with a random count of arguments into small buffers framed by canaries.
TEST(FormatMessage, RandomMessagesStayInTheirBuffers) {
    // One building block: its template text, the argument number it needs, and its output when
    // that argument is given. Otherwise the output is the template text itself.
    struct Piece {
        const char16_t* text;
        DWORD insert;  // 0: plain text
        const char16_t* rendered;
    };
    // The pieces are joined without separators, so none may start with a digit or an exclamation
    // mark: after "%1" it would be read as part of that insert. The last piece needs argument 12
    // while at most 5 are given, so its null output is never used.
    const Piece pieces[] = {
        {u"Erreur ", 0, u"Erreur "}, {u"%%", 0, u"%"},          {u"%n", 0, u"\r\n"},
        {u"%1", 1, u"un"},           {u"%1!-4s!", 1, u"un  "},  {u"%2!d!", 2, u"42"},
        {u"%2!5x!", 2, u"   2a"},    {u"%3!s!", 3, u"trois"},   {u"%4!u!", 4, u"4294967295"},
        {u"%4!d!", 4, u"-1"},        {u"%5!.2s!", 5, u"ci"},    {u"%12!d!", 12, nullptr},
    };
    // The fourth value serves two pieces: its 32 bits read as 4294967295 with !u! and as -1 with
    // !d!.
    const uintptr_t arguments[] = {Text(u"un"), 42, Text(u"trois"), 0xFFFFFFFF, Text(u"cinq")};
    constexpr char16_t kCanary = 0xBEEF;
    std::mt19937 random(1103);
    for (int round = 0; round < 2000; ++round) {
        DWORD count = DWORD(random() % 6);
        std::u16string text, expected;
        // Counting down to and including 0 gives one to eight pieces.
        for (int n = int(random() % 8); n >= 0; --n) {
            const Piece& piece = pieces[random() % (sizeof pieces / sizeof pieces[0])];
            text += piece.text;
            bool given = piece.insert == 0 || piece.insert <= count;
            expected += given ? piece.rendered : piece.text;
        }
        DWORD size = DWORD(random() % 40);
        // Eight canary units stand before and after the usable part, which may have size 0.
        std::vector<char16_t> frame(size + 16, kCanary);
        SetLastError(0);
        DWORD n = FormatMessageArrayW(FORMAT_MESSAGE_FROM_STRING, text.c_str(), 0, 0,
                                      frame.data() + 8, size, arguments, count);
        for (size_t i = 0; i < 8; ++i) ASSERT_EQ(frame[i], kCanary);
        for (size_t i = 8 + size; i < frame.size(); ++i) ASSERT_EQ(frame[i], kCanary);
        // The comparison is strict because the terminator needs a unit too. Reading the result as
        // a terminated string then checks that terminator as well.
        if (expected.size() < size) {
            ASSERT_EQ(n, expected.size());
            ASSERT_EQ(std::u16string(frame.data() + 8), expected) << round;
        } else if (!expected.empty()) {
            ASSERT_EQ(n, 0u);
            ASSERT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
        }
    }
}
