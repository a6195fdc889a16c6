#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "CustomTestSupport.h"
#include "app/events/View3dEvent.h"
#include "runtime/gl/library/AssetLibrary.h"

namespace {

using runtime::bitmap::BitmapData;
using vesk::datas::custom::GlassesFrame;
using vesk::models::custom::view3d::View3dModel;
using vesk::models::custom::view3d::View3dScreen;
using vesk::testing::rgb;
namespace gl = runtime::gl;

class View3dTextureTest : public ::testing::Test {
 protected:
  // Loading finishes through the event loop, so the pending work has to run before object3d() can
  // be asked for. A failed ASSERT leaves this helper and not the calling test.
  void load(const char* type, const char* id, const char* colour) {
    model.addAssetLibraryListener();
    model.load(std::make_shared<GlassesFrame>(type, id, colour));
    env.loop.runPending();
    ASSERT_NE(model.object3d(), nullptr);
  }
  static std::shared_ptr<BitmapData> print(std::uint32_t colour, int w = 1573, int h = 312) {
    auto b = std::make_shared<BitmapData>(w, h, true, colour);
    b->fillRect({100, 100, 100, 100}, 0xFF000000);  // a black square at print (100..200, 100..200)
    return b;
  }

  vesk::testing::CustomEnvironment env;
  gl::library::AssetLibrary library;
  View3dModel model{library};
};

TEST_F(View3dTextureTest, PrintTextureLayoutByArea) {
  struct Area {
    const char* id;
    double s;
    double x;
    double rows[4];  // outer right, inner right, outer left, inner left
  };
  // s is the width of a row in the texture over the print width 1573: about 0.637 for the first
  // frame and 0.641 for the second. x and rows[] give the top left corner of the rows in texture
  // pixels.
  const Area areas[] = {{"KVA-21B-731", 1002.0 / 1573, 14, {30, 254, 469, 695}},
                        {"PVA-21B-847", 1009.0 / 1573, 4, {31, 231, 432, 633}}};
  for (const auto& a : areas) {
    SCOPED_TRACE(a.id);
    model.clear();
    load("normal", a.id, "84");
    // Indexed by row, like rows[]: outer right red, inner right green, outer left blue, inner left
    // yellow. The draw call takes outer left, outer right, inner left, inner right, hence the
    // indices 2, 0, 3, 1 below.
    const std::uint32_t colours[4] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00};
    const bool mirrored[4] = {true, false, false, true};
    auto before = model.textureBitmapData();
    model.drawAndUploadBitmapTexture(print(0xFF000000 | colours[2]), print(0xFF000000 | colours[0]),
                                     print(0xFF000000 | colours[3]), print(0xFF000000 | colours[1]));
    EXPECT_EQ(model.textureBitmapData(), before) << "redrawn in place, no new bitmap";
    EXPECT_TRUE(model.printTexture()->uploadPending());
    const auto& tex = *model.textureBitmapData();
    for (int r = 0; r < 4; ++r) {
      // 150 is the centre of the black square in the print. For row 0 of the first frame, y is 30
      // + 95.5, pixel 125; the row is mirrored, so the square is at 14 + 1423 s, pixel 920, and
      // plain colour at 14 + 150 s, pixel 109. A row with the wrong mirroring swaps the two
      // results.
      const double y = a.rows[r] + 150 * a.s;
      const double squareX = a.x + (mirrored[r] ? 1573 - 150 : 150) * a.s;
      const double otherX = a.x + (mirrored[r] ? 150 : 1573 - 150) * a.s;
      EXPECT_EQ(rgb(tex, static_cast<int>(squareX), static_cast<int>(y)), 0u) << "row " << r;
      EXPECT_EQ(rgb(tex, static_cast<int>(otherX), static_cast<int>(y)), colours[r]) << "row " << r;
      // The row's right end lies at x + 1573 s; beyond it the texture is white.
      EXPECT_EQ(rgb(tex, static_cast<int>(a.x + 1573 * a.s) + 3, static_cast<int>(y)), 0xFFFFFFu);
    }
  }
}

TEST_F(View3dTextureTest, WithoutPrintsOnlyTheLogoIsOnWhite) {
  load("normal", "KVA-21B-731", "84");
  model.drawAndUploadBitmapTexture(nullptr, nullptr, nullptr, nullptr);
  const auto& tex = *model.textureBitmapData();
  const double s = 1002.0 / 1573;
  // 260 x 56 units at the row scale, so about x 120..285 and y 278..313. Reading every second
  // pixel gives some 1490 samples there, which leaves ample room for white within the logo.
  const runtime::geom::Rectangle logo{120, 278, 260 * s, 56 * s};
  int inside = 0, outside = 0;
  for (int y = 0; y < tex.height(); y += 2)
    for (int x = 0; x < tex.width(); x += 2) {
      if (rgb(tex, x, y) == 0xFFFFFF) continue;
      (logo.contains(x, y) ? inside : outside)++;
    }
  EXPECT_GT(inside, 50);
  EXPECT_EQ(outside, 0);
  EXPECT_EQ(tex.getPixel32(5, 5), 0xFFFFFFFFu);
}

