// The batch row by row in its stages, over the same generated rows: reading
// the CSV, text to number, number to text, writing the CSV, and a floor: the
// x87 steps of the solving rules alone, on values read beforehand, with no
// text either way. Each stage is timed per row; BenchMain prints them side by
// side with the whole batch.

#include <benchmark/benchmark.h>

#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "RowGenerator.h"
#include "StageTimes.h"
#include "solver/SolverSteps.h"
#include "solver/Triangle.h"
#include "tools/solve/Batch.h"
#include "tools/solve/ByteIo.h"
#include "tools/solve/CsvReader.h"
#include "tools/solve/OutputColumns.h"

namespace keskor::bench {
namespace {

using numeric::Extended;
using solver::Field;

constexpr std::size_t kStageRows = 20000;
const numeric::NumberFormat kPoint{"."};

// One generated row as the batch meets it, with what each stage works on.
struct StageRow {
    int mode = 0;  // 0 SSS, 1 SSA, 2 SAA, as the generator writes them
    solver::Base base = solver::Base::A;
    std::array<std::string, 6> inputs;  // side_a .. angle_c as typed
    solver::TriangleState solved;       // the fields after the run
    solver::Outcome outcome;
    std::vector<std::string> textsRead;  // every text the run converts to a number
    std::vector<double> valuesWritten;   // every value it shows as text
    std::array<Extended, 3> given{};     // the mode's three inputs, read
};

std::vector<StageRow> MakeRows()
{
    const std::string batch = GenerateBatch(kStageRows);
    solve_cli::CsvReader reader(batch, 1, solve_cli::CsvReader::kDefaultMaxRecordBytes);
    solve_cli::CsvRecord record;
    reader.Next(record);  // header
    std::vector<StageRow> rows;
    while (reader.Next(record)) {
        StageRow row;
        row.mode = record.fields[0] == "SSS" ? 0 : record.fields[0] == "SSA" ? 1 : 2;
        row.base = solver::kBases[static_cast<std::size_t>(record.fields[1][0] - 'A')];
        for (std::size_t i = 0; i < 6; ++i)
            row.inputs[i] = record.fields[i + 2];

        row.solved.text = {
            row.inputs[0], row.inputs[1], row.inputs[2], row.inputs[3], row.inputs[4], row.inputs[5], "", ""};
        row.solved.base = row.base;
        row.outcome = solver::Calculate(solver::kWindowModes[static_cast<std::size_t>(row.mode)], row.solved, kPoint);

        // The inputs each mode reads (SAA reads its two angles twice), then,
        // once the steps finished, the six fields read back and the area
        // and height written.
        static constexpr std::array<std::array<int, 5>, 3> kReads = {
            {{0, 1, 2, -1, -1}, {0, 1, 3, -1, -1}, {0, 3, 4, 3, 4}}};
        const auto &reads = kReads[static_cast<std::size_t>(row.mode)];
        for (std::size_t i = 0; i < reads.size() && reads[i] >= 0; ++i)
            row.textsRead.push_back(row.inputs[static_cast<std::size_t>(reads[i])]);
        for (std::size_t i = 0; i < 3; ++i)
            row.given[i] = numeric::TextToNumber(row.inputs[static_cast<std::size_t>(reads[i])], kPoint);
        if (row.outcome.kind == solver::Outcome::Kind::Finished) {
            for (std::size_t i = 0; i < 6; ++i) {
                row.textsRead.push_back(row.solved.text[i]);
                if (row.solved.text[i] != row.inputs[i])
                    row.valuesWritten.push_back(
                        numeric::StoreDouble(numeric::TextToNumber(row.solved.text[i], kPoint)));
            }
            for (const Field f : {Field::Area, Field::Height})
                row.valuesWritten.push_back(numeric::StoreDouble(numeric::TextToNumber(row.solved[f], kPoint)));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

const std::vector<StageRow> &Rows()
{
    static const std::vector<StageRow> rows = MakeRows();
    return rows;
}

const std::string &StageBatch()
{
    static const std::string batch = GenerateBatch(kStageRows);
    return batch;
}

void Finish(benchmark::State &state, const char *stage)
{
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * Rows().size()));
    RecordRowsPerIteration(stage, Rows().size());
}

void BM_StageRead(benchmark::State &state)
{
    for (auto _ : state) {
        std::istringstream in(StageBatch());
        solve_cli::StreamSource source(in);
        solve_cli::CsvReader reader(source);
        solve_cli::CsvRecord record;
        reader.Next(record);
        while (reader.Next(record))
            benchmark::DoNotOptimize(record.fields.data());
    }
    Finish(state, "BM_StageRead");
}
BENCHMARK(BM_StageRead)->Unit(benchmark::kMillisecond);

void BM_StageTextToNumber(benchmark::State &state)
{
    for (auto _ : state) {
        for (const StageRow &row : Rows()) {
            for (const std::string &text : row.textsRead)
                benchmark::DoNotOptimize(numeric::StoreDouble(numeric::TextToNumber(text, kPoint)));
        }
    }
    Finish(state, "BM_StageTextToNumber");
}
BENCHMARK(BM_StageTextToNumber)->Unit(benchmark::kMillisecond);

void BM_StageNumberToText(benchmark::State &state)
{
    std::string text;
    for (auto _ : state) {
        for (const StageRow &row : Rows()) {
            for (const double value : row.valuesWritten) {
                numeric::NumberToText(value, kPoint, text);
                benchmark::DoNotOptimize(text.data());
            }
        }
    }
    Finish(state, "BM_StageNumberToText");
}
BENCHMARK(BM_StageNumberToText)->Unit(benchmark::kMillisecond);

void BM_StageSolve(benchmark::State &state)
{
    solver::TriangleState window;
    for (auto _ : state) {
        for (const StageRow &row : Rows()) {
            for (std::size_t i = 0; i < 6; ++i)
                window.text[i] = row.inputs[i];
            window.text[6].clear();
            window.text[7].clear();
            window.base = row.base;
            window.rightTriangle = false;
            benchmark::DoNotOptimize(
                solver::Calculate(solver::kWindowModes[static_cast<std::size_t>(row.mode)], window, kPoint));
        }
    }
    Finish(state, "BM_StageSolve");
}
BENCHMARK(BM_StageSolve)->Unit(benchmark::kMillisecond);

void BM_StageWrite(benchmark::State &state)
{
    // The program's own row writer, on the rows as solved.
    const solve_cli::OutputOptions options;
    std::string out;
    for (auto _ : state) {
        out.clear();
        for (const StageRow &row : Rows()) {
            solve_cli::AppendCsvRow(out, solve_cli::RowResult{row.outcome, row.solved}, options);
            if (out.size() > (1u << 16))
                out.clear();
        }
        benchmark::DoNotOptimize(out.data());
    }
    Finish(state, "BM_StageWrite");
}
BENCHMARK(BM_StageWrite)->Unit(benchmark::kMillisecond);

// The finishing computation's arithmetic on the six values.
double AreaAndHeight(double a, double b, double c, solver::Base base)
{
    const Extended product = solver::detail::HeronProduct(a, b, c);
    if (!(product > 0))
        return 0;
    const double area = numeric::StoreDouble(numeric::Sqrt(product));
    const double side = base == solver::Base::A ? a : base == solver::Base::B ? b : c;
    return area + numeric::StoreDouble(numeric::Div(numeric::Mul(2, area), side));
}

// The x87 steps of one row, in the solvers' order, with its values given.
double FloorRow(const StageRow &row)
{
    using namespace numeric;
    using solver::detail::AngleByCosines;
    using solver::detail::HeronProduct;
    using solver::detail::LawOfSines;
    switch (row.mode) {
    case 0: {
        const double a = StoreDouble(row.given[0]);
        const double b = StoreDouble(row.given[1]);
        const double c = StoreDouble(row.given[2]);
        if (!(HeronProduct(a, b, c) > 0))
            return 0;
        const double angleC = AngleByCosines(a, b, c);
        const double angleB = AngleByCosines(a, c, b);
        const double angleA = AngleByCosines(c, b, a);
        return angleA + angleB + angleC + AreaAndHeight(a, b, c, row.base);
    }
    case 1: {
        const double sideA = StoreDouble(row.given[0]);
        const double sideB = StoreDouble(row.given[1]);
        const double angleA = StoreDouble(DegreesToRadians(row.given[2]));
        const double sineB = StoreDouble(Div(Mul(Sine(angleA), sideB), sideA));
        if (sineB > 1 || (row.given[2] > 90 && sideA <= sideB))
            return 0;
        const double angleB = sineB == 1 ? StoreDouble(DegreesToRadians(90)) : StoreDouble(ArcSine(sineB));
        const double angleC = StoreDouble(Sub(kPi, Add(angleA, angleB)));
        const double sideC = LawOfSines(angleC, sideA, angleA);
        const double degreesB = StoreDouble(RadiansToDegrees(angleB));
        const double degreesC = StoreDouble(RadiansToDegrees(angleC));
        return degreesB + degreesC + AreaAndHeight(sideA, sideB, sideC, row.base);
    }
    default: {
        const double sideA = StoreDouble(row.given[0]);
        const double angleA = StoreDouble(DegreesToRadians(row.given[1]));
        const double angleB = StoreDouble(DegreesToRadians(row.given[2]));
        if (Add(row.given[1], row.given[2]) >= 180)
            return 0;
        const double sideB = LawOfSines(angleB, sideA, angleA);
        const double angleC = StoreDouble(Sub(kPi, Add(angleA, angleB)));
        const double sideC = LawOfSines(angleC, sideA, angleA);
        const double degreesC = StoreDouble(RadiansToDegrees(angleC));
        return degreesC + AreaAndHeight(sideA, sideB, sideC, row.base);
    }
    }
}

void BM_StageFloor(benchmark::State &state)
{
    for (auto _ : state) {
        for (const StageRow &row : Rows()) {
            try {
                benchmark::DoNotOptimize(FloorRow(row));
            } catch (const numeric::EMathError &) {
                // A fault ends the row there, as in the solvers.
            }
        }
    }
    Finish(state, "BM_StageFloor");
}
BENCHMARK(BM_StageFloor)->Unit(benchmark::kMillisecond);

void BM_StageWholeBatch(benchmark::State &state)
{
    // Only producing the output is measured: it is swallowed.
    struct NullBuffer final : std::streambuf {
        int_type overflow(int_type c) override { return traits_type::not_eof(c); }
        std::streamsize xsputn(const char *, std::streamsize n) override { return n; }
    } sink;
    std::ostream out(&sink);
    std::ostream err(&sink);
    for (auto _ : state) {
        std::istringstream in(StageBatch());
        solve_cli::StreamSource source(in);
        benchmark::DoNotOptimize(solve_cli::RunBatch(source, out, err, kPoint));
    }
    Finish(state, "BM_StageWholeBatch");
}
BENCHMARK(BM_StageWholeBatch)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace keskor::bench
