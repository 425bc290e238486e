// A million formats through the numeric, date and duration masks, and a
// million date parses.
#include <benchmark/benchmark.h>

#include "values/masks/date_time_mask.h"
#include "values/masks/duration_mask.h"
#include "values/masks/numeric_mask.h"

namespace {

// Times formatting through the numeric, date and duration masks, and parsing dates back, a million
// calls per benchmark. The mask and the output string are made before the loop, so only calls on a
// ready mask are measured. Numbers and dates are cycled through small tables by index modulo table
// length.
constexpr int64_t kMillion = 1000000;

// Number texts as the VM writes them, cycled through.
const char16_t* const kNumbers[] = {u"1234.5", u"-98765.4321", u"0.125", u"7", u"123456789.99", u"-0.5"};
constexpr size_t kNumberCount = sizeof(kNumbers) / sizeof(kNumbers[0]);

// Shared body of the three captures below, each of which supplies its own mask text.
void NumericFormat(benchmark::State& state, const char16_t* maskText) {
    CXNumericMask mask(maskText);
    CXString out;
    size_t i = 0;
    for (auto _ : state) {
        mask.Format(kNumbers[i++ % kNumberCount], out);
        benchmark::DoNotOptimize(out.GetText());
    }
}
BENCHMARK_CAPTURE(NumericFormat, grouped, u"9 999 999 999,99")->Iterations(kMillion);
BENCHMARK_CAPTURE(NumericFormat, money_system, u"MoneySystemMask$")->Iterations(kMillion);
BENCHMARK_CAPTURE(NumericFormat, percent, u"999,99 %")->Iterations(kMillion);

const char16_t* const kDates[] = {u"20070315", u"19991231", u"20240229", u"18000101", u"20500704"};
constexpr size_t kDateCount = sizeof(kDates) / sizeof(kDates[0]);

void DateFormat(benchmark::State& state) {
    CXDateTimeMask mask(u"JJJJ JJ MMMM AAAA", 1, nullptr);
    CXString out;
    size_t i = 0;
    for (auto _ : state) {
        mask.Format(kDates[i++ % kDateCount], out);
        benchmark::DoNotOptimize(out.GetText());
    }
}
BENCHMARK(DateFormat)->Iterations(kMillion);

void DateParse(benchmark::State& state) {
    CXDateTimeMask mask(u"JJJJ JJ MMMM AAAA", 1, nullptr);
    CXString texts[kDateCount];
    // The same mask writes the texts to be parsed, so Unformat gets input in its own layout. This
    // happens before the timed loop.
    for (size_t i = 0; i < kDateCount; ++i) mask.Format(kDates[i], texts[i]);
    CXString out;
    size_t i = 0;
    for (auto _ : state) {
        mask.Unformat(texts[i++ % kDateCount].GetText(), out, false, nullptr);
        benchmark::DoNotOptimize(out.GetText());
    }
}
BENCHMARK(DateParse)->Iterations(kMillion);

void DurationFormat(benchmark::State& state) {
    CXDurationMask mask(u"DureeProjetMask", nullptr);
    CXString out;
    int64_t duration = 0;
    for (auto _ : state) {
        mask.FormatDuration(duration, out, false);
        // Gives each pass a new value. The sum passes 3.7 * 10^12 after a million passes, so it
        // needs 64 bits.
        duration += 3723456;
        benchmark::DoNotOptimize(out.GetText());
    }
}
BENCHMARK(DurationFormat)->Iterations(kMillion);

}  // namespace
