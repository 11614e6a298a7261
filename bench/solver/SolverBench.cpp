// Cost of one Calculate command per solver, from field texts to field texts.

#include <benchmark/benchmark.h>

#include <initializer_list>

#include "solver/Triangle.h"

namespace {

using namespace keskor::solver;

const keskor::numeric::NumberFormat kPoint{"."};

struct Input {
    Field field;
    const char *text;
};

// Fields that are not listed keep what a default TriangleState holds; a field listed twice keeps
// its last text.
TriangleState Inputs(std::initializer_list<Input> inputs)
{
    TriangleState state;
    for (const Input &input : inputs)
        state[input.field] = input.text;
    return state;
}

void RunSolver(benchmark::State &bench, Mode mode, const TriangleState &inputs)
{
    for (auto _ : bench) {
        // A solver gets the state to write its results into, so each pass starts from a new copy
        // of the inputs. The copy is inside the loop, and its cost is part of the reported time.
        TriangleState state = inputs;
        benchmark::DoNotOptimize(Calculate(mode, state, kPoint));
        benchmark::DoNotOptimize(state);
    }
}

void BM_ThreeSides(benchmark::State &bench)
{
    // A very flat triangle, but still one: 0.9 + 3.477 = 4.377, just above 4.34.
    RunSolver(bench, Mode::SSS, Inputs({{Field::SideA, "0.9"}, {Field::SideB, "3.477"}, {Field::SideC, "4.34"}}));
}
BENCHMARK(BM_ThreeSides);

void BM_ThreeSidesRejected(benchmark::State &bench)
{
    // The boundary case: 1 + 2 is exactly 3, so the three sides lie on one line.
    RunSolver(bench, Mode::SSS, Inputs({{Field::SideA, "1"}, {Field::SideB, "2"}, {Field::SideC, "3"}}));
}
BENCHMARK(BM_ThreeSidesRejected);

void BM_TwoSidesAngle(benchmark::State &bench)
{
    // The ambiguous case: the height is 7 · sin 25°, about 2.96, and side A with 6 lies between it
    // and 7, so two triangles fit.
    RunSolver(bench, Mode::SSA, Inputs({{Field::SideA, "6"}, {Field::SideB, "7"}, {Field::AngleA, "25"}}));
}
BENCHMARK(BM_TwoSidesAngle);

void BM_SideTwoAngles(benchmark::State &bench)
{
    RunSolver(bench, Mode::SAA, Inputs({{Field::SideA, "10"}, {Field::AngleA, "45"}, {Field::AngleB, "60"}}));
}
BENCHMARK(BM_SideTwoAngles);

void BM_FinishingComputation(benchmark::State &bench)
{
    // CalculateArea takes no mode, so this has its own loop instead of RunSolver. It starts from a
    // whole triangle: the angles below belong to the sides 3, 4, 5 and add up to 180.
    TriangleState inputs = Inputs({{Field::SideA, "3"}, {Field::SideB, "4"}, {Field::SideC, "5"}});
    inputs[Field::AngleA] = "36.869897645844";
    inputs[Field::AngleB] = "53.130102354156";
    inputs[Field::AngleC] = "90";
    for (auto _ : bench) {
        TriangleState state = inputs;
        benchmark::DoNotOptimize(CalculateArea(state, kPoint));
        benchmark::DoNotOptimize(state);
    }
}
BENCHMARK(BM_FinishingComputation);

void BM_Fault(benchmark::State &bench)
{
    // By the law of sines, sin B would be 1 · sin 30° / 0, a division by zero.
    RunSolver(bench, Mode::SSA, Inputs({{Field::SideA, "0"}, {Field::SideB, "1"}, {Field::AngleA, "30"}}));
}
BENCHMARK(BM_Fault);

}  // namespace

BENCHMARK_MAIN();
