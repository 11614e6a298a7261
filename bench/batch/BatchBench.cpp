// The batch path against its plain-double yardstick, and the parts of the
// batch (reading, solving, writing) on their own, over the same generated
// rows. items_per_second is triangles per second.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "BaselineSolver.h"
#include "RowGenerator.h"
#include "numeric/NumberText.h"
#include "numeric/checked/CheckedArithmetic.h"
#include "solver/Triangle.h"
#include "tools/solve/Batch.h"
#include "tools/solve/ByteIo.h"
#include "tools/solve/CsvReader.h"
#include "tools/solve/CsvWriter.h"

namespace {

// Serves both as the size of the generated batch and as the row count in the throughput figures,
// which would be wrong if the two differed.
constexpr std::size_t kRows = 20000;

// Generated on the first call and kept for the whole run, so the benchmarks here that need a batch
// share one text: a header line and 20000 rows.
const std::string &Batch()
{
    static const std::string batch = keskor::bench::GenerateBatch(kRows);
    return batch;
}

// Swallows output, so that only producing it is measured.
class NullBuffer final : public std::streambuf {
protected:
    // The stream has no buffer of its own, so single characters arrive here. Returning end-of-file
    // would mark the stream as failed, and later output would be skipped; not_eof reports success
    // for whatever character came in.
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    // Claiming all n characters as written keeps the stream in a good state.
    std::streamsize xsputn(const char *, std::streamsize n) override { return n; }
};

struct ParsedRow {
    int mode;  // 0 SSS, 1 SSA, 2 SAA
    int base;  // 0 A, 1 B, 2 C
    std::array<std::string, 6> fields;
};

// Splits the batch once and keeps the result, so that the solving benchmarks can start from ready
// fields and leave CSV reading out of their loops.
const std::vector<ParsedRow> &ParsedRows()
{
    static const std::vector<ParsedRow> rows = [] {
        std::vector<ParsedRow> parsed;
        std::istringstream in(Batch());
        keskor::solve_cli::StreamSource source(in);
        keskor::solve_cli::CsvReader reader(source);
        keskor::solve_cli::CsvRecord record;
        reader.Next(record);  // header
        while (reader.Next(record)) {
            // The mode and base become plain indexes that suit both solvers: the exact one looks
            // them up in its tables, the baseline takes them as they are. Taking the first
            // character of the base needs a non-empty field, which the generator supplies in each
            // row.
            ParsedRow row{record.fields[0] == "SSS"   ? 0
                          : record.fields[0] == "SSA" ? 1
                                                      : 2,
                          record.fields[1][0] - 'A',
                          {}};
            for (std::size_t i = 0; i < 6; ++i)
                row.fields[i] = record.fields[i + 2];
            parsed.push_back(std::move(row));
        }
        return parsed;
    }();
    return rows;
}

void BM_BatchExact(benchmark::State &state)
{
    NullBuffer sink;
    std::ostream out(&sink);
    std::ostream err(&sink);
    for (auto _ : state) {
        // Reading uses the stream up, so each iteration needs a new one; setting it up over the
        // batch text is part of the measured time.
        std::istringstream in(Batch());
        keskor::solve_cli::StreamSource source(in);
        benchmark::DoNotOptimize(keskor::solve_cli::RunBatch(source, out, err, {"."}));
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kRows));
}
// Milliseconds here are for one pass over the whole batch, not for one row.
BENCHMARK(BM_BatchExact)->Unit(benchmark::kMillisecond);

void BM_BatchBaseline(benchmark::State &state)
{
    // The baseline writes through stdio, so the null device takes the part that NullBuffer plays
    // for the exact batch.
    std::FILE *out = std::fopen("/dev/null", "wb");
    for (auto _ : state) {
        // fmemopen asks for a non-const pointer, but in mode "rb" the shared batch text is only
        // read, so casting the const away changes nothing in it.
        std::FILE *in = fmemopen(const_cast<char *>(Batch().data()), Batch().size(), "rb");
        benchmark::DoNotOptimize(keskor::bench::BaselineBatch(in, out));
        std::fclose(in);
    }
    std::fclose(out);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kRows));
}
BENCHMARK(BM_BatchBaseline)->Unit(benchmark::kMillisecond);

void BM_ReadRows(benchmark::State &state)
{
    for (auto _ : state) {
        std::istringstream in(Batch());
        keskor::solve_cli::StreamSource source(in);
        keskor::solve_cli::CsvReader reader(source);
        keskor::solve_cli::CsvRecord record;
        // The header goes through this loop as well: 20001 records are read for the 20000 that are
        // counted.
        while (reader.Next(record))
            benchmark::DoNotOptimize(record.fields.data());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kRows));
}
BENCHMARK(BM_ReadRows)->Unit(benchmark::kMillisecond);

