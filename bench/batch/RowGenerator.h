#pragma once
// Batch rows for the benchmarks: a fixed, reproducible mix of the three
// modes, mostly solvable triangles with a few that end in a notice.

#include <cstddef>
#include <cstdint>
#include <string>

namespace keskor::bench {

class RowGenerator {
public:
    explicit RowGenerator(std::uint64_t seed = 0x6b65736b6f72ULL) : state_(seed) {}
    // One CSV row (no line end): mode,base,side_a,side_b,side_c,angle_a,angle_b,angle_c
    std::string Next();

private:
    std::uint64_t NextBits();
    double Uniform(double low, double high);  // in [low, high)
    std::uint64_t state_;
};

// The header line and `rows` rows, each ended by "\n".
std::string GenerateBatch(std::size_t rows);

}  // namespace keskor::bench
