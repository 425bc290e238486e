// A million each of decimal add, multiply, divide and text on seeded random
// amounts of every magnitude.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "values/decimal/decimal.h"

namespace {

constexpr int64_t kMillion = 1000000;

const std::vector<CXDecimal>& Amounts() {
    static const std::vector<CXDecimal> amounts = [] {
        std::mt19937_64 random(20070315);
        std::vector<CXDecimal> out(4096);
        for (CXDecimal& d : out) {
            // Up to 12 integer digits, so products and quotients mostly fit.
            int64_t raw = static_cast<int64_t>(random() % 1000000000000000000ULL) >> (random() % 40);
            CXDecimal::SetInt32(&d, 0);
            for (int i = 0; i < 8; ++i) d.bytes[i] = static_cast<uint8_t>(raw >> (8 * i));
            if (random() & 1) CXDecimal::Negate(&d);
            if (raw == 0) CXDecimal::SetInt32(&d, 3);
        }
        return out;
    }();
    return amounts;
}

template <CXDecimal* (*Operation)(CXDecimal*, const CXDecimal*)>
void BinaryOperation(benchmark::State& state) {
    const std::vector<CXDecimal>& amounts = Amounts();
    size_t i = 0;
    for (auto _ : state) {
        CXDecimal a = amounts[i & 4095];
        benchmark::DoNotOptimize(Operation(&a, &amounts[(i * 7 + 1) & 4095]));
        benchmark::DoNotOptimize(a);
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}

void DecimalText(benchmark::State& state) {
    const std::vector<CXDecimal>& amounts = Amounts();
    char16_t text[CXDecimal::kTextCapacity];
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(CXDecimal::GetText(&amounts[i++ & 4095], text));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BinaryOperation<CXDecimal::Add>)->Name("DecimalAdd")->Iterations(kMillion);
BENCHMARK(BinaryOperation<CXDecimal::Multiply>)->Name("DecimalMultiply")->Iterations(kMillion);
BENCHMARK(BinaryOperation<CXDecimal::Divide>)->Name("DecimalDivide")->Iterations(kMillion);
BENCHMARK(DecimalText)->Iterations(kMillion);

}  // namespace
