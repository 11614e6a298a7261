// batch_baseline [FILE]: the plain-double yardstick run over a batch file
// (standard input without FILE), results to standard output.

#include <cstdio>

#include "BaselineSolver.h"

int main(int argc, char **argv)
{
    std::FILE *in = argc > 1 ? std::fopen(argv[1], "rb") : stdin;
    if (in == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    keskor::bench::BaselineBatch(in, stdout);
    if (in != stdin)
        std::fclose(in);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
