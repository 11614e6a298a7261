// Quoting on output, and that what is written reads back unchanged.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ByteSources.h"
#include "tools/solve/CsvReader.h"
#include "tools/solve/CsvWriter.h"

namespace {

using keskor::solve_cli::AppendCsvField;

struct QuoteCase {
    std::string field;
    std::string written;
};

void PrintTo(const QuoteCase &c, std::ostream *os)
{
    *os << ::testing::PrintToString(c.field);
}

class CsvWriterTest : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(CsvWriterTest, QuotesOnlyWhenNeeded)
{
    std::string out;
    AppendCsvField(out, GetParam().field);
    EXPECT_EQ(out, GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(Cases, CsvWriterTest,
                         ::testing::Values(QuoteCase{"", ""}, QuoteCase{"12.5", "12.5"}, QuoteCase{"1 000", "1 000"},
                                           QuoteCase{"1,5", "\"1,5\""}, QuoteCase{"say \"hi\"", "\"say \"\"hi\"\"\""},
                                           QuoteCase{"a\nb", "\"a\nb\""}, QuoteCase{"a\rb", "\"a\rb\""},
                                           QuoteCase{" 1", "\" 1\""}, QuoteCase{"1 ", "\"1 \""},
                                           QuoteCase{"   ", "\"   \""}, QuoteCase{"\t1", "\"\t1\""},
                                           QuoteCase{"That is not a real triangle!", "That is not a real triangle!"}));

// The fields are searched several bytes at a time: a special byte is found
// wherever it sits, in fields of every length around those steps.
TEST(CsvWriter, FindsASpecialByteAtAnyPlace)
{
    for (std::size_t length = 1; length <= 26; ++length) {
        for (std::size_t at = 0; at < length; ++at) {
            for (const char special : {',', '"', '\r', '\n'}) {
                std::string field(length, '7');
                field[at] = special;
                EXPECT_TRUE(keskor::solve_cli::CsvNeedsQuotes(field))
                    << "length " << length << ", byte " << static_cast<int>(special) << " at " << at;
            }
        }
        // Bytes one off the special ones, and the high ones, are plain.
        for (const char plain : {'+', '-', '!', '#', '\x0c', '\x0e', '\x0b', '\xac', '\xa2', '\0'}) {
            const std::string field = "1" + std::string(length, plain) + "1";
            EXPECT_FALSE(keskor::solve_cli::CsvNeedsQuotes(field)) << "length " << length << ", byte " << int{plain};
        }
    }
}

// (A field with a line end is quoted too, but the reader refuses it: a
// field of the window holds one line.)
TEST(CsvWriter, WrittenRowsReadBackUnchanged)
{
    const std::vector<std::string> fields = {"", "plain", "1,5", "\"", "\"\"", " x ", "a\rb", "\r", "'abc' is not"};
    std::string row;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i != 0)
            row += ',';
        AppendCsvField(row, fields[i]);
    }
    row += "\n";

    keskor::solve_cli::testing_support::ChunkedSource source(row, 2);
    keskor::solve_cli::CsvReader reader(source);
    keskor::solve_cli::CsvRecord record;
    ASSERT_TRUE(reader.Next(record));
    EXPECT_EQ(record.error, "");
    EXPECT_EQ(record.fields, fields);
    EXPECT_FALSE(reader.Next(record));
}

}  // namespace