// Orientation in degrees of the green pixels' long axis (clockwise, y down) and their centroid.
struct Blob {
  double angle, cx, cy;
  int count;
};
// Sums positions, squares and products of the strongly green pixels; their covariance gives the
// long axis. White fails the red and blue limits, and so do edge pixels blended well into it. The
// angle is that of an axis, so a bar turned by 180 degrees reads the same.
Blob greenBlob(const BitmapData& b) {
  double sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
  int n = 0;
  for (int y = 0; y < b.height(); ++y)
    for (int x = 0; x < b.width(); ++x) {
      const auto p = b.getPixel32(x, y);
      if (((p >> 8) & 0xFF) > 200 && ((p >> 16) & 0xFF) < 60 && (p & 0xFF) < 60) {
        sx += x, sy += y, sxx += double(x) * x, syy += double(y) * y, sxy += double(x) * y, ++n;
      }
    }
  // Without green pixels the means below would divide by zero; the caller's angle check then fails
  // on 0.
  if (n == 0) return {0, 0, 0, 0};
  const double mx = sx / n, my = sy / n;
  const double cxx = sxx / n - mx * mx, cyy = syy / n - my * my, cxy = sxy / n - mx * my;
  // A bar along x has cxy = 0 and cxx > cyy, which gives 0. Points on y = x have cxx = cyy and cxy
  // > 0: atan2 gives 90 degrees and the half is 45.
  return {0.5 * std::atan2(2 * cxy, cxx - cyy) * 180 / M_PI, mx, my, n};
}

TEST_F(View3dTextureTest, CopyrightAngleByAspect) {
  load("normal", "KVA-21B-731", "84");
  struct Case {
    int w;
    double degrees, x, y;
  };
  for (const Case c : {Case{600, 31, 970, 428}, Case{500, 30, 980, 435}}) {
    SCOPED_TRACE(c.w);
    auto copyright = std::make_shared<BitmapData>(c.w, 100, true, 0xFF00FF00);
    model.drawAndUploadBitmapTexture(nullptr, nullptr, nullptr, nullptr, copyright);
    const Blob blob = greenBlob(*model.textureBitmapData());
    EXPECT_NEAR(blob.angle, c.degrees, 0.3);
    // The bitmap's centre, moved by the anchor, turn, scale and place.
    const double r = c.degrees * M_PI / 180, hx = -c.w / 2.0;
    EXPECT_NEAR(blob.cx, c.x + 0.27 * hx * std::cos(r), 1.0);
    EXPECT_NEAR(blob.cy, c.y + 0.27 * hx * std::sin(r), 1.0);
  }
}

TEST_F(View3dTextureTest, LensTextureMaskedAndVeiled) {
  View3dModel::screenProvider = [] {
    View3dScreen s;
    s.outputHeight = 312;  // the design model in eyeglass mode: the caller gives the lens height
    return s;
  };
  load("sunglass", "TVA-22B-390", "252");
  // Expected channel value under the veil: 255 gives about 77 and 0x88 gives 41. The checks allow
  // 2 for rounding.
  auto veiled = [](std::uint32_t c) { return static_cast<std::uint32_t>(std::lround(c * 0.3)); };
  model.drawAndUploadBitmapTextureForSunglass(nullptr, nullptr, 504);
  // Read again after the redraws below, so the test relies on the model drawing into this same
  // bitmap.
  const auto& lens = *model.textureBitmapData();
  // A point in each lens and two outside them: without a print they show the same veiled white.
  for (auto [x, y] : {std::pair{261, 217}, std::pair{762, 217}, std::pair{5, 5}, std::pair{1000, 500}}) {
    const auto p = lens.getPixel32(x, y);
    EXPECT_NEAR(double((p >> 16) & 0xFF), veiled(255), 2) << x << "," << y;
    EXPECT_EQ(p >> 24, 0xFFu);
  }
  // Red left lens, blue right lens, a red mark at print (500..510, 400..410).
  auto print = std::make_shared<BitmapData>(1558, 504, true, 0x00000000);
  print->fillRect({0, 0, 615, 504}, 0xFF880000);
  print->fillRect({500, 400, 10, 10}, 0xFFFF0000);
  print->fillRect({943, 0, 615, 504}, 0xFF0000FF);
  for (int round = 0; round < 2; ++round) {  // a second compose starts again from white
    model.drawAndUploadBitmapTextureForSunglass(print, nullptr, 504);
    // The print, 504 high, is drawn 364 high with its corner at (39, 35). The mark's centre (505,
    // 405) lands at 39 + 364.7 and 35 + 292.5, pixel (403, 327).
    const double s = 364.0 / 504;
    auto at = [&](double x, double y) { return lens.getPixel32(static_cast<int>(x), static_cast<int>(y)); };
    EXPECT_NEAR(double((at(261, 217) >> 16) & 0xFF), std::lround(0x88 * 0.3), 2);
    EXPECT_NEAR(double(at(762, 217) & 0xFF), veiled(255), 2);
    // Veiled white would pass the blue check above as well; the missing red proves that the print
    // is there.
    EXPECT_EQ((at(762, 217) >> 16) & 0xFF, 0u);
    EXPECT_NEAR(double((at(39 + 505 * s, 35 + 405 * s) >> 16) & 0xFF), veiled(255), 2);
    // Outside the lens shape the mask whitens the print.
    EXPECT_NEAR(double(at(41, 37) & 0xFF), veiled(255), 2);
    // Between the lenses nothing of the print lands.
    EXPECT_NEAR(double(at(510, 217) & 0xFF), veiled(255), 2);
  }
  EXPECT_EQ(model.lensEnvMap()->mask(), model.lensTexture());
  EXPECT_TRUE(model.lensTexture()->uploadPending());
  EXPECT_THROW(model.updateFrameColor(), std::logic_error);
}

