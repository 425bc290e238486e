/*
 * Ties the table of run meanings to the fields its rows read: a test sets fields on an element,
 * finds the row by its meaning and compares what the row's reader returns. Rows for blocks and
 * controls are read through one function pointer and rows for the report through another. Checks
 * over the whole table keep that split and forbid two rows with the same meaning and element kind.
 */
#include "report/model/run_meanings.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "report/elements/block_object.h"
#include "report/elements/control_object.h"
#include "tests/report/elements/report_fixture.h"

namespace {

class RunMeaningsTest : public ReportFixture {};

// The fixed rows read the fields the run relies on; a meaning stands once
// per element.
TEST_F(RunMeaningsTest, MeaningsReadTheirFields) {
    report::BlockObject* block = AddBlock(u"CORPS", 4);
    block->extensible = 0;
    block->visible = 4;
    block->breakKey = 9;
    block->wordA = 11;
    block->wordG = 17;
    report::ControlObject* control = AddControl(block, u"A", 14);
    control->layoutWordQ = 2;
    control->optionFlags[0] = 1;
    control->optionFlags[2] = 1;
    control->valueKind = 4;
    control->fontNumber = 1002;
    control->extensible = 1;
    // Numbers are widened to uintptr_t. For the stream and the mask the value is the address of
    // the control's own member, so a reader that handed out a copy would fail.
    const struct {
        const char* meaning;
        report::PositionedElement* element;
        uintptr_t value;
    } cases[] = {
        {"can-grow", block, 0},         {"visibility word", block, 4},  {"break expression", block, 9},
        {"page-break-after", block, 11}, {"complement flag", block, 17}, {"mode word", control, 2},
        {"hide repeated values", control, 1}, {"print repeated values after a break", control, 1},
        {"value type code", control, 4}, {"font identifier", control, 1002},
        {"value stream", control, reinterpret_cast<uintptr_t>(&control->textStore)},
        {"mask value", control, reinterpret_cast<uintptr_t>(&control->inputMask)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.meaning);
        bool isBlock = c.element == block;
        const report::RunMeaning* row = nullptr;
        // The search matches the element kind as well as the text, because a meaning is unique
        // only within one kind; a lookup by text alone could return the row of the other kind.
        for (uint32_t i = 0; i < report::kRunMeaningCount; ++i)
            if (std::string(report::kRunMeanings[i].meaning) == c.meaning &&
                report::kRunMeanings[i].element == (isBlock ? report::MeaningOf::kBlock : report::MeaningOf::kControl))
                row = &report::kRunMeanings[i];
        // Stops the test here when no row matches, since the next line calls through the row.
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->read(*c.element), c.value);
    }
    std::set<std::pair<std::string, int>> seen;
    // insert reports false in second when the pair is already in the set, which is how a duplicate
    // row shows up.
    for (uint32_t i = 0; i < report::kRunMeaningCount; ++i)
        EXPECT_TRUE(seen.insert({report::kRunMeanings[i].meaning, int(report::kRunMeanings[i].element)}).second)
            << report::kRunMeanings[i].meaning;
    EXPECT_EQ(report::FindRunMeaning("no such meaning"), nullptr);
}

// The report's rows read the report's fields and only those rows do.
TEST_F(RunMeaningsTest, ReportRowsReadTheReport) {
    report->descriptionLimit = 127;
    report->reserveHiddenFooter = 0;
    report->recordCountFlag = 1;
    report->pageDataFlag = 1;
    report->wordH3 = 5;
    report->sortMessage = u"Tri en cours";
    // The wait text is compared by address, so the row must return the buffer that sortMessage
    // holds now; the message must not be assigned again before the loop.
    const struct {
        const char* meaning;
        uintptr_t value;
    } cases[] = {{"preview-buttons word", 127}, {"fixed-footer flag", 0}, {"percentage flag", 1},
                 {"defer value", 1}, {"adjust-margins", 5},
                 {"wait text", reinterpret_cast<uintptr_t>(report->sortMessage.GetText())}};
    for (const auto& c : cases) {
        const report::RunMeaning* row = report::FindRunMeaning(c.meaning);
        ASSERT_NE(row, nullptr) << c.meaning;
        EXPECT_EQ(row->element, report::MeaningOf::kReport);
        ASSERT_NE(row->readReport, nullptr);
        EXPECT_EQ(row->readReport(*report), c.value) << c.meaning;
    }
    // A row lacks read exactly when it belongs to the report, so code that walks the table can
    // choose the reader from the element kind without calling a null pointer.
    for (uint32_t i = 0; i < report::kRunMeaningCount; ++i)
        EXPECT_EQ(report::kRunMeanings[i].element == report::MeaningOf::kReport, report::kRunMeanings[i].read == nullptr);
}

}  // namespace
