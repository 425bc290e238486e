// Value series and the series collection: zigzag positions, the missing
// marker, running bounds, growth, the palette, caps on positions and
// series numbers, and the collection's operations.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "chart/messages/chart_errors.h"
#include "chart/series/series_collection.h"
#include "chart/sources/source_spec.h"

namespace {

using chart::SeriesCollection;
using chart::ValueSeries;

// Exercises SeriesCollection directly, without a chart or window behind it; each test builds its
// own collection, so no state passes between them. Values enter by series number and category, and
// a category is turned into an array position that alternates between the positive and negative
// side. Bounds are kept both for a series and for the collection, and they widen as values arrive
// until a clear or a removal starts them afresh. Bits exposes a double's pattern, because the
// missing marker is a NaN and would compare unequal even to itself.
uint64_t Bits(double value) {
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

TEST(SeriesPositions, ZigzagAndMissingMarker) {
    // A category c from 0 up goes to 2c and a negative one to -2c - 1, so 2 gives 4 and -2 gives
    // 3. The extremes need more than 32 signed bits, hence the 64-bit position.
    const struct {
        int32_t category;
        int64_t position;
    } cases[] = {{0, 0}, {-1, 1}, {1, 2}, {-2, 3}, {2, 4}, {INT32_MAX, 4294967294}, {INT32_MIN, 4294967295}};
    for (const auto& c : cases) EXPECT_EQ(chart::ZigzagIndex(c.category), c.position) << c.category;
    EXPECT_EQ(Bits(chart::MissingValue()), 0xFFF8000000000000ull);
    EXPECT_FALSE(chart::IsMissing(std::nan(""))) << "the marker is tested by its bits, not as a NaN";
    EXPECT_TRUE(chart::IsMissing(chart::MissingValue()));
}

TEST(SeriesCollection, PaletteByNumber) {
    SeriesCollection collection;
    // The palette holds twelve colours and repeats: 13 gives the colour of 1.
    const struct {
        int32_t n;
        uint32_t colour;
    } cases[] = {{1, 0x00FF9999}, {12, 0x00808000}, {13, 0x00FF9999}, {3, 0x0035ABFD}, {8, 0x000000FF}};
    for (const auto& c : cases) {
        // Asked before the series is made, then again after. Making series 12 leaves the numbers
        // below it unmade, so 3 and 8 are still absent when their turn comes.
        EXPECT_EQ(collection.GetSeriesColour(c.n), c.colour) << "without a series " << c.n;
        ASSERT_NE(collection.GetSeries(c.n, true), nullptr);
        EXPECT_EQ(collection.GetSeries(c.n, false)->GetColour(), c.colour) << c.n;
    }
    // As a signed number this is -1, which stands for no colour of its own.
    collection.SetSeriesColour(3, 0xFFFFFFFF);
    EXPECT_EQ(collection.GetSeriesColour(3), 0x0035ABFDu) << "-1 answers the palette's";
    collection.SetSeriesColour(3, 0x0000FF);
    EXPECT_EQ(collection.GetSeriesColour(3), 0x0000FFu);
}

TEST(SeriesCollection, AFarCategoryGrowsInOneStep) {
    SeriesCollection collection;
    ASSERT_TRUE(collection.SetValue(1, 7, 2.5));
    ValueSeries* series = collection.GetSeries(1, false);
    ASSERT_NE(series, nullptr);
    // Category 7 sits at position 14, so the array needs 15 entries.
    EXPECT_EQ(series->Count(), 15u);
    // From -7 to 7 the loop visits exactly positions 0 to 14, so each gap left by the jump is
    // checked.
    for (int32_t c = -7; c <= 7; ++c) {
        double value = 0;
        // Starts at 9, a value GetValue doesn't answer, so the check below also shows that the
        // flag was written.
        uint32_t missing = 9;
        EXPECT_EQ(series->GetValue(c, &value, &missing), c == 7 ? 1u : 0u) << c;
        EXPECT_EQ(missing, c == 7 ? 0u : 1u) << c;
    }
    // Both ends of the range are 7: entries that exist merely as filler don't count as used
    // categories.
    EXPECT_EQ(series->FirstCategory(), 7);
    EXPECT_EQ(series->LastCategory(), 7);
    EXPECT_EQ(collection.Bounds().first, 7);
    EXPECT_EQ(collection.Bounds().last, 7);
    EXPECT_EQ(collection.Bounds().minimum, 2.5);
    EXPECT_EQ(collection.Bounds().maximum, 2.5);
    EXPECT_FALSE(collection.Bounds().allIntegral);
    // A quarter of 15 is 3 in whole numbers, less than the jump of 14.
    EXPECT_EQ(series->GrowthStep(), 14) << "the jump, kept as it is above a quarter of the count";
}

TEST(SeriesCollection, AppendingFollowsTheLastCategory) {
    SeriesCollection collection;
    // The first value appended to an empty series goes to category 1, not 0.
    ASSERT_TRUE(collection.AddValue(1, 4));
    EXPECT_EQ(collection.GetSeries(1, false)->FirstCategory(), 1);
    ASSERT_TRUE(collection.SetValue(2, -3, 1));
    // The last category is -3, so the appended value lands on -2; appending counts upwards on the
    // negative side too.
    ASSERT_TRUE(collection.AddValue(2, 2));
    double value = 0;
    EXPECT_TRUE(collection.GetValue(2, -2, &value));
    EXPECT_EQ(value, 2);
    ASSERT_TRUE(collection.SetValue(3, 0, 10));
    ASSERT_TRUE(collection.SetValue(3, -1, 11));
    ValueSeries* third = collection.GetSeries(3, false);
    EXPECT_EQ(third->Count(), 2u) << "0 and -1 at positions 0 and 1";
    EXPECT_EQ(third->GetValueAt(0), 10);
    EXPECT_EQ(third->GetValueAt(-1), 11);
    // Category 1 would be position 2 in an array of two entries. Outside the array the answer is
    // 0.0, whereas a gap inside it answers the missing marker, so callers can't treat the two
    // alike.
    EXPECT_EQ(third->GetValueAt(1), 0.0) << "beyond the array";
    // Categories 1 to 100 end at position 200, which makes 201 entries, and 201 / 4 gives the step
    // of 50.
    for (int i = 0; i < 100; ++i) collection.AddValue(4, i);
    EXPECT_EQ(collection.GetSeries(4, false)->Count(), 201u);
    EXPECT_EQ(collection.GetSeries(4, false)->GrowthStep(), 50) << "a quarter of the count";
}

TEST(SeriesCollection, IntegralWithinAMillionthAndRunningBounds) {
    // The tolerance reaches upwards from a whole number: 3.0000001 passes, while 2.9999999, just
    // as far below 3, doesn't. 1e15 shows that the test isn't limited to the range of a 32-bit
    // integer.
    const struct {
        double value;
        bool integral;
    } cases[] = {{3.0000001, true}, {2.9999999, false}, {3.01, false}, {-4.0, true}, {-4.5, false}, {1e15, true}};
    for (const auto& c : cases) {
        // A new collection for each value, since the flag accumulates and one fractional value
        // would spoil the cases after it.
        SeriesCollection collection;
        collection.SetValue(1, 1, c.value);
        EXPECT_EQ(collection.Bounds().allIntegral, c.integral) << c.value;
        EXPECT_EQ(collection.GetSeries(1, false)->Bounds().allIntegral, c.integral) << c.value;
    }
    SeriesCollection collection;
    collection.SetValue(1, 2, 5);
    collection.SetValue(1, 9, -1);
    // Overwriting the -1 with the marker empties category 9 but leaves the range and the minimum
    // as they were.
    collection.SetValue(1, 9, chart::MissingValue());
    ValueSeries* series = collection.GetSeries(1, false);
    EXPECT_EQ(series->LastCategory(), 9) << "ranges never shrink";
    EXPECT_EQ(series->Bounds().minimum, -1);
    EXPECT_EQ(series->Bounds().maximum, 5);
    double value = 0;
    uint32_t missing = 0;
    // Category 5 is position 10, inside the array of 19 but without a value, so it reads as
    // missing.
    EXPECT_EQ(series->GetValue(5, &value, &missing), 0u);
    EXPECT_EQ(missing, 1u);
    EXPECT_TRUE(chart::IsMissing(series->GetValueAt(5)));
    // Category 2 goes from 5 to 6.5. Category 3 has no value yet, so the increment counts from 0
    // and stores 2 instead of carrying the NaN along.
    collection.IncrementValue(1, 2, 1.5);
    collection.IncrementValue(1, 3, 2);
    EXPECT_TRUE(collection.GetValue(1, 2, &value));
    EXPECT_EQ(value, 6.5);
    EXPECT_TRUE(collection.GetValue(1, 3, &value));
    EXPECT_EQ(value, 2);
    series->Clear();
    EXPECT_EQ(series->Count(), 0u);
    EXPECT_EQ(series->FirstCategory(), chart::kNoFirstCategory);
    // An empty series holds the largest double as its minimum and the most negative as its
    // maximum, so the first value replaces both.
    EXPECT_EQ(Bits(series->Bounds().minimum), 0x7FEFFFFFFFFFFFFFull);
    EXPECT_EQ(Bits(series->Bounds().maximum), 0xFFEFFFFFFFFFFFFFull);
}

TEST(SeriesCollection, RemovingRenumbersAndRecomputes) {
    SeriesCollection collection;
    collection.SetValue(1, 1, 1);
    collection.SetValue(2, 1, 100);
    collection.SetValue(3, 1, 7);
    collection.SetSeriesLegend(3, u"trois");
    // Number 0 addresses all the series and sets the default that the removal below puts back to
    // 0.
    collection.SetSeriesThickness(0, 5);
    collection.RemoveSeries(2);
    EXPECT_EQ(collection.Count(), 2);
    // The old series 3 has moved down to number 2 with its legend, so numbers kept by a caller are
    // stale after a removal.
    EXPECT_EQ(std::u16string(collection.GetSeriesLegend(2)), u"trois");
    EXPECT_EQ(collection.Bounds().maximum, 7) << "series 2 is no longer counted";
    EXPECT_EQ(collection.DefaultThickness(), 0) << "the recomputation resets the default thickness";
    // No series has this number; the call changes nothing.
    collection.RemoveSeries(9);
    EXPECT_EQ(collection.Count(), 2);
}

TEST(SeriesCollection, ThicknessForAllSeriesFillsTheGaps) {
    SeriesCollection collection;
    collection.GetSeries(1, true);
    collection.GetSeries(3, true);
    EXPECT_FALSE(collection.HasSeries(2));
    // The call also sets the default, which is why number 4, a series that doesn't exist, answers
    // 3 as well.
    ASSERT_TRUE(collection.SetSeriesThickness(0, 3));
    for (int32_t n = 1; n <= 3; ++n) EXPECT_EQ(collection.GetSeriesThickness(n), 3) << n;
    EXPECT_EQ(collection.GetSeriesThickness(4), 3) << "the default for a series not made";
    collection.RemoveSeries(1);
    EXPECT_EQ(collection.GetSeriesThickness(4), 0);
}

TEST(SeriesCollection, AutoRefreshFlags) {
    SeriesCollection collection;
    collection.GetSeries(1, true);
    collection.GetSeries(2, true);
    // Number -1 addresses the category labels, 0 all the series, and a positive number a single
    // one.
    EXPECT_TRUE(collection.SetAutoRefresh(-1, false));
    EXPECT_EQ(collection.GetAutoRefresh(-1), 0u);
    EXPECT_TRUE(collection.SetAutoRefresh(-1, true));
    EXPECT_EQ(collection.GetAutoRefresh(-1), 1u);
    // Asking about an absent series answers 0 and, as the last check shows, doesn't create it.
    EXPECT_EQ(collection.GetAutoRefresh(5), 0u);
    EXPECT_TRUE(collection.SetAutoRefresh(0, false));
    EXPECT_EQ(collection.GetAutoRefresh(1) + collection.GetAutoRefresh(2), 0u);
    EXPECT_FALSE(collection.HasSeries(5));
}

TEST(SeriesCollection, CapsRefuseAndChangeNothing) {
    SeriesCollection collection;
    // If kMaxPositions is even, this category takes position kMaxPositions - 2 and the next one
    // would take kMaxPositions, the first index outside the limit.
    const int32_t lastCategory = int32_t((chart::kMaxPositions - 2) / 2);
    EXPECT_TRUE(collection.SetValue(1, lastCategory, 1));
    EXPECT_FALSE(collection.SetValue(1, lastCategory + 1, 1));
    // Category 1 << 30 maps to position 2^31 and INT32_MIN to 2^32 - 1. Position arithmetic in
    // signed 32 bits would overflow here and could slip under the cap.
    EXPECT_FALSE(collection.SetValue(1, 1 << 30, 1));
    EXPECT_FALSE(collection.SetValue(1, INT32_MIN, 1));
    EXPECT_EQ(collection.GetSeries(1, false)->LastCategory(), lastCategory);
    EXPECT_NE(collection.GetSeries(chart::kMaxSeriesNumber, true), nullptr);
    EXPECT_EQ(collection.GetSeries(chart::kMaxSeriesNumber + 1, false), nullptr);
    // Count answers the highest series number in use, not how many series exist: just two have
    // been made here.
    EXPECT_EQ(collection.Count(), chart::kMaxSeriesNumber);
    EXPECT_FALSE(collection.SetValue(INT32_MAX, 1, 1));
    EXPECT_EQ(collection.GetSeries(0, true), nullptr);
    EXPECT_EQ(collection.GetSeries(-4, true), nullptr);
}

TEST(SeriesCollection, ValueListSourcesRefillAtRefresh) {
    // Empty fields are skipped and take no category, so 1;;2; gives two values. A field that isn't
    // wholly a number keeps its category as missing: 7x isn't read as 7.
    const struct {
        const char16_t* list;
        int32_t count;  // categories 1..count
        double values[3];
        bool missing[3];
    } cases[] = {
        {u"1;;2;", 2, {1, 2}, {false, false}},
        {u"a;3", 2, {0, 3}, {true, false}},
        {u";;4.5;-1e2;", 2, {4.5, -100}, {false, false}},
        {u"7x", 1, {0}, {true}},
    };
    for (const auto& c : cases) {
        SeriesCollection collection;
        chart::SourceSpec spec;
        spec.texts[0] = c.list;
        uint32_t error = chart::kNoError;
        ASSERT_TRUE(collection.SetSource(1, spec, &error));
        EXPECT_EQ(error, chart::kNoError);
        // SetSource stores the list and the refresh turns it into values; a list needs no chart,
        // so null will do.
        EXPECT_TRUE(collection.Refresh(nullptr));
        ValueSeries* series = collection.GetSeries(1, false);
        // Three characters are copied for the message; the shortest list, 7x, has that many with
        // its terminator.
        EXPECT_EQ(series->LastCategory(), c.count) << std::string(c.list, c.list + 3);
        for (int32_t i = 0; i < c.count; ++i) {
            double value = 0;
            EXPECT_EQ(series->GetValue(i + 1, &value) == 0, c.missing[i]);
            if (!c.missing[i]) {
                EXPECT_EQ(value, c.values[i]);
            }
        }
    }
}

TEST(SeriesCollection, SourceKindsOutsideTheTableAreRefused) {
    SeriesCollection collection;
    collection.GetSeries(1, true);
    chart::SourceSpec spec;
    spec.kind = 6;
    uint32_t error = chart::kNoError;
    EXPECT_EQ(collection.GetSeries(1, false)->SetSource(spec, &error), 0u);
    EXPECT_EQ(error, chart::kBadParameter);
    // The refusal leaves the series with the source kind it had.
    EXPECT_EQ(collection.GetSeries(1, false)->SourceKind(), 0);
    // Reset so that the next check sees the error of the second call and not a leftover of the
    // first.
    error = chart::kNoError;
    spec.kind = -1;
    EXPECT_EQ(collection.SetSource(2, spec, &error), 0u);
    EXPECT_EQ(error, chart::kBadParameter);
    EXPECT_FALSE(collection.HasSeries(2)) << "the new series is dropped";
}

TEST(SeriesCollection, TakeOverSharesTheSeriesAndSwapsLabels) {
    SeriesCollection first, second;
    first.SetValue(1, 1, 3);
    first.SetValue(3, 1, 4);
    first.Labels()->SetLabel(1, u"Janvier");
    second.SetValue(2, 1, 9);
    second.TakeOver(first);
    EXPECT_EQ(second.Count(), 3);
    EXPECT_EQ(second.GetSeries(1, false), first.GetSeries(1, false));
    // One reference for each collection. A value changed through one is therefore seen through the
    // other.
    EXPECT_EQ(second.GetSeries(1, false)->RefCount(), 2u);
    // The series that second held before are replaced, not merged: its own number 2 is gone.
    EXPECT_FALSE(second.HasSeries(2));
    EXPECT_EQ(std::u16string(second.Labels()->GetLabel(1)), u"Janvier");
    // First is left with the labels second had, which were empty.
    EXPECT_EQ(std::u16string(first.Labels()->GetLabel(1)), u"");
}

}  // namespace