TEST_F(View3dTextureTest, BlackAndBackRestoresTheFrameTexture) {
  load("normal", "KVA-21B-731", "84");
  auto texture = model.frameMaterial()->texture();
  ASSERT_NE(texture, nullptr);
  const auto loaded = texture->bitmapData()->getPixel32(10, 10);
  EXPECT_EQ(model.frameMaterial()->diffuseMethod()->diffuseColor(), 0xFFFFFFu);
  model.glasses()->nextColor();  // "94", black
  ASSERT_EQ(model.glasses()->colorName(), std::optional<std::string>("black"));
  // Keeps the old bitmap reachable after the texture has let go of it, so disposed() can still be
  // asked.
  auto before = texture->bitmapData();
  model.updateFrameColor();
  EXPECT_TRUE(before->disposed());
  EXPECT_EQ(texture->bitmapData()->getPixel32(10, 10), 0xFF000000u);
  EXPECT_EQ(model.frameMaterial()->diffuseMethod()->diffuseColor(), 0x010101u);
  EXPECT_EQ(model.colorTransformMethod()->redOffset, 1);
  model.glasses()->nextColor();  // "58"
  model.updateFrameColor();
  // The loaded bitmap was disposed when black came in, so the way back has to supply the picture
  // again.
  EXPECT_EQ(texture->bitmapData()->getPixel32(10, 10), loaded);
  EXPECT_EQ(model.frameMaterial()->diffuseMethod()->diffuseColor(), 0xFFFFFFu);
  EXPECT_EQ(model.rimLightMethod()->color(), 0x103580u);
  EXPECT_DOUBLE_EQ(model.rimLightMethod()->strength(), 0.5);
  EXPECT_EQ(model.frameMaterial()->methods().size(), 2u);
  EXPECT_THROW(model.updateFrameColorForSunglass(), std::logic_error);
  EXPECT_THROW(model.drawAndUploadBitmapTextureForSunglass(nullptr), std::logic_error);
}

TEST_F(View3dTextureTest, SunglassColours) {
  load("sunglass", "TVA-22B-390", "100");
  auto frame = model.frameMaterial();
  EXPECT_DOUBLE_EQ(frame->alpha(), 0.5);
  EXPECT_EQ(frame->diffuseMethod()->diffuseColor(), 0xCCCCCCu);
  ASSERT_EQ(frame->methods().size(), 1u);
  EXPECT_EQ(frame->methods()[0], model.frameEnvMap());
  EXPECT_DOUBLE_EQ(model.frameEnvMap()->alpha(), 0.6);

  struct Step {
    const char* colour;
    double alpha;
    bool textured;
  };
  std::shared_ptr<gl::textures::BitmapTexture> firstTexture;
  // The steps share one model, so each starts from what the last one left: 24 follows the half
  // transparent 100, and 94 has to drop the texture that 92 used.
  for (const Step st : {Step{"24", 1, true}, Step{"92", 1, true}, Step{"94", 1, false}, Step{"252", 0.8, false}}) {
    SCOPED_TRACE(st.colour);
    model.setGlasses(std::make_shared<GlassesFrame>("sunglass", "TVA-22B-390", st.colour));
    model.updateFrameColorForSunglass();
    EXPECT_DOUBLE_EQ(frame->alpha(), st.alpha);
    EXPECT_EQ(frame->texture() != nullptr, st.textured);
    // The tortoiseshell texture shows as it is; the flat colours come from the offsets alone.
    if (std::string(st.colour) != "94") {
      EXPECT_EQ(frame->diffuseMethod()->diffuseColor(), st.textured ? 0xFFFFFFu : 0u);
    }
    if (st.textured) {
      if (!firstTexture) firstTexture = frame->texture();
      EXPECT_EQ(frame->texture(), firstTexture) << "one frame texture, given new bitmaps";
      EXPECT_TRUE(frame->texture()->generateMipmaps());
    }
    // The environment map was the one method for colour 100. These colours take it off and have
    // two methods, the colour transform first.
    EXPECT_FALSE(frame->hasMethod(model.frameEnvMap()));
    ASSERT_EQ(frame->methods().size(), 2u);
    EXPECT_EQ(frame->methods()[0], model.colorTransformMethod());
  }
}

}  // namespace
