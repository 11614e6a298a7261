/*
 * Solves triangles whose fields are kept as text: each step parses what it needs to doubles,
 * computes, and prints the results back into the same window. BaselineBatch splits a line into the
 * window, BaselineCalculate checks the mode's inputs and picks Sss, Ssa or Saa, and these fill in
 * the missing sides and angles before handing over to Finish for area and height. Finish parses
 * the six fields again, so it must come last and sees values already rounded to 15 digits.
 * Refusals travel as return values, unreadable numbers as a NotANumber exception that
 * BaselineCalculate turns into a result.
 */
#include "BaselineSolver.h"
#include "tools/solve/CsvWriter.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace keskor::bench {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegreesToRadians = kPi / 180;
constexpr double kRadiansToDegrees = 180 / kPi;

// These values index BaselineWindow::text and kColumns, and follow the order of the CSV columns,
// so none of the three can be reordered alone. kColumns stops at AngleC because only inputs are
// ever named as missing.
enum Field {
    SideA,
    SideB,
    SideC,
    AngleA,
    AngleB,
    AngleC,
    Area,
    Height
};
constexpr const char *kColumns[] = {"side_a", "side_b", "side_c", "angle_a", "angle_b", "angle_c"};

struct NotANumber : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Spaces after the number are accepted, nothing else is: "12.5 " reads as 12.5, while "12.5x" and
// an empty text throw.
double Read(const BaselineWindow &window, Field field)
{
    const std::string &text = window.text[field];
    const char *begin = text.c_str();
    char *end = nullptr;
    const double value = std::strtod(begin, &end);
    while (*end == ' ')
        ++end;
    if (end == begin || *end != '\0')
        throw NotANumber("'" + text + "' is not a valid floating point value.");
    return value;
}

std::string Text(double value)
{
    // The longest result has 22 characters, as in -1.23456789012345e-300, so it fits with its
    // terminator.
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", value);
    return text;
}

void Write(BaselineWindow &window, Field field, double value)
{
    window.text[field] = Text(value);
}

// Returns the square of the area, which is not positive when the sides cannot close. Sides 3, 4, 5
// give s = 6 and 3 * 6 * 2 * 1 = 36; sides 1, 2, 5 give s = 4 and -24.
double Heron(double a, double b, double c)
{
    const double s = (a + b + c) / 2;
    return (s - a) * s * (s - b) * (s - c);
}

BaselineResult Notice(std::string message)
{
    return {BaselineOutcome::Notice, std::move(message)};
}

BaselineResult Finish(BaselineWindow &w)
{
    const double a = Read(w, SideA), b = Read(w, SideB), c = Read(w, SideC);
    const double angleA = Read(w, AngleA), angleB = Read(w, AngleB), angleC = Read(w, AngleC);
    const double product = Heron(a, b, c);
    // Written as a negation so that NaN is refused too. An angle A of 0 in Saa leads here: the
    // division by its sine makes the sides infinite, and infinity less infinity is NaN.
    if (!(product > 0))
        return Notice("That is not a real triangle!");
    const double area = std::sqrt(product);
    Write(w, Area, area);
    double height = 0;
    // Comparing exactly with 90 works because the angles come back from 15-digit text, where
    // 90.00000000000001 has become "90". The two legs then serve as base and height, overriding
    // the base asked for: sides 3, 4, 5 have C = 90, so the base becomes b and the height is a =
    // 3.
    if (angleA == 90) {
        w.base = 2, w.rightTriangle = true, height = b;
    } else if (angleB == 90) {
        w.base = 0, w.rightTriangle = true, height = c;
    } else if (angleC == 90) {
        w.base = 1, w.rightTriangle = true, height = a;
    } else {
        height = 2 * area / (w.base == 0 ? a : w.base == 1 ? b : c);
    }
    Write(w, Height, height);
    return {};
}

BaselineResult Sss(BaselineWindow &w)
{
    const double a = Read(w, SideA), b = Read(w, SideB), c = Read(w, SideC);
    // Tested before the cosines, since sides that cannot close would hand acos a value outside -1
    // to 1.
    if (!(Heron(a, b, c) > 0))
        return Notice("That is not a real triangle!");
    const double angleC = std::acos((a * a + b * b - c * c) / (2 * a * b)) * kRadiansToDegrees;
    const double angleB = std::acos((a * a + c * c - b * b) / (2 * a * c)) * kRadiansToDegrees;
    const double angleA = std::acos((c * c + b * b - a * a) / (2 * c * b)) * kRadiansToDegrees;
    Write(w, AngleC, angleC);
    Write(w, AngleB, angleB);
    Write(w, AngleA, angleA);
    return Finish(w);
}

