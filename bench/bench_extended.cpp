// SPDX-License-Identifier: GPL-3.0-or-later
// What the software extended type costs beside x87's long double: single operations, and the work of
// one spectrum update and one lower-string fan as the core does it in this build's Extended.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "core/model/bridge.h"
#include "core/model/extended.h"
#include "core/model/numbers.h"
#include "core/view/frequency_bars.h"
#include "core/view/strings.h"

using namespace tonavik;

namespace {

template <typename T> std::vector<T> operands()
{
    std::mt19937_64 generator(29);
    std::uniform_real_distribution<double> spread(1, 1000);
    std::vector<T> v(1024);
    for (auto& x : v)
        x = T(spread(generator));
    return v;
}

template <typename T, typename Op> void binary(benchmark::State& state, Op op)
{
    const auto a = operands<T>();
    size_t i = 0;
    for (auto _ : state) {
        T r = op(a[i % 1024], a[(i + 1) % 1024]);
        benchmark::DoNotOptimize(r);
        ++i;
    }
}

template <typename T> void extendedAdd(benchmark::State& state)
{
    binary<T>(state, [](T x, T y) { return x + y; });
}
template <typename T> void extendedMultiply(benchmark::State& state)
{
    binary<T>(state, [](T x, T y) { return x * y; });
}
template <typename T> void extendedDivide(benchmark::State& state)
{
    binary<T>(state, [](T x, T y) { return x / y; });
}
BENCHMARK_TEMPLATE(extendedAdd, long double);
BENCHMARK_TEMPLATE(extendedAdd, SoftExtended);
BENCHMARK_TEMPLATE(extendedMultiply, long double);
BENCHMARK_TEMPLATE(extendedMultiply, SoftExtended);
BENCHMARK_TEMPLATE(extendedDivide, long double);
BENCHMARK_TEMPLATE(extendedDivide, SoftExtended);

// The rest runs in this build's Extended: compare a build with the software type forced.
void numberToText(benchmark::State& state)
{
    const Extended x = Extended(2486) / 10;
    for (auto _ : state)
        benchmark::DoNotOptimize(NumberToText(x, ','));
}
BENCHMARK(numberToText);

void textToNumber(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(TextToNumber("783,25", ','));
}
BENCHMARK(textToNumber);

// The places and labels of all sixteen bars and both readouts, as one spectrum update needs them.
void spectrumUpdate(benchmark::State& state)
{
    for (auto _ : state) {
        for (int k = 1; k <= 8; ++k)
            for (int row = 1; row <= 2; ++row) {
                benchmark::DoNotOptimize(BarLeft(row, k, 220, 885, 1200));
                benchmark::DoNotOptimize(BarLabelText(row, k, 220, 885, ','));
            }
        benchmark::DoNotOptimize(BridgeLeft(885));
        benchmark::DoNotOptimize(FrequencyText(220, 885, ','));
    }
}
BENCHMARK(spectrumUpdate);

void lowerFan(benchmark::State& state)
{
    for (auto _ : state)
        for (int k = 1; k <= 7; ++k)
            benchmark::DoNotOptimize(LowerCurve(k, 103, 590, 551, 551, 275.5));
}
BENCHMARK(lowerFan);

} // namespace
