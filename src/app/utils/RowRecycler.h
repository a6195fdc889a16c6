#pragma once

#include <cstddef>
#include <vector>

namespace vesk::utils {

// Where the few recycled rows of a long list go for a scroll position: row i shows entry j
// exactly when j modulo the row count is i, and a row that has left the top waits at the
// bottom of the rows' span.
class RowRecycler {
 public:
  struct Slot {
    double y = 0;
    // The entry shown, or -1 past the end of the list.
    long index = -1;
  };

  RowRecycler() = delete;

  // The first entry at the top of the view; 0 while the list is pulled past its top.
  static long firstIndex(double position, double space);
  // One slot per row, in row order.
  static std::vector<Slot> place(double position, double space, int rows, std::size_t length);
  // Whether entry j lies within `keep` entries of the rows shown from `first` on: the entries
  // whose decoded pictures a list keeps.
  static bool isNear(long j, long first, int rows, int keep) { return j >= first - keep && j < first + rows + keep; }
};

}  // namespace vesk::utils
