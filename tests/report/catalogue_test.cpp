// The report component's message catalogue: a text for every error its
// code raises and every message number it names, with the inserts the
// callers pass.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "frame/messages/message_text.h"
#include "frame/text/xstring.h"
#include "report/messages/report_errors.h"
#include "tests/support/tree_paths.h"

namespace {

// Inserts the raisers pass: the element's name for the element errors, none
// for the property and group errors, the gate's seven.
const std::map<uint32_t, int> kErrorInserts = {
    {210006, 1}, {210017, 1}, {210019, 1}, {210021, 1}, {210039, 0}, {210041, 0},
    {210061, 1}, {210062, 1}, {210063, 1}, {210075, 1},
};
// These two numbers are also added to the scanned set below, so their texts are checked even if no
// enum block names them.
const std::map<uint32_t, int> kMessageInserts = {{28117, 7}, {28567, 7}};

// A file that cannot be opened gives an empty text and so adds nothing to the scan.
std::string SourceOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The error identifiers (210001 to 210999) written in report/, and the
// numbers of its "enum Message" blocks.
void ScanCode(std::set<uint32_t>& errors, std::set<uint32_t>& messages) {
    const std::regex error(R"(\b210\d\d\d\b)");
    // The body runs to the first closing brace, across line ends, and any underlying type before
    // the opening brace is skipped.
    const std::regex block(R"(enum Message[^{]*\{([^}]*)\})");
    const std::regex entry(R"(=\s*(\d+))");
    const std::filesystem::path report = std::filesystem::path(tree::Source()) / "report";
    for (const auto& file : std::filesystem::recursive_directory_iterator(report)) {
        if (file.path().extension() != ".cpp" && file.path().extension() != ".h") continue;
        // The definitions list ids without raising them; scanning them would make every defined
        // error look used and empty the "no longer raised" check of its meaning.
        if (file.path().filename() == "report_errors.cpp") continue;
        const std::string source = SourceOf(file.path());
        for (std::sregex_iterator e(source.begin(), source.end(), error), end; e != end; ++e)
            errors.insert(uint32_t(std::stoul(e->str())));
        for (std::sregex_iterator b(source.begin(), source.end(), block), end; b != end; ++b) {
            const std::string body = (*b)[1];
            // The iterator points into the string it searches, so the body is kept in a named
            // local rather than passed as a temporary.
            for (std::sregex_iterator n(body.begin(), body.end(), entry); n != end; ++n)
                messages.insert(uint32_t(std::stoul((*n)[1])));
        }
    }
}

// The highest of %1 to %9 in the text, 0 when there is none: "%1 on %3" gives 3. Testing i + 1
// against the size keeps the look-ahead in range and lets an empty text skip the loop.
int HighestInsert(const std::u16string& text) {
    int highest = 0;
    for (size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] == u'%' && text[i + 1] >= u'1' && text[i + 1] <= u'9') highest = std::max(highest, text[i + 1] - u'0');
    return highest;
}

std::u16string TextOf(uint32_t number) {
    CXString text;
    return frame::bGetMessageString(number, text) ? std::u16string(text.GetText()) : u"";
}

// A text may use fewer inserts than are passed but not a higher one, and it must use some exactly
// when some are passed: with 7 passed, a text ending at %5 is accepted and one without inserts is
// not.
void ExpectInserts(uint32_t number, int passed, const char* what) {
    const std::u16string text = TextOf(number);
    EXPECT_LE(HighestInsert(text), passed) << what << " " << number;
    EXPECT_EQ(HighestInsert(text) > 0, passed > 0) << what << " " << number;
}

TEST(ReportCatalogue, EveryErrorAndMessageTheCodeUsesHasAText) {
    frame::SetMessageTextCallback(nullptr);
    std::set<uint32_t> errors, messages;
    ScanCode(errors, messages);
    ASSERT_GE(errors.size(), 9u) << "the elements' errors were found in the code";
    errors.insert(210006);  // FailOnElement, raised by the frame's named objects
    for (uint32_t id : errors) {
        // The text is looked up by the definition's message number, not by the error id, so a row
        // must be found before anything is read from it.
        const frame::ErrorDefinition* definition = nullptr;
        for (const auto& row : report::gstErrorDef)
            if (row.id == id) definition = &row;
        ASSERT_NE(definition, nullptr) << "error " << id << " has no definition";
        EXPECT_FALSE(TextOf(definition->message).empty()) << "error " << id;
        const auto known = kErrorInserts.find(id);
        if (known != kErrorInserts.end()) ExpectInserts(definition->message, known->second, "error");
    }
    for (const auto& [id, inserts] : kErrorInserts) EXPECT_TRUE(errors.count(id)) << id << " is no longer raised";
    for (const auto& [number, inserts] : kMessageInserts) messages.insert(number);
    for (uint32_t number : messages) {
        EXPECT_FALSE(TextOf(number).empty()) << "message " << number;
        const auto known = kMessageInserts.find(number);
        if (known != kMessageInserts.end()) ExpectInserts(number, known->second, "message");
    }
}

}  // namespace
