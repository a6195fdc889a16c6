/*
 * Builds small trees of display objects, composes them in memory and checks the result, either at
 * a few telling pixels or across a whole frame against a second drawing of the same scene. A
 * Compositor stacks a classic stage in device pixels, a 2D stage in its own scaled units and an
 * optional 3D image passed to compose(); where nothing is drawn the frame is white. Other tests
 * skip it and draw a subtree straight into a bitmap. Input tests send pointers and keys to the
 * compositor and count what listeners on both stages receive.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/compositor/Compositor.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Renderer.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/TextureAtlas.h"
#include "runtime/events/KeyboardEvent.h"
#include "runtime/events/TouchEvent.h"

using namespace runtime;
using display::Sprite;

namespace {

// Channels of an opaque frame pixel, each within `tol` of the expected 0xRRGGBB.
::testing::AssertionResult near(std::uint32_t actual, std::uint32_t expected, int tol = 3) {
  // Alpha is not compared. The tolerance absorbs rounding in blends, such as half of 255 coming
  // out as 7F or 80.
  for (int shift : {16, 8, 0}) {
    int a = (actual >> shift) & 0xFF, e = (expected >> shift) & 0xFF;
    if (std::abs(a - e) > tol) {
      char buf[80];
      std::snprintf(buf, sizeof buf, "pixel %06X, expected %06X", actual & 0xFFFFFF, expected);
      return ::testing::AssertionFailure() << buf;
    }
  }
  return ::testing::AssertionSuccess();
}

// The offset goes into the drawing, not into the sprite's position, which stays at its default. A
// later setPosition therefore adds to x and y.
std::shared_ptr<Sprite> rect(double x, double y, double w, double h, std::uint32_t rgb) {
  auto s = std::make_shared<Sprite>();
  s->graphics().beginFill(rgb);
  s->graphics().drawRect(x, y, w, h);
  return s;
}

// Fills its rectangle (grown by `grow`) with opaque green.
class FillFilter : public bitmap::BitmapFilter {
 public:
  explicit FillFilter(double grow) : grow_(grow) {}
  void apply(const bitmap::BitmapData&, const geom::Rectangle& r, bitmap::BitmapData& target) const override {
    // The source image is ignored, so any green in a frame proves that the filter ran and shows
    // exactly the rectangle it was given.
    target.fillRect(r, 0xFF00FF00);
  }
  geom::Rectangle outset(const geom::Rectangle& b) const override {
    // Grows each side: x 20 and width 20 with a grow of 10 become x 10 and width 40.
    return {b.x - grow_, b.y - grow_, b.width + 2 * grow_, b.height + 2 * grow_};
  }
  std::shared_ptr<bitmap::BitmapFilter> clone() const override { return std::make_shared<FillFilter>(grow_); }

 private:
  double grow_;
};

}  // namespace

TEST(Compositor, RotatedAlphaBlendedMaskedSprite) {
  compositor::Compositor c(200, 200);
  auto s = rect(0, 0, 100, 100, 0xFF0000);
  s->setPivotX(50);
  s->setPivotY(50);
  // The pivot puts the square's centre at (100, 100). Turned by 45 degrees it is a diamond
  // reaching about 70.7 pixels each way, so (145, 55), at 45 + 45 = 90 by summed distance, is
  // outside, though the unturned square would hold it.
  s->setPosition(100, 100);
  s->setRotation(45);
  s->setAlpha(0.5);
  auto mask = std::make_shared<display::Shape>();  // the upper half of the frame
  mask->graphics().beginFill(0);
  mask->graphics().drawRect(0, 0, 200, 100);
  c.stage().addChild(mask);
  c.stage().addChild(s);
  // The mask is also a child of the stage, so being used as a mask is what must keep its black
  // rectangle out of the frame.
  s->setMask(mask);
  const auto& f = c.compose();
  EXPECT_TRUE(near(f.getPixel32(100, 60), 0xFF8080));   // inside the diamond, above the mask edge
  EXPECT_TRUE(near(f.getPixel32(100, 140), 0xFFFFFF));  // inside the diamond, masked off
  EXPECT_TRUE(near(f.getPixel32(145, 55), 0xFFFFFF));   // a corner of the unturned square
  EXPECT_TRUE(near(f.getPixel32(10, 10), 0xFFFFFF));    // the mask itself is not drawn
}

TEST(Compositor, MultiplyBlendOnTheScaled2dLayer) {
  compositor::Compositor c(540, 960);  // 2D layer units are two device pixels
  EXPECT_DOUBLE_EQ(c.contentScale(), 0.5);
  EXPECT_DOUBLE_EQ(c.stage2d().stageHeight(), 1920);
  // In device pixels blue spans columns 0 to 200 and red 100 to 300. The four probes fall on blue
  // alone, the overlap, red alone and the bare background.
  auto blue = std::make_shared<display::Quad>(400, 400, 0x0000FF);
  auto red = std::make_shared<display::Quad>(400, 400, 0xFF0000);
  red->setPosition(200, 0);
  red->setBlendMode(bitmap::BlendMode::Multiply);
  c.stage2d().addChild(blue);
  c.stage2d().addChild(red);
  const auto& f = c.compose();
  EXPECT_TRUE(near(f.getPixel32(50, 100), 0x0000FF));
  EXPECT_TRUE(near(f.getPixel32(150, 100), 0x000000));  // red x blue
  EXPECT_TRUE(near(f.getPixel32(250, 100), 0xFF0000));  // red x white
  EXPECT_TRUE(near(f.getPixel32(350, 100), 0xFFFFFF));
}

TEST(Compositor, EraseInsideALayer) {
  compositor::Compositor c(200, 200);
  c.stage().addChild(rect(0, 0, 200, 200, 0x0000FF));
  auto layer = std::make_shared<Sprite>();
  layer->setBlendMode(bitmap::BlendMode::Layer);
  layer->addChild(rect(0, 0, 200, 100, 0x00FF00));
  auto hole = std::make_shared<display::Shape>();
  hole->graphics().beginFill(0x000000);
  hole->graphics().drawCircle(100, 50, 30);
  // Erase takes away what the layer has gathered so far. Since the layer is composed as a group
  // before it meets the stage, the blue rectangle beneath is not cut.
  hole->setBlendMode(bitmap::BlendMode::Erase);
  layer->addChild(hole);
  c.stage().addChild(layer);
  const auto& f = c.compose();
  EXPECT_TRUE(near(f.getPixel32(100, 50), 0x0000FF));  // erased: what lies below shows
  EXPECT_TRUE(near(f.getPixel32(20, 20), 0x00FF00));
  EXPECT_TRUE(near(f.getPixel32(100, 150), 0x0000FF));
}

TEST(Compositor, DistortedQuadAndImage) {
  compositor::Compositor c(400, 400);
  auto q = std::make_shared<display::Quad>(100, 100, 0xFF0000);
  // Vertex 3 is the bottom right corner. With it at (200, 150) the lower edge passes (150, 137.5)
  // and the right edge passes (133.3, 50), which puts the probe at (150, 115) inside and the one
  // at (190, 50) outside.
  q->setVertexPosition(3, 200, 150);
  c.stage().addChild(q);
  auto bmp = std::make_shared<bitmap::BitmapData>(100, 100, false, 0xFFFF0000);
  bmp->fillRect({50, 0, 50, 100}, 0xFF0000FF);
  auto img = std::make_shared<display::Image>(display::Texture::fromBitmapData(bmp));
  // The image splits into two triangles along the line from vertex 1 to vertex 2. The probe (250,
  // 340) is (250, 90) in the image, with weights 0.1 on vertex 1 and 0.767 on vertex 3; both have
  // u = 1, so u is 0.867, in the blue half.
  img->setVertexPosition(1, 200, 0);
  img->setVertexPosition(3, 300, 100);
  img->setY(250);
  c.stage().addChild(img);
  const auto& f = c.compose();
  EXPECT_TRUE(near(f.getPixel32(150, 115), 0xFF0000));  // beyond the square, inside the moved corner
  EXPECT_TRUE(near(f.getPixel32(190, 50), 0xFFFFFF));
  EXPECT_TRUE(near(f.getPixel32(20, 300), 0xFF0000));   // texture u 0.1
  EXPECT_TRUE(near(f.getPixel32(250, 340), 0x0000FF));  // texture u 0.87 in the second triangle
  EXPECT_TRUE(near(f.getPixel32(20, 380), 0xFFFFFF));
}

TEST(Compositor, AHalfScaleAtlasRegionKeepsItsLayoutSizeAndOnlyItsPixels) {
  // A 40 x 20 half-size atlas: red region at x 0 (21 x 10 pixels), blue at x 22.
  auto bmp = std::make_shared<bitmap::BitmapData>(40, 20, false, 0xFF00FF00);
  // Column 21 stays green between the two regions, so sampling past the red one shows up as green
  // or blue.
  bmp->fillRect({0, 0, 21, 10}, 0xFFFF0000);
  bmp->fillRect({22, 0, 18, 10}, 0xFF0000FF);
  // The XML counts atlas pixels, and the layout size is pixels divided by scale: 21 / 0.5 = 42 and
  // 10 / 0.5 = 20.
  display::TextureAtlas atlas(display::Texture::fromBitmapData(bmp, 0.5),
                              R"(<TextureAtlas><SubTexture name="red" x="0" y="0" width="21" height="10"/>)"
                              R"(<SubTexture name="blue" x="22" y="0" width="18" height="10"/></TextureAtlas>)");
  auto red = atlas.getTexture("red");
  EXPECT_DOUBLE_EQ(red->width(), 42);
  EXPECT_DOUBLE_EQ(red->height(), 20);
  EXPECT_DOUBLE_EQ(red->scale(), 0.5);
  compositor::Compositor c(100, 100);
  auto img = std::make_shared<display::Image>(red);
  // The image then covers columns 10 to 52 and rows 10 to 30; the probes at column 54 and row 32
  // sit just past those edges.
  img->setPosition(10, 10);
  c.stage().addChild(img);
  const auto& f = c.compose();
  EXPECT_TRUE(near(f.getPixel32(12, 12), 0xFF0000));
  EXPECT_TRUE(near(f.getPixel32(50, 28), 0xFF0000));
  EXPECT_TRUE(near(f.getPixel32(54, 20), 0xFFFFFF));  // the neighbour stays out
  EXPECT_TRUE(near(f.getPixel32(20, 32), 0xFFFFFF));
  EXPECT_THROW(display::Texture::fromBitmapData(bmp, 0), std::invalid_argument);
}

TEST(Compositor, ColourFiltersAnd3dLayer) {
  compositor::Compositor c(200, 200);
  // At half the frame's size in each direction, it has to be stretched to reach the probe at (190,
  // 190).
  auto layer3d = std::make_shared<bitmap::BitmapData>(100, 100, false, 0xFFFFFF00);
  auto tinted = rect(0, 0, 50, 50, 0xFF0000);
  tinted->setTint(0x0000FF, 1);
  auto grey = rect(50, 0, 50, 50, 0xFF0000);
  grey->setSaturation(0);
  auto bright = rect(100, 0, 50, 50, 0x800000);
  // Moves each channel halfway to white: 0x80 becomes 0xBF and 0 becomes 0x7F.
  bright->setProperty("brightness", 0.5);
  auto filtered = rect(20, 100, 20, 20, 0xFF0000);
  // The square spans 20 to 40 across and 100 to 120 down; with the outset it is 10 to 50 and 90 to
  // 130. Column 15 is inside that and column 5 is not.
  filtered->setFilters({std::make_shared<FillFilter>(10)});
  for (auto& s : {tinted, grey, bright, filtered}) c.stage().addChild(s);
  const auto& f = c.compose(layer3d.get());
  EXPECT_TRUE(near(f.getPixel32(25, 25), 0x0000FF));
  EXPECT_TRUE(near(f.getPixel32(75, 25), 0x4F4F4F));  // 0.3086 of red
  EXPECT_TRUE(near(f.getPixel32(125, 25), 0xBF7F7F));
  EXPECT_TRUE(near(f.getPixel32(15, 105), 0x00FF00));  // the filter reaches past the bounds
  EXPECT_TRUE(near(f.getPixel32(5, 105), 0xFFFF00));   // beyond its reach: the 3D image
  EXPECT_TRUE(near(f.getPixel32(190, 190), 0xFFFF00));
}

TEST(Compositor, AnObjectSquashedFlatDrawsNothingAndLeavesTheRestDrawn) {
  auto holder = std::make_shared<Sprite>();
  auto squashed = std::make_shared<Sprite>();
  squashed->addChild(rect(0, 0, 10, 10, 0xFF0000));
  // A zero scale gives a matrix without an inverse. Cairo puts a context that is handed one into
  // an error state and ignores later drawing on it, which would lose the green sibling too.
  squashed->setScaleX(0);
  holder->addChild(squashed);
  holder->addChild(rect(20, 0, 10, 10, 0x00FF00));
  bitmap::BitmapData target(40, 20, true, 0);
  holder->drawInto(target, bitmap::DrawOptions{});
  EXPECT_EQ(target.getPixel32(5, 5), 0u);
  EXPECT_EQ(target.getPixel32(25, 5), 0xFF00FF00u);
}

TEST(Compositor, DrawSubtreeIntoABitmap) {
  auto holder = std::make_shared<Sprite>();
  // If this offset were applied, the square would fall far outside the 40 pixel target.
  holder->setX(500);  // its own transform is not used
  holder->addChild(rect(0, 0, 10, 10, 0x00FF00));
  bitmap::BitmapData target(40, 40, true, 0);
  bitmap::DrawOptions o;
  // The square lands on columns and rows 20 to 30, whole pixels, so the colours can be compared
  // exactly.
  o.matrix.translate(20, 20);
  holder->drawInto(target, o);
  EXPECT_EQ(target.getPixel32(25, 25), 0xFF00FF00u);
  EXPECT_EQ(target.getPixel32(5, 5), 0u);

  // Through BitmapData::draw: hidden children stay out, masks and filters apply.
  auto tree = std::make_shared<Sprite>();
  auto hidden = rect(0, 0, 10, 10, 0xFF0000);
  hidden->setVisible(false);
  auto masked = rect(10, 0, 20, 10, 0x0000FF);
  auto maskShape = std::make_shared<display::Shape>();
  maskShape->graphics().beginFill(0);
  maskShape->graphics().drawRect(10, 0, 10, 10);  // the left half of the blue bar
  // Unlike the mask in the first test, this one is never added to the tree; it has to work without
  // a parent there.
  masked->setMask(maskShape);
  auto filtered = rect(32, 2, 4, 4, 0xFF0000);
  filtered->setFilters({std::make_shared<FillFilter>(2)});
  for (auto& c : {hidden, masked, filtered}) tree->addChild(c);
  bitmap::BitmapData out(40, 10, true, 0);
  // The filtered square spans 32 to 36 across and 2 to 6 down, and its outset makes that 30 to 38
  // and 0 to 8, so (31, 1) can only be painted by the filter.
  out.draw(*tree);
  EXPECT_EQ(out.getPixel32(5, 5), 0u);
  EXPECT_EQ(out.getPixel32(15, 5), 0xFF0000FFu);
  EXPECT_EQ(out.getPixel32(25, 5), 0u);
  EXPECT_EQ(out.getPixel32(31, 1), 0xFF00FF00u);  // the filter's reach, beyond the red square
}

TEST(Compositor, RoutesInputToBothLayersInTheirUnits) {
  compositor::Compositor c(540, 960);
  auto q = std::make_shared<display::Quad>(100, 100);
  q->setPosition(200, 200);  // device pixels 100..150
  c.stage2d().addChild(q);
  // It covers the same device pixels as the quad, so one press has to reach both layers and
  // neither may swallow it.
  auto classic = rect(100, 100, 50, 50, 0);
  c.stage().addChild(classic);
  int gpu = 0, overlay = 0;
  // TOUCH fires for the start and the end of a press, TOUCH_BEGIN for the start alone, hence the
  // counts of 2 and 1.
  q->addEventListener(events::TouchEvent::TOUCH, events::makeListener([&](events::Event&) { ++gpu; }));
  classic->addEventListener(events::TouchEvent::TOUCH_BEGIN, events::makeListener([&](events::Event&) { ++overlay; }));
  c.pointer({1, host::PointerInput::Phase::Began, 120, 120, true});
  c.pointer({1, host::PointerInput::Phase::Ended, 120, 120, true});
  EXPECT_EQ(gpu, 2);
  EXPECT_EQ(overlay, 1);
  // With the gate shut the next press adds nothing to gpu, while overlay still rises to 2.
  c.stage2d().setTouchable(false);  // the 2D layer's gate
  c.pointer({1, host::PointerInput::Phase::Began, 120, 120, true});
  EXPECT_EQ(gpu, 2);
  EXPECT_EQ(overlay, 2);

  // The hardware back key reaches both stages as the back key code.
  std::vector<std::string> keys;
  // Both listeners append to one list, so the final comparison also fixes the order: the classic
  // stage hears each key before the 2D stage.
  for (display::Stage* s : {&c.stage(), &c.stage2d()})
    s->addEventListener(events::KeyboardEvent::KEY_DOWN,
                        events::listenerFor<events::KeyboardEvent>([&keys, s, &c](events::KeyboardEvent& e) {
                          keys.push_back(std::string(s == &c.stage() ? "classic " : "2d ") +
                                         (e.keyCode() == events::Keyboard::BACK ? "back" : e.keyName()));
                        }));
  host::KeyInput back;
  // The flag decides the key code. The name says Escape, yet the listeners must see BACK.
  back.back = true;
  back.name = "Escape";
  c.key(back);
  host::KeyInput a;
  a.keyCode = 65;
  a.name = "a";
  c.key(a);
  EXPECT_EQ(keys, (std::vector<std::string>{"classic back", "2d back", "classic a", "2d a"}));
}

namespace {

// A stroked, curved badge: the kind of vector art kept as an image between frames.
void drawBadge(display::Graphics& g, std::uint32_t fill) {
  // Clearing first lets the same Graphics be redrawn in a new colour; otherwise the translucent
  // fills would pile up.
  g.clear();
  g.lineStyle(4, 0x202020);
  g.beginFill(fill, 0.8);
  g.drawRoundRect(0, 0, 60, 40, 16);
  g.drawCircle(30, 20, 10);  // even-odd: a hole
  g.endFill();
}

// The largest channel difference between two frames of the same size.
int frameDifference(const bitmap::BitmapData& a, const bitmap::BitmapData& b) {
  // Takes its bounds from a, so b must be at least as large. Alpha counts here, unlike in near(),
  // and the channels become int before subtraction because an unsigned difference would wrap below
  // zero.
  int worst = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      std::uint32_t p = a.getPixel32(x, y), q = b.getPixel32(x, y);
      for (int shift : {24, 16, 8, 0})
        worst = std::max(worst, std::abs(int((p >> shift) & 0xFF) - int((q >> shift) & 0xFF)));
    }
  return worst;
}

// Objects whose paint is kept as an image while it repeats: vector art, and a turned image
// whose bitmap the test repaints.
struct Subject {
  virtual ~Subject() = default;
  // Allowed difference per channel: sampling a turned bitmap takes other code paths of the
  // rasteriser at the edges of the frame and of the image.
  virtual int tolerance() const { return 2; }
  virtual std::shared_ptr<display::DisplayObject> make(std::uint32_t colour) const = 0;
  // Changes the paint of an existing object in place. The object stays the same, so an image kept
  // from its earlier look would be stale and has to be noticed.
  virtual void recolour(display::DisplayObject& o, std::uint32_t colour) const = 0;
};

// Its recolour casts without a check, so it must be given an object that came from its own make().
struct BadgeSubject : Subject {
  std::shared_ptr<display::DisplayObject> make(std::uint32_t colour) const override {
    auto s = std::make_shared<display::Shape>();
    drawBadge(s->graphics(), colour);
    return s;
  }
  void recolour(display::DisplayObject& o, std::uint32_t colour) const override {
    drawBadge(static_cast<display::Shape&>(o).graphics(), colour);
  }
};

struct TurnedImageSubject : Subject {
  int tolerance() const override { return 8; }
  std::shared_ptr<display::DisplayObject> make(std::uint32_t colour) const override {
    auto bmp = std::make_shared<bitmap::BitmapData>(50, 30, true, 0);
    auto img = std::make_shared<display::Image>(display::Texture::fromBitmapData(bmp));
    // The bitmap starts clear and gets its pixels here, so first paint and repaint share one path
    // and cannot drift apart.
    recolour(*img, colour);
    img->setPivotX(25);
    return img;
  }
  void recolour(display::DisplayObject& o, std::uint32_t colour) const override {
    // Reaches the pixels through the texture; neither the texture nor the image is replaced, so a
    // change of the bitmap's content is the only sign of a repaint.
    auto& bmp = *static_cast<display::Image&>(o).texture()->bitmapData();
    bmp.fillRect(bmp.rect(), 0xFF000000u | colour);
    // The patch is off centre, so a flipped or shifted sampling of the bitmap would be seen.
    bmp.fillRect({10, 5, 20, 10}, 0x80FFFFFFu);
  }
};

// The same object composed once, in a fresh compositor: drawn directly, never from an image.
std::unique_ptr<bitmap::BitmapData> composedOnce(const Subject& kind, const display::DisplayObject& like,
                                                 std::uint32_t colour) {
  // The frame size must equal that of the compositor under test, as the two are compared pixel by
  // pixel.
  compositor::Compositor c(120, 100);
  auto o = kind.make(colour);
  o->setPivotX(like.pivotX());
  // Only the pivot, matrix and alpha are carried over, and the colour comes as an argument. A new
  // step that changes another property needs it copied here too, or the comparison fails for the
  // wrong reason.
  o->setTransformationMatrix(like.transformationMatrix());
  o->setAlpha(like.alpha());
  c.stage().addChild(o);
  // The copy is taken while the local compositor still exists.
  return c.compose().clone();
}

}  // namespace

TEST(Compositor, ArtKeptBetweenFramesMatchesFreshDrawing) {
  const BadgeSubject badge;
  const TurnedImageSubject image;
  for (const Subject* kind : {static_cast<const Subject*>(&badge), static_cast<const Subject*>(&image)}) {
    SCOPED_TRACE(kind == &badge ? "badge" : "turned image");
    compositor::Compositor c(120, 100);
    // The redrawn step assigns to this variable, so the fresh drawings made from then on use the
    // new colour too.
    std::uint32_t colour = 0xFF8000;
    auto o = kind->make(colour);
    // The fractions matter: a move by whole pixels keeps the object's place within a pixel, while
    // the step that adds 0.5 changes it.
    o->setPosition(30.25, 20.5);
    o->setRotation(10);
    c.stage().addChild(o);
    struct Step {
      const char* what;
      std::function<void()> change;
    };
    // The steps build on each other. x goes from 30.25 to 37.25 and then 37.75, and the last step
    // scales an object that is already recoloured and half transparent.
    const Step steps[] = {
        {"unchanged", [] {}},
        {"moved by whole pixels", [&] { o->setPosition(o->x() + 7, o->y() + 3); }},
        {"moved by a fraction", [&] { o->setX(o->x() + 0.5); }},
        {"redrawn", [&] { kind->recolour(*o, colour = 0x0080FF); }},
        {"half transparent", [&] { o->setAlpha(0.5); }},
        {"scaled", [&] { o->setScale(1.5); }},
    };
    for (const Step& step : steps) {
      SCOPED_TRACE(step.what);
      step.change();
      // The first frame after a change has to pick it up; the next two repeat the same paint,
      // which is when a kept image can be used.
      for (int frame = 0; frame < 3; ++frame) {
        const auto& f = c.compose();
        EXPECT_LE(frameDifference(f, *composedOnce(*kind, *o, colour)), kind->tolerance()) << "frame " << frame;
      }
    }
  }
}

TEST(Compositor, The3dImageCoversTheFrameOrBlendsOverTheBackground) {
  compositor::Compositor c(200, 200);
  bitmap::BitmapData opaque(50, 50, false, 0xFFFF0000);
  const auto& f = c.compose(&opaque);  // scaled up four times, edges included
  // The corners must match exactly, so enlarging may not mix in anything from beyond the image's
  // border.
  for (auto [x, y] : {std::pair{0, 0}, {199, 199}, {0, 199}, {100, 100}}) EXPECT_EQ(f.getPixel32(x, y), 0xFFFF0000u);

  // Alpha 0x80 leaves 127 / 255 of the white showing, so green and blue come out as 0x7F.
  bitmap::BitmapData half(200, 200, true, 0x80FF0000);
  EXPECT_TRUE(near(c.compose(&half).getPixel32(10, 10), 0xFF7F7F));  // over the white background

  // The image now fills only the left half of the frame, and column 150 shows the white background
  // again.
  c.setLayer3dRect(geom::Rectangle(0, 0, 100, 200));
  const auto& g = c.compose(&opaque);
  EXPECT_EQ(g.getPixel32(50, 50), 0xFFFF0000u);
  EXPECT_EQ(g.getPixel32(150, 50), 0xFFFFFFFFu);
}

// Images whose bitmap pixels fall one to one on whole frame pixels are painted with one plain
// fill; they must equal the general paint of a textured quad (clipped to the quad and to the
// texture's region, the bitmap placed by a pattern matrix) in every pixel.
TEST(Compositor, AnImageOnWholePixelsEqualsItsGeneralPaint) {
  auto atlas = std::make_shared<bitmap::BitmapData>(128, 96, true, 0);
  // Nearly every pixel differs from its neighbours, so a shift by one pixel would show. x * 2
  // stays at 254 or less and y * 2 at 190 or less, so neither spills into the next channel, and
  // the translucent stripes bring in blending.
  for (int y = 0; y < 96; ++y)
    for (int x = 0; x < 128; ++x)
      atlas->setPixel32(x, y, (x / 4 + y / 4) % 3 == 0 ? 0x80FFFFFFu : 0xFF000000u | (x * 2 << 16) | (y * 2 << 8) | 0x40);
  auto whole = display::Texture::fromBitmapData(atlas);
  auto part = display::Texture::fromTexture(whole, {40, 8, 48, 40});
  // A 30 x 20 region laid out in a 44 x 30 frame: the negative frame corner means that the pixels
  // begin 6 across and 4 down.
  auto trimmed = display::Texture::fromTexture(whole, {64, 48, 30, 20}, geom::Rectangle(-6, -4, 44, 30));
  struct Case {
    std::shared_ptr<display::Texture> texture;
    double x, y, alpha;
  };
  // Several cases overhang the frame. The second starts at column -20 + 3 = -17, and the third
  // ends at 133 + 48 = 181, one column past the edge.
  const Case cases[] = {{whole, 10, 12, 1}, {part, -20, 70, 1}, {part, 130, -9, 0.6}, {trimmed, 70, 40, 1},
                        {trimmed, 3, 90, 0.25}, {whole, 100, 100, 0.999}};
  auto background = [] {
    auto frame = std::make_unique<bitmap::BitmapData>(180, 140, false, 0xFF000000);
    for (int y = 0; y < 140; ++y)
      for (int x = 0; x < 180; ++x) frame->setPixel(x, y, (x << 16) | (y << 8) | ((x + y) & 0xFF));
    return frame;
  };
  auto painted = background(), expected = background();
  auto group = std::make_shared<Sprite>();
  // A whole-pixel offset, so the images keep their one to one fit. The loop below adds the same 3
  // and -2 by hand.
  group->setPosition(3, -2);
  for (const Case& c : cases) {
    auto img = std::make_shared<display::Image>(c.texture);
    img->setPosition(c.x, c.y);
    img->setAlpha(c.alpha);
    group->addChild(img);
  }
  cairo_t* cr = cairo_create(painted->surface());
  display::Renderer().drawObject(cr, *group, geom::Matrix(), 1.0);
  cairo_destroy(cr);
  cr = cairo_create(expected->surface());
  for (const Case& c : cases) {
    const geom::Rectangle& region = c.texture->region();
    const double fx = c.texture->frame() ? -c.texture->frame()->x : 0, fy = c.texture->frame() ? -c.texture->frame()->y : 0;
    // Cairo clips can only shrink, so each case needs its own save and restore or the next image
    // would be cut by this one's clip.
    cairo_save(cr);
    cairo_translate(cr, 3 + c.x, -2 + c.y);
    cairo_rectangle(cr, 0, 0, c.texture->pixelWidth(), c.texture->pixelHeight());
    cairo_clip(cr);
    // Moves the region's corner to (fx, fy): for the trimmed texture the atlas is placed at 6 - 64
    // = -58 and 4 - 48 = -44.
    cairo_set_source_surface(cr, atlas->surface(), fx - region.x, fy - region.y);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_rectangle(cr, fx, fy, region.width, region.height);
    cairo_clip(cr);
    cairo_paint_with_alpha(cr, c.alpha);
    cairo_restore(cr);
  }
  cairo_destroy(cr);
  int differ = 0;
  for (int y = 0; y < 140; ++y)
    for (int x = 0; x < 180; ++x) differ += painted->getPixel32(x, y) != expected->getPixel32(x, y);
  // Pixel (14, 11), tested next, is atlas pixel (1, 1) of the first image, a translucent white
  // one. Without that check two paints that drew nothing would count as equal.
  EXPECT_EQ(differ, 0);
  // The general paint does show the images.
  EXPECT_NE(expected->getPixel32(14, 11), background()->getPixel32(14, 11));
}
