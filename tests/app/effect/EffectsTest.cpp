// Blur, mosaic and half-tone on real bitmaps, and the strength rule every effect shares.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/core/custom/effect/BlurEffect.h"
#include "app/core/custom/effect/EffectShape.h"
#include "app/core/custom/effect/HalfToneEffect.h"
#include "app/core/custom/effect/MeshEffect.h"
#include "app/core/custom/effect/MosaicEffect.h"
#include "app/events/FilterEvent.h"
#include "app/framework/utils/ArgumentError.h"
#include "app/framework/utils/EnterFrameUtil.h"
#include "app/models/custom/normal/FilterModel.h"
#include "runtime/bitmap/BitmapData.h"
#include "support/AppGlobalsFixture.h"

namespace vesk::core::custom::effect {
namespace {

using runtime::bitmap::BitmapData;

// A layer with a few opaque coloured bars on transparency.
std::shared_ptr<BitmapData> layer(int w = 1573, int h = 312) {
  // Bar i starts at x = 10 + 120i and y = 20, 80 or 140, so the last bar ends at x = 1400 and the
  // lowest at y = 250. The strip at y = 280 therefore overlaps no bar and keeps its alpha of 0x80,
  // which gives the copy checks a half-transparent area. The largest colour term, 11 * 0x13579B,
  // still fits in 24 bits, so the bars stay opaque.
  auto b = std::make_shared<BitmapData>(w, h, true, 0);
  for (int i = 0; i < 12; ++i) b->fillRect({10.0 + i * 120, 20.0 + (i % 3) * 60, 70, 110}, 0xFF000000u | (i * 0x13579Bu));
  b->fillRect({0, 280, 400, 32}, 0x80FF0000);
  return b;
}

// The frame utility is initialised after the base fixture is built, because the half-tone test
// advances its effect with hand-made ticks.
class EffectsTest : public vesk::testing::AppGlobalsFixture {
 protected:
  EffectsTest() : AppGlobalsFixture(540, 960, false, "") { framework::utils::EnterFrameUtil::init(); }
};

// Compares full ARGB values over the size of a only. Both bitmaps must have the same dimensions
// for a true result to mean that they are equal.
bool samePixels(const BitmapData& a, const BitmapData& b) {
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.getPixel32(x, y) != b.getPixel32(x, y)) return false;
  return true;
}

// Builds new instances on every call, so a strength set in one test cannot reach another.
std::vector<std::shared_ptr<AbstructEffect>> allEffects() {
  return {std::make_shared<BlurEffect>(), std::make_shared<MosaicEffect>(), std::make_shared<MeshEffect>(),
          std::make_shared<HalfToneEffect>()};
}

// Pins both sides of the threshold: 0.09 must give a pixel-exact copy, 0.1 must already change the
// picture. The second loop leaves out half-tone, which is still running when update() returns, so
// its result could not be judged there.
TEST_F(EffectsTest, BelowOneTenthCopiesExactlyAtOneTenthApplies) {
  auto source = layer();
  for (auto& effect : allEffects()) {
    // Leftovers in the result are replaced, alpha included.
    BitmapData result(1573, 312, true, 0xFF00FF00);
    effect->setValue(0.09);
    effect->update(*source, result);
    EXPECT_TRUE(samePixels(*source, result));
  }
  for (auto& effect : {std::shared_ptr<AbstructEffect>(std::make_shared<BlurEffect>()),
                       std::shared_ptr<AbstructEffect>(std::make_shared<MosaicEffect>()),
                       std::shared_ptr<AbstructEffect>(std::make_shared<MeshEffect>())}) {
    BitmapData result(1573, 312, true, 0);
    effect->setValue(0.1);
    effect->update(*source, result);
    EXPECT_FALSE(samePixels(*source, result));
  }
}

// Three sets must give three updates, including setValue(1) when the value is already 1 after
// clamping 1.7. Dispatch thus follows the call, not a change of value.
TEST_F(EffectsTest, ValueIsClampedAndEverySetDispatches) {
  BlurEffect effect;
  int updates = 0;
  auto handler = framework::models::makeHandler([&] { ++updates; });
  effect.add(events::FilterEvent::UPDATE, handler);
  effect.setValue(1.7);
  EXPECT_EQ(effect.value(), 1);
  effect.setValue(1);
  effect.setValue(-3);
  EXPECT_EQ(effect.value(), 0);
  EXPECT_EQ(updates, 3);
  // The clone takes no handlers along: setting it leaves the counter at 3 and the original at 0.
  auto copy = effect.clone();
  copy->setValue(0.5);
  EXPECT_EQ(updates, 3);
  EXPECT_EQ(effect.value(), 0);
  EXPECT_EQ(copy->value(), 0.5);
}

// At strength 1 a 1573 x 312 layer splits into 16 columns and 4 rows. The last column is 73 pixels
// wide and the last row 12 high, which covers the case where the size is no multiple of the block.
TEST_F(EffectsTest, MosaicAtOneGivesHundredPixelBlocksCutAtTheEdges) {
  BitmapData source(1573, 312, true, 0);
  // Horizontal and vertical ramps, so neighbouring blocks differ.
  for (int y = 0; y < 312; ++y)
    for (int x = 0; x < 1573; ++x) source.setPixel32(x, y, 0xFF000000u | (x * 255 / 1573) << 16 | (y * 255 / 312) << 8);
  BitmapData result(1573, 312, true, 0);
  MosaicEffect mosaic;
  mosaic.setValue(1);
  mosaic.update(source, result);
  // Flat inside a block, different across a block border.
  for (int bx : {0, 5, 15}) {
    // The samples sit one pixel inside the block borders. For bx = 15 the right border is cut from
    // 1599 to 1572, so the pixels compared are 1501 and 1571.
    const int x0 = bx * 100;
    const int x1 = std::min(x0 + 99, 1572);
    EXPECT_EQ(result.getPixel32(x0 + 1, 1), result.getPixel32(x1 - 1, 98)) << bx;
  }
  // Pixels 99 and 101 lie on either side of the border at 100. The source ramp rises by about 16
  // levels of red per 100 columns and about 81 of green per 100 rows, enough to keep neighbouring
  // blocks apart.
  EXPECT_NE(result.getPixel32(99, 50), result.getPixel32(101, 50));
  EXPECT_NE(result.getPixel32(50, 99), result.getPixel32(50, 101));
  // The last column (1500..1572) and row (300..311) are cut, not missing.
  EXPECT_EQ(result.getPixel32(1572, 311) >> 24, 0xFFu);
  // Both samples lie in the bottom right block, which is cut on two sides, and must share one
  // colour.
  EXPECT_EQ(result.getPixel32(1501, 301), result.getPixel32(1572, 311));
}

// An effect may not create alpha from nothing. The bounds search uses the alpha mask with
// findColor off, so it encloses the pixels whose alpha is not 0, and an empty rectangle means
// there are none.
TEST_F(EffectsTest, TransparentStaysTransparent) {
  BitmapData source(1573, 312, true, 0);
  for (auto& effect : {std::shared_ptr<AbstructEffect>(std::make_shared<BlurEffect>()),
                       std::shared_ptr<AbstructEffect>(std::make_shared<MosaicEffect>()),
                       std::shared_ptr<AbstructEffect>(std::make_shared<MeshEffect>())}) {
    for (double v : {0.1, 0.5, 1.0}) {
      BitmapData result(1573, 312, true, 0);
      effect->setValue(v);
      effect->update(source, result);
      EXPECT_TRUE(result.getColorBoundsRect(0xFF000000, 0, false).isEmpty()) << v;
    }
  }
}

// Measures the blur by the width of the area with non-zero alpha. The square is 100 wide and has
// at least 700 empty pixels on its left and right, so the bitmap's sides do not limit the spread
// at these strengths.
TEST_F(EffectsTest, BlurSpreadsFurtherWhenStronger) {
  BitmapData source(1573, 312, true, 0);
  source.fillRect({700, 100, 100, 100}, 0xFF0000FF);
  // Each call uses a new bitmap and a new effect, so the two strengths are measured independently.
  const auto reach = [&](double v) {
    BitmapData result(1573, 312, true, 0);
    BlurEffect blur;
    blur.setValue(v);
    blur.update(source, result);
    return result.getColorBoundsRect(0xFF000000, 0, false).width;
  };
  EXPECT_GT(reach(0.1), 100);
  EXPECT_GT(reach(1), reach(0.1) + 40);
}

// Ink amounts run from 0 to 1. Black is the delicate input: the common formula divides by 1 - k,
// which is 0 there, and a NaN would fail the comparison with 0.
TEST_F(EffectsTest, HalfToneInkOfBlackIsKeyOnlyWhiteHasNone) {
  const auto black = HalfToneEffect::rgb2cmyk(0, 0, 0);
  EXPECT_EQ(black.c + black.m + black.y, 0);
  EXPECT_EQ(black.k, 1);
  const auto white = HalfToneEffect::rgb2cmyk(255, 255, 255);
  EXPECT_EQ(white.c + white.m + white.y + white.k, 0);
  const auto red = HalfToneEffect::rgb2cmyk(255, 0, 0);
  EXPECT_EQ(red.c, 0);
  EXPECT_EQ(red.m, 1);
  EXPECT_EQ(red.y, 1);
  EXPECT_EQ(red.k, 0);
}

// update() only starts the work here; the frame ticks carry it on until running() turns false. The
// second half breaks off a run after one tick to check what stop() leaves behind.
TEST_F(EffectsTest, HalfToneSweepsOverFramesAndStopEndsIt) {
  BitmapData source(120, 60, true, 0xFF000000);
  BitmapData result(120, 60, true, 0);
  HalfToneEffect tone;
  tone.setValue(1);
  tone.update(source, result);
  EXPECT_TRUE(tone.running());
  // The cap of 2000 ticks turns a sweep that never ends into a failed expectation instead of a
  // hang.
  for (int i = 0; i < 2000 && tone.running(); ++i) framework::utils::EnterFrameUtil::tick();
  EXPECT_FALSE(tone.running());
  // Black paper comes out as K dots only: dark where dots lie, no colour cast.
  const auto p = result.getPixel32(60, 30);
  // Red and green are each compared with blue, so the pixel must be a pure grey, whatever its
  // brightness.
  EXPECT_EQ(p >> 16 & 0xFF, p & 0xFF);
  EXPECT_EQ(p >> 8 & 0xFF, p & 0xFF);
  EXPECT_FALSE(result.getColorBoundsRect(0xFF000000, 0, false).isEmpty());

  BitmapData again(120, 60, true, 0);
  tone.update(source, again);
  framework::utils::EnterFrameUtil::tick();
  tone.stop();
  EXPECT_FALSE(tone.running());
  EXPECT_EQ(framework::utils::EnterFrameUtil::length(), 0u);
  // Stopping must also empty the ink shapes and detach them from their parent, or the next run
  // would start with old dots.
  for (const auto& ink : tone.inks()) {
    EXPECT_TRUE(ink->graphics().empty());
    EXPECT_EQ(ink->parent(), nullptr);
  }
  // After one tick and a stop the target bitmap still has no visible pixel, so an aborted run
  // leaves no partial picture.
  EXPECT_TRUE(again.getColorBoundsRect(0xFF000000, 0, false).isEmpty());
}

// A change of type replaces the children, while setting the current type again keeps them and only
// clears the drawing. An unknown type throws and leaves the four children in place.
TEST_F(EffectsTest, EffectShapeTypes) {
  EffectShape shape;
  EXPECT_EQ(shape.type(), "default");
  EXPECT_EQ(shape.numChildren(), 4);
  auto first = shape.getChildAt(1);
  shape.setType("multiply");
  EXPECT_NE(shape.getChildAt(1), first);
  EXPECT_EQ(shape.getChildAt(1)->blendMode(), runtime::bitmap::BlendMode::Multiply);
  // Only the first child is checked to stay in normal mode; the multiply mode is checked on the
  // one above it.
  EXPECT_EQ(shape.getChildAt(0)->blendMode(), runtime::bitmap::BlendMode::Normal);
  shape.graphics().drawRect(0, 0, 2, 2);
  auto same = shape.getChildAt(1);
  shape.setType("multiply");
  EXPECT_EQ(shape.getChildAt(1), same);
  EXPECT_TRUE(shape.graphics().empty());
  EXPECT_THROW(shape.setType("overlay"), framework::utils::ArgumentError);
  EXPECT_EQ(shape.numChildren(), 4);
  shape.dispose();
  EXPECT_EQ(shape.numChildren(), 0);
}

// Choosing a type builds a new effect at strength 0 even when the name is the same as before, so
// the 0.7 set on the first mesh is not carried over.
TEST_F(EffectsTest, ModelMakesAFreshEffectorPerChoice) {
  vesk::models::custom::normal::FilterModel model;
  ASSERT_TRUE(dynamic_cast<BlurEffect*>(model.effector().get()));
  EXPECT_EQ(model.effector()->value(), 0);
  model.setEffectorType("mesh");
  // Holding the old effect keeps it alive, so the later inequality cannot be upset by a new object
  // placed at the same address.
  auto mesh = model.effector();
  ASSERT_TRUE(dynamic_cast<MeshEffect*>(mesh.get()));
  mesh->setValue(0.7);
  model.setEffectorType("mesh");
  EXPECT_NE(model.effector(), mesh);
  EXPECT_EQ(model.effector()->value(), 0);
  model.setEffectorType("mosaic");
  EXPECT_TRUE(dynamic_cast<MosaicEffect*>(model.effector().get()));
  model.setEffectorType("half_tone");
  EXPECT_TRUE(dynamic_cast<HalfToneEffect*>(model.effector().get()));
  auto kept = model.effector();
  // An unknown name is stored as the type, yet the last working effect stays in use. Code that
  // reads both must expect them to disagree.
  model.setEffectorType("sepia");
  EXPECT_EQ(model.effector(), kept);
  EXPECT_EQ(*model.effectorType(), "sepia");
  // clear() wipes the pixels but keeps the bitmap's width and the chosen effect.
  model.bitmapData()->fillRect({0, 0, 5, 5}, 0xFFFFFFFF);
  model.clear();
  EXPECT_EQ(model.bitmapData()->getPixel32(1, 1), 0u);
  EXPECT_EQ(model.bitmapData()->width(), 1573);
  EXPECT_EQ(model.effector(), kept);
}

}  // namespace
}  // namespace vesk::core::custom::effect
