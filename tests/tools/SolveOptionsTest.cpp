// keskor-solve's further modes and options: parsing them, one triangle with
// the second solution, the further results and JSON, and the batch with the
// new modes, the new columns, JSON Lines and several jobs.

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/resource.h>
#endif

#include <cstdint>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ByteSources.h"
#include "tools/solve/Batch.h"
#include "tools/solve/CommandLine.h"
#include "tools/solve/OneTriangle.h"

namespace {

using keskor::solve_cli::BatchOptions;
using keskor::solve_cli::CommandLine;
using keskor::solve_cli::OneTriangleRequest;
using keskor::solve_cli::OutputOptions;
using keskor::solver::Mode;
using Action = CommandLine::Action;

// Follows keskor-solve from its argument list to the finished output. ParseCommandLine is checked
// first, by itself. RunOne then solves single triangles into string streams, and RunBatch sends
// CSV text through the batch in short reads; their expected texts are mostly written out in full,
// so a changed digit or column shows. The later tests compare runs with several jobs against a run
// with one, and DigestSink takes the place of the string stream where the output would be too
// large to keep.
const keskor::numeric::NumberFormat kPoint{"."};
const std::string kIn = "mode,base,side_a,side_b,side_c,angle_a,angle_b,angle_c\n";

TEST(SolveOptions, ParsedForOneTriangleAndForTheBatch)
{
    // Options stand before, between and after the mode and the values, and the values must still
    // come out as 30, 10, 60. The mode is given in small letters, and --svg has its value joined
    // by an equals sign.
    CommandLine line = keskor::solve_cli::ParseCommandLine(
        {"--json", "asa", "--all-solutions", "30", "10", "--more", "60", "--svg=out.svg"}, ".");
    // Stops here on a parse error, since the other members would tell nothing then, and shows the
    // parser's message.
    ASSERT_EQ(line.action, Action::OneTriangle) << line.error;
    EXPECT_EQ(line.one.mode, Mode::ASA);
    EXPECT_EQ(line.one.values, (std::array<std::string, 3>{"30", "10", "60"}));
    EXPECT_TRUE(line.output.json && line.output.more && line.output.allSolutions);
    EXPECT_EQ(line.svgFile, "out.svg");
    // Zero means that no --jobs was given. It cannot come from the user, because the parser
    // refuses 0.
    EXPECT_EQ(line.jobs, 0u);

    line = keskor::solve_cli::ParseCommandLine({"--batch", "--jobs", "3", "rows.csv"}, ".");
    ASSERT_EQ(line.action, Action::Batch) << line.error;
    EXPECT_EQ(line.jobs, 3u);
    EXPECT_FALSE(line.output.json || line.output.more || line.output.allSolutions);
    EXPECT_EQ(keskor::solve_cli::ParseCommandLine({"SAS", "1", "2", "3"}, ".").one.mode, Mode::SAS);
}

TEST(SolveOptions, MisusedOptionsAreUsageErrors)
{
    // The job numbers fail in different ways: below the range, with a letter after the digits,
    // negative, and too large for 32 bits. An empty value, as in "--svg=", and a value missing at
    // the end of the line have messages of their own.
    const std::vector<std::pair<std::vector<std::string_view>, std::string>> cases = {
        {{"--batch", "--jobs", "0"}, "--jobs needs a whole number from 1 to 256"},
        {{"--batch", "--jobs=2x"}, "--jobs needs a whole number from 1 to 256"},
        {{"--batch", "--jobs", "-1"}, "--jobs needs a whole number from 1 to 256"},
        {{"--batch", "--jobs", "99999999999"}, "--jobs needs a whole number from 1 to 256"},
        {{"--jobs", "2", "sss", "1", "1", "1"}, "--jobs is for --batch"},
        {{"--batch", "--svg", "x.svg"}, "--svg is for one triangle"},
        {{"--svg=", "sss", "1", "1", "1"}, "--svg needs a file name"},
        {{"sss", "1", "1", "1", "--svg"}, "--svg needs a value"},
    };
    for (const auto &[args, error] : cases) {
        const CommandLine line = keskor::solve_cli::ParseCommandLine(args, ".");
        EXPECT_EQ(line.action, Action::UsageError) << error;
        EXPECT_EQ(line.error, error);
    }
}

struct OneRun {
    std::string out;
    std::string err;
    int status;
};

// The base stays at the request's default and the drawing's file name is empty, so the text
// streams and the status are the whole result.
OneRun RunOne(Mode mode, std::array<std::string, 3> values, const OutputOptions &options)
{
    OneTriangleRequest request;
    request.mode = mode;
    request.values = std::move(values);
    std::ostringstream out;
    std::ostringstream err;
    const int status = keskor::solve_cli::SolveOneTriangle(request, kPoint, options, {}, out, err);
    return {out.str(), err.str(), status};
}

TEST(SolveOptions, BothTwoSidesTrianglesWithTheirFurtherResults)
{
    // The sine of angle b is 7 * sin(25) / 6 = 0.493, which fits 29.54 degrees and also 180 -
    // 29.54 = 150.46. The second angle still leaves 180 - 25 - 150.46 = 4.54 for angle c, so there
    // are two triangles.
    const OneRun run = RunOne(Mode::SSA, {"6", "7", "25"}, {.allSolutions = true, .more = true});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    // The triangles are set apart by one empty line. They share sides A and B and angle a, and
    // therefore the circumradius and height C as well.
    EXPECT_EQ(run.out, "Side A\t6\nSide B\t7\nSide C\t11.5641445894502\nAngle a\t25\nAngle b\t29.5415526237851\n"
                       "Angle c\t125.458447376215\nArea\t17.1052653971905\nHeight:\t5.70175513239684\nBase\tBase A\n"
                       "Perimeter\t24.5641445894502\nInradius\t1.39270189807765\nCircumradius\t7.09860474945747\n"
                       "Median A\t9.07550109045529\nMedian B\t8.52142711304011\nMedian C\t3.01125222765753\n"
                       "Height A\t5.70175513239684\nHeight B\t4.88721868491158\nHeight C\t2.95832783218491\n"
                       "\n"
                       "Side A\t6\nSide B\t7\nSide C\t1.12416442906289\nAngle a\t25\nAngle b\t150.458447376215\n"
                       "Angle c\t4.5415526237851\nArea\t1.6628234592245\nHeight:\t0.554274486408167\nBase\tBase A\n"
                       "Perimeter\t14.1241644290629\nInradius\t0.235457958249616\nCircumradius\t7.09860474945747\n"
                       "Median A\t4.01645027751934\nMedian B\t2.52623689146231\nMedian C\t6.49492598757734\n"
                       "Height A\t0.554274486408167\nHeight B\t0.475092416921286\nHeight C\t2.95832783218491\n");

    // One triangle fits: it alone, the same as without the option.
    const OneRun single = RunOne(Mode::SSA, {"1", "2", "30"}, {.allSolutions = true});
    // Here the sine is 2 * 0.5 / 1 = 1, so angle b is 90 and 180 - 90 gives the same triangle
    // again, which must not be printed twice.
    EXPECT_EQ(single.out, RunOne(Mode::SSA, {"1", "2", "30"}, {}).out);
    EXPECT_EQ(single.out.find("\n\n"), std::string::npos);
    // None fits: the notice as without the option.
    const OneRun none = RunOne(Mode::SSA, {"1", "2", "60"}, {.allSolutions = true});
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.out, "");
    EXPECT_EQ(none.err, "I cannot solve this triangle! --> Sin(b)=1.73205080756888\n");
}

