// Replays the saved fuzz inputs through the fuzz target's own checks.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "TextToNumberFuzzBody.h"

namespace {

TEST(TextToNumberFuzzCorpus, EverySavedInputHoldsTheProperties)
{
    const std::filesystem::path corpus = KESKOR_NUMERIC_FUZZ_CORPUS;
    int replayed = 0;
    for (const auto &entry : std::filesystem::directory_iterator(corpus)) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // A failed check is reported with the name of the input that caused it.
        SCOPED_TRACE(entry.path().filename().string());
        keskor::fuzz::CheckTextToNumber(bytes.data(), bytes.size());
        ++replayed;
    }
    // The loop passes without checking anything when the directory is empty, so an empty corpus
    // has to fail here.
    EXPECT_GT(replayed, 0);
}

}  // namespace
