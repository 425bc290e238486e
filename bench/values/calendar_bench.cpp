// A million dates to day numbers and a million day numbers back to dates,
// spread over years 1 to 9999.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "values/datetime/calendar.h"

namespace {

constexpr int64_t kMillion = 1000000;

struct Date {
    int day, month, year;
};

const std::vector<Date>& Dates() {
    static const std::vector<Date> dates = [] {
        std::mt19937 random(1800);
        std::vector<Date> out(4096);
        for (Date& d : out) {
            d.year = 1 + static_cast<int>(random() % 9999);
            d.month = 1 + static_cast<int>(random() % 12);
            d.day = 1 + static_cast<int>(random() % 28);
        }
        return out;
    }();
    return dates;
}

void DateToDayNumber(benchmark::State& state) {
    const std::vector<Date>& dates = Dates();
    size_t i = 0;
    for (auto _ : state) {
        const Date& d = dates[i++ & 4095];
        int32_t number;
        benchmark::DoNotOptimize(datetime::bDayNumber(d.day, d.month, d.year, &number));
        benchmark::DoNotOptimize(number);
    }
    state.SetItemsProcessed(state.iterations());
}

void DayNumberToDate(benchmark::State& state) {
    std::vector<int32_t> numbers;
    for (const Date& d : Dates()) {
        int32_t number;
        datetime::bDayNumber(d.day, d.month, d.year, &number);
        numbers.push_back(number);
    }
    size_t i = 0;
    for (auto _ : state) {
        int day, month, year;
        benchmark::DoNotOptimize(datetime::bDateFromDayNumber(numbers[i++ & 4095], &day, &month, &year));
        benchmark::DoNotOptimize(day + month + year);
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(DateToDayNumber)->Iterations(kMillion);
BENCHMARK(DayNumberToDate)->Iterations(kMillion);

}  // namespace
