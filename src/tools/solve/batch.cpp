#include "batch.h"

#include <optional>
#include <string>
#include <utility>

#include "csv_writer.h"
#include "report_text.h"
#include "triangle.h"

namespace keskor::solve {
namespace {

using solver::Field;
using solver::Outcome;

constexpr std::string_view kProgram = "keskor-solve: ";
constexpr std::size_t kColumns = 8;
constexpr std::size_t kFirstFieldColumn = 2;  // side_a; mode and base come first
constexpr std::size_t kInputFieldCount = 6;
constexpr std::size_t kFlushAt = 64 * 1024;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsInputHeader(const CsvRecord &record) {
    if (record.fields.size() != kColumns) return false;
    std::string joined;
    for (std::size_t i = 0; i < record.fields.size(); ++i) {
        if (i != 0) joined += ',';
        joined += record.fields[i];
    }
    return joined == kBatchInputHeader;
}

std::string_view OutcomeName(Outcome::Kind kind) {
    switch (kind) {
    case Outcome::Kind::Finished: return "ok";
    case Outcome::Kind::Focus: return "focus";
    case Outcome::Kind::Notice: return "notice";
    case Outcome::Kind::Error: return "error";
    }
    return "";
}

void AppendResultRow(std::string &out, const Outcome &outcome, const solver::TriangleState &state) {
    out += OutcomeName(outcome.kind);
    out += ',';
    switch (outcome.kind) {
    case Outcome::Kind::Finished: break;
    case Outcome::Kind::Focus: out += ColumnName(outcome.focus); break;
    case Outcome::Kind::Notice: AppendCsvField(out, outcome.message); break;
    case Outcome::Kind::Error: AppendCsvField(out, ErrorReportText(outcome.message)); break;
    }
    for (const std::string &text : state.text) {
        out += ',';
        AppendCsvField(out, text);
    }
    out += ',';
    out += BaseLetter(state.base);
    out += state.rightTriangle ? ",1\n" : ",0\n";
}

class RowProblems {
public:
    explicit RowProblems(std::ostream &err) : err_(err) {}
    void Report(const CsvRecord &record, std::string_view what) {
        if (record.lastLine > record.line) {
            err_ << kProgram << "lines " << record.line << '-' << record.lastLine;
        } else {
            err_ << kProgram << "line " << record.line;
        }
        err_ << ": " << what << "; row skipped\n";
        any_ = true;
    }
    bool Any() const { return any_; }

private:
    std::ostream &err_;
    bool any_ = false;
};

bool Write(std::ostream &out, const std::string &text) {
    return static_cast<bool>(out.write(text.data(), static_cast<std::streamsize>(text.size())));
}

int WriteFailed(std::ostream &err) {
    err << kProgram << kCannotWrite << '\n';
    return 1;
}

// Why the row cannot be solved, empty when it can; fills mode and base.
std::string CheckRow(const CsvRecord &record, solver::Mode &mode, int &base) {
    if (!record.error.empty()) return record.error;
    if (record.fields.size() != kColumns)
        return std::to_string(record.fields.size()) + (record.fields.size() == 1 ? " column" : " columns") +
               ", expected " + std::to_string(kColumns);
    const std::optional<solver::Mode> parsedMode = ParseMode(record.fields[0]);
    if (!parsedMode) return "unknown mode '" + Printable(record.fields[0]) + "' (SSS, SSA or SAA)";
    const std::optional<int> parsedBase = ParseBase(record.fields[1]);
    if (!parsedBase) return "unknown base '" + Printable(record.fields[1]) + "' (A, B or C)";
    mode = *parsedMode;
    base = *parsedBase;
    return {};
}

}  // namespace

int RunBatch(ByteSource &in, std::ostream &out, std::ostream &err, const numeric::NumberFormat &format,
             std::size_t maxRecordBytes) {
    CsvReader reader(in, maxRecordBytes);
    CsvRecord record;

    // A header longer than any row ends the run there: the input is not a
    // batch (an endless line, such as /dev/zero, would otherwise be read forever).
    if (!reader.Next(record, OverLimit::Stop)) {
        if (const std::string why = reader.ReadError(); !why.empty()) {
            err << kProgram << "cannot read the input: " << why << '\n';
        } else {
            err << kProgram << "the input is empty; its first line must be the header " << kBatchInputHeader << '\n';
        }
        return 1;
    }
    if (!record.fields.empty() && record.fields[0].starts_with(kByteOrderMark))
        record.fields[0].erase(0, kByteOrderMark.size());
    if (!record.error.empty() || !IsInputHeader(record)) {
        err << kProgram << "line " << record.line << ": ";
        if (!record.error.empty()) err << record.error << "; ";
        err << "the first line must be the header " << kBatchInputHeader << '\n';
        return 1;
    }

    std::string buffer;
    buffer.reserve(kFlushAt + 1024);
    buffer += kBatchOutputHeader;
    buffer += '\n';

    RowProblems problems(err);
    solver::TriangleState state;
    while (reader.Next(record)) {
        solver::Mode mode = solver::Mode::SSS;
        int base = 0;
        if (const std::string why = CheckRow(record, mode, base); !why.empty()) {
            problems.Report(record, why);
            continue;
        }

        // A fresh window: the six texts as typed, area and height empty, the
        // notice hidden. Swapping hands the reader back storage to reuse.
        for (std::size_t i = 0; i < kInputFieldCount; ++i)
            std::swap(state.text[i], record.fields[kFirstFieldColumn + i]);
        state[Field::Area].clear();
        state[Field::Height].clear();
        state.base = base;
        state.rightTriangle = false;

        const Outcome outcome = solver::Calculate(static_cast<int>(mode), state, format);
        AppendResultRow(buffer, outcome, state);
        if (buffer.size() >= kFlushAt) {
            // The first failed write ends the batch: the rest could not be delivered.
            if (!Write(out, buffer)) return WriteFailed(err);
            buffer.clear();
        }
    }
    if (!Write(out, buffer) || !out.flush()) return WriteFailed(err);

    int status = problems.Any() ? 1 : 0;
    if (const std::string why = reader.ReadError(); !why.empty()) {
        err << kProgram << "cannot read the input: " << why << '\n';
        status = 1;
    }
    return status;
}

}  // namespace keskor::solve
