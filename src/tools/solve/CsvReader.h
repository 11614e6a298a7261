#pragma once
// A streaming CSV reader (RFC 4180): comma-separated fields, optionally in
// double quotes with "" for a quote inside, records ended by LF or CRLF. A
// quoted field may hold commas. A line end inside a quoted field is read as
// the format has it (the record goes on to the closing quote), but the record
// is refused: a field of the window holds a single line, and so no row takes
// the lines after it unseen. Memory stays bounded: a record longer than the
// limit is read to its end but not kept.

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tools/solve/ByteIo.h"

namespace keskor::solve_cli {

struct CsvRecord {
    std::vector<std::string> fields;
    std::size_t line = 0;      // physical line (from 1) on which the record starts
    std::size_t lastLine = 0;  // physical line on which it ends
    std::string error;         // why the record cannot be used; empty when it was read cleanly
};

// What Next does with a record that grows past the limit: read on to its end
// (a row to skip), or stop there (nothing after it can be trusted, as for a
// header).
enum class OverLimit {
    ReadToEnd,
    Stop
};

class CsvReader {
public:
    static constexpr std::size_t kDefaultMaxRecordBytes = 64 * 1024;

    // Reads `source` from its current position, which is the start of line
    // `firstLine`.
    explicit CsvReader(ByteSource &source, std::size_t maxRecordBytes = kDefaultMaxRecordBytes,
                       std::size_t firstLine = 1);
    // Reads `bytes`, which must outlive the reader, starting on line `firstLine`.
    CsvReader(std::string_view bytes, std::size_t firstLine, std::size_t maxRecordBytes);

    // Reads the next record into `record` (reusing its storage). Returns false
    // at the end of the input. Lines with no characters at all are skipped.
    // A malformed record comes back with `error` set; reading then resumes
    // after the physical line on which the fault was found. A quote left open
    // at the end of the input is reported with the line it was opened on and
    // the lines it took.
    bool Next(CsvRecord &record, OverLimit overLimit = OverLimit::ReadToEnd);

    // Why the input stopped early (a read error), empty otherwise.
    std::string ReadError() const { return source_ != nullptr ? source_->Failed() : std::string(); }

    // Hands what is left of the input to another reader: the bytes buffered
    // but not read yet (valid until this reader is gone), the line they start
    // on, and the source of the rest (null once it has ended). This reader
    // reads nothing more afterwards; ReadError still answers.
    struct Rest {
        std::string_view buffered;
        std::size_t line = 1;
        ByteSource *source = nullptr;
    };
    Rest TakeRest();

    std::size_t MaxRecordBytes() const { return maxRecordBytes_; }

private:
    static constexpr int kEnd = -1;

    enum class State {
        FieldStart,
        Unquoted,
        Quoted,
        QuoteInQuoted
    };

    // The record that Next is reading.
    struct Pending {
        CsvRecord &record;
        std::size_t count = 0;      // fields begun in this record
        std::size_t bytes = 0;      // bytes of this record so far, line ends inside quotes included
        bool keeping = true;        // false once the record is longer than the limit
        std::size_t quoteLine = 0;  // line of the last opening quote
        State state = State::FieldStart;
    };

    int Get()
    {
        if (position_ == filled_ && !Refill())
            return kEnd;
        return static_cast<unsigned char>(buffer_[position_++]);
    }
    int Peek()
    {
        if (position_ == filled_ && !Refill())
            return kEnd;
        return static_cast<unsigned char>(buffer_[position_]);
    }
    bool Refill();
    void SkipRestOfLine();

    // Steps of Next. Those returning bool give false when the record ends
    // there.
    static void BeginField(Pending &pending);
    static void Fail(Pending &pending, const char *why);
    static bool Finish(Pending &pending);
    bool EndOfInput(Pending &pending);
    bool CountByte(Pending &pending, OverLimit overLimit);
    // A byte of the record other than a line end outside quotes.
    bool Consume(Pending &pending, int c);
    // A text byte, and the ordinary bytes that follow it.
    void TakeText(Pending &pending, int c);
    bool Malformed(Pending &pending, const char *why);
    // A whole line in the buffer without quotes and no longer than the limit,
    // split at its commas (a carriage return before its line feed ends it,
    // any other is text, as byte by byte); false, having moved nothing, for
    // any other line, which Next reads byte by byte.
    bool TakePlainLine(CsvRecord &record);
    // Length of the run of ordinary bytes (no comma, quote or line end)
    // waiting in the buffer.
    std::size_t OrdinaryRun() const;

    ByteSource *source_;  // null when reading bytes held in memory
    std::size_t maxRecordBytes_;
    std::unique_ptr<std::array<char, 64 * 1024>> buffer_storage_;
    const char *buffer_;
    std::size_t position_ = 0;
    std::size_t filled_ = 0;
    bool ended_ = false;
    std::size_t line_ = 1;
};

}  // namespace keskor::solve_cli
