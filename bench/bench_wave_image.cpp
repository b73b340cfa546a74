// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/wave_image.h"

#include <benchmark/benchmark.h>

namespace {

// The longest sound the program makes: both strings together for three seconds.
const tonavik::PartialAmps StandardTimbre{1, 0.5, 0.3, 0.25, 0.2, 0.13, 0.1, 0};

void BM_WaveImagePlain(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(tonavik::WaveImagePlain(3000, 100, 220, 249, StandardTimbre));
}
BENCHMARK(BM_WaveImagePlain)->Unit(benchmark::kMillisecond);

void BM_WaveImage(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(tonavik::WaveImage(3000, 100, 220, 249, StandardTimbre));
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
        benchmark::DoNotOptimize(tonavik::WaveImageUsing(set, 3000, 100, 220, 249, StandardTimbre));
}
BENCHMARK(BM_WaveImageUsing)
    ->Arg(static_cast<int>(tonavik::VectorSet::Sse2))
    ->Arg(static_cast<int>(tonavik::VectorSet::Avx2))
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
