#pragma once

#include <cstdint>

namespace bench {

// Every malloc, calloc and realloc of the process (C++ new and the C libraries alike) since the
// program started; the program interposes the allocator to count them.
std::uint64_t allocationCount();
// Of those, the ones made through C++ operator new (the runtime's own code and the standard library).
std::uint64_t newCount();

}  // namespace bench
