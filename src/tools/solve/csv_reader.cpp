/*
 * Reads CSV input one record at a time without loading it whole. Refill brings blocks of up to 64
 * KiB into the buffer, and Next runs a small state machine over the bytes until a line end outside
 * quotes or the end of the input. The line count carries over from one call to the next, so
 * messages can name input lines. A malformed record is still returned, with its error text set,
 * and the field strings in the caller's record are reused.
 */
#include "csv_reader.h"

namespace keskor::solve {

// buffer_ points into the block that buffer_storage_ owns, so buffer_storage_ has to be declared
// before buffer_ in the class.
CsvReader::CsvReader(ByteSource &source, std::size_t maxRecordBytes)
    : source_(source),
      maxRecordBytes_(maxRecordBytes),
      buffer_storage_(std::make_unique<std::array<char, 64 * 1024>>()),
      buffer_(buffer_storage_->data()) {}

// Overwrites the buffer from its start, so it may run only when all buffered bytes are used up.
// After a read of 0 bytes the source is not asked again.
bool CsvReader::Refill() {
    if (ended_) return false;
    filled_ = source_.Read(buffer_, buffer_storage_->size());
    position_ = 0;
    if (filled_ == 0) ended_ = true;
    return filled_ != 0;
}

// Measures without consuming and without refilling. A run cut off by the end of the buffer is
// simply continued on the caller's next trip.
std::size_t CsvReader::OrdinaryRun() const {
    std::size_t end = position_;
    while (end < filled_) {
        const char c = buffer_[end];
        if (c == ',' || c == '"' || c == '\r' || c == '\n') break;
        ++end;
    }
    return end - position_;
}

void CsvReader::SkipRestOfLine() {
    for (int c = Get(); c != kEnd; c = Get()) {
        if (c == '\n') {
            ++line_;
            return;
        }
    }
}

// Returns false only when the input ends before a record has begun. The fields can be relied on
// only when the error is empty, since storing stops at some faults.
bool CsvReader::Next(CsvRecord &record, OverLimit overLimit) {
    enum class State { FieldStart, Unquoted, Quoted, QuoteInQuoted };

    std::vector<std::string> &fields = record.fields;
    record.error.clear();
    record.line = line_;
    record.lastLine = line_;

    std::size_t count = 0;     // fields begun in this record
    std::size_t bytes = 0;     // bytes of this record so far, line ends inside quotes included
    bool keeping = true;       // false once the record is longer than the limit
    bool started = false;      // false while only empty lines have been read
    std::size_t quoteLine = 0; // line of the last opening quote
    State state = State::FieldStart;

    const auto beginField = [&] {
        if (!keeping) return;
        if (count == fields.size()) {
            fields.emplace_back();
        } else {
            fields[count].clear();
        }
        ++count;
    };
    // The first fault found is the one reported; only an unterminated quote replaces it.
    const auto fail = [&](const char *why) {
        if (record.error.empty()) record.error = why;
    };
    const auto finish = [&] {
        if (keeping) fields.resize(count);
        return true;
    };

    beginField();
    for (;;) {
        const int c = Get();
        if (c == kEnd) {
            if (!started) return false;
            if (state == State::Quoted) {
                // Says more than any fault found on the way (the lines it took, a
                // record too long).
                const std::size_t lines = record.lastLine - quoteLine + 1;
                record.error = "unterminated quote: the quoted field opened on line " + std::to_string(quoteLine) +
                               " takes the remaining " + std::to_string(lines) +
                               (lines == 1 ? " line" : " lines") + " of the input";
            }
            return finish();
        }
        // Taken before the count goes up, so that a "\n" belongs to the line it ends.
        const std::size_t byteLine = line_;
        if (c == '\n') ++line_;

        // A "\r" without a "\n" after it is ordinary data.
        const bool lineEnd = c == '\n' || (c == '\r' && Peek() == '\n');
        if (lineEnd && state != State::Quoted) {
            if (c == '\r') {
                Get();
                ++line_;
            }
            if (!started) {
                record.line = line_;  // an empty line: not a record
                continue;
            }
            return finish();
        }
        started = true;
        record.lastLine = byteLine;
        if (lineEnd) {
            // Inside quotes: the record goes on to the closing quote.
            fail("a quoted field spans lines");
            // Storing stops but parsing goes on, so the next record still starts in the right
            // place.
            keeping = false;
        }

        // The line end that closes the record is not counted: with a limit of 5, "ab,cd" passes
        // and a sixth byte fails.
        if (++bytes > maxRecordBytes_ && keeping) {
            keeping = false;
            fail("row too long");
        }
        // Stop returns in the middle of the line and leaves the rest of it unread.
        if (bytes > maxRecordBytes_ && overLimit == OverLimit::Stop) {
            fail("row too long");
            return finish();
        }
        const auto append = [&](char ch) {
            if (keeping) fields[count - 1].push_back(ch);
        };
        // Takes the ordinary bytes that follow in one piece instead of one
        // trip round the loop each.
        const auto appendRun = [&] {
            const std::size_t run = OrdinaryRun();
            bytes += run;
            if (bytes > maxRecordBytes_ && keeping) {
                keeping = false;
                fail("row too long");
            }
            if (keeping) fields[count - 1].append(buffer_ + position_, run);
            position_ += run;
        };

        switch (state) {
        case State::FieldStart:
            if (c == '"') {
                state = State::Quoted;
                quoteLine = line_;
            } else if (c == ',') {
                // The state stays FieldStart, so "a,,b" gives three fields with the middle one
                // empty.
                beginField();
            } else {
                append(static_cast<char>(c));
                appendRun();
                state = State::Unquoted;
            }
            break;
        case State::Unquoted:
            if (c == ',') {
                beginField();
                state = State::FieldStart;
            } else if (c == '"') {
                fail("quote inside an unquoted field");
                SkipRestOfLine();
                return finish();
            } else {
                append(static_cast<char>(c));
                appendRun();
            }
            break;
        case State::Quoted:
            if (c == '"') {
                // The next byte decides whether this quote closes the field or is the first of a
                // doubled pair: "a""b" is read as a"b.
                state = State::QuoteInQuoted;
            } else {
                append(static_cast<char>(c));
                appendRun();
            }
            break;
        case State::QuoteInQuoted:
            if (c == '"') {
                append('"');
                state = State::Quoted;
            } else if (c == ',') {
                beginField();
                state = State::FieldStart;
            } else {
                fail("text after a closing quote");
                SkipRestOfLine();
                return finish();
            }
            break;
        }
    }
}

}  // namespace keskor::solve
