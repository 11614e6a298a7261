#pragma once

namespace keskor::numeric {

// Every value between two stores is held in this format.
using Extended = long double;  // x87 80-bit extended with g++ on x86-64

}  // namespace keskor::numeric
