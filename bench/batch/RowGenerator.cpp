/*
 * Produces CSV rows from a seeded 64-bit generator, so that equal seeds give equal text. Next
 * draws one number to choose mode, base and whether the row may be unsolvable, then draws sides
 * and angles through Uniform. Each draw advances the one shared state, so adding, removing or
 * reordering a draw changes the rows that follow.
 */
#include "RowGenerator.h"

#include <cmath>
#include <cstdio>

namespace keskor::bench {
namespace {

std::string Format(const char *format, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

std::uint64_t RowGenerator::NextBits()
{
    // splitmix64: the same sequence on every platform and library.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

double RowGenerator::Uniform(double low, double high)
{
    // The top 53 bits, as many as a double holds exactly, scaled to a fraction below 1. A draw of
    // 2^63 gives 0.5, so Uniform(1, 100) returns 50.5.
    const double unit = static_cast<double>(NextBits() >> 11) * 0x1p-53;
    return low + (high - low) * unit;
}

std::string RowGenerator::Next()
{
    static constexpr const char *kBases[] = {"A", "B", "C"};
    const std::uint64_t pick = NextBits();
    const char *base = kBases[(pick >> 8) % 3];
    switch (pick % 3) {
    case 0: {
        // The 0.01 margin on the third side outweighs the rounding of three sides to three
        // decimals, at most 0.0015 in all. Sides 40 and 25 get a third between 15.01 and 64.99.
        const double a = Uniform(1, 100);
        const double b = Uniform(1, 100);
        // One row in ten is given a third side that may not close the triangle.
        const double c = (pick >> 16) % 10 == 0 ? Uniform(0.5, 250) : Uniform(std::fabs(a - b) + 0.01, a + b - 0.01);
        return std::string("SSS,") + base + "," + Format("%.3f", a) + "," + Format("%.3f", b) + "," +
               Format("%.3f", c) + ",,,";
    }
    case 1: {
        // Side B no longer than side A always solves; one row in ten may not.
        const double a = Uniform(1, 100);
        const double b = (pick >> 16) % 10 == 0 ? Uniform(1, 100) : Uniform(0.5, a);
        const double angleA = Uniform(1, 89);
        return std::string("SSA,") + base + "," + Format("%.3f", a) + "," + Format("%.3f", b) + ",," +
               Format("%.2f", angleA) + ",,";
    }
    default: {
        const double a = Uniform(1, 100);
        const double angleA = Uniform(1, 120);
        // Leaves at least about one degree for the third angle.
        const double angleB = Uniform(1, 179 - angleA);
        return std::string("SAA,") + base + "," + Format("%.3f", a) + ",,," + Format("%.2f", angleA) + "," +
               Format("%.2f", angleB) + ",";
    }
    }
}

std::string GenerateBatch(std::size_t rows)
{
    std::string batch = "mode,base,side_a,side_b,side_c,angle_a,angle_b,angle_c\n";
    RowGenerator generator;
    for (std::size_t i = 0; i < rows; ++i) {
        batch += generator.Next();
        batch += '\n';
    }
    return batch;
}

}  // namespace keskor::bench
