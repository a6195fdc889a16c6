// The brush, the eraser and the stamp brush on the real paint canvas and paint layer.
#include <gtest/gtest.h>

#include <cmath>

#include "app/datas/custom/StampPattern.h"
#include "app/display/custom/normal/paint/Brush.h"
#include "app/display/custom/normal/paint/PaintTool.h"
#include "app/display/custom/normal/paint/Stamp.h"
#include "app/paint/PaintFixture.h"
#include "support/ScriptRun.h"

namespace vesk::testing {
namespace {

using display::custom::normal::paint::Brush;
using display::custom::normal::paint::Stamp;
using models::custom::normal::PaintModel;

class DrawingToolsTest : public PaintFixture {
 protected:
  DrawingToolsTest() {
    custom_->setEditPart("outer_left");
    go("custom/paint");
  }
  ~DrawingToolsTest() override { Brush::random = saved; }
  // The rows of column x whose pixel is not transparent.
  int column(int x) const {
    int n = 0;
    for (int y = 0; y < paint->bitmapData()->height(); ++y)
      if ((layerAt(x, y) >> 24) > 0) ++n;
    return n;
  }
  std::function<double()> saved = Brush::random;
  double toContent() const { return custom_->outputToContentScale(); }
};

TEST_F(DrawingToolsTest, BristlesStayWithinThePenSpreadAndTheirSizeAndAlphaRanges) {
  struct Case {
    const char* pen;
    double maxDistance, minSize, maxSize;
  };
  for (const Case& c : {Case{"light", 5, 0.5, 3}, Case{"regular", 15, 1, 6}, Case{"bold", 30, 4, 24}}) {
    paint->pen = c.pen;
    Brush brush;
    brush.downTo(100, 100);
    double worst = 0;
    // Fast zigzag moves: every bristle spreads as wide as its pen lets it.
    for (int i = 1; i <= 40; ++i) {
      const double x = 100 + i * 20, y = i % 2 ? 300 : 100;
      brush.drawTo(x, y);
      for (const auto& b : brush.bristles()) worst = std::max(worst, std::hypot(b.x - x, b.y - y));
    }
    EXPECT_LT(worst, c.maxDistance) << c.pen;
    EXPECT_GT(worst, c.maxDistance * 0.5) << c.pen;
    for (const auto& b : brush.bristles()) {
      EXPECT_GE(b.size, c.minSize) << c.pen;
      EXPECT_LT(b.size, c.maxSize) << c.pen;
      EXPECT_GT(b.alpha, 0.2) << c.pen;
      EXPECT_LE(b.alpha, 1 - 0.8 / 6 + 1e-9) << c.pen;
    }
  }
}

TEST_F(DrawingToolsTest, OneMoveLeavesNoMarkAndTheSecondBegins) {
  stroke(200, 100, 240, 100, 1);
  EXPECT_EQ(opaque(*paint->bitmapData()), 0);
  stroke(200, 100, 300, 100, 2);
  EXPECT_GT(opaque(*paint->bitmapData()), 0);
}

TEST_F(DrawingToolsTest, ABoldLineBakesOnReleaseAtPrintScale) {
  paint->pen = "bold";
  Brush::random = [] { return 0.999; };
  go("mode");
  go("custom/paint");  // a new brush with the fixed radii
  auto c = canvas();
  c->press(300, 100);
  for (int i = 1; i <= 200; ++i) c->move(300 + i, 100);
  EXPECT_EQ(opaque(*paint->bitmapData()), 0) << "shown live, not baked yet";
  c->release();
  // 24 content units wide: about 35 print pixels.
  const int x = static_cast<int>(400 / toContent());
  EXPECT_NEAR(column(x), 24 / toContent(), 4);
  const int y = static_cast<int>(100 / toContent());
  EXPECT_TRUE(near(paint->bitmapData()->getPixel(x, y), models::custom::normal::PaletModel::DEFAULT_COLOR, 8));
}

TEST_F(DrawingToolsTest, TheEraserClearsOnlyThePaintLayerAlongItsSegments) {
  stroke(100, 100, 600, 100, 20);
  paint->setMode(PaintModel::MODE_ERASER);
  const int before = opaque(*paint->bitmapData());
  stroke(100, 180, 600, 180, 10);  // where nothing was painted
  EXPECT_EQ(opaque(*paint->bitmapData()), before);

  custom_->fixOuterLeftBitmapData = custom_->createEmptyPrintData();
  custom_->fixOuterLeftBitmapData->fillRect(custom_->fixOuterLeftBitmapData->rect(), 0xFF112233);
  display::custom::normal::paint::PaintTool::fill();
  stroke(200, 100, 800, 100, 12);
  // 30 content units: about 43.7 print pixels erased across the line.
  const int x = static_cast<int>(500 / toContent());
  EXPECT_NEAR(paint->bitmapData()->height() - column(x), 30 / toContent(), 3);
  EXPECT_EQ(paint->bitmapData()->getPixel32(x, static_cast<int>(100 / toContent())) >> 24, 0u);
  EXPECT_EQ(custom_->fixOuterLeftBitmapData->getPixel32(x, static_cast<int>(100 / toContent())), 0xFF112233u);
}

TEST_F(DrawingToolsTest, StampImprintsGrowWithTheMoveAndARestingFingerImprintsNothing) {
  paint->setMode(PaintModel::MODE_STAMP);
  auto c = canvas();
  const double s = toContent();
  // A 250-pixel move imprints the dot at its own size: 80 print pixels across.
  c->press(100 * s, 150 * s);
  c->move(350 * s, 150 * s);
  c->release();
  EXPECT_NEAR(column(350), 80, 3);
  paint->clear();
  // A move of length 0 imprints nothing; the next one lands.
  c->press(700 * s, 150 * s);
  c->move(700 * s, 150 * s);
  EXPECT_EQ(opaque(*paint->bitmapData()), 0);
  c->move(825 * s, 150 * s);
  c->release();
  EXPECT_NEAR(column(825), 40, 3);
  // A fast flick: larger than the clip, clipped by the layer; the shape stays one raster.
  c->press(0, 100 * s);
  for (double x : {2000.0, 0.0, 5000.0, 20.0}) c->move(x * s, 100 * s);
  c->release();
  EXPECT_EQ(c->stamp()->rasterCount(), 1);
  EXPECT_EQ(column(500), paint->bitmapData()->height());
}

TEST_F(DrawingToolsTest, AColourChoiceRetintsTheNextImprintAndTheNextLine) {
  paint->palet()->setColor(0x123456);
  EXPECT_EQ(canvas()->brush()->color(), 0x123456u);
  paint->setMode(PaintModel::MODE_STAMP);
  const double s = toContent();
  stroke(100 * s, 150 * s, 350 * s, 150 * s, 1);
  EXPECT_EQ(paint->bitmapData()->getPixel(350, 150), 0x123456u);
}

TEST_F(DrawingToolsTest, TheStampDemonstrationStopsWhenTheCanvasLeaves) {
  auto bus = Vesk::model().tutorial();
  bus->dispatch(Stamp::STAMP_SELECTED);
  run(1);
  EXPECT_GT(opaque(*paint->bitmapData()), 0) << "stamps as it goes";
  run(3);
  EXPECT_EQ(opaque(*paint->bitmapData()), 0) << "and clears the layer at its end";

  bus->dispatch(Stamp::STAMP_SELECTED);
  run(1);
  canvas()->removeFromParent();
  auto layer = paint->bitmapData();
  layer->fillRect(layer->rect(), 0xFF00FF00);
  run(4);
  EXPECT_EQ(opaque(*layer), layer->width() * layer->height()) << "neither drawn into nor cleared";
  EXPECT_EQ(layer->getPixel32(10, 10), 0xFF00FF00u);
}

}  // namespace
}  // namespace vesk::testing