BaselineResult Ssa(BaselineWindow &w)
{
    const double a = Read(w, SideA), b = Read(w, SideB), degreesA = Read(w, AngleA);
    const double angleA = degreesA * kDegreesToRadians;
    // Law of sines. With a = 1, b = 3 and A = 30 degrees the sine would be 1.5: side a is too
    // short to reach.
    const double sineB = std::sin(angleA) * b / a;
    if (sineB > 1)
        return Notice("I cannot solve this triangle! --> Sin(b)=" + Text(sineB));
    // An obtuse angle must face the longest side.
    if (degreesA > 90 && a <= b)
        return Notice("That is not a real triangle!");
    // asin yields at most 90 degrees, so where two triangles fit the inputs, the one with the
    // acute angle B is solved.
    const double angleB = std::asin(sineB);
    const double angleC = kPi - (angleA + angleB);
    const double sideC = std::sin(angleC) * a / std::sin(angleA);
    Write(w, SideC, sideC);
    Write(w, AngleB, angleB * kRadiansToDegrees);
    Write(w, AngleC, angleC * kRadiansToDegrees);
    return Finish(w);
}

BaselineResult Saa(BaselineWindow &w)
{
    const double a = Read(w, SideA), degreesA = Read(w, AngleA), degreesB = Read(w, AngleB);
    // Summed in degrees, before pi brings in rounding; exactly 180 is refused because it leaves
    // nothing for angle C.
    if (degreesA + degreesB >= 180)
        return Notice("Those angles are too big!");
    const double angleA = degreesA * kDegreesToRadians, angleB = degreesB * kDegreesToRadians;
    const double sideB = std::sin(angleB) * a / std::sin(angleA);
    const double angleC = kPi - (angleA + angleB);
    const double sideC = std::sin(angleC) * a / std::sin(angleA);
    Write(w, SideB, sideB);
    Write(w, SideC, sideC);
    Write(w, AngleC, angleC * kRadiansToDegrees);
    return Finish(w);
}

}  // namespace

// The mode must be 0, 1 or 2, as it indexes the input table unchecked. The base is taken as the
// caller set it, while the right-triangle flag is reset here.
BaselineResult BaselineCalculate(int mode, BaselineWindow &window)
{
    static constexpr Field kInputs[3][3] = {{SideA, SideB, SideC}, {SideA, SideB, AngleA}, {SideA, AngleA, AngleB}};
    window.rightTriangle = false;
    for (const Field input : kInputs[mode]) {
        if (window.text[input].empty())
            return {BaselineOutcome::Focus, kColumns[input]};
    }
    try {
        switch (mode) {
        case 0:
            return Sss(window);
        case 1:
            return Ssa(window);
        default:
            return Saa(window);
        }
    } catch (const NotANumber &error) {
        return {BaselineOutcome::Error, error.what()};
    }
}

void AppendBaselineRow(std::string &out, const BaselineResult &result, const BaselineWindow &window)
{
    static constexpr const char *kOutcomes[] = {"ok", "focus", "notice", "error"};
    out += kOutcomes[static_cast<int>(result.outcome)];
    out += ',';
    keskor::solve_cli::AppendCsvField(out, result.message);
    for (const std::string &text : window.text) {
        out += ',';
        keskor::solve_cli::AppendCsvField(out, text);
    }
    out += ',';
    // Base 0, 1, 2 prints as A, B, C; for a right triangle this is the base Finish chose.
    out += static_cast<char>('A' + window.base);
    out += window.rightTriangle ? ",1\n" : ",0\n";
}

std::size_t BaselineBatch(std::FILE *in, std::FILE *out)
{
    char *line = nullptr;
    std::size_t capacity = 0;
    std::size_t rows = 0;
    std::string row;
    BaselineWindow window;
    bool header = true;
    for (ssize_t length; (length = ::getline(&line, &capacity, in)) != -1;) {
        while (length > 0 && (line[length - 1] == '\n' || line[length - 1] == '\r'))
            line[--length] = '\0';
        // The first line is dropped whatever it holds, and the output header is written only then,
        // so empty input gives empty output.
        if (header) {
            std::fputs("outcome,message,side_a,side_b,side_c,angle_a,angle_b,angle_c,area,height,base,right_triangle\n",
                       out);
            header = false;
            continue;
        }
        // mode,base,six fields
        std::string_view rest(line, static_cast<std::size_t>(length));
        // These views point into the getline buffer, so their text has to be copied into the
        // window before the next line is read.
        std::array<std::string_view, 8> fields{};
        std::size_t count = 0;
        for (; count < fields.size(); ++count) {
            const std::size_t comma = rest.find(',');
            fields[count] = rest.substr(0, comma);
            if (comma == std::string_view::npos) {
                ++count;
                break;
            }
            rest.remove_prefix(comma + 1);
        }
        // Lines with fewer than eight fields, blank ones included, produce no row and are not
        // counted; text after an eighth comma is ignored.
        if (count != fields.size())
            continue;
        const int mode = fields[0] == "SSS" ? 0 : fields[0] == "SSA" ? 1 : 2;
        window.base = fields[1].empty() ? 0 : fields[1][0] - 'A';
        for (std::size_t i = 0; i < 6; ++i)
            window.text[i].assign(fields[i + 2]);
        // The window is reused, so without this a refused row would show the area and height of an
        // earlier one.
        window.text[Area].clear();
        window.text[Height].clear();
        const BaselineResult result = BaselineCalculate(mode, window);
        row.clear();
        AppendBaselineRow(row, result, window);
        std::fwrite(row.data(), 1, row.size(), out);
        ++rows;
    }
    std::free(line);
    return rows;
}

}  // namespace keskor::bench
