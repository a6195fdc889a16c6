#pragma once

#include <cstdint>

namespace bench {

// Every malloc, calloc and realloc of the process (C++ new and the C libraries alike) since the
// program started; the program interposes the allocator to count them.
std::uint64_t allocationCount();

}  // namespace bench
