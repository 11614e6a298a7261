// Replays the batch fuzz target's saved inputs through its own checks.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "CsvBatchFuzzBody.h"

namespace {

// Feeds each entry of the corpus directory, dot files aside, as raw bytes to the property check it
// shares with the fuzz target, with the file name traced so that a failure names its input.
TEST(CsvBatchFuzzCorpus, EverySavedInputHoldsTheProperties)
{
    int replayed = 0;
    for (const auto &entry : std::filesystem::directory_iterator(KESKOR_SOLVE_FUZZ_CORPUS)) {
        if (entry.path().filename().string().starts_with("."))
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        SCOPED_TRACE(entry.path().filename().string());
        keskor::fuzz::CheckCsvBatch(bytes.data(), bytes.size());
        ++replayed;
    }
    // Without this, an empty directory would pass with nothing checked.
    EXPECT_GT(replayed, 0);
}

}  // namespace
