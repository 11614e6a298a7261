/*
 * Reads a CSV batch, checks its header, has each row solved and writes the results, then turns
 * what went wrong into the exit status. A bad header ends the run before anything is written to
 * the output; a bad row is only reported and skipped. Rows go through one reused buffer here, or
 * through SolveRowsInParallel when more than one job is asked for.
 */
#include "batch.h"

#include <optional>
#include <string>
#include <utility>

#include "batch_parallel.h"
#include "batch_rows.h"

namespace keskor::solve {
namespace {

constexpr std::string_view kProgram = "keskor-solve: ";
constexpr std::size_t kColumns = 8;
constexpr std::size_t kFlushAt = 64 * 1024;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsInputHeader(const CsvRecord &record) {
    // Eight fields joined make seven commas, so a quoted field holding commas cannot pass for
    // several columns.
    if (record.fields.size() != kColumns) return false;
    std::string joined;
    for (std::size_t i = 0; i < record.fields.size(); ++i) {
        if (i != 0) joined += ',';
        joined += record.fields[i];
    }
    return joined == kBatchInputHeader;
}

class RowProblems {
public:
    explicit RowProblems(std::ostream &err) : err_(err) {}
    void Report(std::size_t line, std::string_view what) {
        err_ << RowSkippedText(line, what);
        any_ = true;
    }
    bool Any() const { return any_; }

private:
    std::ostream &err_;
    bool any_ = false;
};

}  // namespace

int RunBatch(ByteSource &in, std::ostream &out, std::ostream &err, const numeric::NumberFormat &format,
             std::size_t maxRecordBytes) {
    return RunBatch(in, out, err, format, BatchOptions{}, maxRecordBytes);
}

int RunBatch(ByteSource &in, std::ostream &out, std::ostream &err, const numeric::NumberFormat &format,
             const BatchOptions &options, std::size_t maxRecordBytes) {
    CsvReader reader(in, maxRecordBytes);
    CsvRecord record;

    if (!reader.Next(record)) {
        if (const std::string why = reader.ReadError(); !why.empty()) {
            err << kProgram << "cannot read the input: " << why << '\n';
        } else {
            err << kProgram << "the input is empty; its first line must be the header " << kBatchInputHeader << '\n';
        }
        return 1;
    }
    // Must come before the header check, which would otherwise see the mark as part of the first
    // column name.
    if (!record.fields.empty() && record.fields[0].starts_with(kByteOrderMark))
        record.fields[0].erase(0, kByteOrderMark.size());
    if (!record.error.empty() || !IsInputHeader(record)) {
        err << kProgram << "line " << record.line << ": the first line must be the header " << kBatchInputHeader
            << '\n';
        return 1;
    }

    std::string buffer;
    buffer.reserve(kFlushAt + 1024);
    if (!options.output.json) {
        buffer += BatchOutputHeader(options.output);
        buffer += '\n';
    }

    RowProblems problems(err);
    bool skippedInParallel = false;
    if (options.jobs > 1) {
        // The header has to go out first, because the parallel path is given `out` itself and not
        // this buffer.
        out.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        skippedInParallel = !SolveRowsInParallel(reader, out, err, format, options);
    } else {
        RowSolver rows(format, options.output);
        while (reader.Next(record)) {
            if (const std::string why = rows.Solve(record, buffer); !why.empty()) {
                problems.Report(record.line, why);
                continue;
            }
            // Tested after a whole row, so the buffer can pass kFlushAt by that row's length.
            if (buffer.size() >= kFlushAt) {
                out.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
                buffer.clear();
            }
        }
        out.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    }
    // Flushed before `out` is tested, since a write error may show only now.
    out.flush();

    int status = problems.Any() || skippedInParallel ? 1 : 0;
    // Next also returns false when reading fails; ReadError tells that from the end of the input.
    if (const std::string why = reader.ReadError(); !why.empty()) {
        err << kProgram << "cannot read the input: " << why << '\n';
        status = 1;
    }
    if (!out) {
        err << kProgram << "cannot write the output\n";
        status = 1;
    }
    return status;
}

}  // namespace keskor::solve
