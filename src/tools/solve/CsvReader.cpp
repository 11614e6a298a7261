/*
 * Cuts CSV bytes into records, one for each call of Next. Next first tries TakePlainLine, which
 * takes a line that lies whole in the buffer and holds no quote. When that declines, position and
 * line number are untouched, so the byte-by-byte path reads the same line from its start, with
 * Consume tracking the quoting state. Both paths write into the strings already in the record to
 * reuse their storage. A bad row still counts as a record, with its error set, and reading can go
 * on after it.
 */
#include "tools/solve/CsvReader.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace keskor::solve_cli {
namespace {

constexpr std::uint64_t kEveryByte = 0x0101010101010101;
constexpr std::uint64_t kLowSevenBits = 0x7F7F7F7F7F7F7F7F;

// 0x80 in each byte of `word` that is `c` and 0 in every other byte (exact
// for each byte: no carry crosses from one byte into the next).
std::uint64_t BytesEqualTo(std::uint64_t word, char c)
{
    const std::uint64_t x = word ^ (kEveryByte * static_cast<unsigned char>(c));
    // Worked for ',' (0x2C): a matching byte becomes 0, 0 + 0x7F leaves the top bit clear, and the
    // inversion gives 0x80. For 0x2D the difference is 1, 1 + 0x7F sets the top bit, and the
    // result is 0.
    return ~(((x & kLowSevenBits) + kLowSevenBits) | x | kLowSevenBits);
}

}  // namespace

CsvReader::CsvReader(ByteSource &source, std::size_t maxRecordBytes, std::size_t firstLine)
    : source_(&source), maxRecordBytes_(maxRecordBytes),
      buffer_storage_(std::make_unique<std::array<char, 64 * 1024>>()), buffer_(buffer_storage_->data()),
      line_(firstLine)
{}

// Reads the caller's bytes in place, so they must outlive the reader. Starting as ended keeps
// Refill away from the null source.
CsvReader::CsvReader(std::string_view bytes, std::size_t firstLine, std::size_t maxRecordBytes)
    : source_(nullptr), maxRecordBytes_(maxRecordBytes), buffer_(bytes.data()), filled_(bytes.size()), ended_(true),
      line_(firstLine)
{}

CsvReader::Rest CsvReader::TakeRest()
{
    // Built before the two lines below mark this reader as used up; after them there would be no
    // bytes and no source to hand over.
    Rest rest{{buffer_ + position_, filled_ - position_}, line_, ended_ ? nullptr : source_};
    position_ = filled_;
    ended_ = true;
    return rest;
}

bool CsvReader::Refill()
{
    if (ended_)
        return false;
    // Overwrites the buffer from its start, so it must be called only once every buffered byte has
    // been taken.
    filled_ = source_->Read(buffer_storage_->data(), buffer_storage_->size());
    buffer_ = buffer_storage_->data();
    position_ = 0;
    if (filled_ == 0)
        ended_ = true;
    return filled_ != 0;
}

std::size_t CsvReader::OrdinaryRun() const
{
    std::size_t end = position_;
    while (end < filled_) {
        const char c = buffer_[end];
        if (c == ',' || c == '"' || c == '\r' || c == '\n')
            break;
        ++end;
    }
    // The run also ends with the buffer, so a longer text arrives in several runs.
    return end - position_;
}

void CsvReader::SkipRestOfLine()
{
    for (int c = Get(); c != kEnd; c = Get()) {
        if (c == '\n') {
            ++line_;
            return;
        }
    }
}

void CsvReader::BeginField(Pending &pending)
{
    if (!pending.keeping)
        return;
    std::vector<std::string> &fields = pending.record.fields;
    // Entries from `count` on are left over from an earlier record; they are reused here or cut
    // off by Finish.
    if (pending.count == fields.size()) {
        fields.emplace_back();
    } else {
        fields[pending.count].clear();
    }
    ++pending.count;
}

void CsvReader::Fail(Pending &pending, const char *why)
{
    if (pending.record.error.empty())
        pending.record.error = why;
}

bool CsvReader::Finish(Pending &pending)
{
    // A record whose text was dropped has its error set, and its fields may hold stale text.
    if (pending.keeping)
        pending.record.fields.resize(pending.count);
    return true;
}

bool CsvReader::EndOfInput(Pending &pending)
{
    if (pending.state == State::Quoted) {
        // Says more than any fault found on the way (the lines it took, a
        // record too long).
        const std::size_t lines = pending.record.lastLine - pending.quoteLine + 1;
        pending.record.error = "unterminated quote: the quoted field opened on line " +
                               std::to_string(pending.quoteLine) + " takes the remaining " + std::to_string(lines) +
                               (lines == 1 ? " line" : " lines") + " of the input";
    }
    return Finish(pending);
}

bool CsvReader::CountByte(Pending &pending, OverLimit overLimit)
{
    if (++pending.bytes > maxRecordBytes_ && pending.keeping) {
        pending.keeping = false;
        Fail(pending, "row too long");
    }
    // Stop ends the record here with the rest of the row unread. Otherwise the row is still read
    // to its end, but its text is dropped.
    if (pending.bytes > maxRecordBytes_ && overLimit == OverLimit::Stop) {
        Fail(pending, "row too long");
        return false;
    }
    return true;
}

