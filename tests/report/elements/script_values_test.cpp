// A value copied over a filled cell comes out as a copy into an empty one:
// a text or a number over one of its type in place, anything else over a
// cleared cell.
#include <gtest/gtest.h>

#include <string>

#include "report/elements/script_values.h"
#include "tests/report/elements/report_fixture.h"

namespace {

class ScriptValuesTest : public ReportFixture {
protected:
    static std::u16string TextIn(const CXValue& value) {
        const char16_t* text = nullptr;
        if (value.Type() != 18 || CXValue::nGetString(&value, &text) != 0 || !text) return u"<none>";
        return text;
    }
    // The counterpart for numbers: any cell not of type 8 gives -1.
    static int32_t NumberIn(const CXValue& value) {
        int32_t number = -1;
        if (value.Type() == 8) CXValue::nGetInt32(&value, &number);
        return number;
    }
    // A text, or the number when `text` is null.
    static void Fill(CXValue* cell, const char16_t* text, int32_t number, bool null) {
        if (text) CXValue::SetType18(cell, text);
        else CXValue::SetType8(cell, number);
        // The value goes in before the flag, so a null cell here still has a type and old contents
        // that a copy could wrongly carry over.
        cell->SetNullFlag(null);
    }
};

TEST_F(ScriptValuesTest, CopyValueOverAFilledCellMatchesACopyIntoAnEmptyOne) {
    // The rows cover a longer and a shorter text over a text, the null flag going on and off for
    // both types, and each type over the other.
    const struct {
        const char16_t* target;  // null: a number
        bool targetNull;
        const char16_t* source;  // null: a number
        bool sourceNull;
    } cases[] = {
        {u"un texte bien plus long que la source", false, u"court", false},
        {u"", false, u"un texte plus long que la cible", false},
        {u"nul", true, u"plein", false},
        {u"plein", false, u"nul", true},
        {nullptr, false, u"texte", false},
        {u"texte", false, nullptr, false},
        {nullptr, false, nullptr, false},
        {nullptr, true, nullptr, false},
        {nullptr, false, nullptr, true},
    };
    for (const auto& c : cases) {
        CXValue source, target, fresh;
        // Source and target numbers differ, 42 against 7, so a target left unchanged cannot pass
        // for a copied one.
        Fill(&source, c.source, 42, c.sourceNull);
        Fill(&target, c.target, 7, c.targetNull);
        report::CopyValue(&source, &target);
        // The same source into an empty cell sets the standard that the filled target is held to.
        report::CopyValue(&source, &fresh);
        const std::u16string label = c.target ? c.target : u"<number>";
        EXPECT_EQ(target.Type(), fresh.Type()) << std::string(label.begin(), label.end());
        EXPECT_EQ(target.IsNull(), fresh.IsNull()) << std::string(label.begin(), label.end());
        EXPECT_EQ(TextIn(target), TextIn(fresh)) << std::string(label.begin(), label.end());
        EXPECT_EQ(NumberIn(target), NumberIn(fresh)) << std::string(label.begin(), label.end());
        // What a null source's text reads as is left to the comparison with `fresh`; only a source
        // that is not null has to give back its own text.
        if (!c.sourceNull) {
            EXPECT_EQ(TextIn(target), c.source ? c.source : u"<none>");
        }
    }
    // Neither a text nor a number may keep its contents or type when the source is empty: type 0
    // has to replace both 18 and 8.
    CXValue empty, text, number;
    Fill(&text, u"texte", 0, false);
    Fill(&number, nullptr, 7, false);
    for (CXValue* target : {&text, &number}) {
        report::CopyValue(&empty, target);
        EXPECT_EQ(target->Type(), 0) << "an empty value leaves an empty cell";
    }
}

}  // namespace
