// batch_rows N: writes a batch of N generated rows to standard output.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "RowGenerator.h"

int main(int argc, char **argv)
{
    // An argument that is not a number parses as 0 and yields the header alone.
    const unsigned long long rows = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1000000ULL;
    std::string out = "mode,base,side_a,side_b,side_c,angle_a,angle_b,angle_c\n";
    keskor::bench::RowGenerator generator;
    for (unsigned long long i = 0; i < rows; ++i) {
        out += generator.Next();
        out += '\n';
        // Written out in blocks of about 64 KiB, so memory use stays flat however many rows are
        // asked for; the last partial block follows the loop.
        if (out.size() > (1u << 16)) {
            std::fwrite(out.data(), 1, out.size(), stdout);
            out.clear();
        }
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
