#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "runtime/bitmap/BitmapData.h"

namespace vesk::testing {

// Helpers of the runs of the executable on a script: its files and the frames it wrote.

inline std::filesystem::path writeScript(const std::filesystem::path& dir, const std::string& name,
                                         const std::string& text) {
  auto p = dir / name;
  std::ofstream(p) << text;
  return p;
}

// The JSON of a storage file; a discarded value when it cannot be read.
inline nlohmann::json readJson(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream ss;
  ss << in.rdbuf();
  return nlohmann::json::parse(ss.str(), nullptr, false);
}

// Whether an 0xRRGGBB pixel is within `tolerance` of another on every channel.
inline bool near(std::uint32_t rgb, std::uint32_t want, int tolerance = 6) {
  for (int shift : {0, 8, 16}) {
    const int a = (rgb >> shift) & 0xFF, b = (want >> shift) & 0xFF;
    if (std::abs(a - b) > tolerance) return false;
  }
  return true;
}

// Pixels near a colour inside a rectangle of a frame.
inline int pixelsNear(const runtime::bitmap::BitmapData& frame, std::uint32_t rgb, int x0, int y0, int x1, int y1,
                      int tolerance = 40) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (near(frame.getPixel(x, y), rgb, tolerance)) ++n;
  return n;
}

// Pixels of the app's red inside a rectangle.
inline int redPixels(const runtime::bitmap::BitmapData& frame, int x0, int y0, int x1, int y1) {
  return pixelsNear(frame, 0xDA0024, x0, y0, x1, y1);
}

}  // namespace vesk::testing
