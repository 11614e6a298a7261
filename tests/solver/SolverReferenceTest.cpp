// Random triangles, solved by the library and by the plain reference
// writing of the same steps: every text, the base, the notice and the
// outcome must agree exactly.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "ReferenceSolver.h"
#include "SolverTestSupport.h"
#include "solver/Triangle.h"

namespace keskor::solver {
namespace {

using namespace testing_support;
using F = Field;

// A decimal text such as "37.0125", "-2.5" or "4e-3".
std::string RandomNumberText(std::mt19937_64 &random, int maxWhole, bool allowNegative)
{
    // The bounds are inclusive, so a whole part can be 0 or maxWhole itself and the shape is one
    // of ten equally likely values.
    std::uniform_int_distribution<int> whole(0, maxWhole), fraction(0, 99999), shape(0, 9);
    std::string text = std::to_string(whole(random));
    const int kind = shape(random);
    // Shapes 0 to 6 get a fraction and 7 stays a plain whole number. The fraction is appended
    // without leading zeros: 125 gives ".125".
    if (kind < 7)
        text += "." + std::to_string(fraction(random));
    // The remainder is cast to int before 3 is taken off, because unsigned 0 - 3 would wrap round.
    // The exponents run from e-3 to e3.
    if (kind == 8)
        text += "e" + std::to_string(static_cast<int>(random() % 7) - 3);
    if (allowNegative && kind == 9)
        text = "-" + text;
    return text;
}

TEST(SolverAgainstReference, RandomInputsGiveIdenticalResults)
{
    // The fixed seed makes a failing round come back on the next run with the same standard
    // library.
    std::mt19937_64 random(1234567);
    const numeric::NumberFormat format{"."};
    int finished = 0;
    for (int i = 0; i < 30000; ++i) {
        // The angle ranges reach past what a triangle allows, such as 100 and 90 together or a
        // single 200, so refusals are compared as well as solutions.
        const Mode mode = kWindowModes[random() % 3];
        TriangleState input =
            MakeState({{F::Area, "old"}, {F::Height, "old"}}, kBases[random() % 3], random() % 2 == 0);
        input[F::SideA] = RandomNumberText(random, 60, true);
        if (mode == Mode::SAA) {
            input[F::AngleA] = RandomNumberText(random, 120, true);
            input[F::AngleB] = RandomNumberText(random, 120, true);
        } else {
            input[F::SideB] = RandomNumberText(random, 60, true);
            if (mode == Mode::SSS)
                input[F::SideC] = RandomNumberText(random, 60, true);
            if (mode == Mode::SSA)
                input[F::AngleA] = RandomNumberText(random, 200, true);
        }

        // Calculate writes into the state it is given, so each side solves its own copy and input
        // stays intact for the failure text.
        TriangleState library = input;
        const Outcome got = Calculate(mode, library, format);
        if (got.kind == Outcome::Kind::Error)
            continue;  // faults: the reference does not model them
        TriangleState expected = input;
        const Outcome want = reference::Calculate(mode, expected, format);
        ASSERT_TRUE(SameOutcome(got, want)) << ModeName(mode) << ": " << Describe(input) << "\n"
                                            << Describe(got) << " vs " << Describe(want);
        // The states are compared after refusals too, which catches a field written before the run
        // was turned down.
        ASSERT_TRUE(SameState(library, expected)) << ModeName(mode) << ": " << Describe(input) << "\ngot  "
                                                  << Describe(library) << "\nwant " << Describe(expected);
        if (got.kind == Outcome::Kind::Finished)
            ++finished;
    }
    // Without this floor the test would pass even if nearly every round were refused or skipped as
    // a fault.
    EXPECT_GT(finished, 10000);
}

}  // namespace
}  // namespace keskor::solver
