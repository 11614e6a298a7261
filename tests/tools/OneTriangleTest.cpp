// One triangle from the command line: what goes to standard output and
// standard error, and the exit status.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include <unistd.h>

#include "tools/solve/OneTriangle.h"
#include "tools/solve/TriangleDrawing.h"

namespace {

using keskor::solve_cli::OneTriangleRequest;
using keskor::solver::Base;
using keskor::solver::Mode;

// Solves single triangles through SolveOneTriangle and compares the whole text of both streams and
// the exit status. A table gives the mode, base, typed values and decimal separator of each case,
// and Fields builds the expected lines from bare values. A second group has the triangle drawn to
// an SVG file, reads the file back through DrawSides and compares its polygon with that of a
// triangle with sides of 1. The last test hands DrawTriangle a state directly.
struct OneCase {
    const char *name;
    Mode mode;
    Base base;
    // Texts as typed, in the order the mode takes them: two sides and then angle a for SSA, side A
    // and then angles a and b for SAA.
    std::array<std::string, 3> values;
    std::string separator;
    std::string out;
    // Can be filled together with out, since fields written before a failure stay on standard
    // output.
    std::string err;
    int status;
};

void PrintTo(const OneCase &c, std::ostream *os)
{
    *os << c.name;
}

// An empty value still gives its line, label and tab included, which is how a computation that
// stopped halfway looks. The labels must match to the character: "Height:" has a colon and the
// others have none, and the base is passed as "Base A", not as "A".
std::string Fields(const char *sideA, const char *sideB, const char *sideC, const char *angleA, const char *angleB,
                   const char *angleC, const char *area, const char *height, const char *base)
{
    return std::string("Side A\t") + sideA + "\nSide B\t" + sideB + "\nSide C\t" + sideC + "\nAngle a\t" + angleA +
           "\nAngle b\t" + angleB + "\nAngle c\t" + angleC + "\nArea\t" + area + "\nHeight:\t" + height + "\nBase\t" +
           base + "\n";
}

const std::string kRight = "This is a right triangle.\n";

class OneTriangleTest : public ::testing::TestWithParam<OneCase> {};

TEST_P(OneTriangleTest, PrintsWhatTheWindowShows)
{
    const OneCase &c = GetParam();
    OneTriangleRequest request;
    request.mode = c.mode;
    request.base = c.base;
    request.values = c.values;
    std::ostringstream out;
    std::ostringstream err;
    // The separator serves both ways: it is used to read the typed values and to write the
    // results.
    const int status = keskor::solve_cli::SolveOneTriangle(request, {c.separator}, out, err);
    EXPECT_EQ(out.str(), c.out);
    EXPECT_EQ(err.str(), c.err);
    EXPECT_EQ(status, c.status);
}

// The height is twice the area over the base: 2, 3, 4 has area 2.9047, so base A gives 5.8095 / 2
// = 2.9047 and base C gives 5.8095 / 4 = 1.4524. With 3, 4, 5 base A is asked for but B is used,
// hence 12 / 4 = 3. SineNotice has 2 * sin(60) / 1 = 1.732, more than a sine can be. With sides of
// 1e200 the angles still come out, but a product of two sides, 1e400, is beyond a double, so area
// and height stay empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, OneTriangleTest,
    ::testing::Values(
        OneCase{"ThreeSides",
                Mode::SSS,
                Base::A,
                {"2", "3", "4"},
                ".",
                Fields("2", "3", "4", "28.9550243718598", "46.5674634422102", "104.47751218593", "2.90473750965556",
                       "2.90473750965556", "Base A"),
                "",
                0},
        OneCase{"ThreeSidesBaseC",
                Mode::SSS,
                Base::C,
                {"2", "3", "4"},
                ".",
                Fields("2", "3", "4", "28.9550243718598", "46.5674634422102", "104.47751218593", "2.90473750965556",
                       "1.45236875482778", "Base C"),
                "",
                0},
        OneCase{"RightAngleChoosesTheBase",
                Mode::SSS,
                Base::A,
                {"3", "4", "5"},
                ".",
                Fields("3", "4", "5", "36.869897645844", "53.130102354156", "90", "6", "3", "Base B") + kRight,
                "",
                0},
        OneCase{"TwoSidesAndAngle",
                Mode::SSA,
                Base::A,
                {"6", "7", "25"},
                ".",
                Fields("6", "7", "11.5641445894502", "25", "29.5415526237851", "125.458447376215", "17.1052653971905",
                       "5.70175513239684", "Base A"),
                "",
                0},
        OneCase{"SideAndTwoAngles",
                Mode::SAA,
                Base::A,
                {"10", "45", "60"},
                ".",
                Fields("10", "12.2474487139159", "13.6602540378444", "45", "60", "75", "59.150635094611",
                       "11.8301270189222", "Base A"),
                "",
                0},
        OneCase{"CommaSeparator",
                Mode::SSS,
                Base::A,
                {"1,5", "2", "2"},
                ",",
                Fields("1,5", "2", "2", "44,0486256740843", "67,9756871629578", "67,9756871629578", "1,39053721633044",
                       "1,85404962177392", "Base A"),
                "",
                0},
        OneCase{"PointIsNotANumberUnderAComma",
                Mode::SSS,
                Base::A,
                {"1.5", "2", "2"},
                ",",
                "",
                "'1.5' is not a valid floating point value.\n",
                1},
        OneCase{
            "ErrorNoticeAsShown", Mode::SSS, Base::A, {"1", "2", "3"}, ".", "", "That is not a real triangle!\n", 1},
        OneCase{"SineNotice",
                Mode::SSA,
                Base::A,
                {"1", "2", "60"},
                ".",
                "",
                "I cannot solve this triangle! --> Sin(b)=1.73205080756888\n",
                1},
        OneCase{"AnglesTooBig", Mode::SAA, Base::A, {"1", "90", "90"}, ".", "", "Those angles are too big!\n", 1},
        OneCase{"ReportAddsItsPeriod",
                Mode::SAA,
                Base::A,
                {"5", "0", "30"},
                ".",
                "",
                "Floating point division by zero.\n",
                1},
        OneCase{"BlanksAreNotANumber",
                Mode::SSS,
                Base::A,
                {"   ", "2", "3"},
                ".",
                "",
                "'   ' is not a valid floating point value.\n",
                1},
        OneCase{"EmptyValue", Mode::SSA, Base::A, {"1", "", "30"}, ".", "", "Side B is empty.\n", 1},
        // Written fields stay when the finishing computation fails, as in the window.
        OneCase{"FieldsWrittenBeforeAFault",
                Mode::SSS,
                Base::B,
                {"1e200", "1e200", "1e200"},
                ".",
                Fields("1e200", "1e200", "1e200", "60", "60", "60", "", "", "Base B"),
                "Floating point overflow.\n",
                1},
        OneCase{"FieldsWrittenBeforeANotice",
                Mode::SAA,
                Base::A,
                {"0", "30", "60"},
                ".",
                Fields("0", "0", "0", "30", "60", "90", "", "", "Base A"),
                "That is not a real triangle!\n",
                1}),
    [](const ::testing::TestParamInfo<OneCase> &info) { return std::string(info.param.name); });

