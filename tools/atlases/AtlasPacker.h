#pragma once

#include <string>
#include <vector>

namespace vesk::tools::atlases {

// Places pictures on shelves, tallest first, each at even coordinates with a free line of
// pixels between neighbours, so that a half-size copy of the sheet keeps every region apart.
struct PackedRegion {
  std::string name;
  int width = 0;
  int height = 0;
  int x = 0;
  int y = 0;
};

struct PackedSheet {
  int width = 0;
  int height = 0;
  std::vector<PackedRegion> regions;
};

class AtlasPacker {
 public:
  static constexpr int GAP = 2;

  // Regions keep their order in the result; the sheet is as narrow as its widest picture
  // allows and both sides are even.
  static PackedSheet pack(std::vector<PackedRegion> regions);
  // The region list in the 2D layer's atlas format; `halve` gives the quarter sheet's list,
  // every value halved and rounded down.
  static std::string regionList(const PackedSheet& sheet, bool halve);
};

}  // namespace vesk::tools::atlases
