// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/sound/wave_image.h"
#include "core/timbre/partials.h"

#include <benchmark/benchmark.h>

namespace {

// Each benchmark makes the longest sound the program makes: both strings together for three
// seconds, in the default timbre.
void waveImagePlain(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(tonavik::WaveImagePlain(3000, 100, 220, 249, tonavik::DefaultTimbre));
}
BENCHMARK(waveImagePlain)->Unit(benchmark::kMillisecond);

void waveImage(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(tonavik::WaveImage(3000, 100, 220, 249, tonavik::DefaultTimbre));
}
BENCHMARK(waveImage)->Unit(benchmark::kMillisecond);

// Each narrower path on its own, as older classroom processors would run it.
void waveImageUsing(benchmark::State& state)
{
    const auto set = static_cast<tonavik::VectorSet>(state.range(0));
    if (set > tonavik::WidestVectorSet()) {
        state.SkipWithError("this processor lacks these instructions");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(tonavik::WaveImageUsing(set, 3000, 100, 220, 249, tonavik::DefaultTimbre));
}
BENCHMARK(waveImageUsing)
    ->Arg(static_cast<int>(tonavik::VectorSet::Sse2))
    ->Arg(static_cast<int>(tonavik::VectorSet::Avx2))
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
