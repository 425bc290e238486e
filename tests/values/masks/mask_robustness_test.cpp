// Seeded random masks and values through every mask: whatever the input,
// each call returns with a text of bounded length.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "tests/values/masks/mask_test_support.h"
#include "values/masks/date_time_mask.h"
#include "values/masks/duration_mask.h"
#include "values/masks/number_text.h"
#include "values/masks/numeric_mask.h"

using masks_test::MaskTest;

namespace {

class MaskRobustnessTest : public MaskTest {};

// Lengths run from 0 to longest inclusive, so empty masks and values turn up too.
std::u16string RandomText(std::mt19937& random, const std::u16string& alphabet, size_t longest) {
    std::u16string text(random() % (longest + 1), u' ');
    for (char16_t& c : text) c = alphabet[random() % alphabet.size()];
    return text;
}

// Masks may repeat names and fields but not make an unbounded text.
void ExpectBounded(const CXString& out, size_t maskLength, size_t valueLength) {
    // The factor 40 allows for mask letters that grow into whole names, and the added 64 for short
    // inputs whose output doesn't shrink with them. A mask of 24 and a value of 20 may give up to
    // 40 * 44 + 64 = 1824 characters.
    EXPECT_LE(size_t(out.GetLength()), 40 * (maskLength + valueLength) + 64);
}

TEST_F(MaskRobustnessTest, RandomDateAndTimeMasks) {
    // A fixed seed gives the same number sequence on each run, so a failing round can be
    // reproduced.
    std::mt19937 random(20261231);
    const std::u16string maskLetters = u"AYMJDHmSCAM:/ .\\-_()x";
    const std::u16string valueLetters = u"0123456789 /:_APMamjuil";
    // The storage layouts needn't fit the mask or its kind; such mismatches are part of the test.
    const char16_t* storages[] = {nullptr, u"AAAAMMJJHHmmSS", u"HHMMSS", u"JJ/MM/AA"};
    for (int round = 0; round < 4000; ++round) {
        std::u16string mask = RandomText(random, maskLetters, 24);
        std::u16string value = RandomText(random, valueLetters, 20);
        CXDateTimeMask dates(mask.c_str(), int32_t(random() % 2), storages[random() % 4]);
        CXString out;
        dates.Format(value.c_str(), out);
        ExpectBounded(out, mask.size(), value.size());
        dates.Unformat(value.c_str(), out, random() % 2, nullptr);
        EXPECT_LE(out.GetLength(), 32);
        SYSTEMTIME fields;
        // The random mask serves as the layout here, and the fields read go straight into the edit
        // form, so whatever parsing leaves behind has to be printable.
        dates.ParseText(value.c_str(), mask.c_str(), fields, true);
        dates.FormatFields(mask.c_str(), fields, out, true);
        ExpectBounded(out, mask.size(), value.size());
        CXMaskField field{};
        // Positions reach 29 while a value has at most 20 characters, so some lie past its end.
        dates.bFieldAtPosition(value.c_str(), int32_t(random() % 30), field);
    }
}

TEST_F(MaskRobustnessTest, RandomNumericAndDurationMasks) {
    std::mt19937 random(12312026);
    const std::u16string maskLetters = u"90, .+-()$%\\;[Rouge]#FxJHMSC";
    const std::u16string valueLetters = u"0123456789.-+eE";
    for (int round = 0; round < 4000; ++round) {
        std::u16string mask = RandomText(random, maskLetters, 24);
        std::u16string value = RandomText(random, valueLetters, 30);
        CXNumericMask numeric(mask.c_str());
        CXString out;
        numeric.Format(value.c_str(), out);
        ExpectBounded(out, mask.size(), value.size());
        // These calls have no expected result for random input; the test is that they return.
        numeric.GetEditForm(out);
        numeric.WidenMask(int32_t(random() % 20), out);
        numeric.nEditTextToValueText(value.c_str(), out);
        numeric.GetColour(value.c_str());

        CXDurationMask duration(mask.c_str(), random() % 2 ? u"J HH:MM:SS" : nullptr);
        duration.Format(value.c_str(), out);
        ExpectBounded(out, mask.size(), value.size());

        CXString number(value.c_str());
        // Subtracting 1 brings in -1, which stands for "no limit" in width, decimals and
        // significant digits.
        values::nFormatNumberText(number, int32_t(random() % 40) - 1, int32_t(random() % 30) - 1,
                                  int32_t(random() % 30) - 1, int32_t(random() % 2), random() % 2);
        EXPECT_LE(number.GetLength(), 200);
    }
}

}  // namespace
