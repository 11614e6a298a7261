#pragma once
// Cuts the batch input into blocks of whole records for the parallel
// workers, so that the thread that cuts only looks for two bytes and the
// workers do the reading. A block starts where a record starts and ends just
// after a line end where one closes, so it reads on its own exactly as it
// does within the whole input.
//
// Where a record starts, a line with an even number of quotes always closes
// the record at its end: either every quote pairs up, so the line end falls
// outside quotes, or the record is malformed and its reading skips to that
// line end. A line with an odd number of quotes may go on inside a quoted
// field; there cutting stops for good, as it does at a line longer than a
// block may be, and the bytes not handed out go to the full reader.

#include <cstddef>
#include <cstdint>
#include <string>

#include "tools/solve/ByteIo.h"
#include "tools/solve/CsvReader.h"

namespace keskor::solve_cli {

class LineBlocks {
public:
    // Bytes asked of the source per read.
    static constexpr std::size_t kReadBytes = 64 * 1024;
    // A line this long without an end stops the cutting, so that a block's
    // memory stays bounded; the full reader skips over such a line instead.
    static constexpr std::size_t kMaxBlockBytes = 4 * kReadBytes;

    // Starts where `start` leaves off, which must be where a record starts.
    explicit LineBlocks(const CsvReader::Rest &start);

    // Fills `block` (reusing its storage) with the next whole records, at
    // most `limit` bytes of them unless the first line alone is longer, and
    // sets `firstLine` to the line they start on. False once cutting has
    // stopped.
    bool Next(std::string &block, std::size_t &firstLine, std::size_t limit = SIZE_MAX);

    // After Next has returned false: the bytes not handed out, the line they
    // start on, and the source of the rest (null once it has ended).
    struct Rest {
        std::string bytes;
        std::size_t line = 1;
        ByteSource *source = nullptr;
    };
    Rest TakeRest();

private:
    // Reads once more onto the end of the bytes not handed out.
    void ReadMore();
    // Stops cutting, keeping the bytes not handed out for the full reader;
    // returns false.
    bool Stop(std::string &block);
    // Makes the carry hold exactly the bytes not handed out.
    void KeepOnlyNotHandedOut();

    // Read bytes up to carryEnd_ (the storage may reach beyond it); from
    // carryStart_ on not handed out, starting where a record starts.
    std::string carry_;
    std::size_t carryEnd_;
    std::size_t carryStart_ = 0;
    std::size_t line_;
    ByteSource *source_;  // null once it has ended
    bool stopped_ = false;
};

// The length of the run of lines at the start of `bytes` that each close a
// record, as LineBlocks cuts it. With `ended`, the bytes run to the end of
// the input, and a last line without a line end counts as whole. `oddLine`
// tells whether the run stops at a line with an odd number of quotes.
std::size_t WholeRecordLines(std::string_view bytes, bool ended, bool &oddLine);

}  // namespace keskor::solve_cli
