/*
 * Lays rectangles out on shelves and writes the result as an XML region list. The packer settles a
 * width from the total area and the widest region, places the regions through a sorted index, then
 * trims the sheet to the space used. The list reads those finished coordinates, so packing has to
 * come first.
 */
#include "AtlasPacker.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <sstream>

namespace vesk::tools::atlases {

namespace {
int even(int v) { return v + (v & 1); }
}  // namespace

PackedSheet AtlasPacker::pack(std::vector<PackedRegion> regions) {
  PackedSheet sheet;
  if (regions.empty()) return sheet;
  double area = 0;
  int widest = 0;
  for (const auto& r : regions) {
    area += double(r.width + GAP) * (r.height + GAP);
    widest = std::max(widest, r.width);
  }
  // Roughly square sheets, never narrower than the widest picture.
  int width = 256;
  while (width < widest || double(width) * width < area * 1.15) width *= 2;

  // Sorting indices leaves the regions themselves in the caller's order.
  std::vector<std::size_t> order(regions.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    if (regions[a].height != regions[b].height) return regions[a].height > regions[b].height;
    return regions[a].name < regions[b].name;
  });
  int x = 0, y = 0, shelf = 0, used = 0;
  for (std::size_t i : order) {
    auto& r = regions[i];
    // The width is at least that of the widest region, so a fresh shelf can take any of them.
    if (x > 0 && x + r.width > width) {
      x = 0;
      y = even(y + shelf + GAP);
      shelf = 0;
    }
    r.x = x;
    r.y = y;
    // A 31-pixel region at 0 puts the next one at 34, which is 17 in the halved list, where the
    // first is 15 wide.
    x = even(x + r.width + GAP);
    shelf = std::max(shelf, r.height);
    used = std::max(used, r.x + r.width);
  }
  sheet.width = even(used);
  sheet.height = even(y + shelf);
  sheet.regions = std::move(regions);
  return sheet;
}

std::string AtlasPacker::regionList(const PackedSheet& sheet, bool halve) {
  auto v = [halve](int n) { return halve ? n / 2 : n; };
  std::ostringstream out;
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TextureAtlas width=\"" << v(sheet.width) << "\" height=\""
      << v(sheet.height) << "\">\n";
  for (const auto& r : sheet.regions)
    out << "  <SubTexture name=\"" << r.name << "\" x=\"" << v(r.x) << "\" y=\"" << v(r.y) << "\" width=\""
        << v(r.width) << "\" height=\"" << v(r.height) << "\"/>\n";
  out << "</TextureAtlas>\n";
  return out.str();
}

}  // namespace vesk::tools::atlases
