// Amount arithmetic and text forms: every workstation, worker and label of a
// frame runs these, so the amount type's speed is the kitchen's speed.
//
// The first rows are the rows of the JavaScript yardstick
// (../shared/bench/bigdouble-js/bench.js) on the very same inputs (see
// amounts_inputs.h), so bench/amounts_vs_js.sh can set the two side by side.
// Each row cycles through a pool of 4096 inputs: a handful of fixed values
// would sit in the branch predictor and show sums at half their real cost.
// The rows after them are the game's own: the short form on screen and the
// CurrencyUtil operations on amount texts that records go through.
//
// Run with --benchmark_filter to pick rows; items_per_second is ops/s.
#include "amounts_inputs.h"
#include "data/amounts/BigDouble.h"
#include "data/amounts/CurrencyUtil.h"

#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using mg::BigDouble;
using mg::CurrencyUtil;
namespace inputs = mg::bench;

// Times body(i) for i cycling through the pool; ops/s is items_per_second.
template <typename Body>
void Cycle(benchmark::State& state, Body body) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(body(i));
        i = (i + 1) & inputs::kPoolMask;
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}

template <typename Body>
void Row(const char* name, Body body) {
    // Wall-clock time, as the yardstick measures it.
    benchmark::RegisterBenchmark(name, [body](benchmark::State& state) {
        Cycle(state, body);
    })->UseRealTime();
}

void RegisterArithmetic() {
    static const auto addClose = inputs::AddPairs("add_close", 5, 0, 5);
    static const auto addFar = inputs::AddPairs("add_far", 100, 18, 100);
    static const auto mul = inputs::RandomPairs("mul");
    static const auto div = inputs::RandomPairs("div");
    static const auto pow = inputs::PowPairs();
    static const auto gte = inputs::ComparePairs();
    Row("add_close", [](std::size_t i) { return addClose.a[i] + addClose.b[i]; });
    Row("add_far", [](std::size_t i) { return addFar.a[i] + addFar.b[i]; });
    Row("mul", [](std::size_t i) { return mul.a[i] * mul.b[i]; });
    Row("div", [](std::size_t i) { return div.a[i] / div.b[i]; });
    Row("pow", [](std::size_t i) { return BigDouble::Pow(pow.a[i], pow.b[i]); });
    Row("gte", [](std::size_t i) { return gte.a[i] >= gte.b[i]; });
}

void RegisterTextForms() {
    static const auto e25 = inputs::ShortValues("toString_e25", 21, 40);
    static const auto e1000 = inputs::ShortValues("toString_e1000", 900, 1100);
    static const auto ints = inputs::IntegerTexts();
    static const auto e25Texts = inputs::ShortTexts("fromString_e25", 21, 40, false);
    static const auto e1000Texts = inputs::ShortTexts("fromString_e1000", 900, 1100, false);
    static const auto e1000Lower = inputs::ShortTexts("fromString_e1000_lc", 900, 1100, true);
    static const auto game = inputs::RoundTripTexts("roundtrip_game", false);
    static const auto native = inputs::RoundTripTexts("roundtrip_native", true);
    Row("toString_e25", [](std::size_t i) { return e25[i].ToString(); });
    Row("toString_e1000", [](std::size_t i) { return e1000[i].ToString(); });
    Row("fromString_int", [](std::size_t i) { return BigDouble::Parse(ints[i]); });
    Row("fromString_e25", [](std::size_t i) { return BigDouble::Parse(e25Texts[i]); });
    Row("fromString_e1000", [](std::size_t i) { return BigDouble::Parse(e1000Texts[i]); });
    Row("fromString_e1000_lc", [](std::size_t i) { return BigDouble::Parse(e1000Lower[i]); });
    Row("roundtrip_game", [](std::size_t i) {
        return (BigDouble::Parse(game.a[i]) + BigDouble::Parse(game.b[i])).ToString();
    });
    Row("roundtrip_native", [](std::size_t i) {
        return (BigDouble::Parse(native.a[i]) + BigDouble::Parse(native.b[i])).ToString();
    });
}

// The game's own rows, on the texts of roundtrip_game (integers, e25, e1000).
void RegisterGameRows() {
    static const auto texts = inputs::RoundTripTexts("roundtrip_game", false);
    Row("game_Display", [](std::size_t i) { return CurrencyUtil::Display(texts.a[i]); });
    Row("game_CurrencyUtil_Add",
        [](std::size_t i) { return CurrencyUtil::Add(texts.a[i], texts.b[i]); });
    Row("game_CurrencyUtil_Subtract",
        [](std::size_t i) { return CurrencyUtil::Subtract(texts.a[i], texts.b[i]); });
    Row("game_CurrencyUtil_GreaterThanEqualTo",
        [](std::size_t i) { return CurrencyUtil::GreaterThanEqualTo(texts.a[i], texts.b[i]); });
    Row("game_CurrencyUtil_CurrencyAmountToRemove",
        [](std::size_t i) { return CurrencyUtil::CurrencyAmountToRemove(texts.a[i], texts.b[i]); });
}

}  // namespace

int main(int argc, char** argv) {
    RegisterArithmetic();
    RegisterTextForms();
    RegisterGameRows();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
