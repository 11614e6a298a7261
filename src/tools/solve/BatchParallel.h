#pragma once
// The batch's rows solved on several threads. The input goes out in chunks,
// and each chunk's results and row problems are written in input order, so
// the output is byte for byte that of one job. A chunk is a block of whole
// records that a worker reads itself (see LineBlocks) while the input can be
// cut unread, and records read here after that. Only a fixed number of chunks
// is in flight, each with a bounded share of the input and of the output (a
// chunk whose output outgrows its share is written out in parts when its
// turn comes), so memory does not grow with the input or its output.

#include <ostream>

#include "numeric/NumberFormat.h"
#include "tools/solve/Batch.h"
#include "tools/solve/CsvReader.h"

namespace keskor::solve_cli {

// Solves the rows left in `reader` on `options.jobs` threads, writing results
// to `out` and a line on `err` for each row that cannot be read. Stops
// reading at the first failed write to `out`.
struct ParallelRun {
    bool rowsSkipped = false;
    bool writeFailed = false;
};
ParallelRun SolveRowsInParallel(CsvReader &reader, std::ostream &out, std::ostream &err,
                                const numeric::NumberFormat &format, const BatchOptions &options);

// The number of cores this process may run on (at least 1).
unsigned AvailableCores();

}  // namespace keskor::solve_cli
