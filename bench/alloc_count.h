// Counts the heap allocations of a benchmark program: every global operator new in the program is
// replaced by one that counts, so a benchmark can report allocations per scene or per turn.
#pragma once

#include <cstddef>
#include <cstdint>

namespace glimrow::bench {

// Allocations since the program started.
uint64_t Allocations();

}  // namespace glimrow::bench
