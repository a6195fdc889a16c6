/*
 * Checks the PNG and JPEG codecs, the header reader and the format sniffing against pictures made
 * at run time. Fixtures and reference pixels come mostly from libpng and libjpeg, directly or
 * through the support helpers, so the codecs are measured against something other than themselves.
 * Intact bytes must decode to known sizes and pixels, and cut, damaged or unsupported ones must
 * raise ImageDecodeError. Files go into a TempDir owned by the test that writes them.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include <jpeglib.h>

#include "runtime/bitmap/ImageCodec.h"
#include "runtime/bitmap/ImageHeader.h"
#include "runtime/bitmap/JpegCodec.h"
#include "runtime/bitmap/PngCodec.h"
#include "support/ImageFiles.h"
#include "support/TempDir.h"

using namespace runtime::bitmap;

namespace {

// A small baseline JPEG made with libjpeg itself (left half red, right half blue), as bytes.
std::vector<std::uint8_t> makeJpeg(int w, int h) {
  const std::string bytes = vesk::testing::jpegBytes(w, h);
  return {bytes.begin(), bytes.end()};
}

// A w x h RGBA PNG whose pixels vary across only: column x is pixelAt(x), straight alpha.
std::uint32_t pixelAt(int x) { return ((x % 2 ? 0x80u : 0xFFu) << 24) | (std::uint32_t(x * 20) << 16) | (255 - x * 20); }

// The width must stay at 13 or less: pixelAt puts x * 20 into a byte, and column 13 would give 260
// and spill red into alpha. Column 1, for example, is 0x801400EB.
void writeColumnsPng(const std::filesystem::path& path, int w, int h, bool interlaced) {
  FILE* f = std::fopen(path.c_str(), "wb");
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_init_io(png, f);
  png_set_IHDR(png, info, w, h, 8, PNG_COLOR_TYPE_RGBA, interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<png_byte> pixels(static_cast<std::size_t>(w) * h * 4);
  // png_write_image wants a pointer for each row and, with Adam7, walks the rows once per pass, so
  // the whole image has to be in memory first.
  std::vector<png_bytep> rows(h);
  for (int y = 0; y < h; ++y) {
    rows[y] = &pixels[static_cast<std::size_t>(y) * w * 4];
    for (int x = 0; x < w; ++x) {
      const std::uint32_t p = pixelAt(x);
      png_byte* o = rows[y] + x * 4;
      o[0] = (p >> 16) & 0xFF;
      o[1] = (p >> 8) & 0xFF;
      o[2] = p & 0xFF;
      o[3] = p >> 24;
    }
  }
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  std::fclose(f);
}

// A photo-like JPEG whose every row differs (a gradient, a fine checker, a product term), with
// the given luma sampling, as bytes; grey when samplingX is 0.
std::vector<std::uint8_t> makeDetailedJpeg(int w, int h, int samplingX, int samplingY, bool progressive) {
  const bool grey = samplingX == 0;
  const std::string bytes = vesk::testing::encodeJpeg(
      w, h, grey ? 1 : 3, 90,
      [&](int y, unsigned char* row) {
        for (int x = 0; x < w; ++x) {
          const int checker = ((x / 5 + y / 3) % 2) * 60;
          // The product wraps at 256, which gives a pattern that changes from row to row, so a
          // misplaced row cannot go unnoticed.
          const auto product = static_cast<unsigned char>(x * y);
          if (grey) {
            row[x] = product;
            continue;
          }
          // The sum may pass 255 and wrap: 250 + 60 is stored as 54. That adds hard edges, which
          // show up small decoding differences.
          row[x * 3] = static_cast<unsigned char>(x * 255 / w + checker);
          row[x * 3 + 1] = static_cast<unsigned char>(y * 255 / h);
          row[x * 3 + 2] = product;
        }
      },
      [&](jpeg_compress_struct& info) {
        if (!grey) {
          // Component 0 is luma. Against chroma factors of 1 x 1, a setting of 2 x 2 gives one
          // chroma sample for four pixels, and 2 x 1 halves it across only.
          info.comp_info[0].h_samp_factor = samplingX;
          info.comp_info[0].v_samp_factor = samplingY;
        }
        if (progressive) jpeg_simple_progression(&info);
      });
  return {bytes.begin(), bytes.end()};
}

// The rows of a plain one-pass libjpeg-turbo decode into BGRA at scale n/8.
std::vector<std::uint8_t> plainDecode(const std::vector<std::uint8_t>& jpeg, int eighths, int& w, int& h) {
  // Only for intact JPEGs: libjpeg's standard error handler ends the process on a fatal error
  // instead of returning.
  jpeg_decompress_struct info{};
  jpeg_error_mgr err{};
  info.err = jpeg_std_error(&err);
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, jpeg.data(), static_cast<unsigned long>(jpeg.size()));
  jpeg_read_header(&info, TRUE);
  // Colour space and scale have to be set after the header is read, which fills in defaults, and
  // before decompression starts, which fixes the output size. This format writes 0xFF into the
  // alpha byte.
  info.out_color_space = JCS_EXT_BGRA;
  info.scale_num = static_cast<unsigned>(eighths);
  info.scale_denom = 8;
  jpeg_start_decompress(&info);
  w = static_cast<int>(info.output_width);
  h = static_cast<int>(info.output_height);
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * h * 4);
  while (info.output_scanline < info.output_height) {
    // jpeg_read_scanlines advances output_scanline, so the row pointer is worked out afresh on
    // each turn.
    JSAMPROW r = pixels.data() + static_cast<std::size_t>(info.output_scanline) * w * 4;
    jpeg_read_scanlines(&info, &r, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return pixels;
}

// A file that cannot be opened gives an empty vector, not an error.
std::vector<std::uint8_t> fileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(PngCodec, AWideImageIsShrunkRowByRowToTheBoxAverages) {
  vesk::testing::TempDir dir;
  // 10 x 7 shrunk by 3 to 4 x 3: boxes of 3, 3, 3 and 1 columns. Plain and interlaced files
  // give the same pixels (the interlaced one is read from its last pass alone).
  for (bool interlaced : {false, true}) {
    const auto path = dir.path() / (interlaced ? "i.png" : "p.png");
    writeColumnsPng(path, 10, 7, interlaced);
    const auto bytes = fileBytes(path);
    // A fit width of 3 goes into 10 three times, so the image shrinks by 3. Sizes round up: 10 / 3
    // to 4 columns and 7 / 3 to 3 rows.
    auto b = PngCodec::decode(bytes.data(), bytes.size(), 3);
    ASSERT_EQ(b->width(), 4);
    ASSERT_EQ(b->height(), 3);
    for (int bx = 0; bx < 4; ++bx) {
      std::uint32_t sum[4] = {0, 0, 0, 0};
      const int cols = bx < 3 ? 3 : 1;
      for (int x = bx * 3; x < bx * 3 + cols; ++x) {
        // The average is taken over premultiplied channels, so a half-transparent column adds its
        // colour only in proportion to its alpha. The rows are alike, so averaging the columns of
        // one row is enough.
        const std::uint32_t p = BitmapData::premultiply(pixelAt(x));
        for (int c = 0; c < 4; ++c) sum[c] += (p >> (24 - 8 * c)) & 0xFF;
      }
      for (int y = 0; y < 3; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(b->data() + static_cast<std::size_t>(y) * b->stride());
        for (int c = 0; c < 4; ++c) {
          const int got = static_cast<int>((row[bx] >> (24 - 8 * c)) & 0xFF);
          // Adding cols / 2 rounds to nearest: the alphas 255, 128 and 255 of the first box sum to
          // 638, and (638 + 1) / 3 = 213. The last box divides by its single column, not by 3.
          EXPECT_NEAR(got, (sum[c] + cols / 2) / cols, 1) << "interlaced " << interlaced << " box " << bx << "," << y;
        }
      }
    }
    // Without a fit width, or one it is less than twice, the image stays whole.
    EXPECT_EQ(PngCodec::decode(bytes.data(), bytes.size())->width(), 10);
    // Twice 6 is more than 10, so nothing is shrunk. Column 4 is opaque and therefore reads back
    // exactly.
    EXPECT_EQ(PngCodec::decode(bytes.data(), bytes.size(), 6)->width(), 10);
    EXPECT_EQ(PngCodec::decode(bytes.data(), bytes.size(), 6)->getPixel32(4, 4), pixelAt(4));
  }
}

TEST(ImageHeader, SizeAndFormatFromTheFirstBytes) {
  vesk::testing::TempDir dir;
  const auto png = dir.path() / "a.png";
  PngCodec::writeFile(BitmapData(300, 20, true, 0), png);
  const auto jpeg = dir.path() / "a.jpg";
  {
    const auto bytes = makeJpeg(40, 24);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before it is read below.
    std::ofstream(jpeg, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  }
  const auto garbage = dir.path() / "g.png";
  // Starts with the first four bytes of the PNG signature and then goes wrong, so matching those
  // four alone is not enough.
  std::ofstream(garbage) << "\x89PNG but not really";
  auto p = ImageHeader::ofFile(png);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->format, ImageHeader::Format::Png);
  EXPECT_EQ(p->width, 300u);
  EXPECT_EQ(p->height, 20u);
  auto j = ImageHeader::ofFile(jpeg);
  ASSERT_TRUE(j) << "found past the JFIF segment";
  EXPECT_EQ(j->format, ImageHeader::Format::Jpeg);
  EXPECT_EQ(j->width, 40u);
  EXPECT_EQ(j->height, 24u);
  EXPECT_FALSE(ImageHeader::ofFile(garbage));
  // A missing file gives an empty result, just as an unreadable header does, rather than an
  // exception.
  EXPECT_FALSE(ImageHeader::ofFile(dir.path() / "none.png"));
}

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
  // libpng checks this field before it reads anything, so it has to be filled in first.
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
  EXPECT_EQ(image.width, 7u);
  EXPECT_EQ(image.height, 3u);
  EXPECT_TRUE(image.format & PNG_FORMAT_FLAG_ALPHA);
  // The output format is chosen between the two read calls, and PNG_IMAGE_SIZE depends on it, so
  // the buffer can only be sized after this line.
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
  // The cuts fall at nothing, inside the 8-byte signature, inside the header chunk, and further
  // on. The closing IEND chunk takes 12 bytes, so dropping 13 also takes the last byte of the
  // chunk before it.
  for (std::size_t keep : {std::size_t(0), std::size_t(7), std::size_t(20), std::size_t(60), bytes.size() / 2, bytes.size() - 13}) {
    try {
      PngCodec::decode(bytes.data(), keep);
      ADD_FAILURE() << "decoded " << keep << " bytes";
    } catch (const ImageDecodeError& e) {
      // The message has to name the format, which is why this is a try block and not EXPECT_THROW.
      EXPECT_NE(std::string(e.what()).find("PNG"), std::string::npos);
    }
  }
  std::vector<std::uint8_t> corrupt = bytes;
  // The signature and header chunk take the first 33 bytes, so starting at 40 leaves the size
  // readable and the damage has to be found further in.
  for (std::size_t i = 40; i < corrupt.size() - 20; i += 7) corrupt[i] ^= 0x5A;
  EXPECT_THROW(PngCodec::decode(corrupt.data(), corrupt.size()), ImageDecodeError);
  EXPECT_THROW(PngCodec::readFile("/nonexistent/x.png"), ImageDecodeError);
  // The untouched bytes still decode, so the refusals above come from the damage and not from the
  // picture.
  EXPECT_NO_THROW(PngCodec::decode(bytes.data(), bytes.size()));
}

TEST(JpegCodec, DecodesOpaqueAndRefusesTruncated) {
  const auto jpeg = makeJpeg(32, 16);
  auto b = JpegCodec::decode(jpeg.data(), jpeg.size());
  ASSERT_EQ(b->width(), 32);
  ASSERT_EQ(b->height(), 16);
  EXPECT_FALSE(b->transparent());
  // Both samples lie well inside their halves, away from the middle where lossy compression mixes
  // red and blue.
  const std::uint32_t left = b->getPixel32(4, 8), right = b->getPixel32(28, 8);
  EXPECT_EQ(left >> 24, 0xFFu);
  EXPECT_GT((left >> 16) & 0xFF, 240u);
  EXPECT_LT(left & 0xFF, 16u);
  EXPECT_GT(right & 0xFF, 240u);
  EXPECT_LT((right >> 16) & 0xFF, 16u);

  // Dropping the last 2 bytes removes only the end marker, and that alone must be refused.
  for (std::size_t keep : {std::size_t(3), std::size_t(100), jpeg.size() / 2, jpeg.size() - 2}) {
    EXPECT_THROW(JpegCodec::decode(jpeg.data(), keep), ImageDecodeError) << keep;
  }
  // Cut, then closed with an end marker: libjpeg would fill the rest grey.
  std::vector<std::uint8_t> early(jpeg.begin(), jpeg.begin() + static_cast<std::ptrdiff_t>(jpeg.size() / 2));
  early.push_back(0xFF);
  early.push_back(0xD9);
  EXPECT_THROW(JpegCodec::decode(early.data(), early.size()), ImageDecodeError);
}

TEST(JpegCodec, DecodesByEighthsDownToTheFitWidthAndRefusesHugeHeaders) {
  const auto jpeg = makeJpeg(64, 32);
  struct Case {
    int fit, w, h;
  };
  // A 64-pixel width shrinks in steps of 8. The smallest step that still covers the fit width
  // wins: 20 needs 3/8, which gives 24 x 12. One eighth is the floor, so a fit of 1 still gives 8,
  // and 0 means full size.
  for (const Case c : {Case{0, 64, 32}, Case{64, 64, 32}, Case{20, 24, 12}, Case{8, 8, 4}, Case{1, 8, 4}}) {
    auto b = JpegCodec::decode(jpeg.data(), jpeg.size(), c.fit);
    EXPECT_EQ(b->width(), c.w) << c.fit;
    EXPECT_EQ(b->height(), c.h) << c.fit;
    EXPECT_GT((b->getPixel32(c.w / 4, c.h / 2) >> 16) & 0xFF, 200u) << c.fit;
    EXPECT_GT(b->getPixel32(c.w * 3 / 4, c.h / 2) & 0xFF, 200u) << c.fit;
  }
  // A frame header of 65000 x 65000 is refused from the header, whatever follows it.
  std::vector<std::uint8_t> huge = makeJpeg(16, 16);
  for (std::size_t i = 0; i + 9 < huge.size(); ++i) {
    // FF C0 opens the baseline frame header. Two length bytes and one precision byte follow, so
    // height sits at i + 5 and width at i + 7, high byte first; 0xFDE8 is 65000.
    if (huge[i] == 0xFF && huge[i + 1] == 0xC0) {
      huge[i + 5] = huge[i + 7] = 0xFD;
      huge[i + 6] = huge[i + 8] = 0xE8;
      break;
    }
  }
  try {
    // Asking for a small fit width must not get the header past the size limit.
    JpegCodec::decode(huge.data(), huge.size(), 1573);
    ADD_FAILURE() << "decoded a 65000 x 65000 header";
  } catch (const ImageDecodeError& e) {
    EXPECT_NE(std::string(e.what()).find("too many pixels"), std::string::npos) << e.what();
  }
}

// A large image is decoded in row bands at once; the bytes must be those of one plain pass,
// across band edges and chroma rows shared by two bands, and damage anywhere must still fail.
TEST(JpegCodec, ALargeImageDecodesToTheBytesOfOnePlainPass) {
  struct Case {
    const char* name;
    int w, h, samplingX, samplingY, fit, eighths;
    bool progressive;
  };
  // The fifth number is the fit width and the sixth the eighths it should lead to: 2404 * 4 / 8 =
  // 1202 covers 1200, while 3/8 would give only 901. A height of 1027 leaves 3 rows over after 64
  // blocks of 16, so the last block row is partial.
  const Case cases[] = {
      {"4:2:0", 1280, 1027, 2, 2, 0, 8, false},
      {"4:2:2", 1280, 1024, 2, 1, 0, 8, false},
      {"4:4:0", 1200, 1100, 1, 2, 0, 8, false},
      {"4:4:4", 1100, 1000, 1, 1, 0, 8, false},
      {"grey", 1280, 1024, 0, 0, 0, 8, false},
      {"4:2:0 at half size, as a camera photo is fitted", 2404, 1810, 2, 2, 1200, 4, false},
      {"4:2:0 at three eighths", 3000, 2900, 2, 2, 1100, 3, false},
      {"progressive", 1280, 1024, 2, 2, 0, 8, true},
      {"wide and short: the lowest bands are a row or none", 16000, 66, 2, 2, 0, 8, false},
  };
  for (const Case& c : cases) {
    const auto jpeg = makeDetailedJpeg(c.w, c.h, c.samplingX, c.samplingY, c.progressive);
    int w = 0, h = 0;
    // The reference is told its scale, while the decoder has to work it out from the fit width;
    // the size checks below catch a different choice.
    const auto expected = plainDecode(jpeg, c.eighths, w, h);
    auto b = JpegCodec::decode(jpeg.data(), jpeg.size(), c.fit);
    ASSERT_EQ(b->width(), w) << c.name;
    ASSERT_EQ(b->height(), h) << c.name;
    // Rows are compared over w * 4 bytes, not over the stride, because padding is not part of the
    // picture. Stopping at the first bad row makes the failure point at the place where the
    // decodes part.
    int firstBadRow = -1;
    for (int y = 0; y < h && firstBadRow < 0; ++y)
      if (std::memcmp(b->data() + static_cast<std::size_t>(y) * b->stride(), &expected[static_cast<std::size_t>(y) * w * 4],
                      static_cast<std::size_t>(w) * 4) != 0)
        firstBadRow = y;
    EXPECT_EQ(firstBadRow, -1) << c.name;
  }

  const auto jpeg = makeDetailedJpeg(2404, 1810, 2, 2, false);
  // The cuts land early, past the middle and just before the end, so the loss falls in different
  // parts of the picture.
  for (std::size_t keep : {jpeg.size() / 5, jpeg.size() * 3 / 5, jpeg.size() - 40}) {
    EXPECT_THROW(JpegCodec::decode(jpeg.data(), keep, 1200), ImageDecodeError) << keep;
    std::vector<std::uint8_t> early(jpeg.begin(), jpeg.begin() + static_cast<std::ptrdiff_t>(keep));
    early.push_back(0xFF);
    early.push_back(0xD9);
    EXPECT_THROW(JpegCodec::decode(early.data(), early.size(), 1200), ImageDecodeError) << "closed early at " << keep;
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
  // A half-transparent alpha also shows that the PNG route was taken, since a JPEG decodes as
  // opaque.
  EXPECT_EQ(fromPng->getPixel32(2, 1) >> 24, 0x80u);
  // A well-formed start of a real but unsupported format, not mere noise.
  const std::uint8_t gif[] = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0};
  EXPECT_THROW(ImageCodec::decode(gif, sizeof gif), ImageDecodeError);
  EXPECT_THROW(ImageCodec::decode(nullptr, 0), ImageDecodeError);
}
