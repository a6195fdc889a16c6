#pragma once

#include <atomic>
#include <cstdint>

namespace runtime::core {

// Version numbers that never repeat in a run, across all objects: a cache that compares an
// object's version cannot mistake a new object at a freed one's address for the old one.
class Stamp {
 public:
  static std::uint64_t next() { return counter().fetch_add(1, std::memory_order_relaxed) + 1; }
  // The last number given out: while it stays, no versioned thing has changed.
  static std::uint64_t current() { return counter().load(std::memory_order_relaxed); }

 private:
  static std::atomic<std::uint64_t>& counter() {
    static std::atomic<std::uint64_t> c{0};
    return c;
  }
};

}  // namespace runtime::core