void BM_SolveRowsExact(benchmark::State &state)
{
    const keskor::numeric::NumberFormat point{"."};
    keskor::solver::TriangleState window;
    for (auto _ : state) {
        // The inputs are copied in again for each row because solving writes its results into the
        // same window; a second pass would otherwise start from solved fields. The baseline below
        // makes the same copies, so this cost weighs on both sides of the comparison.
        for (const ParsedRow &row : ParsedRows()) {
            for (std::size_t i = 0; i < 6; ++i)
                window.text[i] = row.fields[i];
            window.text[6].clear();
            window.text[7].clear();
            window.base = keskor::solver::kBases[static_cast<std::size_t>(row.base)];
            window.rightTriangle = false;
            const keskor::solver::Mode mode = keskor::solver::kWindowModes[static_cast<std::size_t>(row.mode)];
            benchmark::DoNotOptimize(keskor::solver::Calculate(mode, window, point));
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * ParsedRows().size()));
}
BENCHMARK(BM_SolveRowsExact)->Unit(benchmark::kMillisecond);

void BM_SolveRowsBaseline(benchmark::State &state)
{
    keskor::bench::BaselineWindow window;
    for (auto _ : state) {
        for (const ParsedRow &row : ParsedRows()) {
            for (std::size_t i = 0; i < 6; ++i)
                window.text[i] = row.fields[i];
            window.text[6].clear();
            window.text[7].clear();
            // Only the base is set here, since BaselineCalculate clears the right-triangle flag
            // itself.
            window.base = row.base;
            benchmark::DoNotOptimize(keskor::bench::BaselineCalculate(row.mode, window));
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * ParsedRows().size()));
}
BENCHMARK(BM_SolveRowsBaseline)->Unit(benchmark::kMillisecond);

// Measures the field writer on one fixed solved row, repeated, so neither solving nor number
// formatting enters the time.
void BM_WriteRows(benchmark::State &state)
{
    const std::string fields[] = {"12.345",           "67.891",           "60.5",
                                  "10.1691543412278", "73.4406289823391", "96.3902166764331",
                                  "367.524309413521", "59.5424713427447"};
    std::string out;
    for (auto _ : state) {
        out.clear();
        for (std::size_t row = 0; row < kRows; ++row) {
            // The message column is empty: "ok," is followed at once by the comma that precedes
            // the first field.
            out += "ok,";
            for (const std::string &field : fields) {
                out += ',';
                keskor::solve_cli::AppendCsvField(out, field);
            }
            out += ",A,0\n";
            // Keeps the text from growing to the full batch. With no field quoted a row takes 112
            // bytes, so the 586th row, at 65632 bytes, is the first to pass 65536 and empty it.
            if (out.size() > (1u << 16))
                out.clear();
        }
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kRows));
}
BENCHMARK(BM_WriteRows)->Unit(benchmark::kMillisecond);

// The conversions side by side with the C library's, on texts and values
// like those of a batch: typed inputs and 15-digit results.
const std::vector<std::string> &SampleTexts()
{
    static const std::vector<std::string> texts = {"12.345",
                                                   "67.891",
                                                   "60.5",
                                                   "39.93",
                                                   "10.1691543412278",
                                                   "73.4406289823391",
                                                   "96.3902166764331",
                                                   "367.524309413521",
                                                   "59.5424713427447",
                                                   "90",
                                                   "0.341454018586536",
                                                   "6743.76136197715"};
    return texts;
}

// Dividing by 3 gives values other than the sample texts themselves: 60.5 turns into
// 20.1666666666667 at 15 digits, though 90 still gives a short 30.
const std::vector<double> &SampleValues()
{
    static const std::vector<double> values = [] {
        std::vector<double> parsed;
        for (const std::string &text : SampleTexts())
            parsed.push_back(std::strtod(text.c_str(), nullptr) / 3);
        return parsed;
    }();
    return values;
}

// From here on an item is one number, not a triangle: an iteration converts the twelve samples.
// StoreDouble is inside the timing so that this side, like strtod, ends with a double.
void BM_ReadNumbersExact(benchmark::State &state)
{
    const keskor::numeric::NumberFormat point{"."};
    for (auto _ : state) {
        for (const std::string &text : SampleTexts())
            benchmark::DoNotOptimize(keskor::numeric::StoreDouble(keskor::numeric::TextToNumber(text, point)));
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * SampleTexts().size()));
}
// No unit is set, so the time shows in the library's default nanoseconds, which suits a pass over
// twelve numbers.
BENCHMARK(BM_ReadNumbersExact);

void BM_ReadNumbersStrtod(benchmark::State &state)
{
    for (auto _ : state) {
        for (const std::string &text : SampleTexts())
            benchmark::DoNotOptimize(std::strtod(text.c_str(), nullptr));
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * SampleTexts().size()));
}
BENCHMARK(BM_ReadNumbersStrtod);

void BM_WriteNumbersExact(benchmark::State &state)
{
    const keskor::numeric::NumberFormat point{"."};
    for (auto _ : state) {
        for (const double value : SampleValues())
            benchmark::DoNotOptimize(keskor::numeric::NumberToText(value, point));
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * SampleValues().size()));
}
BENCHMARK(BM_WriteNumbersExact);

void BM_WriteNumbersPrintf(benchmark::State &state)
{
    // One stack buffer serves all values, so the C library's side allocates no string for its
    // results.
    char text[32];
    for (auto _ : state) {
        for (const double value : SampleValues()) {
            std::snprintf(text, sizeof text, "%.15g", value);
            benchmark::DoNotOptimize(text);
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * SampleValues().size()));
}
BENCHMARK(BM_WriteNumbersPrintf);

}  // namespace
