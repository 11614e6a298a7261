#pragma once

#include <cstdint>

namespace keskor::platform {

// Where a version block lies inside a file.
struct FileRange {
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
};

}  // namespace keskor::platform
