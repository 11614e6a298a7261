// The CSV reader against RFC 4180 inputs and the ways a row can be broken,
// each fed whole and one byte at a time.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "ByteSources.h"
#include "tools/solve/CsvReader.h"

namespace {

using keskor::solve_cli::CsvReader;
using keskor::solve_cli::CsvRecord;
using keskor::solve_cli::testing_support::ChunkedSource;

// Serves both as what a case demands and as what ReadAll returns; only in the former is a lastLine
// of 0 shorthand.
struct Expected {
    // Counted from 1, with skipped empty lines included.
    std::size_t line;
    std::vector<std::string> fields;  // ignored when `error` is set
    std::string error;
    std::size_t lastLine = 0;  // 0: the record ends on its first line
};

struct ReaderCase {
    // Also becomes the end of the test's name, so it must be unique and free of blanks and
    // punctuation.
    const char *name;
    std::string input;
    std::vector<Expected> records;
    // Comes last so that a case can leave it out. A record of exactly this many bytes is still
    // accepted.
    std::size_t maxRecordBytes = CsvReader::kDefaultMaxRecordBytes;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ReaderCase.
void PrintTo(const ReaderCase &c, std::ostream *os)
{
    *os << c.name;
}

std::vector<Expected> ReadAll(const ReaderCase &c, std::size_t chunk)
{
    ChunkedSource source(c.input, chunk);
    CsvReader reader(source, c.maxRecordBytes);
    std::vector<Expected> got;
    CsvRecord record;
    // Next also returns true for a refused record, with its error set, so the loop carries on to
    // the rows after a broken one.
    while (reader.Next(record)) {
        // The fields of a refused record are dropped, since the cases make no promise about them
        // and the comparison of two runs should not depend on them.
        got.push_back({record.line, record.error.empty() ? record.fields : std::vector<std::string>{}, record.error,
                       record.lastLine});
    }
    return got;
}

class CsvReaderTest : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(CsvReaderTest, ReadsRecordsWithTheirLines)
{
    const ReaderCase &c = GetParam();
    // Chunks of one byte put a boundary inside every CRLF and every doubled quote, three bytes
    // shift the boundaries about, and the last size is larger than any input here, so the source
    // never cuts it.
    for (const std::size_t chunk : {std::size_t{1}, std::size_t{3}, std::size_t{1} << 20}) {
        SCOPED_TRACE("chunk " + std::to_string(chunk));
        const std::vector<Expected> got = ReadAll(c, chunk);
        // Must stop the test on a mismatch, because the loop uses the same index for both vectors.
        ASSERT_EQ(got.size(), c.records.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            SCOPED_TRACE("record " + std::to_string(i));
            EXPECT_EQ(got[i].line, c.records[i].line);
            EXPECT_EQ(got[i].lastLine, c.records[i].lastLine ? c.records[i].lastLine : c.records[i].line);
            EXPECT_EQ(got[i].error, c.records[i].error);
            if (c.records[i].error.empty()) {
                EXPECT_EQ(got[i].fields, c.records[i].fields);
            }
        }
    }
}

// Built by count, since a literal with a NUL in it would be cut off there on conversion to a
// string.
const std::string kNul(1, '\0');

INSTANTIATE_TEST_SUITE_P(
    Cases, CsvReaderTest,
    ::testing::Values(
        ReaderCase{"Empty", "", {}}, ReaderCase{"LineFeeds", "a,b\nc,d\n", {{1, {"a", "b"}, ""}, {2, {"c", "d"}, ""}}},
        ReaderCase{"CarriageReturnLineFeeds", "a,b\r\nc,d\r\n", {{1, {"a", "b"}, ""}, {2, {"c", "d"}, ""}}},
        ReaderCase{"NoFinalLineEnd", "a,b\nc,d", {{1, {"a", "b"}, ""}, {2, {"c", "d"}, ""}}},
        ReaderCase{
            "EmptyFieldsAndChangingWidths", ",,\nx\n,y\n", {{1, {"", "", ""}, ""}, {2, {"x"}, ""}, {3, {"", "y"}, ""}}},
        ReaderCase{"BlanksAreKept", " a , b \n", {{1, {" a ", " b "}, ""}}},
        ReaderCase{
            "QuotedCommaAndQuote", "\"a,b\",\"say \"\"hi\"\"\"\nz\n", {{1, {"a,b", "say \"hi\""}, ""}, {2, {"z"}, ""}}},
        // A field of the window holds one line: the record is read to the
        // closing quote and refused, and the lines after it are rows again.
        ReaderCase{"QuotedLineEndRefusesTheRecord",
                   "h\nSSS,A,3,4,5,,,\"\nr3\nr4\nSSS,A,1,1,1,,,\"\nr6\n",
                   {{1, {"h"}, ""}, {2, {}, "a quoted field spans lines", 5}, {6, {"r6"}, ""}}},
        ReaderCase{"QuotedCrLfRefusesTheRecord",
                   "\"x\r\ny\"\r\nz",
                   {{1, {}, "a quoted field spans lines", 2}, {3, {"z"}, ""}}},
        ReaderCase{"QuotedEmptyFieldIsARecord", "\"\"\n", {{1, {""}, ""}}},
        ReaderCase{"LoneCarriageReturnIsText", "a\rb,c\n", {{1, {"a\rb", "c"}, ""}}},
        ReaderCase{"NulIsText", "a" + kNul + "b\n", {{1, {"a" + kNul + "b"}, ""}}},
        ReaderCase{"EmptyLinesAreSkipped", "\n\r\na\n\nb\n\n", {{3, {"a"}, ""}, {5, {"b"}, ""}}},
        ReaderCase{"UnterminatedQuote",
                   "a\n\"b,c\nd\n",
                   {{1, {"a"}, ""},
                    {2,
                     {},
                     "unterminated quote: the quoted field opened on line 2 takes the remaining 2 lines of the input",
                     3}}},
        ReaderCase{
            "UnterminatedQuoteOnTheLastLine",
            "a\nb,\"c",
            {{1, {"a"}, ""},
             {2, {}, "unterminated quote: the quoted field opened on line 2 takes the remaining 1 line of the input"}}},
        ReaderCase{"UnterminatedQuoteBeyondTheLimit",
                   "a,\"bcdefghijk\nl\nm\n",
                   {{1,
                     {},
                     "unterminated quote: the quoted field opened on line 1 takes the remaining 3 lines of the input",
                     3}},
                   8},
        ReaderCase{"TextAfterClosingQuote", "\"a\"b,c\nd\n", {{1, {}, "text after a closing quote"}, {2, {"d"}, ""}}},
        ReaderCase{"MultiLineFieldWithTextAfterItsQuote",
                   "\"a\nb\"x,y\nc\n",
                   {{1, {}, "a quoted field spans lines", 2}, {3, {"c"}, ""}}},
        ReaderCase{
            "QuoteInsideUnquotedField", "a\"b,c\nd\n", {{1, {}, "quote inside an unquoted field"}, {2, {"d"}, ""}}},
        ReaderCase{"RecordTooLong", "abcdefghij,k\nab\n", {{1, {}, "row too long"}, {2, {"ab"}, ""}}, 8},
        ReaderCase{"CommasCountTowardsTheLimit", ",,,,,,,,,,,,\nab\n", {{1, {}, "row too long"}, {2, {"ab"}, ""}}, 8},
        ReaderCase{"LongQuotedFieldIsReadToItsEnd",
                   "\"abcdefghij\nkl,\"\nm\n",
                   {{1, {}, "row too long", 2}, {3, {"m"}, ""}},
                   8},
        ReaderCase{"RecordAtTheLimit", "abcdefgh\n", {{1, {"abcdefgh"}, ""}}, 8}),
    [](const ::testing::TestParamInfo<ReaderCase> &info) { return std::string(info.param.name); });

TEST(CsvReader, StopsAtTheLimitWhenAskedTo)
{
    // NUL is ordinary text to the reader, so these 64 MiB are one row without an end.
    keskor::solve_cli::testing_support::EndlessSource source('\0', std::size_t{1} << 26);
    CsvReader reader(source, 1024);
    CsvRecord record;
    ASSERT_TRUE(reader.Next(record, keskor::solve_cli::OverLimit::Stop));
    EXPECT_EQ(record.error, "row too long");
    // Far above the 1024-byte limit to leave room for the reader's buffering, yet far below the
    // source's cap, which a reader looking for the line's end would reach.
    EXPECT_LE(source.Consumed(), std::size_t{1} << 20);
}

// A whole line in the buffer is split a word at a time; one byte at a time
// the same input only ever takes the byte-by-byte way. Both must read the
// same records from lines with commas, quotes and carriage returns at every
// place around the word boundaries.
TEST(CsvReader, ReadsWholeLinesAsByteByByte)
{
    // A fixed seed, and remainders instead of the library's distributions, give the same input on
    // every platform.
    std::mt19937_64 bits(27);
    std::string input;
    for (int line = 0; line < 3000; ++line) {
        // Lengths run from 0 to 39. Empty lines are skipped by the reader, so there are fewer
        // records than lines.
        const std::size_t length = bits() % 40;
        const bool special = bits() % 3 == 0;  // most lines are plain
        for (std::size_t i = 0; i < length; ++i) {
            const std::uint64_t pick = bits() % 16;
            // Picks 0 to 2 of 16 give a comma. Picks 3 and 4 give a quote and a carriage return on
            // special lines but an x on plain ones.
            input += pick < 3 ? ',' : special && pick == 3 ? '"' : special && pick == 4 ? '\r' : 'x';
        }
        input += bits() % 4 == 0 ? "\r\n" : "\n";
    }
    // The limit of 24 lies within the range of line lengths, so rows on both sides of it occur.
    // The expected records stay empty because the two runs are checked against each other.
    const ReaderCase c{"Generated", input, {}, 24};
    // The input is at most 3000 * 41 = 123000 bytes, so this chunk size never splits it.
    const std::vector<Expected> whole = ReadAll(c, std::size_t{1} << 20);
    const std::vector<Expected> bytes = ReadAll(c, 1);
    ASSERT_EQ(whole.size(), bytes.size());
    for (std::size_t i = 0; i < whole.size(); ++i) {
        EXPECT_EQ(whole[i].line, bytes[i].line) << "record " << i;
        EXPECT_EQ(whole[i].lastLine, bytes[i].lastLine) << "record " << i;
        EXPECT_EQ(whole[i].error, bytes[i].error) << "record " << i;
        EXPECT_EQ(whole[i].fields, bytes[i].fields) << "record " << i;
    }
}

TEST(CsvReader, ReportsAReadError)
{
    keskor::solve_cli::testing_support::FailingSource source("a,b\n");
    CsvReader reader(source);
    CsvRecord record;
    ASSERT_TRUE(reader.Next(record));
    // False means no further record, whether the input ended or failed; only ReadError tells the
    // two apart. The row before the failure is still delivered.
    EXPECT_FALSE(reader.Next(record));
    EXPECT_EQ(reader.ReadError(), "Input/output error");
}

}  // namespace
