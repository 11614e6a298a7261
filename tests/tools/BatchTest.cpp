// The batch: rows in, rows out, bad rows reported and skipped.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <streambuf>
#include <string>

#include "ByteSources.h"
#include "tools/solve/Batch.h"
#include "tools/text/TerminalStream.h"

namespace {

using keskor::solve_cli::RunBatch;

// The header that input must start with: eight columns, so a data row needs seven commas even when
// its last fields are empty.
const std::string kIn = "mode,base,side_a,side_b,side_c,angle_a,angle_b,angle_c\n";
const std::string kOut =
    "outcome,message,side_a,side_b,side_c,angle_a,angle_b,angle_c,area,height,base,right_triangle\n";

// What one run leaves behind: both streams as text and the exit status.
struct BatchRun {
    std::string out;
    std::string err;
    int status;
};

// The separator is the decimal separator, not the column separator, which is a comma in both
// directions. The record limit can be lowered to test long rows without huge input.
BatchRun RunOn(keskor::solve_cli::ByteSource &source, const std::string &separator,
               std::size_t maxRecordBytes = keskor::solve_cli::CsvReader::kDefaultMaxRecordBytes)
{
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunBatch(source, out, err, {separator}, maxRecordBytes);
    return {out.str(), err.str(), status};
}

BatchRun RunOn(const std::string &input, const std::string &separator = ".")
{
    // Pieces of 5 bytes make rows, quoted fields and line ends fall across reads.
    keskor::solve_cli::testing_support::ChunkedSource source(input, 5);
    return RunOn(source, separator);
}

// A stream whose writes fail once `room` bytes have gone through, as on a
// full disk.
class FullSink final : public std::streambuf {
public:
    explicit FullSink(std::size_t room) : room_(room) {}

protected:
    // Takes what still fits and returns that count. A count below n makes the stream set its bad
    // bit, which is how the batch learns of the failure.
    std::streamsize xsputn(const char *, std::streamsize n) override
    {
        const auto taken = std::min<std::streamsize>(n, static_cast<std::streamsize>(room_));
        room_ -= static_cast<std::size_t>(taken);
        return taken;
    }
    // With no buffer set, single characters arrive here and use up room one at a time. End-of-file
    // reports failure; not_eof gives a success value even if c is itself end-of-file.
    int_type overflow(int_type c) override
    {
        if (room_ == 0)
            return traits_type::eof();
        --room_;
        return traits_type::not_eof(c);
    }

private:
    std::size_t room_;
};

TEST(Batch, EachOutcomeWithTheFieldsAfterTheRun)
{
    const BatchRun run = RunOn(kIn + "SSS,C,3,4,5,,,\n"             // ok; the right angle moves the base to B
                                     "SSS,C,2,3,4,,,\n"             // a fresh window: base C as given, no notice
                                     "SSA,A,1,,,30,,\n"             // focus
                                     "SAA,A,1,,,100,80,\n"          // notice
                                     "SAA,A,5,,,0,30,\n"            // error report with its period
                                     "SAA,B,0,xx,yy,30,60,zz\n"     // notice after the solver wrote three fields
                                     "sss,a,1,1,1,old,old,old\n");  // modes and bases in either case
    EXPECT_EQ(run.err, "");
    // Notices and error reports are regular results of a row, so they do not raise the status;
    // skipped rows do.
    EXPECT_EQ(run.status, 0);
    // For 3, 4, 5 the right angle moves the base to B: base 4 and height 3 give area 6. For 2, 3,
    // 4 the base stays C, so the height is 2 * 2.90473750965556 / 4 = 1.45236875482778. In the
    // zero-side row the solver had replaced xx and yy by 0 and zz by 180 - 30 - 60 = 90 before the
    // notice came.
    EXPECT_EQ(run.out, kOut + "ok,,3,4,5,36.869897645844,53.130102354156,90,6,3,B,1\n"
                              "ok,,2,3,4,28.9550243718598,46.5674634422102,104.47751218593,2.90473750965556,"
                              "1.45236875482778,C,0\n"
                              "focus,side_b,1,,,30,,,,,A,0\n"
                              "notice,Those angles are too big!,1,,,100,80,,,,A,0\n"
                              "error,Floating point division by zero.,5,,,0,30,,,,A,0\n"
                              "notice,That is not a real triangle!,0,0,0,30,60,90,,,B,0\n"
                              "ok,,1,1,1,60,60,60,0.433012701892219,0.866025403784439,A,0\n");
}

TEST(Batch, QuotingBothWays)
{
    // With a comma as the decimal separator, numbers arrive quoted and leave quoted;
    // blanks are kept as typed, and a message with a comma is quoted.
    const BatchRun run = RunOn(kIn + "SSS,A,\"1,5\",\" 2\",\"2 \",,,\n"
                                     "SSS,A,\"1.5\",2,2,,,\n"
                                     "SSA,A,1,2,,60,,\n"
                                     "SSS,A,\"say \"\"3\"\"\",4,5,,,\n",
                               ",");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
    // Fields are quoted where they hold a comma or a quote, so 1.5 leaves bare while 1,5 does not.
    // The third row fails because Sin(b) = 2 * sin(60) / 1 = 1.73, above 1; as a notice it gets no
    // final period, unlike the error reports around it.
    EXPECT_EQ(run.out, kOut +
                           "ok,,\"1,5\",\" 2\",\"2 \",\"44,0486256740843\",\"67,9756871629578\",\"67,9756871629578\","
                           "\"1,39053721633044\",\"1,85404962177392\",A,0\n"
                           "error,'1.5' is not a valid floating point value.,1.5,2,2,,,,,,A,0\n"
                           "notice,\"I cannot solve this triangle! --> Sin(b)=1,73205080756888\",1,2,,60,,,,,A,0\n"
                           "error,\"'say \"\"3\"\"' is not a valid floating point value.\",\"say \"\"3\"\"\",4,5,,,,,,"
                           "A,0\n");
}

TEST(Batch, BadRowsAreReportedWithTheirLineAndSkipped)
{
    // Good rows stand between the bad ones to show that reading resumes at the right place after
    // each kind of fault.
    const BatchRun run = RunOn(kIn + "SSS,A,1,1,1,,\n"           // line 2: seven columns
                                     "SSS,A,1,1,1,,,\n"          // line 3: fine
                                     "XYZ,A,1,1,1,,,\n"          // line 4
                                     "SSS,D,1,1,1,,,\n"          // line 5
                                     "SSS,A,\"1\n1\",1,1,,,,\n"  // lines 6-7: a field of two lines
                                     "SSS,A,1\"x,1,1,,,\n"       // line 8
                                     "\n"                        // line 9: ignored
                                     "SSS,A,2,2,2,,,\n"          // line 10: fine
                                     "SSS,A,\"2,2,2,,,\n"        // line 11: the quote never closes
                                     "SSS,A,3,3,3,,,\n");
    EXPECT_EQ(run.out, kOut + "ok,,1,1,1,60,60,60,0.433012701892219,0.866025403784439,A,0\n"
                              "ok,,2,2,2,60,60,60,1.73205080756888,1.73205080756888,A,0\n");
    EXPECT_EQ(run.err, "keskor-solve: line 2: 7 columns, expected 8; row skipped\n"
                       "keskor-solve: line 4: unknown mode 'XYZ' (SSS, SSA, SAA, SAS or ASA); row skipped\n"
                       "keskor-solve: line 5: unknown base 'D' (A, B or C); row skipped\n"
                       "keskor-solve: lines 6-7: a quoted field spans lines; row skipped\n"
                       "keskor-solve: line 8: quote inside an unquoted field; row skipped\n"
                       "keskor-solve: lines 11-12: unterminated quote: the quoted field opened on line 11 takes the "
                       "remaining 2 lines of the input; row skipped\n");
    // One skipped row is enough for status 1, even though the good rows were solved and written.
    EXPECT_EQ(run.status, 1);
}

TEST(Batch, CrLfInputAndMultiLineFields)
{
    std::string input = kIn;
    // Goes in just before the final line feed, so the header ends in \r\n like the rows.
    input.insert(input.size() - 1, "\r");
    input += "SSS,A,3,4,5,,,\r\nSSS,A,\"x\r\ny\",4,5,,,\r\nSSS,A,1,1\r\n";
    const BatchRun run = RunOn(input);
    EXPECT_EQ(run.out, kOut + "ok,,3,4,5,36.869897645844,53.130102354156,90,6,3,B,1\n");
    EXPECT_EQ(run.err, "keskor-solve: lines 3-4: a quoted field spans lines; row skipped\n"
                       "keskor-solve: line 5: 4 columns, expected 8; row skipped\n");
    EXPECT_EQ(run.status, 1);
}

TEST(Batch, AQuoteAcrossLinesTakesNoRowUnseen)
{
    // angle_c opens a quote on line 2 that closes at the end of line 5: the
    // solver would overwrite that field, and rows 3 and 4 would vanish.
    const BatchRun run = RunOn(kIn + "SSS,A,3,4,5,,,\"\n"
                                     "SSS,A,1,1,1,,,\n"
                                     "SSS,A,2,2,2,,,\n"
                                     "SSS,A,6,8,10,,,\"\n"
                                     "SSS,A,1,1,1,,,\n");
    EXPECT_EQ(run.out, kOut + "ok,,1,1,1,60,60,60,0.433012701892219,0.866025403784439,A,0\n");
    EXPECT_EQ(run.err, "keskor-solve: lines 2-5: a quoted field spans lines; row skipped\n");
    EXPECT_EQ(run.status, 1);
}

TEST(Batch, AStrayQuoteIsNamedWithTheLinesItTook)
{
    std::string input = kIn + "SSS,A,\"1,1,1,,,\n";
    for (int i = 0; i < 100; ++i)
        input += "SSS,A,1,1,1,,,\n";
    keskor::solve_cli::testing_support::ChunkedSource source(input, 1000);
    // The swallowed text is far longer than the 64-byte limit, yet the report must still name the
    // quote and count its lines rather than complain of a long row.
    const BatchRun run = RunOn(source, ".", 64);
    EXPECT_EQ(run.out, kOut);
    EXPECT_EQ(run.err, "keskor-solve: lines 2-102: unterminated quote: the quoted field opened on line 2 takes the "
                       "remaining 101 lines of the input; row skipped\n");
}

TEST(Batch, AHeaderLongerThanARowEndsTheRun)
{
    // As --batch /dev/zero: one endless line.
    keskor::solve_cli::testing_support::EndlessSource source('\0', std::size_t{1} << 26);
    const BatchRun run = RunOn(source, ".");
    // The output header is not written until the input header has been accepted.
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "keskor-solve: line 1: row too long; the first line must be the header " +
                           std::string(keskor::solve_cli::kBatchInputHeader) + "\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_LE(source.Consumed(), std::size_t{1} << 20);
}

TEST(Batch, TheFirstFailedWriteEndsTheBatch)
{
    std::string input = kIn;
    for (int i = 0; i < 20000; ++i)
        input += "SSS,A,3,4,5,,,\n";
    // Room 0 fails on the first write. With 100000 bytes the sink fills after about 1900 output
    // rows of 53 bytes, which is some 28000 of the 300000 input bytes, so a batch that stops
    // promptly stays well below half.
    for (const std::size_t room : {std::size_t{0}, std::size_t{100000}}) {
        keskor::solve_cli::testing_support::ChunkedSource source(input, 4096);
        FullSink sink(room);
        std::ostream out(&sink);
        std::ostringstream err;
        EXPECT_EQ(RunBatch(source, out, err, {"."}), 1);
        EXPECT_EQ(err.str(), "keskor-solve: cannot write the output\n");
        EXPECT_LT(source.Consumed(), input.size() / 2) << "went on after the failed write";
    }
}

TEST(Batch, EchoedTextIsMadeSafeForATerminal)
{
    const BatchRun run = RunOn(kIn + "\x1b[2J,A,1,1,1,,,\n");
    // Messages on the error stream are escaped even though no terminal guard is set on it here.
    EXPECT_EQ(run.err, "keskor-solve: line 2: unknown mode '\\x1b[2J' (SSS, SSA, SAA, SAS or ASA); row skipped\n");

    // A field echoed in the output and in the message column: raw to a file
    // or pipe, escaped on a terminal (a character split between two writes
    // is judged whole).
    const std::string hostile = "\x1b]0;owned\x07\x1b[2J\xE2\x80\xAE";
    for (const bool terminal : {false, true}) {
        std::ostringstream out;
        std::ostringstream err;
        {
            // Lives in an inner block so that it has ended before the output is read.
            const keskor::tools::TerminalStreamGuard guard(out, terminal);
            keskor::solve_cli::testing_support::ChunkedSource source(kIn + "SSS,A,\"" + hostile + "\",1,1,,,\n", 5);
            EXPECT_EQ(RunBatch(source, out, err, {"."}), 0);
            // These two bytes and the first of the next write together form U+2029. Judged apart
            // they would be broken pieces; the tab and line feed after them must pass unescaped.
            out.write("\xE2\x80", 2);
            out.write("\xA9\t\n", 3);
        }
        const std::string shown = terminal ? "\\x1b]0;owned\\x07\\x1b[2J\\u202e" : hostile;
        const std::string expected = kOut + "error,'" + shown + "' is not a valid floating point value.," + shown +
                                     ",1,1,,,,,,A,0\n" + (terminal ? "\\u2029\t\n" : "\xE2\x80\xA9\t\n");
        EXPECT_EQ(out.str(), expected) << (terminal ? "terminal" : "file");
    }
}

struct HeaderCase {
    // Also serves as the test's name, so it must be unique among the cases and made of letters and
    // digits.
    const char *name;
    std::string input;
    std::string out;
    std::string err;
    int status;
};

// Prints the name alone, as the inputs hold line breaks and byte order marks.
void PrintTo(const HeaderCase &c, std::ostream *os)
{
    *os << c.name;
}

class BatchHeaderTest : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(BatchHeaderTest, NeedsTheHeaderFirst)
{
    const BatchRun run = RunOn(GetParam().input);
    EXPECT_EQ(run.out, GetParam().out);
    EXPECT_EQ(run.err, GetParam().err);
    EXPECT_EQ(run.status, GetParam().status);
}

// Begins with the colon because the cases put the program name and line number in front of it.
const std::string kHeaderMissing =
    ": the first line must be the header mode,base,side_a,side_b,side_c,angle_a,angle_b,angle_c\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, BatchHeaderTest,
    ::testing::Values(
        HeaderCase{"HeaderOnly", kIn, kOut, "", 0},
        HeaderCase{"QuotedHeaderWithoutFinalLineEnd", "\"mode\",base,side_a,side_b,side_c,angle_a,angle_b,\"angle_c\"",
                   kOut, "", 0},
        HeaderCase{"ByteOrderMark", "\xEF\xBB\xBF" + kIn, kOut, "", 0},
        HeaderCase{"ByteOrderMarkBeforeAQuotedHeader",
                   "\xEF\xBB\xBF\"mode\",base,side_a,side_b,side_c,angle_a,angle_b,angle_c\n", kOut, "", 0},
        HeaderCase{"ByteOrderMarkAlone", "\xEF\xBB\xBF", "",
                   "keskor-solve: the input is empty; its first line must be the header "
                   "mode,base,side_a,side_b,side_c,angle_a,angle_b,angle_c\n",
                   1},
        HeaderCase{"ByteOrderMarkCutShort", "\xEF\xBB" + kIn, "", "keskor-solve: line 1" + kHeaderMissing, 1},
        HeaderCase{"Empty", "", "",
                   "keskor-solve: the input is empty; its first line must be the header "
                   "mode,base,side_a,side_b,side_c,angle_a,angle_b,angle_c\n",
                   1},
        HeaderCase{"DataInsteadOfHeader", "SSS,A,3,4,5,,,\n", "", "keskor-solve: line 1" + kHeaderMissing, 1},
        HeaderCase{"CommaInsideAQuotedName", "\"mode,base\",side_a,side_b,side_c,angle_a,angle_b,angle_c\n", "",
                   "keskor-solve: line 1" + kHeaderMissing, 1},
        HeaderCase{"AfterEmptyLines", "\n\nmode,base\n", "", "keskor-solve: line 3" + kHeaderMissing, 1}),
    [](const ::testing::TestParamInfo<HeaderCase> &info) { return std::string(info.param.name); });

