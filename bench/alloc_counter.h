// Counts heap allocations, so benchmarks can show that a warm frame makes
// none.
#pragma once

#include <cstdint>

uint64_t AllocationCount();
