// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/sound/wave_image.h"
#include "core/timbre/partials.h"

#include <benchmark/benchmark.h>

namespace {

// Each benchmark makes the longest sound the program makes: both strings together for three
// seconds, in the default timbre.
void BM_WaveImagePlain(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(tonavik::WaveImagePlain(3000, 100, 220, 249, tonavik::DefaultTimbre));
}
BENCHMARK(BM_WaveImagePlain)->Unit(benchmark::kMillisecond);

void BM_WaveImage(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(tonavik::WaveImage(3000, 100, 220, 249, tonavik::DefaultTimbre));
}
BENCHMARK(BM_WaveImage)->Unit(benchmark::kMillisecond);

// Each narrower path on its own, as older classroom processors would run it.
void BM_WaveImageUsing(benchmark::State& state)
{
    const auto set = static_cast<tonavik::VectorSet>(state.range(0));
    if (set > tonavik::WidestVectorSet()) {
        state.SkipWithError("this processor lacks these instructions");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(tonavik::WaveImageUsing(set, 3000, 100, 220, 249, tonavik::DefaultTimbre));
}
BENCHMARK(BM_WaveImageUsing)
    ->Arg(static_cast<int>(tonavik::VectorSet::Sse2))
    ->Arg(static_cast<int>(tonavik::VectorSet::Avx2))
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
