// Amount arithmetic and text forms: every workstation, worker and label of a
// frame runs these, so they must stay cheap. The inputs cycle through a fixed
// table of realistic amounts (small cash, mid-game costs, late-game exponents)
// so no result is folded away by the compiler.
#include "data/amounts/BigDouble.h"
#include "data/amounts/CurrencyUtil.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>

namespace {

const std::array<std::string, 8> kTexts = {"150",   "1234.5",  "999999999999999", "1.5E+16",
                                           "1E+21", "1.5E+25", "3.2E+1000",       "0.3"};

std::array<mg::BigDouble, kTexts.size()> Values() {
    std::array<mg::BigDouble, kTexts.size()> values;
    for (std::size_t i = 0; i < kTexts.size(); ++i) {
        values[i] = mg::BigDouble::Parse(kTexts[i]);
    }
    return values;
}

void BM_Parse(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(mg::BigDouble::Parse(kTexts[i++ % kTexts.size()]));
    }
}
BENCHMARK(BM_Parse);

void BM_Write(benchmark::State& state) {
    const auto values = Values();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(values[i++ % values.size()].ToString());
    }
}
BENCHMARK(BM_Write);

void BM_Add(benchmark::State& state) {
    const auto values = Values();
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& a = values[i % values.size()];
        const auto& b = values[(i + 3) % values.size()];
        ++i;
        benchmark::DoNotOptimize(a + b);
    }
}
BENCHMARK(BM_Add);

void BM_Multiply(benchmark::State& state) {
    const auto values = Values();
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& a = values[i % values.size()];
        const auto& b = values[(i + 5) % values.size()];
        ++i;
        benchmark::DoNotOptimize(a * b);
    }
}
BENCHMARK(BM_Multiply);

// A level cost: base x rate^level.
void BM_Pow(benchmark::State& state) {
    const mg::BigDouble rate(1.07);
    int level = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(mg::BigDouble::Pow(rate, mg::BigDouble(level++ % 5000)));
    }
}
BENCHMARK(BM_Pow);

void BM_Display(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(mg::CurrencyUtil::Display(kTexts[i++ % kTexts.size()]));
    }
}
BENCHMARK(BM_Display);

// What a delivery does to net worth: two amount texts in, their sum's text out.
void BM_AddTexts(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& a = kTexts[i % kTexts.size()];
        const auto& b = kTexts[(i + 3) % kTexts.size()];
        ++i;
        benchmark::DoNotOptimize(mg::CurrencyUtil::Add(a, b));
    }
}
BENCHMARK(BM_AddTexts);

}  // namespace

BENCHMARK_MAIN();
