/*
 * Works out from the scroll position alone where each reused row sits and which entry it shows.
 */
#include "app/utils/RowRecycler.h"

#include <cmath>

namespace vesk::utils {

long RowRecycler::firstIndex(double position, double space) {
  const long first = static_cast<long>(std::floor(-position) / space);
  // Pulled far past the top the quotient goes below 0, which would index before the list.
  return first < 0 ? 0 : first;
}

std::vector<RowRecycler::Slot> RowRecycler::place(double position, double space, int rows, std::size_t length) {
  std::vector<Slot> slots(static_cast<std::size_t>(rows));
  if (rows <= 0) return slots;
  const double span = space * rows;
  const long first = firstIndex(position, space);
  for (int i = 0; i < rows; ++i) {
    const double py = space * i + position;
    // fmod keeps the sign of its first argument, so adding span brings a row that left the top
    // below the rest. With space 100, 5 rows and position -250, row 0 goes from -250 to 250, where
    // entry 5 belongs.
    slots[static_cast<std::size_t>(i)].y = py >= -space ? py : std::fmod(py + space, span) - space + span;
    const long entry = first + i;
    auto& slot = slots[static_cast<std::size_t>(entry % rows)];
    slot.index = entry < static_cast<long>(length) ? entry : -1;
  }
  return slots;
}

}  // namespace vesk::utils
