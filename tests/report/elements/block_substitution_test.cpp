// iSubstBloc's step: only blocks take part (a control, a group or the report
// of that name counts as missing), a group a lookup made is released, and
// the clearing rules.
#include <gtest/gtest.h>

#include <string>

#include "report/elements/block_substitution.h"
#include "tests/report/elements/report_fixture.h"

namespace {

class BlockSubstitutionTest : public ReportFixture {
protected:
    void SetUp() override {
        ReportFixture::SetUp();
        report->SetName(u"LISTE");
        report->groupNames = u"G1";
        body = AddBlock(u"CORPS", 4);
        other = AddBlock(u"AUTRE", 4);
        AddControl(body, u"TITRE", 16)->groupNames = u"G1";
    }
    report::BlockObject* body = nullptr;
    report::BlockObject* other = nullptr;
};

TEST_F(BlockSubstitutionTest, OnlyBlocksAreFound) {
    ASSERT_TRUE(report->HasGroup(u"G1"));
    const char16_t* const missing[] = {u"TITRE", u"G1", u"LISTE", u"NULLE"};
    for (const char16_t* name : missing) {
        const std::u16string text(name);
        SCOPED_TRACE(std::string(text.begin(), text.end()));
        EXPECT_EQ(report::SubstituteBlockIn(report, name, u"AUTRE"), name);
        EXPECT_EQ(report::SubstituteBlockIn(report, u"CORPS", name), name);
        EXPECT_EQ(body->Substitute(), nullptr);
        EXPECT_EQ(report->LiveGroupCount(), 0);
    }
    EXPECT_EQ(report::FindBlockNamed(report, u"corps"), body);
}

TEST_F(BlockSubstitutionTest, ReplacingAndClearing) {
    EXPECT_EQ(report::SubstituteBlockIn(report, u"CORPS", u"AUTRE"), nullptr);
    EXPECT_EQ(body->Substitute(), other);
    // The other way round clears the replacement instead of making a loop.
    EXPECT_EQ(report::SubstituteBlockIn(report, u"AUTRE", u"CORPS"), nullptr);
    EXPECT_EQ(other->Substitute(), nullptr);
    EXPECT_EQ(body->Substitute(), nullptr);
    report::SubstituteBlockIn(report, u"CORPS", u"AUTRE");
    EXPECT_EQ(report::SubstituteBlockIn(report, u"CORPS", u"CORPS"), nullptr);
    EXPECT_EQ(body->Substitute(), nullptr);
    report::SubstituteBlockIn(report, u"CORPS", u"AUTRE");
    EXPECT_EQ(report::SubstituteBlockIn(report, u"CORPS", u""), nullptr);
    EXPECT_EQ(body->Substitute(), nullptr);
}

}  // namespace
