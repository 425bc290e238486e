// The print component's error definitions and the two ways it raises.
#include <gtest/gtest.h>

#include <string>

#include "frame/errors/xerror.h"
#include "frame/messages/message_text.h"

namespace {

// Turns a null text into an empty one, since a std::u16string cannot be built from a null pointer.
std::u16string Text(const char16_t* text) { return text ? text : u""; }

TEST(PrintErrors, DefinitionsGiveMessageSeverityAndModule) {
    frame::SetMessageTextCallback(nullptr);
    const struct {
        uint32_t id, message, severity;
    } cases[] = {{90001, 3095, 3}, {90002, 3097, 2}, {90003, 3522, 3}, {90004, 3523, 3}, {90005, 4366, 3}};
    // The severity of a definition comes back as the error's status: 90002 gives 2, the other four
    // give 3. Each definition adds exactly one message.
    for (const auto& c : cases) {
        CXError error;
        error.SetError(c.id);
        EXPECT_EQ(error.GetStatus(), c.severity) << c.id;
        EXPECT_EQ(error.GetErrorId(), c.id);
        ASSERT_EQ(error.GetMessageNumberCount(), 1);
        EXPECT_EQ(error.GetMessageNumberAt(0), c.message);
        EXPECT_EQ(error.GetDisplayCode(), 0u) << "the kept code";
        EXPECT_FALSE(Text(error.GetMessage()).empty()) << c.id;
        EXPECT_EQ(Text(error.GetModuleName()), u"Pressoy.DLL");
        EXPECT_EQ(Text(error.GetModuleVersion()), u"12.00Bvb");
    }
}

TEST(PrintErrors, UnknownIdentifierAndMessagesInARow) {
    CXError error;
    // One past the last identifier of the table above. The status is still 3, but the message
    // stays empty and the failed lookup is told in the debug text.
    error.SetError(90006);
    EXPECT_EQ(error.GetStatus(), 3u);
    EXPECT_EQ(Text(error.GetMessage()), u"");
    EXPECT_NE(Text(error.GetDebug()).find(u"gstErrorDef pour l'identifiant <90006>"), std::u16string::npos);

    // Messages keep the order in which they were added, duplicates of severity aside, and their
    // texts are joined by a line end with none after the last.
    CXError twice;
    twice.AddMessage(28139, u"a.txt");
    twice.AddMessage(28123, u"b.txt");
    ASSERT_EQ(twice.GetMessageNumberCount(), 2);
    EXPECT_EQ(twice.GetMessageNumberAt(0), 28139u);
    EXPECT_EQ(twice.GetMessageNumberAt(1), 28123u);
    EXPECT_EQ(Text(twice.GetMessage()),
              u"Impossible d'ouvrir le fichier <a.txt>.\r\nImpossible de supprimer le fichier <b.txt>.");
}

}  // namespace