TEST(SolveOptions, JsonObjectForEveryOutcome)
{
    const OneRun ok = RunOne(Mode::SAS, {"3", "4", "90"}, {.json = true});
    EXPECT_EQ(ok.status, 0);
    // Numbers go out as JSON strings with the same digits as in the text output, and the right
    // angle as a boolean. The message key is there even when it is empty.
    EXPECT_EQ(ok.out,
              R"({"outcome":"ok","message":"","side_a":"3","side_b":"4","side_c":"5","angle_a":"36.869897645844",)"
              R"("angle_b":"53.130102354156","angle_c":"90","area":"6","height":"3","base":"B","right_triangle":true})"
              "\n");
    // ASA takes angle a, side C and angle b in that order. The angles 100 and 80 already make 180,
    // which leaves nothing for angle c.
    const OneRun notice = RunOne(Mode::ASA, {"100", "1", "80"}, {.json = true});
    EXPECT_EQ(notice.status, 1);
    // The notice goes to standard error in JSON mode too, so it appears both there and in the
    // object's message.
    EXPECT_EQ(notice.err, "Those angles are too big!\n");
    EXPECT_EQ(notice.out,
              R"({"outcome":"notice","message":"Those angles are too big!","side_a":"","side_b":"","side_c":"1",)"
              R"("angle_a":"100","angle_b":"80","angle_c":"","area":"","height":"","base":"A","right_triangle":false})"
              "\n");
    // Texts as typed: a quote, a control character and a byte that is not
    // UTF-8 still give one valid line.
    const OneRun error = RunOne(Mode::SSS, {"\"\x1b", "\xff", "1"}, {.json = true});
    EXPECT_EQ(error.status, 1);
    EXPECT_NE(error.out.find(R"("side_a":"\"\u001b","side_b":")"
                             "\xEF\xBF\xBD\""),
              std::string::npos)
        << error.out;
    // The message quotes the typed text, so it needs the same escaping as the field. The first bad
    // value is the one reported.
    EXPECT_NE(error.out.find(R"("outcome":"error","message":"'\"\u001b' is not a valid floating point value.")"),
              std::string::npos)
        << error.out;
}

