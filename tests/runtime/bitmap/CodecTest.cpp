#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include <jpeglib.h>

#include "runtime/bitmap/ImageCodec.h"
#include "runtime/bitmap/JpegCodec.h"
#include "runtime/bitmap/PngCodec.h"
#include "support/TempDir.h"

using namespace runtime::bitmap;

namespace {

// A small baseline JPEG made with libjpeg itself: left half red, right half blue.
std::vector<std::uint8_t> makeJpeg(int w, int h) {
  jpeg_compress_struct info{};
  jpeg_error_mgr err{};
  info.err = jpeg_std_error(&err);
  jpeg_create_compress(&info);
  unsigned char* out = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &out, &size);
  info.image_width = w;
  info.image_height = h;
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 95, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<unsigned char> row(static_cast<std::size_t>(w) * 3);
  for (int x = 0; x < w; ++x) {
    const bool left = x < w / 2;
    row[x * 3] = left ? 255 : 0;
    row[x * 3 + 1] = 0;
    row[x * 3 + 2] = left ? 0 : 255;
  }
  while (info.next_scanline < info.image_height) {
    JSAMPROW r = row.data();
    jpeg_write_scanlines(&info, &r, 1);
  }
  jpeg_finish_compress(&info);
  std::vector<std::uint8_t> bytes(out, out + size);
  jpeg_destroy_compress(&info);
  std::free(out);
  return bytes;
}

}  // namespace

TEST(PngCodec, TransparentRoundTripReadBackByLibpng) {
  vesk::testing::TempDir dir;
  BitmapData b(7, 3, true, 0);
  b.setPixel32(0, 0, 0x80FF0000);
  b.setPixel32(6, 2, 0xFF00FF00);
  b.setPixel32(3, 1, 0x400000FF);
  const auto path = dir.path() / "t.png";
  PngCodec::writeFile(b, path);

  // Straight alpha in the file, read with libpng's own simplified reader.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
  EXPECT_EQ(image.width, 7u);
  EXPECT_EQ(image.height, 3u);
  EXPECT_TRUE(image.format & PNG_FORMAT_FLAG_ALPHA);
  image.format = PNG_FORMAT_RGBA;
  std::vector<png_byte> px(PNG_IMAGE_SIZE(image));
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, px.data(), 0, nullptr));
  auto at = [&](int x, int y) { return &px[(static_cast<std::size_t>(y) * 7 + x) * 4]; };
  EXPECT_EQ(at(0, 0)[0], 255);
  EXPECT_EQ(at(0, 0)[3], 0x80);
  EXPECT_EQ(at(6, 2)[1], 255);
  EXPECT_EQ(at(6, 2)[3], 255);
  EXPECT_EQ(at(3, 1)[2], 255);
  EXPECT_EQ(at(3, 1)[3], 0x40);
  EXPECT_EQ(at(1, 0)[3], 0);

  auto back = PngCodec::readFile(path);
  EXPECT_TRUE(back->transparent());
  EXPECT_EQ(back->getPixel32(0, 0), 0x80FF0000u);
  EXPECT_EQ(back->getPixel32(6, 2), 0xFF00FF00u);
  EXPECT_EQ(back->getPixel32(3, 1), 0x400000FFu);
}

TEST(PngCodec, TruncatedOrBadFilesAreRefused) {
  BitmapData b(64, 64, true, 0);
  for (int i = 0; i < 64; ++i) b.setPixel32(i, i, 0xFF000000u | (i * 4));
  const auto bytes = PngCodec::encode(b);
  for (std::size_t keep : {std::size_t(0), std::size_t(7), std::size_t(20), std::size_t(60), bytes.size() / 2, bytes.size() - 13}) {
    try {
      PngCodec::decode(bytes.data(), keep);
      ADD_FAILURE() << "decoded " << keep << " bytes";
    } catch (const ImageDecodeError& e) {
      EXPECT_NE(std::string(e.what()).find("PNG"), std::string::npos);
    }
  }
  std::vector<std::uint8_t> corrupt = bytes;
  for (std::size_t i = 40; i < corrupt.size() - 20; i += 7) corrupt[i] ^= 0x5A;
  EXPECT_THROW(PngCodec::decode(corrupt.data(), corrupt.size()), ImageDecodeError);
  EXPECT_THROW(PngCodec::readFile("/nonexistent/x.png"), ImageDecodeError);
  EXPECT_NO_THROW(PngCodec::decode(bytes.data(), bytes.size()));
}

TEST(JpegCodec, DecodesOpaqueAndRefusesTruncated) {
  const auto jpeg = makeJpeg(32, 16);
  auto b = JpegCodec::decode(jpeg.data(), jpeg.size());
  ASSERT_EQ(b->width(), 32);
  ASSERT_EQ(b->height(), 16);
  EXPECT_FALSE(b->transparent());
  const std::uint32_t left = b->getPixel32(4, 8), right = b->getPixel32(28, 8);
  EXPECT_EQ(left >> 24, 0xFFu);
  EXPECT_GT((left >> 16) & 0xFF, 240u);
  EXPECT_LT(left & 0xFF, 16u);
  EXPECT_GT(right & 0xFF, 240u);
  EXPECT_LT((right >> 16) & 0xFF, 16u);

  for (std::size_t keep : {std::size_t(3), std::size_t(100), jpeg.size() / 2, jpeg.size() - 2}) {
    EXPECT_THROW(JpegCodec::decode(jpeg.data(), keep), ImageDecodeError) << keep;
  }
}

TEST(ImageCodec, SniffsTheFormat) {
  vesk::testing::TempDir dir;
  const auto jpeg = makeJpeg(8, 8);
  auto fromJpeg = ImageCodec::decode(jpeg.data(), jpeg.size());
  EXPECT_EQ(fromJpeg->width(), 8);
  BitmapData b(3, 2, true, 0x80112233);
  PngCodec::writeFile(b, dir.path() / "a.png");
  auto fromPng = ImageCodec::readFile(dir.path() / "a.png");
  EXPECT_EQ(fromPng->getPixel32(2, 1) >> 24, 0x80u);
  const std::uint8_t gif[] = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0};
  EXPECT_THROW(ImageCodec::decode(gif, sizeof gif), ImageDecodeError);
  EXPECT_THROW(ImageCodec::decode(nullptr, 0), ImageDecodeError);
}
