/*
 * Checks a style record that holds owned byte-string names, numbers, colours and a version, mostly
 * through small tables of changes applied to fresh records. Two ideas recur: a field can be unset,
 * which decides what IsSet reports and what Inherit fills in, and the version decides which fields
 * CopyFrom takes and what Equals compares. Names are set through SetName, which stores a copy, so
 * Reset and DeleteThis have to release them.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>

#include "abi/element_style.h"

namespace {

using cabi::ElementStyle;

std::string TextOf(const char* text) { return text ? text : "(none)"; }

TEST(ElementStyle, Defaults) {
    ElementStyle style;
    EXPECT_EQ(style.Version, 5);
    EXPECT_EQ(style.CharSet, 1);
    EXPECT_EQ(style.Colour, 0xFFFFFFFFu);
    EXPECT_EQ(style.BackColour, 0xFFFFFFFFu);
    EXPECT_EQ(style.Percent, 100);
    EXPECT_EQ(style.FaceName, nullptr);
    // CharSet 1 and Percent 100 are the resting values, so a record that holds them still counts
    // as unset.
    EXPECT_EQ(style.IsSet(), 0u);
    EXPECT_EQ(style.NoOperationA(), 1u);
    EXPECT_EQ(style.NoOperationB(), 1u);
    EXPECT_EQ(style.CopyFrom(nullptr), 0u);
}

TEST(ElementStyle, NamesAreOwnedCopies) {
    ElementStyle style;
    // An empty name is stored as null, so code that reads a name has to expect null and not an
    // empty string.
    ElementStyle::SetName(&style.Name2, "");
    EXPECT_EQ(style.Name2, nullptr);
    char name[] = "Titre";
    ElementStyle::SetName(&style.Name2, name);
    // Changing the caller's buffer afterwards must not show in the record.
    name[0] = 'X';
    EXPECT_STREQ(style.Name2, "Titre");
    // Source and destination are the same buffer here, so the old text may be released only once
    // it has been copied.
    ElementStyle::SetName(&style.Name2, style.Name2);  // its own text
    EXPECT_STREQ(style.Name2, "Titre");
    style.SetFaceNameW(u"Caf\u00E9 \u20AC \u4E2D");
    EXPECT_STREQ(style.FaceName, "Caf\xE9 \x80 ?");
    style.SetFaceNameW(u"");
    EXPECT_EQ(style.FaceName, nullptr);
    style.SetFaceNameW(u"Arial");
    style.Reset();
    EXPECT_EQ(style.FaceName, nullptr);
    EXPECT_EQ(style.Name2, nullptr);
}

// Shows which single change makes a default record count as set. A unit counts but its real number
// alone does not. Black, 0, is a real colour, whereas 0x01000000 has a bit above the 24 colour
// bits and counts as none, like the default 0xFFFFFFFF. CharSet never contributes, even when it
// differs from its default of 1.
TEST(ElementStyle, IsSetByField) {
    struct Case {
        const char* what;
        void (*set)(ElementStyle&);
        uint32_t set_;
    };
    const Case cases[] = {
        {"face", [](ElementStyle& s) { ElementStyle::SetName(&s.FaceName, "Arial"); }, 1},
        {"name3", [](ElementStyle& s) { ElementStyle::SetName(&s.Name3, "x"); }, 1},
        {"unit", [](ElementStyle& s) { s.MeasureEUnit = 6; }, 1},
        {"real alone", [](ElementStyle& s) { s.MeasureE = 3.0; }, 0},
        {"slant", [](ElementStyle& s) { s.Slant = 2; }, 1},
        {"codeE", [](ElementStyle& s) { s.CodeE = 1; }, 1},
        {"black", [](ElementStyle& s) { s.Colour = 0; }, 1},
        {"high colour", [](ElementStyle& s) { s.BackColour = 0x01000000; }, 0},
        {"percent", [](ElementStyle& s) { s.Percent = 50; }, 1},
        {"charset", [](ElementStyle& s) { s.CharSet = 0; }, 0},
    };
    for (const Case& c : cases) {
        // A new record for each case keeps one change from leaking into the next.
        ElementStyle style;
        c.set(style);
        EXPECT_EQ(style.IsSet(), c.set_) << c.what;
    }
}

TEST(ElementStyle, CopyFollowsTheVersions) {
    ElementStyle source;
    ElementStyle::SetName(&source.FaceName, "Arial");
    ElementStyle::SetName(&source.Name3, "trois");
    source.SizeUnit = 6;
    source.Size = 12.5;
    source.CodeD = 9;
    source.CharSet = 0;
    source.CodeE = 4;
    source.Percent = 60;
    ElementStyle target;
    EXPECT_EQ(target.CopyFrom(&source), 1u);
    EXPECT_TRUE(target.Equals(&source));
    EXPECT_STREQ(target.Name3, "trois");
    EXPECT_EQ(target.Percent, 60);
    // From version 1: the common fields only.
    source.Version = 1;
    // The source still holds CharSet 0, Name3, CodeE 4 and Percent 60, but at version 1 none of
    // them is taken, so the target keeps its defaults. Its own version stays 5 too, whereas a
    // version 4 source passes its version on, as checked further down.
    ElementStyle fresh;
    fresh.CopyFrom(&source);
    EXPECT_STREQ(fresh.FaceName, "Arial");
    EXPECT_EQ(fresh.CodeD, 9);
    EXPECT_EQ(fresh.Version, 5);
    EXPECT_EQ(fresh.CharSet, 1);
    EXPECT_EQ(fresh.Name3, nullptr);
    EXPECT_EQ(fresh.CodeE, 0);
    EXPECT_EQ(fresh.Percent, 100);
    // Version 4: CodeE is copied, Percent waits for version 5, while
    // Equals already compares it.
    source.Version = 4;
    ElementStyle four;
    four.CopyFrom(&source);
    EXPECT_EQ(four.Version, 4);
    EXPECT_EQ(four.CodeE, 4);
    EXPECT_EQ(four.Percent, 100);
    // The copy left Percent at 100 against 60 in the source, so a record can differ from the one
    // it was just copied from.
    EXPECT_EQ(four.Equals(&source), 0u);
    four.Percent = 60;
    EXPECT_EQ(four.Equals(&source), 1u);
    ElementStyle other;
    // four now holds Percent 60 but is still version 4, so AssignFrom leaves the target's 100
    // alone, as CopyFrom did.
    other.AssignFrom(&four);
    EXPECT_EQ(other.Percent, 100);
    other.SetFrom(&source);
    EXPECT_EQ(other.CodeE, 4);
}

// Only the argument b is changed and a stays at version 5. A b at version 1 hides both its CharSet
// and the version difference itself, while version 3 against 5 is a difference. Size is ignored as
// long as neither side has a SizeUnit, but MeasureB is compared even without a unit. Face names
// match without regard to case.
TEST(ElementStyle, Equality) {
    struct Case {
        const char* what;
        void (*change)(ElementStyle&);
        uint32_t equal;
    };
    const Case cases[] = {
        {"size without unit", [](ElementStyle& s) { s.Size = 4.0; }, 1},
        {"size with unit", [](ElementStyle& s) { s.SizeUnit = 6; s.Size = 4.0; }, 0},
        {"other real without unit", [](ElementStyle& s) { s.MeasureB = 4.0; }, 0},
        {"face case", [](ElementStyle& s) { ElementStyle::SetName(&s.FaceName, "ARIAL"); }, 1},
        {"face", [](ElementStyle& s) { ElementStyle::SetName(&s.FaceName, "Times"); }, 0},
        {"charset", [](ElementStyle& s) { s.CharSet = 0; }, 0},
        {"charset before version 2", [](ElementStyle& s) { s.CharSet = 0; s.Version = 1; }, 1},
        {"version", [](ElementStyle& s) { s.Version = 3; }, 0},
        {"name3 at version 2", [](ElementStyle& s) { ElementStyle::SetName(&s.Name3, "x"); }, 0},
        {"back colour", [](ElementStyle& s) { s.BackColour = 0; }, 0},
    };
    for (const Case& c : cases) {
        ElementStyle a, b;
        ElementStyle::SetName(&a.FaceName, "arial");
        ElementStyle::SetName(&b.FaceName, "arial");
        c.change(b);
        EXPECT_EQ(a.Equals(&b), c.equal) << c.what;
    }
    ElementStyle a, b;
    ElementStyle::SetName(&a.FaceName, "");
    EXPECT_EQ(a.Equals(&b), 1u);  // none and empty are alike
}

TEST(ElementStyle, InheritFillsWhatIsUnset) {
    ElementStyle primary, fallback;
    ElementStyle::SetName(&primary.FaceName, "Arial");
    primary.Slant = 2;
    // Black counts as set, so this 0 must win over the fallback's 0x123456 and not be taken for a
    // missing value.
    primary.Colour = 0;
    ElementStyle::SetName(&fallback.FaceName, "Times");
    ElementStyle::SetName(&fallback.Name2, "deux");
    fallback.SizeUnit = 6;
    fallback.Size = 11.0;
    fallback.Slant = 3;
    fallback.Decoration = 2;
    fallback.Colour = 0x123456;
    fallback.BackColour = 0x00FF00;
    fallback.Percent = 80;
    fallback.CodeE = 7;
    fallback.CharSet = 0;
    fallback.Version = 4;
    ElementStyle style;
    // Each field comes from primary when set there and from fallback otherwise: Slant stays 2 and
    // not 3, while SizeUnit 6 and Size 11.0 arrive together because primary has no unit. The
    // fallback's CharSet 0 and Version 4 do not reach the result.
    style.Inherit(&primary, &fallback);
    EXPECT_EQ(TextOf(style.FaceName), "Arial");
    EXPECT_EQ(TextOf(style.Name2), "deux");
    EXPECT_EQ(style.SizeUnit, 6);
    EXPECT_EQ(style.Size, 11.0);
    EXPECT_EQ(style.Slant, 2);
    EXPECT_EQ(style.Decoration, 2);
    EXPECT_EQ(style.Colour, 0u);
    EXPECT_EQ(style.BackColour, 0x00FF00u);
    EXPECT_EQ(style.Percent, 80);
    EXPECT_EQ(style.CodeE, 7);
    EXPECT_EQ(style.CharSet, 1);
    EXPECT_EQ(style.Version, 5);
    // The record as its own fallback: the same as with a copy of it.
    ElementStyle self, copy, viaCopy;
    self.CopyFrom(&fallback);
    copy.CopyFrom(&fallback);
    viaCopy.CopyFrom(&fallback);
    // self is both read and written, so Inherit must not overwrite a fallback value before using
    // it. viaCopy starts with the same contents but reads from a separate record, which gives the
    // answer to compare with.
    self.Inherit(&primary, &self);
    viaCopy.Inherit(&primary, &copy);
    EXPECT_EQ(self.Equals(&viaCopy), 1u);
    EXPECT_EQ(TextOf(self.Name2), "deux");
    EXPECT_EQ(TextOf(self.FaceName), "Arial");
}

TEST(ElementStyle, IntersectKeepsWhatBothHave) {
    ElementStyle a, b, style;
    ElementStyle::SetName(&a.FaceName, "Arial");
    ElementStyle::SetName(&b.FaceName, "ARIAL");
    ElementStyle::SetName(&a.Name2, "deux");
    ElementStyle::SetName(&b.Name2, "deux");
    ElementStyle::SetName(&style.FaceName, "mine");
    a.Slant = b.Slant = 2;
    a.Decoration = 2;
    b.Decoration = 4;
    style.Decoration = 9;
    a.SizeUnit = b.SizeUnit = 6;
    a.Size = 10.0;
    b.Size = 12.0;
    // What happens to a mismatch depends on the field: the differing face name is cleared, even
    // the target's own "mine", whereas the differing Decoration leaves the target's 9 in place.
    // The shared SizeUnit is taken although the sizes 10 and 12 disagree.
    style.Intersect(&a, &b);
    EXPECT_EQ(style.FaceName, nullptr);  // case counts here
    EXPECT_EQ(TextOf(style.Name2), "deux");
    EXPECT_EQ(style.Slant, 2);
    EXPECT_EQ(style.Decoration, 9);
    EXPECT_EQ(style.SizeUnit, 6);
    EXPECT_EQ(style.Size, 0.0);
}

TEST(ElementStyle, LayoutAndHeapDeletion) {
    // The size is fixed at 200 bytes, so adding a field or changing its alignment shows up here at
    // once.
    EXPECT_EQ(sizeof(ElementStyle), 200u);
    auto* style = new ElementStyle;
    ElementStyle::SetName(&style->FaceName, "Arial");
    // With 1 the record itself is freed as well, so the pointer must not be used after this call.
    style->DeleteThis(1);  // freed; a sanitizer tree sees any leak
    ElementStyle local;
    ElementStyle::SetName(&local.Name3, "trois");
    // With 0 only the contents go, which is the one form a record on the stack can take. The name
    // has to read null afterwards so that no released pointer stays behind.
    local.DeleteThis(0);
    EXPECT_EQ(local.Name3, nullptr);
}

}  // namespace
