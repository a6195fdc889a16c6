#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "runtime/bitmap/BitmapData.h"
#include "runtime/host/LaunchOptions.h"

namespace vesk::testing {

// Helpers of the runs of the executable on a script: its files and the frames it wrote.

// A script and the frame each of its lines starts on.
class Script {
 public:
  void line(const std::string& text, int frames) {
    text_ += text + "\n";
    frame_ += frames;
  }
  void wait(int n) { line("wait " + std::to_string(n), n); }
  void tap(int x, int y) { line("tap " + std::to_string(x) + " " + std::to_string(y), 2); }
  void shot(const std::string& name) { line("shot " + name, 1); }
  void page(const nlohmann::ordered_json& data) {
    line("page " + nlohmann::ordered_json{{"data", data}}.dump(), 1);
    wait(60);
  }
  int frame() const { return frame_; }
  // Milliseconds of the virtual clock at the current line.
  double ms() const { return frame_ * 1000.0 / 60; }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
  int frame_ = 0;
};

// A headless run writing its frames and storage under `dir`.
inline runtime::host::LaunchOptions headlessOptions(const std::filesystem::path& dir) {
  runtime::host::LaunchOptions o;
  o.headless = true;
  o.outDir = (dir / "frames").string();
  o.storageRoot = (dir / "storage").string();
  return o;
}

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