struct BatchRun {
    std::string out;
    std::string err;
    int status;
};

// The default read of 7 bytes is shorter than a row, so fields and line ends fall across reads
// unless a caller asks for longer ones.
BatchRun RunBatch(const std::string &input, const BatchOptions &options, std::size_t chunk = 7)
{
    keskor::solve_cli::testing_support::ChunkedSource source(input, chunk);
    std::ostringstream out;
    std::ostringstream err;
    const int status = keskor::solve_cli::RunBatch(source, out, err, kPoint, options);
    return {out.str(), err.str(), status};
}

TEST(SolveOptions, BatchNewModesAndColumns)
{
    // Modes and bases are taken in small letters as well. The values stand in the columns of their
    // fields, so ASA fills side_c, angle_a and angle_b. The last row leaves out angle_c, which SAS
    // needs.
    const std::string input = kIn + "SAS,A,3,4,,,,90\n"
                                    "asa,b,,,10,30,60,\n"
                                    "SSA,A,6,7,,25,,\n"
                                    "SAS,A,1,2,,,,\n";
    const BatchRun plain = RunBatch(input, {});
    // A row with an empty field is answered with "focus" and the column's name, and does not make
    // the batch fail.
    EXPECT_EQ(plain.status, 0);
    EXPECT_EQ(plain.out,
              "outcome,message,side_a,side_b,side_c,angle_a,angle_b,angle_c,area,height,base,right_triangle\n"
              "ok,,3,4,5,36.869897645844,53.130102354156,90,6,3,B,1\n"
              "ok,,5,8.66025403784439,10,30,60,90,21.650635094611,5,B,1\n"
              "ok,,6,7,11.5641445894502,25,29.5415526237851,125.458447376215,17.1052653971905,5.70175513239684,A,0\n"
              "focus,angle_c,1,2,,,,,,,A,0\n");

    const BatchRun more = RunBatch(input, {.output = {.allSolutions = true, .more = true}});
    EXPECT_EQ(more.status, 0);
    // Four rows in give five out, because SSA 6, 7, 25 has two triangles; they follow each other
    // with 1 and 2 in the last column. The unfinished row has its nine further columns empty and
    // still carries solution 1.
    EXPECT_EQ(more.out,
              "outcome,message,side_a,side_b,side_c,angle_a,angle_b,angle_c,area,height,base,right_triangle,"
              "perimeter,inradius,circumradius,median_a,median_b,median_c,height_a,height_b,height_c,solution\n"
              "ok,,3,4,5,36.869897645844,53.130102354156,90,6,3,B,1,12,1,2.5,4.27200187265877,3.60555127546399,2.5,"
              "4,3,2.4,1\n"
              "ok,,5,8.66025403784439,10,30,60,90,21.650635094611,5,B,1,23.6602540378444,1.83012701892219,5,"
              "9.01387818865997,6.61437827766148,5,8.66025403784439,5,4.33012701892219,1\n"
              "ok,,6,7,11.5641445894502,25,29.5415526237851,125.458447376215,17.1052653971905,5.70175513239684,A,0,"
              "24.5641445894502,1.39270189807765,7.09860474945747,9.07550109045529,8.52142711304011,3.01125222765753,"
              "5.70175513239684,4.88721868491158,2.95832783218491,1\n"
              "ok,,6,7,1.12416442906289,25,150.458447376215,4.5415526237851,1.6628234592245,0.554274486408167,A,0,"
              "14.1241644290629,0.235457958249616,7.09860474945747,4.01645027751934,2.52623689146231,6.49492598757734,"
              "0.554274486408167,0.475092416921286,2.95832783218491,2\n"
              "focus,angle_c,1,2,,,,,,,A,0,,,,,,,,,,1\n");

    const BatchRun json = RunBatch(kIn + "SAS,A,1,2,,,,\nbad\n", {.output = {.json = true}});
    EXPECT_EQ(json.status, 1);
    EXPECT_EQ(json.out, R"({"outcome":"focus","message":"angle_c","side_a":"1","side_b":"2","side_c":"","angle_a":"",)"
                        R"("angle_b":"","angle_c":"","area":"","height":"","base":"A","right_triangle":false})"
                        "\n");
    EXPECT_EQ(json.err, "keskor-solve: line 3: 1 column, expected 8; row skipped\n");
}

