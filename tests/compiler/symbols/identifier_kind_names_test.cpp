#include "compiler/symbols/identifier_kind_names.h"

#include <gtest/gtest.h>

#include <string>

#include "frame/text/xstring.h"

namespace {

std::u16string Indefinite(uint32_t kind, bool french) {
    CXString out;
    compiler::IdentifierKindIndefinite(kind, out, french);
    return out.GetText();
}

std::u16string Definite(uint32_t kind, bool french) {
    CXString out;
    compiler::IdentifierKindDefinite(kind, out, french);
    return out.GetText();
}

TEST(IdentifierKindNames, PhrasesFromMessagesAndBuiltIns) {
    struct Case {
        uint32_t kind;
        bool french;
        const char16_t* indefinite;
        const char16_t* definite;
    };
    const Case cases[] = {
        {8, true, u"une variable locale", u"la variable locale"},
        {8, false, u"variable locale", u"variable locale"},
        {8 | 0x40000000u, true, u"une variable locale", u"la variable locale"},
        {12, true, u"une composante", u"la composante"},
        {12, false, u"une composante", u"la composante"},
        {45, true, u"un \u00E9tat", u"l'\u00E9tat"},
        {104, true, u"un membre", u"le membre"},
        {59, false, u"MoiM\u00EAme", u"MoiM\u00EAme"},
        {0, true, u"", u""},
        {117, true, u"", u""},
        {131, true, u"", u""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Indefinite(c.kind, c.french), c.indefinite) << c.kind;
        EXPECT_EQ(Definite(c.kind, c.french), c.definite) << c.kind;
    }
}

TEST(IdentifierKindNames, NamesOfReservedIdentifiersAndFields) {
    CXString out;
    compiler::IdentifierKindName(60, 0, out, false, [](const char16_t* french, bool inFrench) -> const char16_t* {
        return !inFrench && std::u16string(french) == u"MaFen\u00EAtre" ? u"MyWindow" : nullptr;
    });
    EXPECT_EQ(std::u16string(out.GetText()), u"MyWindow");
    compiler::IdentifierKindName(61, 0, out, true, nullptr);
    EXPECT_EQ(std::u16string(out.GetText()), u"MaPage");
    compiler::IdentifierKindName(59, 3, out, true, nullptr);
    EXPECT_EQ(std::u16string(out.GetText()), u"un champ");
    compiler::IdentifierKindName(35, 1, out, true, nullptr);
    EXPECT_EQ(std::u16string(out.GetText()), u"un champ");
    compiler::IdentifierKindName(17, 0, out, true, nullptr);
    EXPECT_EQ(std::u16string(out.GetText()), u"une m\u00E9thode");
}

}  // namespace