void CsvReader::TakeText(Pending &pending, int c)
{
    if (pending.keeping)
        pending.record.fields[pending.count - 1].push_back(static_cast<char>(c));
    // The ordinary bytes that follow, in one piece instead of one trip round
    // the loop each.
    const std::size_t run = OrdinaryRun();
    // Counted before it is stored, so a run that crosses the limit is not appended.
    pending.bytes += run;
    if (pending.bytes > maxRecordBytes_ && pending.keeping) {
        pending.keeping = false;
        Fail(pending, "row too long");
    }
    if (pending.keeping)
        pending.record.fields[pending.count - 1].append(buffer_ + position_, run);
    position_ += run;
}

bool CsvReader::Malformed(Pending &pending, const char *why)
{
    Fail(pending, why);
    SkipRestOfLine();
    return false;
}

bool CsvReader::Consume(Pending &pending, int c)
{
    switch (pending.state) {
    case State::FieldStart:
        if (c == '"') {
            pending.state = State::Quoted;
            pending.quoteLine = line_;
        } else if (c == ',') {
            // The state stays at FieldStart, so "a,,b" yields an empty middle field.
            BeginField(pending);
        } else {
            TakeText(pending, c);
            pending.state = State::Unquoted;
        }
        return true;
    case State::Unquoted:
        if (c == '"')
            return Malformed(pending, "quote inside an unquoted field");
        if (c == ',') {
            BeginField(pending);
            pending.state = State::FieldStart;
        } else {
            TakeText(pending, c);
        }
        return true;
    case State::Quoted:
        if (c == '"') {
            // Whether this quote closes the field depends on the next byte: another quote makes
            // the pair one literal quote, while a comma or line end closes the field.
            pending.state = State::QuoteInQuoted;
        } else {
            TakeText(pending, c);
        }
        return true;
    case State::QuoteInQuoted:
        if (c == '"') {
            if (pending.keeping)
                pending.record.fields[pending.count - 1].push_back('"');
            pending.state = State::Quoted;
        } else if (c == ',') {
            BeginField(pending);
            pending.state = State::FieldStart;
        } else {
            return Malformed(pending, "text after a closing quote");
        }
        return true;
    }
    return true;
}

bool CsvReader::TakePlainLine(CsvRecord &record)
{
    if (position_ == filled_)
        return false;  // nothing buffered (and perhaps no buffer at all)
    const char *const first = buffer_ + position_;
    const auto *newline = static_cast<const char *>(std::memchr(first, '\n', filled_ - position_));
    if (newline == nullptr)
        return false;
    const char *end = newline;
    if (end != first && end[-1] == '\r')
        --end;
    const auto length = static_cast<std::size_t>(end - first);
    // Empty lines are not records and long ones need an error, so both are left to the slower
    // path.
    if (length == 0 || length > maxRecordBytes_)
        return false;

    std::vector<std::string> &fields = record.fields;
    std::size_t count = 0;
    const char *fieldStart = first;
    const auto endField = [&](const char *fieldEnd) {
        if (count == fields.size())
            fields.emplace_back();
        std::string &field = fields[count++];
        // Clearing and appending a length is a plain copy; assign would
        // weigh up overlaps first.
        field.clear();
        field.append(fieldStart, static_cast<std::size_t>(fieldEnd - fieldStart));
        fieldStart = fieldEnd + 1;
    };
    const char *p = first;
    for (; end - p >= 8; p += 8) {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        if (BytesEqualTo(word, '"') != 0)
            return false;
        for (std::uint64_t commas = BytesEqualTo(word, ','); commas != 0; commas &= commas - 1)
            endField(p + std::countr_zero(commas) / 8);
    }
    for (; p != end; ++p) {
        if (*p == ',') {
            endField(p);
        } else if (*p == '"') {
            return false;
        }
    }
    // No comma follows the last field, so it is closed here; "a,b," gets an empty third field.
    endField(end);
    fields.resize(count);
    record.error.clear();
    record.line = line_;
    record.lastLine = line_;
    ++line_;
    position_ = static_cast<std::size_t>(newline + 1 - buffer_);
    return true;
}

bool CsvReader::Next(CsvRecord &record, OverLimit overLimit)
{
    if (TakePlainLine(record))
        return true;
    record.error.clear();
    record.line = line_;
    record.lastLine = line_;
    Pending pending{record};
    BeginField(pending);
    bool started = false;  // false while only empty lines have been read
    for (;;) {
        const int c = Get();
        // Empty lines at the end of the input do not make a record.
        if (c == kEnd)
            return started && EndOfInput(pending);
        // Taken before the count moves on, so a line end belongs to the line it closes.
        const std::size_t byteLine = line_;
        if (c == '\n')
            ++line_;

        const bool lineEnd = c == '\n' || (c == '\r' && Peek() == '\n');
        if (lineEnd && pending.state != State::Quoted) {
            if (c == '\r') {
                // Peek left the '\n' of this pair unread, so it is taken and counted here.
                Get();
                ++line_;
            }
            if (started)
                return Finish(pending);
            record.line = line_;  // an empty line: not a record
            continue;
        }
        started = true;
        record.lastLine = byteLine;
        if (lineEnd) {
            // Inside quotes: the record goes on to the closing quote.
            Fail(pending, "a quoted field spans lines");
            // The text is dropped but the states run on, so the lines up to the closing quote are
            // not mistaken for new records.
            pending.keeping = false;
        }
        if (!CountByte(pending, overLimit) || !Consume(pending, c))
            return Finish(pending);
    }
}

}  // namespace keskor::solve_cli
