// The print component's message catalogue: a text for every number its
// code and its error definitions use, with the inserts the callers pass,
// in the identified record form.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "frame/messages/message_text.h"
#include "frame/text/xstring.h"
#include "print/messages/print_errors.h"
#include "tests/support/tree_paths.h"

namespace {

// The inserts the callers of each number pass: the print engine's
// messages (printer device, message box, wait window, page size, PCL
// output), the error definitions', the file layer's (the file's name) and
// the gate's.
const std::map<uint32_t, int> kInserts = {
    {323, 0},   {324, 0},   {325, 0},   {326, 0},   {327, 0},   {328, 0},   {329, 0},   {887, 1},
    {1935, 0},  {3095, 0},  {3097, 0},  {3522, 0},  {3523, 0},  {3931, 1},  {4344, 0},  {4366, 0},
    {2269, 0},  {2270, 0},  {3344, 0},  {3345, 0},  {3840, 0},  {3841, 0},  {4039, 1},
    {28001, 1}, {28002, 1}, {28003, 1}, {28004, 1}, {28005, 1},
    {28008, 1}, {28123, 1}, {28126, 1}, {28130, 2}, {28133, 0}, {28134, 2}, {28139, 1}, {28140, 1},
    {28145, 1}, {28146, 1}, {28307, 0}, {28117, 7}, {28567, 7},
};

// Every "kName = number," inside an "enum Message" block of print/.
std::set<uint32_t> NumbersInCode() {
    std::set<uint32_t> numbers;
    const std::regex block(R"(enum Message[^{]*\{([^}]*)\})");
    const std::regex entry(R"(=\s*(\d+))");
    const std::filesystem::path print = std::filesystem::path(tree::Source()) / "print";
    for (const auto& file : std::filesystem::recursive_directory_iterator(print)) {
        if (file.path().extension() != ".cpp") continue;
        std::ifstream in(file.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string source = text.str();
        for (std::sregex_iterator b(source.begin(), source.end(), block), end; b != end; ++b) {
            const std::string body = (*b)[1];
            for (std::sregex_iterator e(body.begin(), body.end(), entry); e != end; ++e)
                numbers.insert(uint32_t(std::stoul((*e)[1])));
        }
    }
    return numbers;
}

// The highest %n of a text.
int HighestInsert(const std::u16string& text) {
    int highest = 0;
    for (size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] == u'%' && text[i + 1] >= u'1' && text[i + 1] <= u'9') highest = std::max(highest, text[i + 1] - u'0');
    return highest;
}

class CatalogueTest : public ::testing::Test {
protected:
    void SetUp() override { frame::SetMessageTextCallback(nullptr); }
    std::u16string TextOf(uint32_t number) {
        CXString text;
        return frame::bGetMessageString(number, text) ? std::u16string(text.GetText()) : u"";
    }
};

TEST_F(CatalogueTest, EveryNumberUsedHasAText) {
    std::set<uint32_t> used = NumbersInCode();
    ASSERT_GE(used.size(), 16u) << "the file layer's numbers were found in the code";
    for (const auto& definition : print::gstErrorDef) used.insert(definition.message);
    for (const auto& [number, inserts] : kInserts) used.insert(number);
    for (uint32_t number : used) {
        const std::u16string text = TextOf(number);
        EXPECT_FALSE(text.empty()) << "message " << number << " has no text";
        const auto known = kInserts.find(number);
        if (known == kInserts.end()) continue;
        // No insert beyond those passed, and some insert when any is passed.
        EXPECT_LE(HighestInsert(text), known->second) << "message " << number;
        EXPECT_EQ(HighestInsert(text) > 0, known->second > 0) << "message " << number;
    }
}

TEST_F(CatalogueTest, TheVMsTextsComeFirst) {
    frame::SetMessageTextCallback([](uint32_t number, char16_t* buffer, uint32_t size) -> uint32_t {
        if (number != 327 || size < 4) return 0;
        std::char_traits<char16_t>::copy(buffer, u"VM!", 4);
        return 3;
    });
    EXPECT_EQ(TextOf(327), u"VM!");
    EXPECT_EQ(TextOf(328), u"Aucune imprimante n'est disponible : l'impression est impossible.");
    frame::SetMessageTextCallback(nullptr);
    EXPECT_EQ(TextOf(327), u"Erreur d'impression");
    EXPECT_EQ(TextOf(1), u"") << "a number in neither gives no text";
}

TEST_F(CatalogueTest, BlockHasStartAndStopRecordsAndADirectory) {
    const frame::MessageBlock& block = print::kPrintMessages;
    ASSERT_NE(block.directory, nullptr);
    const std::string start("\x01\x01" "DRAVIX RES BLOC START", 23);
    const std::string stop("\xFF\xFF" "DRAVIX RES BLOC STOP", 22);
    const std::string data(reinterpret_cast<const char*>(block.data), block.size);
    EXPECT_EQ(data.substr(0, 24), start + std::string(1, '\0'));
    EXPECT_EQ(data.substr(data.size() - 23), stop + std::string(1, '\0'));
    EXPECT_EQ(block.directory[0], 0);
    // Every record starts where the directory puts it, ends with a NUL, and
    // the identifiers (255 * b0 + b1 - 256) ascend.
    size_t at = 0;
    int64_t previous = -1;
    for (size_t i = 0; i < block.directoryCount; ++i) {
        if (i) at += block.directory[i] + 3u;
        ASSERT_LT(at + 1, block.size);
        const int64_t id = 255 * int64_t(block.data[at]) + block.data[at + 1] - 256;
        EXPECT_GT(id, previous);
        previous = id;
        if (i + 1 < block.directoryCount) {
            EXPECT_EQ(block.data[at + 2 + block.directory[i + 1]], 0) << i;
        }
    }
    EXPECT_EQ(previous, 65024) << "the last record is the stop record";
    EXPECT_EQ(at + 2 + 20 + 1, block.size);
}

}  // namespace