// The drawing depends on the shape only: sides near the ends of the double
// range draw as their ordinary-sized twins, and a state with nothing to draw
// is refused instead of written as a blank picture.
struct DrawingCase {
    const char *name;
    // Three sides as typed, since DrawSides solves in SSS mode.
    std::array<std::string, 3> values;
};

void PrintTo(const DrawingCase &c, std::ostream *os)
{
    *os << c.name;
}

// The drawn polygon's points.
std::string Polygon(const std::string &svg)
{
    const std::size_t start = svg.find("<polygon");
    // Relies on the element standing on one line. A text without a polygon gives an empty string,
    // and one without a later line feed is taken to its end.
    return start == std::string::npos ? std::string() : svg.substr(start, svg.find('\n', start) - start);
}

// Takes the same way as the command line, through the solver and a real file, and returns the
// file's text.
std::string DrawSides(const std::array<std::string, 3> &values)
{
    // The process id keeps test processes that run side by side apart. Calls within one process
    // reuse the name, which works because each removes its file before the next begins.
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("keskor-drawing-" + std::to_string(::getpid()) + ".svg");
    OneTriangleRequest request;
    request.mode = Mode::SSS;
    request.values = values;
    std::ostringstream out;
    std::ostringstream err;
    const int status = keskor::solve_cli::SolveOneTriangle(request, {"."}, {}, path.string(), out, err);
    // An ASSERT cannot stand in a function that returns a value, so after a failure the reading
    // goes on; a missing file then gives an empty text.
    EXPECT_EQ(status, 0) << err.str();
    std::string svg;
    {
        // Closed before it is removed: Windows keeps an open file.
        std::ifstream file(path, std::ios::binary);
        svg.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    std::filesystem::remove(path);
    return svg;
}

class DrawingTest : public ::testing::TestWithParam<DrawingCase> {};

TEST_P(DrawingTest, DrawsTheShapeWhateverTheSize)
{
    const std::string svg = DrawSides(GetParam().values);
    // Looks for nan or inf where a number could begin: after a quote, a comma, a blank or a minus
    // sign.
    EXPECT_FALSE(std::regex_search(svg, std::regex(R"([",\s-](nan|inf))"))) << svg;
    // All the cases are equilateral, so their points must match those of sides 1, 1, 1 to the last
    // digit. That holds if the size is scaled out before the coordinates are written.
    EXPECT_EQ(Polygon(svg), Polygon(DrawSides({"1", "1", "1"})));
}

// The sizes are chosen for their squares. 1e154 squared is 1e308, which a double still holds, but
// the sum of two such squares is not. 1e-310 is below the normal range, and its square becomes 0.
INSTANTIATE_TEST_SUITE_P(Cases, DrawingTest,
                         ::testing::Values(DrawingCase{"Ordinary", {"2", "2", "2"}},
                                           DrawingCase{"HugeSides", {"1e154", "1e154", "1e154"}},
                                           DrawingCase{"SubnormalSides", {"1e-310", "1e-310", "1e-310"}}),
                         [](const ::testing::TestParamInfo<DrawingCase> &info) {
                             return std::string(info.param.name);
                         });

TEST(Drawing, NothingToDrawIsRefused)
{
    // Filled by hand, without the solver, so that DrawTriangle itself has to turn the state down.
    keskor::solver::TriangleState state;
    for (const auto field : {keskor::solver::Field::SideA, keskor::solver::Field::SideB, keskor::solver::Field::SideC})
        state[field] = "0";
    // An empty optional is the refusal, so a caller can tell it from a picture.
    EXPECT_FALSE(keskor::solve_cli::DrawTriangle(state, {"."}).has_value());
}

}  // namespace
