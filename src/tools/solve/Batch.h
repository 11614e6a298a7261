#pragma once
// The batch: CSV rows in, one Calculate command per row on a fresh window,
// CSV rows out in the same order. Rows are streamed, so memory use does not
// grow with the number of rows.

#include <cstddef>
#include <ostream>
#include <string_view>

#include "numeric/NumberFormat.h"
#include "tools/solve/ByteIo.h"
#include "tools/solve/ColumnNames.h"
#include "tools/solve/CsvReader.h"
#include "tools/solve/SolvedOutput.h"

namespace keskor::solve_cli {

inline constexpr std::string_view kCannotWrite = "cannot write the output";

// The longest output row (without its line end) that an input row of at most
// `maxRecordBytes` can give: every field is echoed, quoted with its quotes
// doubled, and the error report for a field that is not a number holds it a
// second time.
constexpr std::size_t MaxOutputRowBytes(std::size_t maxRecordBytes)
{
    return 4 * maxRecordBytes + 1024;
}

// Reads the header and the rows from `in`, writes the results to `out` and
// a line on `err` for each row that cannot be read (which is skipped). The
// first failed write to `out` ends the batch, with one line on `err`.
// Returns the exit status: 0, or 1 when a row was skipped, the header is
// missing, or the input or output failed.
int RunBatch(ByteSource &in, std::ostream &out, std::ostream &err, const numeric::NumberFormat &format,
             std::size_t maxRecordBytes = CsvReader::kDefaultMaxRecordBytes);

struct BatchOptions {
    OutputOptions output;
    unsigned jobs = 1;  // rows solved at the same time; the output is the same for any number
};

// The same with output options and parallel solving. With JSON output there
// is no header: each result is one JSON object on its own line.
int RunBatch(ByteSource &in, std::ostream &out, std::ostream &err, const numeric::NumberFormat &format,
             const BatchOptions &options, std::size_t maxRecordBytes = CsvReader::kDefaultMaxRecordBytes);

}  // namespace keskor::solve_cli