// Rows of every kind, bad ones among them, enough to fill many chunks.
std::string ManyRows(std::size_t count)
{
    // Eleven kinds of row: several that can be solved, an impossible triangle, a zero angle, a
    // comma inside a quoted number, sides whose product is beyond a double, an unknown mode and a
    // row with too few columns.
    static const char *const kRows[] = {"SSS,A,3,4,5,,,\n",
                                        "SSA,B,6,7,,25,,\n",
                                        "SAA,C,10,,,45,60,\n",
                                        "SAS,A,5,7,,,,120\n",
                                        "ASA,B,,,10,45,75,\n",
                                        "SSA,A,1,2,,60,,\n",
                                        "XYZ,A,,,,,,\n",
                                        "SSS,A,1,1\n",
                                        "SAA,A,5,,,0,30,\n",
                                        "SSS,C,\"1,5\",2,3,,,\n",
                                        "sas,c,1e300,1e300,,,,60\n"};
    std::string input = kIn;
    for (std::size_t i = 0; i < count; ++i) {
        input += kRows[i % std::size(kRows)];
        // 997 is not a multiple of the eleven kinds, so the empty lines come after different rows:
        // index 0 is kind 0, 997 is kind 7 and 1994 is kind 3. They also shift the line numbers,
        // which the error texts must follow.
        if (i % 997 == 0)
            input += "\n";  // an empty line, ignored
    }
    return input;
}

TEST(SolveOptions, AnyNumberOfJobsGivesTheSameBytes)
{
    const std::string input = ManyRows(30000);
    for (const OutputOptions output :
         {OutputOptions{}, OutputOptions{.allSolutions = true, .more = true}, OutputOptions{.json = true}}) {
        const BatchRun one = RunBatch(input, {.output = output, .jobs = 1}, 4096);
        // The input holds rows that have to be skipped, so 1 is the right status here. It also
        // shows that the runs compared below have errors to report.
        EXPECT_EQ(one.status, 1);
        for (const unsigned jobs : {2u, 3u, 8u}) {
            const BatchRun many = RunBatch(input, {.output = output, .jobs = jobs}, 4096);
            EXPECT_EQ(many.status, one.status) << jobs;
            // The texts are compared as a condition, because a failed EXPECT_EQ would print both
            // outputs in full.
            EXPECT_TRUE(many.out == one.out) << jobs << " jobs: the output differs";
            EXPECT_EQ(many.err, one.err) << jobs;
        }
    }
    // A byte order mark before a quoted header, with rows enough to be cut
    // into blocks.
    const std::string marked = "\xEF\xBB\xBF\"mode\"" + input.substr(std::string_view("mode").size());
    // The reference is the input without the mark, so the mark and the quotes must leave no trace
    // in the output or in the line numbers.
    const BatchRun plain = RunBatch(input, {.output = {}, .jobs = 1}, 4096);
    for (const unsigned jobs : {1u, 4u}) {
        const BatchRun run = RunBatch(marked, {.output = {}, .jobs = jobs}, 4096);
        EXPECT_TRUE(run.out == plain.out) << jobs << " jobs: the output differs";
        EXPECT_EQ(run.err, plain.err) << jobs;
    }
    // A short input and an empty one go the same way.
    for (const std::string &small : {kIn, kIn + "SSS,A,3,4,5,,,\n"}) {
        // With no row or a single one there is less work than there are jobs, so some of them have
        // nothing to do.
        EXPECT_EQ(RunBatch(small, {.output = {}, .jobs = 4}).out, RunBatch(small, {.output = {}, .jobs = 1}).out);
    }
}

