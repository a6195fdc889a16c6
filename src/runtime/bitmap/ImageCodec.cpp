/*
 * Routes an image held in memory to the PNG or JPEG decoder that recognises its signature; the
 * file variant loads everything first and takes the same route.
 */
#include "runtime/bitmap/ImageCodec.h"

#include <png.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "runtime/bitmap/JpegCodec.h"
#include "runtime/bitmap/PngCodec.h"

namespace runtime::bitmap {

std::unique_ptr<BitmapData> ImageCodec::decode(const std::uint8_t* bytes, std::size_t size, int fitWidth) {
  // The size is tested first because png_sig_cmp reads eight bytes here.
  if (bytes && size >= 8 && png_sig_cmp(bytes, 0, 8) == 0) return PngCodec::decode(bytes, size, fitWidth);
  if (JpegCodec::sniff(bytes, size)) return JpegCodec::decode(bytes, size, fitWidth);
  throw ImageDecodeError(size == 0 ? "image decode: empty file" : "image decode: not a PNG or JPEG file");
}

std::unique_ptr<BitmapData> ImageCodec::readFile(const std::filesystem::path& path) {
  std::ifstream f(path, std::ios::binary);
  if (!f) throw ImageDecodeError("image read: cannot open " + path.string());
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  // An empty file arrives with size 0 and ends in the "empty file" error.
  return decode(bytes.data(), bytes.size());
}

}  // namespace runtime::bitmap
