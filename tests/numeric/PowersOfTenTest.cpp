// The generated power tables, checked against the C library's correctly
// rounded reading of "1eN" (used here only as an independent witness).

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "numeric/PowersOfTenTable.h"

namespace keskor::numeric::detail {
namespace {

long double LibraryPower(int n)
{
    return std::strtold(("1e" + std::to_string(n)).c_str(), nullptr);
}

TEST(PowersOfTen, AreTheNearestExtendedValues)
{
    long double exact = 1;
    for (int i = 0; i < 32; ++i) {
        EXPECT_EQ(kPowersOfTenLow[static_cast<std::size_t>(i)], LibraryPower(i)) << i;
        // Up to 10^27 the running product is exact, because 5^27 still fits in the 64-bit
        // significand. 5^28 does not, so from there the product may be rounded and is no witness.
        if (i <= 27) {
            EXPECT_EQ(kPowersOfTenLow[static_cast<std::size_t>(i)], exact) << i;
        }
        exact *= 10;
    }
    // The tables step by 1, 32 and 512, so sums of their exponents reach each whole number from 0
    // to 31 + 480 + 4608 = 5119.
    for (int j = 0; j < 16; ++j)
        EXPECT_EQ(kPowersOfTenMid[static_cast<std::size_t>(j)], LibraryPower(32 * j)) << j;
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(kPowersOfTenHigh[static_cast<std::size_t>(i)], LibraryPower(512 * i)) << i;
}

TEST(PowersOfTen, NearestDoublesAndTheirSide)
{
    for (int p = kNearestDoubleMinExponent; p <= kNearestDoubleMaxExponent; ++p) {
        const auto &entry = kNearestDoublePowersOfTen[static_cast<std::size_t>(p - kNearestDoubleMinExponent)];
        const std::string text = "1e" + std::to_string(p);
        EXPECT_EQ(entry.value, std::strtod(text.c_str(), nullptr)) << p;
        // Doubles hold powers of ten exactly up to 10^22, and an exact entry counts as at least
        // exact.
        if (p >= 0 && p <= 22) {
            EXPECT_TRUE(entry.atLeastExact) << p;
        }
    }
}

}  // namespace
}  // namespace keskor::numeric::detail
