#pragma once
// The per-row times of the batch's stages: each stage benchmark says how many
// rows one iteration covers, and the reporter of BenchMain prints the stages
// side by side once every benchmark has run.

#include <cstddef>
#include <string>

namespace keskor::bench {

void RecordRowsPerIteration(const std::string &benchmark, std::size_t rows);

}  // namespace keskor::bench