TEST(Batch, ReadErrorEndsTheBatchWithStatusOne)
{
    // The source fails after handing over its data, so the row already read must still be solved
    // and written before the error ends the run.
    keskor::solve_cli::testing_support::FailingSource source(kIn + "SSS,A,1,1,1,,,\n");
    const BatchRun run = RunOn(source, ".");
    EXPECT_EQ(run.out, kOut + "ok,,1,1,1,60,60,60,0.433012701892219,0.866025403784439,A,0\n");
    EXPECT_EQ(run.err, "keskor-solve: cannot read the input: Input/output error\n");
    EXPECT_EQ(run.status, 1);
}

TEST(Batch, ManyRowsComeOutInOrder)
{
    // Crosses the output's flush size several times.
    std::string input = kIn;
    for (int i = 1; i <= 5000; ++i) {
        const std::string side = std::to_string(i);
        // Equal sides make each row recognisable by its number and give three angles of 60
        // whatever the size.
        input += "SSS,A," + side + "," + side + "," + side + ",,,\n";
    }
    const BatchRun run = RunOn(input);
    EXPECT_EQ(run.status, 0);
    std::istringstream lines(run.out);
    std::string line;
    // Drops the output header so that row numbers start with the first result.
    std::getline(lines, line);
    int row = 0;
    while (std::getline(lines, line)) {
        ++row;
        const std::string side = std::to_string(row);
        // Searching backwards from position 0 can match only at the start of the line, so this is
        // a prefix test. Area and height are left out, as they differ from row to row.
        ASSERT_EQ(line.rfind("ok,," + side + "," + side + "," + side + ",60,60,60,", 0), 0u) << line;
    }
    // The loop would also pass on output cut short between rows, so the total is checked as well.
    EXPECT_EQ(row, 5000);
}

}  // namespace
