#pragma once

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <cstdio>
#include <jpeglib.h>

namespace vesk::testing {

// A JPEG made with libjpeg, as bytes: row(y, pixels) writes each row's pixels (RGB, or grey
// with one component); tune may change the settings (sampling, progression) before the start.
inline std::string encodeJpeg(int w, int h, int components, int quality,
                              const std::function<void(int, unsigned char*)>& row,
                              const std::function<void(jpeg_compress_struct&)>& tune = {}) {
  jpeg_compress_struct info{};
  jpeg_error_mgr err{};
  info.err = jpeg_std_error(&err);
  jpeg_create_compress(&info);
  unsigned char* out = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &out, &size);
  info.image_width = static_cast<JDIMENSION>(w);
  info.image_height = static_cast<JDIMENSION>(h);
  info.input_components = components;
  info.in_color_space = components == 1 ? JCS_GRAYSCALE : JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  if (tune) tune(info);
  jpeg_start_compress(&info, TRUE);
  std::vector<unsigned char> pixels(static_cast<std::size_t>(w) * components);
  while (info.next_scanline < info.image_height) {
    row(static_cast<int>(info.next_scanline), pixels.data());
    JSAMPROW r = pixels.data();
    jpeg_write_scanlines(&info, &r, 1);
  }
  jpeg_finish_compress(&info);
  std::string bytes(reinterpret_cast<const char*>(out), size);
  jpeg_destroy_compress(&info);
  std::free(out);
  return bytes;
}

// A baseline JPEG made with libjpeg: left half red, right half blue.
inline std::string jpegBytes(int w, int h, int quality = 95) {
  return encodeJpeg(w, h, 3, quality, [w](int, unsigned char* row) {
    for (int x = 0; x < w; ++x) {
      const bool left = x < w / 2;
      row[x * 3] = left ? 255 : 0;
      row[x * 3 + 1] = 0;
      row[x * 3 + 2] = left ? 0 : 255;
    }
  });
}

// A small JPEG whose frame header claims w x h: the header of a huge picture, a few hundred
// bytes long.
inline std::string jpegClaiming(int w, int h) {
  std::string bytes = jpegBytes(16, 16);
  const auto sof = bytes.find("\xFF\xC0");
  bytes[sof + 5] = static_cast<char>(h >> 8);
  bytes[sof + 6] = static_cast<char>(h & 0xFF);
  bytes[sof + 7] = static_cast<char>(w >> 8);
  bytes[sof + 8] = static_cast<char>(w & 0xFF);
  return bytes;
}

// A JPEG cut in the middle of its pixels, then closed with an end marker as if complete.
inline std::string jpegEndingEarly(int w, int h) {
  std::string bytes = jpegBytes(w, h);
  return bytes.substr(0, bytes.size() / 2) + "\xFF\xD9";
}

// The PNG signature and an image header claiming w x h, and nothing after.
inline std::string pngHeaderClaiming(std::uint32_t w, std::uint32_t h) {
  std::string bytes("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR", 16);
  for (std::uint32_t v : {w, h})
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>((v >> shift) & 0xFF));
  bytes += std::string("\x08\x06\0\0\0\0\0\0\0", 9);
  return bytes;
}

}  // namespace vesk::testing
