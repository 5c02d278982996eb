// Save and load of a full three-world economy (12, 11 and 8 workstations with
// crews, chefs and timers): the work Game does on every pause, world change and
// cloud restore.
//
//   Write        ToJson of the economy: the text of the economy file.
//   ReadLive     ReadJsonInto the live economy: a reload, every nested record
//                filled in place and every observable set.
//   ReadFresh    ReadJsonInto a new economy: a first load, every record made.
#include "../tests/data/records/SampleEconomy.h"
#include "data/json/RecordJson.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void Write(benchmark::State& state) {
    const auto economy = mg::test::SampleEconomy();
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = mg::ToJson(*economy);
        bytes += text.size();
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(Write);

void ReadLive(benchmark::State& state) {
    const auto economy = mg::test::SampleEconomy();
    const std::string text = mg::ToJson(*economy);
    for (auto _ : state) {
        mg::ReadJsonInto(text, *economy);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["file_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(ReadLive);

void ReadFresh(benchmark::State& state) {
    const std::string text = mg::ToJson(*mg::test::SampleEconomy());
    for (auto _ : state) {
        mg::Economy fresh;
        mg::ReadJsonInto(text, fresh);
        benchmark::DoNotOptimize(fresh.AllWorlds.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(ReadFresh);

}  // namespace

BENCHMARK_MAIN();
