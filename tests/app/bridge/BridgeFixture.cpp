/*
 * Creates the target folder, then fills a bitmap with one ARGB colour and writes it there as a
 * PNG, returning the path.
 */
#include "BridgeFixture.h"

#include "runtime/bitmap/BitmapData.h"
#include "runtime/bitmap/PngCodec.h"

namespace vesk::testing {

std::filesystem::path BridgeFixture::png(const std::filesystem::path& path, int w, int h, std::uint32_t argb) {
  std::filesystem::create_directories(path.parent_path());
  runtime::bitmap::BitmapData b(w, h, true, argb);
  runtime::bitmap::PngCodec::writeFile(b, path);
  return path;
}

}  // namespace vesk::testing
