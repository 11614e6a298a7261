// bench_batch's main: runs the benchmarks as usual, then prints the stages
// of a batch row (StageBench.cpp) as CPU time per row, beside the whole batch
// and the floor.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "StageTimes.h"

namespace keskor::bench {
namespace {

// The link between the benchmarks, which record their row counts through RecordRowsPerIteration,
// and the reporter, which looks them up by name. As a function-local static it exists from the
// first use, whichever side comes first.
std::map<std::string, std::size_t> &RowsPerIteration()
{
    static std::map<std::string, std::size_t> rows;
    return rows;
}

// The console output as usual, and the CPU nanoseconds per row of every
// stage benchmark.
class StageReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            const std::string name = run.benchmark_name();
            const auto rows = RowsPerIteration().find(name);
            // Aggregates such as means are left out, as are benchmarks that recorded no row count.
            // If a name is reported more than once, the last run's figure stays.
            if (run.run_type != Run::RT_Iteration || run.iterations == 0 || rows == RowsPerIteration().end())
                continue;
            // The accumulated time is in seconds over all iterations: 2 s for 100 iterations of
            // 20000 rows comes to 1000 ns per row.
            nanosecondsPerRow_[name] = run.cpu_accumulated_time * 1e9 / static_cast<double>(run.iterations) /
                                       static_cast<double>(rows->second);
        }
    }

    void PrintStages() const
    {
        const auto time = [&](const char *name) {
            const auto found = nanosecondsPerRow_.find(name);
            // -1 marks a stage that has no measurement, which no real time can equal.
            return found == nanosecondsPerRow_.end() ? -1.0 : found->second;
        };
        const double whole = time("BM_StageWholeBatch");
        const double solve = time("BM_StageSolve");
        const double toNumber = time("BM_StageTextToNumber");
        const double toText = time("BM_StageNumberToText");
        if (whole <= 0 || solve <= 0 || toNumber <= 0 || toText <= 0)
            return;  // a filter left stages out
        struct Line {
            const char *stage;
            double ns;
        };
        // The solver's time includes its conversions, so they are taken off: 900 ns with 300 and
        // 400 ns of conversions leaves 200 ns. The sum below therefore equals read, solve and
        // write together. As the figures come from separate runs, noise can even push the
        // difference below zero.
        const Line lines[] = {
            {"read (CSV to fields)", time("BM_StageRead")},          {"text to number", toNumber},
            {"solving arithmetic alone", solve - toNumber - toText}, {"number to text", toText},
            {"write (fields to CSV)", time("BM_StageWrite")},
        };
        std::printf("\nPer row, CPU time (the solving arithmetic is the solver's time less its conversions)\n");
        double sum = 0;
        for (const Line &line : lines) {
            std::printf("  %-28s %8.1f ns  %5.1f %%\n", line.stage, line.ns, 100 * line.ns / whole);
            sum += line.ns;
        }
        std::printf("  %-28s %8.1f ns\n", "sum of the stages", sum);
        std::printf("  %-28s %8.1f ns  (the rest: handing rows between the stages)\n", "whole batch", whole);
        const double floor = time("BM_StageFloor");
        std::printf("  %-28s %8.1f ns  (x87 steps of a row, no text); the batch is %.2fx the floor\n", "floor", floor,
                    whole / floor);
    }

private:
    std::map<std::string, double> nanosecondsPerRow_;
};

}  // namespace

void RecordRowsPerIteration(const std::string &benchmark, std::size_t rows)
{
    // A benchmark function may be run several times while the library settles on an iteration
    // count; assigning makes the repeats harmless.
    RowsPerIteration()[benchmark] = rows;
}

}  // namespace keskor::bench

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    keskor::bench::StageReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Has to follow the run, which is what fills the reporter's figures.
    reporter.PrintStages();
    benchmark::Shutdown();
    return 0;
}
