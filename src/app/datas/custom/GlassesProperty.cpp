/*
 * Stores the render values of one eyeglass colour as given and prints them as a single line of
 * text.
 */
#include "app/datas/custom/GlassesProperty.h"

#include <sstream>

namespace vesk::datas::custom {

GlassesProperty::GlassesProperty(double red, double green, double blue, std::uint32_t rim, std::uint32_t diffuse)
    : redOffSet(red), greenOffSet(green), blueOffSet(blue), rimLightColor(rim), diffuseColor(diffuse) {}

std::string GlassesProperty::toString() const {
  std::ostringstream out;
  // Both colours print in decimal, not hex: 0xFF0000 shows as 16711680.
  out << "[GlassesProperty redOffSet=\"" << redOffSet << "\" greenOffSet=\"" << greenOffSet << "\" blueOffSet=\""
      << blueOffSet << "\" rimLightColor=\"" << rimLightColor << "\" diffuseColor=\"" << diffuseColor << "\"]";
  return out.str();
}

}  // namespace vesk::datas::custom
