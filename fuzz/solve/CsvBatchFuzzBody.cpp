/*
 * Tries one input in three ways: through the record reader alone, through a whole batch whose
 * output is then read back by that same reader, and through the batch with one and with two jobs
 * side by side. Each run opens its own streams on the same string, so none depends on where
 * another stopped reading. A broken rule aborts without a message; the stack shows which one it
 * was.
 */
#include "CsvBatchFuzzBody.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>

#include "tools/solve/Batch.h"
#include "tools/solve/ByteIo.h"
#include "tools/solve/CsvReader.h"

namespace keskor::fuzz {
namespace {

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

// Small enough for short inputs to go over it, so the handling of too long records is reached
// often.
constexpr std::size_t kSmallLimit = 64;

void CheckReader(const std::string &input)
{
    std::istringstream in(input);
    solve_cli::StreamSource source(in);
    solve_cli::CsvReader reader(source, kSmallLimit);
    solve_cli::CsvRecord record;
    // An upper bound for line numbers: the last line may lack its newline, so "a\nb" has one
    // newline and two lines.
    const std::size_t lines = static_cast<std::size_t>(std::count(input.begin(), input.end(), '\n')) + 1;
    std::size_t previousLine = 0;
    while (reader.Next(record)) {
        // Numbers may jump, as a record can span several lines, but must not repeat or go back.
        // Together with the upper bound this also limits how many records the reader can give.
        Require(record.line > previousLine && record.line <= lines);
        previousLine = record.line;
        if (record.error.empty()) {
            std::size_t bytes = 0;
            for (const std::string &field : record.fields)
                bytes += field.size();
            // The bytes counted are those of the fields without their separators. The one extra
            // field comes from empty ones: 64 commas separate 65 fields.
            Require(bytes <= kSmallLimit && record.fields.size() <= kSmallLimit + 1);
        }
    }
}

void CheckBatchOutput(const std::string &input)
{
    std::istringstream in(input);
    solve_cli::StreamSource source(in);
    std::ostringstream out;
    std::ostringstream err;
    const int status = solve_cli::RunBatch(source, out, err, {"."});
    Require(status == 0 || status == 1);
    // Nothing may be written to the error stream when the status is 0; with status 1 it may be
    // empty or not.
    Require(status == 1 || err.str().empty());

    const std::string written = out.str();
    std::istringstream back(written);
    solve_cli::StreamSource backSource(back);
    // Read back with the bound the tool promises for an output row.
    solve_cli::CsvReader reader(backSource, solve_cli::MaxOutputRowBytes(solve_cli::CsvReader::kDefaultMaxRecordBytes));
    solve_cli::CsvRecord record;
    bool header = true;
    while (reader.Next(record)) {
        Require(record.error.empty() && record.fields.size() == 12);
        if (header) {
            std::string joined;
            for (std::size_t i = 0; i < record.fields.size(); ++i)
                joined += (i ? "," : "") + record.fields[i];
            // The first record must be the header for default options. The names are joined
            // without quotes, which matches only as long as no column name needs them.
            Require(joined == solve_cli::BatchOutputHeader({}));
            header = false;
            continue;
        }
        const std::string &outcome = record.fields[0];
        Require(outcome == "ok" || outcome == "focus" || outcome == "notice" || outcome == "error");
        // Counted from 0, so these are the last two of the twelve columns: a letter from A to C,
        // then a flag.
        Require(record.fields[10] == "A" || record.fields[10] == "B" || record.fields[10] == "C");
        Require(record.fields[11] == "0" || record.fields[11] == "1");
    }
}

// Several jobs cut the input into blocks of whole records, which must give
// the bytes of one job whatever the input.
void CheckJobsAgree(const std::string &input)
{
    std::string outputs[2];
    std::string errors[2];
    int statuses[2] = {};
    for (const unsigned jobs : {1u, 2u}) {
        std::istringstream in(input);
        solve_cli::StreamSource source(in);
        std::ostringstream out;
        std::ostringstream err;
        // Results go to index jobs - 1, one job to 0 and two jobs to 1. The small limit applies to
        // both runs, so too long records are compared as well.
        statuses[jobs - 1] =
            solve_cli::RunBatch(source, out, err, {"."}, solve_cli::BatchOptions{{}, jobs}, kSmallLimit);
        outputs[jobs - 1] = out.str();
        errors[jobs - 1] = err.str();
    }
    // Messages and status must agree too, not only the rows.
    Require(outputs[0] == outputs[1] && errors[0] == errors[1] && statuses[0] == statuses[1]);
}

}  // namespace

void CheckCsvBatch(const std::uint8_t *data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char *>(data), size);
    CheckReader(input);
    CheckBatchOutput(input);
    CheckJobsAgree(input);
}

}  // namespace keskor::fuzz