// Counts and hashes what is written, keeping none of it.
class DigestSink final : public std::streambuf {
public:
    std::uint64_t Bytes() const { return bytes_; }
    std::uint64_t Digest() const { return digest_; }

protected:
    // Takes runs of characters in one call and reports all of them as written, so the stream does
    // not go into a failed state.
    std::streamsize xsputn(const char *text, std::streamsize count) override
    {
        for (std::streamsize i = 0; i < count; ++i)
            Add(text[i]);
        return count;
    }
    // The buffer is given no space of its own, so a character put singly arrives here. For end of
    // file there is nothing to add, and not_eof turns the answer into a value that means success.
    int_type overflow(int_type c) override
    {
        if (!traits_type::eq_int_type(c, traits_type::eof()))
            Add(traits_type::to_char_type(c));
        return traits_type::not_eof(c);
    }

private:
    void Add(char c)
    {
        // The cast keeps a byte of 0x80 or more from being sign-extended where char is signed,
        // which would change the upper bits. The product wraps at 64 bits, as unsigned arithmetic
        // does. Each step builds on the one before, so rows in another order give another digest
        // although the count is equal.
        digest_ = (digest_ ^ static_cast<unsigned char>(c)) * 0x100000001B3u;  // FNV-1a
        ++bytes_;
    }
    std::uint64_t bytes_ = 0;
    // The starting value of 64-bit FNV-1a, and so the digest of an empty output.
    std::uint64_t digest_ = 0xCBF29CE484222325u;
};

#ifndef _WIN32
// The highest resident size the process has had so far, which Linux counts in KiB. It does not
// fall when memory is freed, so a difference shows growth beyond the earlier peak and not the
// present use.
long PeakResidentKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}
#endif

TEST(SolveOptions, ManyJobsHoldABoundedAmountOfOutput)
{
#if defined(_WIN32)
    GTEST_SKIP() << "peak resident memory is read with getrusage";
#elif defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer keeps freed memory in quarantine and gives each of the
    // 64 threads caches of its own, so the peak measures the sanitizer.
    GTEST_SKIP() << "peak resident memory under AddressSanitizer is the sanitizer's";
#else
    // Rows that give about 65 bytes out per byte in: 2 MB of them make some
    // 130 MB of output, which must go out as it is made.
    std::string input = kIn;
    // The row has 16 bytes, so 2 MiB take about 131000 of them. Each gives two triangles, as the
    // sine of angle b is 7 * 0.5 / 5 = 0.7, and each triangle is written as a JSON object with its
    // further results.
    while (input.size() < 2 * 1024 * 1024)
        input += "SSA,A,5,7,,30,,\n";
    const BatchOptions many{.output = {.allSolutions = true, .more = true, .json = true}, .jobs = 64};
    // Each run reads from a new source into a new sink, so count and digest belong to that run
    // alone. No row may be skipped, hence the empty error text.
    const auto run = [&](const BatchOptions &options) {
        keskor::solve_cli::testing_support::ChunkedSource source(input, 64 * 1024);
        DigestSink sink;
        std::ostream out(&sink);
        std::ostringstream err;
        EXPECT_EQ(keskor::solve_cli::RunBatch(source, out, err, kPoint, options), 0);
        EXPECT_EQ(err.str(), "");
        return std::pair(sink.Bytes(), sink.Digest());
    };
    // Measured after the input has been built, so those 2 MiB are not counted. The run with 64
    // jobs must come before the one with a single job, which could otherwise raise the peak first
    // and hide growth.
    const long before = PeakResidentKiB();
    const auto parallel = run(many);
    const long grown = PeakResidentKiB() - before;
    // Makes sure that the output is far larger than the memory allowed below; with little output
    // that bound would prove nothing.
    EXPECT_GT(parallel.first, 100u * 1024 * 1024);
    // 40 * 1024 KiB is 40 MiB, less than half of the output that was just required, so the jobs
    // cannot be holding all of it until the end.
    EXPECT_LT(grown, 40 * 1024) << "KiB more at the peak with 64 jobs";
    BatchOptions one = many;
    one.jobs = 1;
    // Compares the number of bytes and the digest together, which stands in for comparing outputs
    // that were not kept.
    EXPECT_EQ(run(one), parallel) << "the output differs";
#endif
}

}  // namespace
