// Cost of the two conversions and of the checked angle functions.

#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "numeric/NumberText.h"
#include "numeric/checked/CheckedArithmetic.h"

namespace {

using namespace keskor::numeric;

// Shared by both directions, so a text written here can be read back with the same decimal point.
const NumberFormat kPoint{"."};

// The benchmark argument is an index into this table. DenseRange ends at size() - 1, here 7, so a
// text added here gets its own run without another edit.
const std::array<const char *, 8> kTexts = {"3",   "4.34", "36.869897645844",      "0.000866025403784439",
                                            "1e8", "-2.5", "1.79769313486231E308", "9.99999990711265E-5"};

void BM_TextToNumber(benchmark::State &state)
{
    // Built before the loop, so that making the string is not part of the measured time.
    const std::string text = kTexts[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state)
        benchmark::DoNotOptimize(TextToNumber(text, kPoint));
    state.SetLabel(text);
}
BENCHMARK(BM_TextToNumber)->DenseRange(0, kTexts.size() - 1);

const std::array<double, 7> kValues = {
    6, 0.5, 1.0 / 3, 106.260204708312, 4.33012701892219e15, 1e-300, 1.7976931348623157e308};

void BM_NumberToText(benchmark::State &state)
{
    const double value = kValues[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state)
        benchmark::DoNotOptimize(NumberToText(value, kPoint));
    // Converted once more after the timing, so that the report names the run by its display text
    // rather than by its index.
    state.SetLabel(NumberToText(value, kPoint));
}
BENCHMARK(BM_NumberToText)->DenseRange(0, kValues.size() - 1);

void BM_RoundTrip(benchmark::State &state)
{
    // Each pass feeds the next: 0.123456789 becomes 1.373456789, then 2.623456789. The input keeps
    // changing, so no pass can reuse the result of an earlier one.
    double value = 0.123456789;
    for (auto _ : state) {
        const std::string text = NumberToText(value, kPoint);
        value = StoreDouble(TextToNumber(text, kPoint)) + 1.25;
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_RoundTrip);

void BM_ArcCosineToDegrees(benchmark::State &state)
{
    Extended x = 0.3L;
    for (auto _ : state)
        benchmark::DoNotOptimize(StoreDouble(RadiansToDegrees(ArcCosine(x))));
}
BENCHMARK(BM_ArcCosineToDegrees);

void BM_Sine(benchmark::State &state)
{
    const Extended x = DegreesToRadians(25);
    for (auto _ : state)
        benchmark::DoNotOptimize(Sine(x));
}
BENCHMARK(BM_Sine);

void BM_CheckedMultiply(benchmark::State &state)
{
    // The product is carried on, so each multiplication waits for the last. The first gives
    // 0.999999999999, and after a million passes x is still about 0.37, far from underflow.
    Extended x = 1.000001L;
    for (auto _ : state) {
        x = Mul(x, 0.999999L);
        benchmark::DoNotOptimize(x);
    }
}
BENCHMARK(BM_CheckedMultiply);

}  // namespace

BENCHMARK_MAIN();
