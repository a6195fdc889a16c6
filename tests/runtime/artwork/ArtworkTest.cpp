/*
 * Loads the ToolBar artwork from a fixture folder, through one library instance shared by the
 * whole process, and checks the clip built from it in two ways. Its named children, labels and
 * frames are read directly, and the clip is also drawn into a small bitmap whose pixels are
 * compared with expected colours. A change to the clip shows only in a bitmap drawn after it, so
 * the tests draw again after each step. The transform parser is tested by itself and needs no
 * folder.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "runtime/artwork/ArtworkLibrary.h"
#include "runtime/artwork/SvgTransform.h"
#include "runtime/bitmap/BitmapData.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/text/TextField.h"

using namespace runtime;
using artwork::ArtworkLibrary;

namespace {

const std::filesystem::path kFixtures = std::filesystem::path(VESK_SOURCE_DIR) / "tests/runtime/artwork/fixtures";

struct Rgb {
  int r, g, b;
};

// Starts from a transparent bitmap and puts the clip's origin at its centre, so at scale 1 a clip
// position x, y is read at pixel 100 + x, 50 + y. The button at x -60, for example, is centred on
// pixel 40.
std::unique_ptr<bitmap::BitmapData> shot(const display::DisplayObject& clip, double scale = 1) {
  auto b = std::make_unique<bitmap::BitmapData>(int(200 * scale), int(100 * scale), true, 0);
  // The registration point is the middle of the 200 x 100 artwork.
  b->draw(clip, geom::Matrix(scale, 0, 0, scale, 100 * scale, 50 * scale));
  return b;
}

::testing::AssertionResult near(std::uint32_t argb, std::uint32_t want) {
  // Alpha is compared like the colours, so an undrawn pixel fails against an opaque one. The
  // channels go into int first, so that a negative difference does not wrap.
  for (int shift : {24, 16, 8, 0}) {
    const int a = (argb >> shift) & 0xFF, b = (want >> shift) & 0xFF;
    if (std::abs(a - b) > 8)
      return ::testing::AssertionFailure() << std::hex << "0x" << argb << " is not near 0x" << want;
  }
  return ::testing::AssertionSuccess();
}

class ArtworkTest : public ::testing::Test {
 protected:
  void SetUp() override { ArtworkLibrary::instance().setFolder(kFixtures); }
};

}  // namespace

TEST_F(ArtworkTest, NamedChildrenAndLabelledFrames) {
  auto clip = ArtworkLibrary::instance().create("ToolBar");
  EXPECT_EQ(clip->symbolName(), "ToolBar");
  EXPECT_EQ(clip->totalFrames(), 3);
  EXPECT_EQ(clip->currentFrame(), 1);
  EXPECT_FALSE(clip->isPlaying());
  const auto labels = clip->labels();
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_EQ(labels[0], std::make_pair(std::string("up"), 1));
  EXPECT_EQ(labels[1], std::make_pair(std::string("down"), 3));

  auto button = clip->child("_colorButton");
  EXPECT_DOUBLE_EQ(button->x(), -60);
  EXPECT_DOUBLE_EQ(button->y(), 0);
  auto dot = clip->child("_colorButton/_dot");
  EXPECT_DOUBLE_EQ(dot->x(), 10);
  EXPECT_EQ(dot->parent(), button.get());
  auto label = clip->childAs<text::TextField>("_label");
  EXPECT_EQ(label->text(), "Sample");
  EXPECT_EQ(label->getTextFormat().color, 0x00FF00u);
  EXPECT_DOUBLE_EQ(label->getTextFormat().size, 16);
  // Centred on x 0 (text-anchor middle).
  EXPECT_NEAR(label->x() + label->fieldWidth() / 2, 0, 1);

  // A child that is on some frames only.
  EXPECT_TRUE(clip->hasChild("_state"));
  // Frame 2 has no label and is reached by number; "down" below leads to frame 3.
  clip->gotoAndStop(2);
  EXPECT_TRUE(clip->hasChild("_state"));
  clip->gotoAndStop("down");
  EXPECT_EQ(clip->currentFrame(), 3);
  EXPECT_FALSE(clip->hasChild("_state"));
  // The children shared by every frame stay the same objects.
  EXPECT_EQ(clip->child("_colorButton"), button);

  // Caught by hand because the message matters too: it has to name both the missing child and the
  // symbol searched.
  try {
    clip->child("_missing");
    FAIL();
  } catch (const std::logic_error& e) {
    EXPECT_NE(std::string(e.what()).find("_missing"), std::string::npos);
    EXPECT_NE(std::string(e.what()).find("ToolBar"), std::string::npos);
  }
  EXPECT_THROW(clip->childAs<text::TextField>("_colorButton"), std::logic_error);
  try {
    ArtworkLibrary::instance().create("NoSuchSymbol");
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("NoSuchSymbol"), std::string::npos);
  }
  // This path leads back into the fixture folder, so simply joining it on would reach the same
  // artwork; the name itself must be refused.
  EXPECT_THROW(ArtworkLibrary::instance().create("../fixtures/ToolBar"), std::invalid_argument);
}

TEST_F(ArtworkTest, RendersAtTheRegistrationPointAndFollowsItsChildren) {
  auto clip = ArtworkLibrary::instance().create("ToolBar");
  auto b = shot(*clip);
  EXPECT_TRUE(near(b->getPixel32(5, 5), 0xFF202020));     // background
  EXPECT_TRUE(near(b->getPixel32(100 - 65, 50), 0xFFFFFFFF));  // the button's circle
  EXPECT_TRUE(near(b->getPixel32(100 - 50, 50), 0xFFFF0000));  // its dot
  EXPECT_TRUE(near(b->getPixel32(150, 50), 0xFF0000FF));       // frame "up"
  bool green = false;
  // Where the glyphs fall depends on the font, so one green pixel anywhere in the label's area is
  // enough.
  for (int y = 75; y < 95 && !green; ++y)
    for (int x = 70; x < 130 && !green; ++x) green = near(b->getPixel32(x, y), 0xFF00FF00);
  EXPECT_TRUE(green);

  auto button = clip->child("_colorButton");
  // The centre moves from -60 to -20, so the circle leaves pixel 35 and covers 75. The dot, 10
  // further right, would be at pixel 90.
  button->setX(button->x() + 40);
  clip->child("_colorButton/_dot")->setVisible(false);
  b = shot(*clip);
  EXPECT_TRUE(near(b->getPixel32(100 - 65, 50), 0xFF202020));
  EXPECT_TRUE(near(b->getPixel32(100 - 25, 50), 0xFFFFFFFF));
  EXPECT_TRUE(near(b->getPixel32(100 - 10, 50), 0xFFFFFFFF));  // the dot is hidden
  button->setTint(0xFF0000, 1);
  b = shot(*clip);
  EXPECT_TRUE(near(b->getPixel32(100 - 25, 50), 0xFFFF0000));

  clip->gotoAndStop(2);
  EXPECT_TRUE(near(shot(*clip)->getPixel32(150, 50), 0xFFFFFF00));
  clip->gotoAndStop("down");
  b = shot(*clip);
  EXPECT_TRUE(near(b->getPixel32(150, 46), 0xFFFF00FF));  // the frame's group moves it down 5
  EXPECT_TRUE(near(b->getPixel32(150, 44), 0xFF202020));
}

TEST_F(ArtworkTest, CachedAtTheScaleShown) {
  auto symbol = ArtworkLibrary::instance().symbol("ToolBar");
  EXPECT_EQ(symbol, ArtworkLibrary::instance().symbol("ToolBar"));  // read once
  int circle = -1;
  for (std::size_t i = 0; i < symbol->pieces().size(); ++i)
    if (symbol->pieces()[i].name == "_colorButton") circle = int(i);
  // Stops here if the piece was not found, since -1 must not be used as an index below.
  ASSERT_GE(circle, 0);
  EXPECT_NEAR(symbol->pieces()[circle].bounds.width, 40, 0.5);
  const auto one = symbol->render(circle, 1), three = symbol->render(circle, 3);
  ASSERT_TRUE(one.bitmap && three.bitmap);
  EXPECT_NEAR(three.bitmap->width(), 3 * 40 + 2, 2);
  EXPECT_EQ(symbol->render(circle, 3).bitmap, three.bitmap);

  // Zoomed three times, the circle's edge is still sharp: a pixel well inside is white and one
  // just outside is background, with at most a couple of blended pixels between.
  auto clip = ArtworkLibrary::instance().create("ToolBar");
  auto b = shot(*clip, 3);
  // At scale 3 the centre is at pixel 120 and the radius is 60, so the left edge falls at 60,
  // between the two pixels read, 62 and 58.
  const int cx = (100 - 60) * 3, cy = 50 * 3;
  EXPECT_TRUE(near(b->getPixel32(cx - 58, cy), 0xFFFFFFFF));
  EXPECT_TRUE(near(b->getPixel32(cx - 62, cy), 0xFF202020));
}

TEST(SvgTransform, ParsesTheTransformList) {
  using artwork::SvgTransform;
  EXPECT_EQ(SvgTransform::parse(""), geom::Matrix());
  EXPECT_EQ(SvgTransform::parse("translate(10, 20)"), geom::Matrix(1, 0, 0, 1, 10, 20));
  // The rightmost transform applies first: (1, 1) doubles to (2, 2), then moves to (12, 2). The
  // omitted y offset counts as 0.
  EXPECT_EQ(SvgTransform::parse("translate(10) scale(2)").transformPoint({1, 1}), geom::Point(12, 2));
  // Relative to the centre (10, 10) the point is (10, 0), which turns to (0, 10) and so lands on
  // (10, 20).
  const auto r = SvgTransform::parse("rotate(90 10 10)").transformPoint({20, 10});
  EXPECT_NEAR(r.x, 10, 1e-9);
  EXPECT_NEAR(r.y, 20, 1e-9);
  EXPECT_EQ(SvgTransform::parse("matrix(1 0 0 -1 0 5)").transformPoint({2, 1}), geom::Point(2, 4));
  EXPECT_THROW(SvgTransform::parse("translate(1"), std::invalid_argument);
  EXPECT_THROW(SvgTransform::parse("spin(3)"), std::invalid_argument);
}
