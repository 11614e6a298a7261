// Prints the results of every mode, the second two-sides triangle and the
// further results for a fixed set of generated inputs. Built once as the
// project builds and once with every part at -O0: the two must print the
// same bytes, since no result may depend on the optimisation level.

#include <cstdio>
#include <optional>
#include <random>
#include <string>

#include "platform/x87/FpuControl.h"
#include "solver/MoreResults.h"
#include "solver/Triangle.h"

namespace {

using namespace keskor::solver;

// The remainder is taken from the generator directly, because the standard fixes the output of
// mt19937_64 but not how a distribution uses it. The two draws are separate statements, which
// fixes their order. The limit must be above 0.
std::string RandomValue(std::mt19937_64 &random, int limit)
{
    const auto whole = static_cast<int>(random() % static_cast<unsigned>(limit));
    const auto fraction = static_cast<int>(random() % 1000);
    return std::to_string(whole) + "." + std::to_string(fraction);
}

// Everything goes on one line with bars between the texts, so an empty field still shows. A
// missing base prints as -1.
void Print(const char *what, const Outcome &outcome, const TriangleState &state)
{
    std::printf("%s %d %s|", what, static_cast<int>(outcome.kind), outcome.message.c_str());
    for (const std::string &text : state.text)
        std::printf("%s|", text.c_str());
    std::printf("%d %d\n", state.base ? static_cast<int>(*state.base) : -1, state.rightTriangle ? 1 : 0);
}

}  // namespace

int main()
{
    // The setting is loaded before the first solve, so that all the printed results are computed
    // under it.
    keskor::platform::LoadProgramFpuSetting();
    const keskor::numeric::NumberFormat point{"."};
    std::mt19937_64 random(20261215);
    for (int i = 0; i < 20000; ++i) {
        // The modes take turns, giving each 4000 of the 20000 rounds.
        constexpr Mode kModes[] = {Mode::SSS, Mode::SSA, Mode::SAA, Mode::SAS, Mode::ASA};
        const Mode mode = kModes[i % 5];
        TriangleState state;
        state.base = kBases[random() % 3];
        const bool angleFirst = mode == Mode::ASA;
        // For ASA no value is drawn here, so the later draws of that round move up. The sequence
        // still repeats from run to run.
        state[Field::SideA] = angleFirst ? "" : RandomValue(random, 50);
        state[Field::SideB] = RandomValue(random, 50);
        state[Field::SideC] = RandomValue(random, 50);
        state[Field::AngleA] = RandomValue(random, 120);
        state[Field::AngleB] = RandomValue(random, 120);
        state[Field::AngleC] = RandomValue(random, 180);
        // Calculate overwrites fields, so the untouched input is kept for the second triangle.
        const TriangleState input = state;
        const Outcome outcome = Calculate(mode, state, point);
        Print("solve", outcome, state);
        // Further results are asked for just when the solve finished and left a complete triangle
        // in the state.
        if (outcome.kind == Outcome::Kind::Finished) {
            MoreResults more;
            const Outcome further = CalculateMore(state, point, more);
            std::printf("more %d %s %s %s %s %s %s %s %s %s\n", static_cast<int>(further.kind), more.perimeter.c_str(),
                        more.inradius.c_str(), more.circumradius.c_str(), more.medians[0].c_str(),
                        more.medians[1].c_str(), more.medians[2].c_str(), more.heights[0].c_str(),
                        more.heights[1].c_str(), more.heights[2].c_str());
        }
        if (mode == Mode::SSA) {
            // The second triangle is solved from the original input, whatever the first solve
            // returned, and prints a line just when there is one.
            TriangleState second = input;
            if (const std::optional<Outcome> other = CalculateSSASecond(second, point))
                Print("second", *other, second);
        }
    }
    return 0;
}
