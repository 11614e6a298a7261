#include "tools/solve/Batch.h"

#include <optional>
#include <string>
#include <utility>

#include "tools/solve/BatchParallel.h"
#include "tools/solve/BatchRows.h"

namespace keskor::solve_cli {
namespace {

constexpr std::string_view kProgram = "keskor-solve: ";
constexpr std::size_t kFlushAt = 64 * 1024;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsInputHeader(const CsvRecord &record)
{
    if (record.fields.size() != kBatchInputColumns)
        return false;
    std::string joined;
    for (std::size_t i = 0; i < record.fields.size(); ++i) {
        if (i != 0)
            joined += ',';
        joined += record.fields[i];
    }
    return joined == kBatchInputHeader;
}

class RowProblems {
public:
    explicit RowProblems(std::ostream &err) : err_(err) {}
    void Report(const CsvRecord &record, std::string_view what)
    {
        err_ << RowSkippedText(record, what);
        any_ = true;
    }
    bool Any() const { return any_; }

private:
    std::ostream &err_;
    bool any_ = false;
};

bool Write(std::ostream &out, const std::string &text)
{
    return static_cast<bool>(out.write(text.data(), static_cast<std::streamsize>(text.size())));
}

int WriteFailed(std::ostream &err)
{
    err << kProgram << kCannotWrite << '\n';
    return 1;
}

// The input's first bytes, without a UTF-8 byte order mark: the header
// begins after it, quoted or not, whichever way the rows are then read.
std::string FirstBytesWithoutMark(ByteSource &in)
{
    std::string first(kByteOrderMark.size(), '\0');
    std::size_t got = 0;
    while (got < first.size()) {
        const std::size_t n = in.Read(first.data() + got, first.size() - got);
        if (n == 0)
            break;
        got += n;
    }
    first.resize(got);
    if (first == kByteOrderMark)
        first.clear();
    return first;
}

// Reads the header; false, with the reason on `err`, when the input does not
// start with it.
bool ReadHeader(CsvReader &reader, CsvRecord &record, std::ostream &err)
{
    // A header longer than any row ends the run there: the input is not a
    // batch (an endless line, such as /dev/zero, would otherwise be read forever).
    if (!reader.Next(record, OverLimit::Stop)) {
        if (const std::string why = reader.ReadError(); !why.empty()) {
            err << kProgram << "cannot read the input: " << why << '\n';
        } else {
            err << kProgram << "the input is empty; its first line must be the header " << kBatchInputHeader << '\n';
        }
        return false;
    }
    if (record.error.empty() && IsInputHeader(record))
        return true;
    err << kProgram << "line " << record.line << ": ";
    if (!record.error.empty())
        err << record.error << "; ";
    err << "the first line must be the header " << kBatchInputHeader << '\n';
    return false;
}

// Solves the rows one after another on this thread, appending the results to
// `buffer` and writing it out whenever it has grown; false when a write failed.
bool SolveRowsInTurn(CsvReader &reader, CsvRecord &record, const numeric::NumberFormat &format,
                     const OutputOptions &options, std::ostream &out, std::string &buffer, RowProblems &problems)
{
    RowSolver rows(format, options);
    while (reader.Next(record)) {
        if (const std::string why = rows.Solve(record, buffer); !why.empty()) {
            problems.Report(record, why);
            continue;
        }
        if (buffer.size() >= kFlushAt) {
            // The first failed write ends the batch: the rest could not be delivered.
            if (!Write(out, buffer))
                return false;
            buffer.clear();
        }
    }
    return true;
}

}  // namespace

int RunBatch(ByteSource &in, std::ostream &out, std::ostream &err, const numeric::NumberFormat &format,
             std::size_t maxRecordBytes)
{
    return RunBatch(in, out, err, format, BatchOptions{}, maxRecordBytes);
}

int RunBatch(ByteSource &in, std::ostream &out, std::ostream &err, const numeric::NumberFormat &format,
             const BatchOptions &options, std::size_t maxRecordBytes)
{
    PrefixedSource source(FirstBytesWithoutMark(in), &in);
    CsvReader reader(source, maxRecordBytes);
    CsvRecord record;
    if (!ReadHeader(reader, record, err))
        return 1;

    std::string buffer;
    buffer.reserve(kFlushAt + 1024);
    if (!options.output.json) {
        buffer += BatchOutputHeader(options.output);
        buffer += '\n';
    }

    RowProblems problems(err);
    bool skippedInParallel = false;
    if (options.jobs > 1) {
        if (!Write(out, buffer))
            return WriteFailed(err);
        buffer.clear();
        const ParallelRun run = SolveRowsInParallel(reader, out, err, format, options);
        if (run.writeFailed)
            return WriteFailed(err);
        skippedInParallel = run.rowsSkipped;
    } else if (!SolveRowsInTurn(reader, record, format, options.output, out, buffer, problems)) {
        return WriteFailed(err);
    }
    if (!Write(out, buffer) || !out.flush())
        return WriteFailed(err);

    int status = problems.Any() || skippedInParallel ? 1 : 0;
    if (const std::string why = reader.ReadError(); !why.empty()) {
        err << kProgram << "cannot read the input: " << why << '\n';
        status = 1;
    }
    return status;
}

}  // namespace keskor::solve_cli
