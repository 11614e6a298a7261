// Cutting the batch into blocks of whole records for the parallel workers:
// where a cut may fall, where cutting must stop, and that any input, cut or
// not, gives the same bytes with several jobs as with one.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ByteSources.h"
#include "tools/solve/Batch.h"
#include "tools/solve/LineBlocks.h"

namespace {

using keskor::solve_cli::BatchOptions;
using keskor::solve_cli::CsvReader;
using keskor::solve_cli::LineBlocks;
using keskor::solve_cli::OutputOptions;
using keskor::solve_cli::WholeRecordLines;
using keskor::solve_cli::testing_support::ChunkedSource;

// Checks the cutting at two levels. The lower one calls WholeRecordLines on single buffers and
// runs LineBlocks over whole inputs, where CutAll gathers the blocks and the remainder so that a
// lost, repeated or moved byte shows. The upper one sends the same text through RunBatch with one
// job and with several, and takes the one-job run as the expected result. ChunkedSource sets the
// read size, so the same cuts are tried with the read boundaries in different places.
const std::string kIn = "mode,base,side_a,side_b,side_c,angle_a,angle_b,angle_c\n";

struct CutCase {
    const char *name;
    std::string_view bytes;
    // True when no more bytes follow, so a last line without a line feed counts as complete:
    // "SSS,A,3" gives a cut of 0 while input may follow and 7 at the end.
    bool ended;
    // Number of leading bytes that may be handed out. "a,b\nc,d\ne" gives 8: two lines of four
    // bytes, while the "e" waits for the rest of its line.
    std::size_t cut;
    // Set when the cut stopped at a line with an odd number of quotes, since the field it opens
    // may go on in the next line.
    bool oddLine;
};

// GoogleTest finds this by argument type and shows the case's name in its messages instead of the
// raw bytes of the struct.
void PrintTo(const CutCase &c, std::ostream *os)
{
    *os << c.name;
}

class WholeRecordLinesTest : public ::testing::TestWithParam<CutCase> {};

TEST_P(WholeRecordLinesTest, CutsAfterTheLastLineThatClosesARecord)
{
    const CutCase &c = GetParam();
    // Starts as the opposite of the expected value, so the function must set it in each case, also
    // when the answer is false.
    bool oddLine = !c.oddLine;
    EXPECT_EQ(WholeRecordLines(c.bytes, c.ended, oddLine), c.cut);
    EXPECT_EQ(oddLine, c.oddLine);
}

// The cuts follow from counting bytes and quotes. In PairedQuotes the first line has six quotes
// and 13 bytes and the second two quotes and 4 bytes, so both close and the cut is 17. In
// QuoteOpensAFieldAcrossLines the second line has one quote, so the cut stays after "a\n", at 2.
// Line ends of either kind count in full: CrLfAndEmptyLines is 3 + 2 + 1 + 3 = 9.
INSTANTIATE_TEST_SUITE_P(Cases, WholeRecordLinesTest,
                         ::testing::Values(CutCase{"Empty", "", false, 0, false},
                                           CutCase{"EmptyAtTheEnd", "", true, 0, false},
                                           CutCase{"PartLine", "SSS,A,3", false, 0, false},
                                           CutCase{"PartLineAtTheEnd", "SSS,A,3", true, 7, false},
                                           CutCase{"PlainLines", "a,b\nc,d\ne", false, 8, false},
                                           CutCase{"CrLfAndEmptyLines", "a\r\n\r\n\nb\r\nc", false, 9, false},
                                           CutCase{"PairedQuotes", "\"1,5\",\"a\"\"b\"\n\"x\"\n", false, 17, false},
                                           // Malformed, and skipped to the line end: the line still closes its record.
                                           CutCase{"StrayQuotePair", "a\"b\"\nc\n", false, 7, false},
                                           CutCase{"QuoteOpensAFieldAcrossLines", "a\n\"x\ny\"\nb\n", false, 2, true},
                                           CutCase{"OddQuoteFirst", "\"x\ny\"\n", false, 0, true},
                                           CutCase{"OddQuoteOnTheLastLine", "a\nb\"", true, 2, true},
                                           CutCase{"EvenQuotesOnTheLastLine", "a\n\"b\"", true, 5, false},
                                           CutCase{"QuoteOnAPartLine", "a\n\"b\"", false, 2, false}),
                         [](const ::testing::TestParamInfo<CutCase> &info) { return std::string(info.param.name); });

// Cuts `input` (read `chunk` bytes at a time) to the end and returns the
// blocks, then what is left for the full reader.
struct Cuts {
    std::vector<std::string> blocks;
    // One entry per block, in step with blocks: the number of its first line in the input, counted
    // from 1.
    std::vector<std::size_t> firstLines;
    struct {
        std::string bytes;  // read and not handed out
        // The input line, counted from 1, at which bytes begins.
        std::size_t line = 0;
        std::string remaining;  // not read yet
    } rest;
};
// The reader is asked for no record before its rest is taken, so the cutting starts at the top of
// the input. The default limit leaves the block size to the bounds LineBlocks has of its own.
Cuts CutAll(const std::string &input, std::size_t chunk, std::size_t limit = SIZE_MAX)
{
    ChunkedSource source(input, chunk);
    CsvReader reader(source);
    LineBlocks blocks(reader.TakeRest());
    Cuts cuts;
    std::string block;
    std::size_t firstLine = 0;
    while (blocks.Next(block, firstLine, limit)) {
        cuts.blocks.push_back(block);
        cuts.firstLines.push_back(firstLine);
    }
    // Taken after Next has returned false, so it holds what the cutting left behind: the bytes
    // already read, their line number and the source for the others.
    LineBlocks::Rest rest = blocks.TakeRest();
    cuts.rest.bytes = rest.bytes;
    cuts.rest.line = rest.line;
    char buffer[4096];
    // Draining the source shows that the bytes after the stop are still there to read. A null
    // source has nothing more to give, and a read of 0 bytes is the end.
    while (rest.source != nullptr) {
        const std::size_t got = rest.source->Read(buffer, sizeof buffer);
        if (got == 0)
            break;
        cuts.rest.remaining.append(buffer, got);
    }
    return cuts;
}

TEST(LineBlocks, HandsOutWholeLinesUntilAQuoteMayGoOnAcrossLines)
{
    std::string rows;
    for (int i = 0; i < 20000; ++i)
        rows += "SSS,A,3,4,5,,,\n";
    // The 20000 plain rows of 15 bytes make 300000 bytes. The quoted field after them spans two
    // lines, so each of those lines has an odd quote; the last row is plain again but comes after
    // the stop.
    const std::string input = rows + "SSS,A,\"3\n4\",5,,,,\nSSS,A,3,4,5,,,\n";
    // Pairs of read size and block limit. Reads of 5 bytes split each 15-byte row, and a read of 1
    // MiB can take the whole input at once. Under a limit of 1000 at most 66 rows, 990 bytes, fit
    // in a block.
    for (const auto &[chunk, limit] : {std::pair<std::size_t, std::size_t>{5, SIZE_MAX},
                                       {4096, SIZE_MAX},
                                       {std::size_t{1} << 20, SIZE_MAX},
                                       {4096, 1000},
                                       {std::size_t{1} << 20, 1000}}) {
        const Cuts cuts = CutAll(input, chunk, limit);
        std::string joined;
        std::size_t line = 1;
        for (std::size_t i = 0; i < cuts.blocks.size(); ++i) {
            EXPECT_EQ(cuts.firstLines[i], line);
            EXPECT_EQ(cuts.blocks[i].back(), '\n');
            EXPECT_LE(cuts.blocks[i].size(), limit);
            joined += cuts.blocks[i];
            line += static_cast<std::size_t>(std::count(cuts.blocks[i].begin(), cuts.blocks[i].end(), '\n'));
        }
        EXPECT_EQ(joined, rows) << chunk;
        EXPECT_GT(cuts.blocks.size(), 1u) << chunk;
        // The rest begins with the line whose quote opens a field across lines.
        EXPECT_EQ(cuts.rest.line, 20001u);
        // How much was already read at the stop depends on the read size, so the two parts are
        // compared joined, not one by one.
        EXPECT_EQ(cuts.rest.bytes + cuts.rest.remaining, input.substr(rows.size())) << chunk;
    }
}

TEST(LineBlocks, StopsAtALineLongerThanABlockMayBe)
{
    // Twice the largest block, so the line cannot fit even though CutAll sets no limit here.
    const std::string line(2 * LineBlocks::kMaxBlockBytes, '7');
    const std::string input = "a\n" + line + "\nb\n";
    for (const std::size_t chunk : {std::size_t{1000}, std::size_t{1} << 20}) {
        const Cuts cuts = CutAll(input, chunk);
        ASSERT_EQ(cuts.blocks.size(), 1u);
        EXPECT_EQ(cuts.blocks[0], "a\n");
        EXPECT_EQ(cuts.rest.line, 2u);
        // What was read of the long line stays bounded, and goes to the full reader.
        EXPECT_GE(cuts.rest.bytes.size(), LineBlocks::kMaxBlockBytes);
        // Reading may overshoot the block size by less than one read, however much the source
        // could supply.
        EXPECT_LT(cuts.rest.bytes.size(), LineBlocks::kMaxBlockBytes + LineBlocks::kReadBytes);
        // A plain condition, so a failure does not print the very long texts.
        EXPECT_TRUE(cuts.rest.bytes + cuts.rest.remaining == input.substr(2));
    }
}

TEST(LineBlocks, ALineLongerThanTheLimitGoesOutOnItsOwn)
{
    const std::string line(3000, '7');
    for (const bool ended : {false, true}) {
        const std::string input = "a\n" + line + (ended ? "" : "\nb\n");
        // The limit of 1000 is a target for the block size and not a reason to stop: the line of
        // 3000 bytes goes out whole, joined with neither "a\n" before it nor "b\n" after it. At
        // the end of the input it goes out without a line feed too.
        const Cuts cuts = CutAll(input, 1 << 20, 1000);
        const std::vector<std::string> expected =
            ended ? std::vector<std::string>{"a\n", line} : std::vector<std::string>{"a\n", line + "\n", "b\n"};
        EXPECT_EQ(cuts.blocks, expected) << ended;
        EXPECT_EQ(cuts.rest.bytes + cuts.rest.remaining, "");
    }
}

struct BatchRun {
    std::string out;
    std::string err;
    int status = 0;
};

// Each run builds its own source, since reading uses it up. The record limit has no default here,
// so a caller has to choose it.
BatchRun RunJobs(const std::string &input, unsigned jobs, std::size_t chunk, std::size_t maxRecordBytes,
                 const OutputOptions &output = {})
{
    ChunkedSource source(input, chunk);
    std::ostringstream out;
    std::ostringstream err;
    const int status = keskor::solve_cli::RunBatch(source, out, err, {"."}, BatchOptions{output, jobs}, maxRecordBytes);
    return {out.str(), err.str(), status};
}

std::string Repeat(std::string_view rows, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += rows;
    return text;
}

struct SameBytesCase {
    const char *name;
    std::string input;
};

void PrintTo(const SameBytesCase &c, std::ostream *os)
{
    *os << c.name;
}

class SeveralJobsTest : public ::testing::TestWithParam<SameBytesCase> {};

// Every way the cutting can go, with short and long reads and a row limit
// that some rows pass: the output, the skipped rows with their lines and the
// status are those of one job.
TEST_P(SeveralJobsTest, GiveTheBytesOfOneJob)
{
    const std::string &input = GetParam().input;
    // Reads of 3 bytes split fields, quotes and line ends, while one of 70000 bytes holds
    // thousands of rows.
    for (const std::size_t chunk : {std::size_t{3}, std::size_t{70000}}) {
        for (const std::size_t limit : {std::size_t{40}, CsvReader::kDefaultMaxRecordBytes}) {
            // Made anew for each read size and limit, because the limit decides which rows are
            // skipped.
            const BatchRun one = RunJobs(input, 1, chunk, limit);
            for (const unsigned jobs : {2u, 3u}) {
                const BatchRun many = RunJobs(input, jobs, chunk, limit);
                EXPECT_TRUE(many.out == one.out) << jobs << " jobs, reads of " << chunk << ", limit " << limit;
                EXPECT_EQ(many.err, one.err) << jobs << " jobs, reads of " << chunk << ", limit " << limit;
                EXPECT_EQ(many.status, one.status);
            }
        }
    }
}

// Three rows that can be solved, one with an unknown mode and one with four columns. The last two
// are reported with their line numbers, so a block with a wrong first line shows in the error
// text.
const std::string kPlain = "SSS,A,3,4,5,,,\nSSA,B,6,7,,25,,\nSAA,C,10,,,45,60,\nXYZ,A,,,,,,\nSSS,A,1,1\n";
// Each line has an even number of quotes, the third row's stray pair included, so cutting goes on
// through all of them. The line ends are mixed as well.
const std::string kQuoted = "SSS,A,\"3\",\"4\",\"5\",,,\r\n\"SAA\",C,10,,,45,60,\nSSS,A,3\"\",4,5,,,\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, SeveralJobsTest,
    ::testing::Values(
        SameBytesCase{"PlainRows", kIn + Repeat(kPlain, 3000)},
        SameBytesCase{"PairedQuotesThroughout", kIn + Repeat(kQuoted, 3000)},
        SameBytesCase{"AFieldAcrossLinesHalfway",
                      kIn + Repeat(kPlain, 2000) + "SSS,A,\"3\n4\",5,,,,\n" + Repeat(kQuoted + kPlain, 1000)},
        SameBytesCase{"AStrayQuoteHalfway", kIn + Repeat(kPlain, 2000) + "SSS,A,3\",4,5,,,\n" + Repeat(kPlain, 2000)},
        SameBytesCase{"ALineLongerThanABlock", kIn + Repeat(kPlain, 2000) + "SSS,A," +
                                                   std::string(LineBlocks::kMaxBlockBytes + 7, '3') + ",4,5,,,\n" +
                                                   Repeat(kPlain, 2000)},
        SameBytesCase{"EmptyLinesAndNoLastLineEnd", kIn + "\n\r\n" + Repeat(kPlain + "\n", 2000) + "SSS,A,3,4,5,,,"},
        SameBytesCase{"AnOpenQuoteAtTheEnd", kIn + Repeat(kPlain, 2000) + "SSS,A,\"3,4,5,,,\n\n"},
        SameBytesCase{"HeaderOnly", kIn}),
    [](const ::testing::TestParamInfo<SameBytesCase> &info) { return std::string(info.param.name); });

TEST(SeveralJobs, AReadErrorEndsTheBatchWhereOneJobEndsIt)
{
    // The text breaks off inside a row, so a part line is pending when the input ends.
    const std::string input = kIn + Repeat(kPlain, 2000) + "SSS,A,3,4";
    std::vector<BatchRun> runs;
    for (const unsigned jobs : {1u, 2u}) {
        keskor::solve_cli::testing_support::FailingSource source(input);
        std::ostringstream out;
        std::ostringstream err;
        const int status = keskor::solve_cli::RunBatch(source, out, err, {"."}, BatchOptions{{}, jobs});
        runs.push_back({out.str(), err.str(), status});
    }
    EXPECT_TRUE(runs[1].out == runs[0].out);
    EXPECT_EQ(runs[1].err, runs[0].err);
    // Two equal runs would prove little if the read had not failed, so the message itself is
    // looked for.
    EXPECT_NE(runs[0].err.find("cannot read the input: Input/output error"), std::string::npos);
    EXPECT_EQ(runs[1].status, 1);
}

}  // namespace
