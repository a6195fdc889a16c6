// The effect menu at "menu/filter" and the strength screen at "custom/shake", on the app's
// scene manager with a real paint layer and the design model's prints.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <string>

#include "app/casts/custom/normal/shake/ShakeCast.h"
#include "app/core/custom/effect/BlurEffect.h"
#include "app/core/custom/effect/HalfToneEffect.h"
#include "app/core/custom/effect/MeshEffect.h"
#include "app/core/custom/effect/MosaicEffect.h"
#include "app/core/display/CustomContainer.h"
#include "app/display/custom/normal/paint/PaintCanvasSprite.h"
#include "app/display/custom/normal/shake/ShakeCanvasSprite.h"
#include "app/display/custom/normal/shake/ShakeControllSprite.h"
#include "app/display/menu/filter/FilterSprite.h"
#include "app/editor/EditorFixture.h"
#include "app/events/CustomEvent.h"
#include "app/events/VeskEvent.h"
#include "app/framework/utils/Error.h"
#include "app/models/custom/ITextCanvas.h"
#include "app/models/custom/normal/FilterModel.h"
#include "app/models/custom/normal/PaintModel.h"
#include "app/scenes/custom/normal/shake/ShakeScene.h"
#include "app/scenes/menu/filter/FilterScene.h"
#include "runtime/display/Sprite.h"
#include "runtime/events/Event.h"

namespace vesk::testing {
namespace {

using display::custom::normal::shake::ShakeCanvasSprite;
using display::custom::normal::shake::ShakeControllSprite;
using display::menu::filter::FilterSprite;
using runtime::bitmap::BitmapData;

// Compares all four channels of every second pixel in both directions. The size is read from the
// first bitmap alone, so the second must be at least as large.
bool same(const BitmapData& a, const BitmapData& b) {
  for (int y = 0; y < a.height(); y += 2)
    for (int x = 0; x < a.width(); x += 2)
      if (a.getPixel32(x, y) != b.getPixel32(x, y)) return false;
  return true;
}

// Puts the effect screens on the editor fixture with repeatable randomness and helpers that walk
// the app to a wanted screen. The random sources and the text canvas are static hooks, and both
// canvases are shared instances, so one test's changes would reach the next unless the destructor
// restores and resets them.
class EffectScreensTest : public EditorFixture {
 protected:
  explicit EffectScreensTest(int width = 540, int height = 960) : EditorFixture(width, height) {
    // A fixed seed makes the meshes repeatable. The engine is held by pointer because
    // std::function copies its target, and copies must go on drawing from one sequence.
    auto engine = std::make_shared<std::mt19937>(11);
    core::custom::effect::MeshEffect::random = [engine] {
      return std::uniform_real_distribution<double>(0.0, 1.0)(*engine);
    };
  }
  ~EffectScreensTest() override {
    core::custom::effect::MeshEffect::random = saved_;
    ShakeCanvasSprite::textCanvas = savedText_;
    ShakeCanvasSprite::random = savedRandom_;
    ShakeCanvasSprite::resetInstance();
    display::custom::normal::paint::PaintCanvasSprite::resetInstance();
  }

  // Members are initialized before the constructor body runs, so this holds the original source
  // and not the seeded one installed there.
  std::function<double()> saved_ = core::custom::effect::MeshEffect::random;
  std::function<models::custom::ITextCanvas*()> savedText_ = ShakeCanvasSprite::textCanvas;
  std::function<double()> savedRandom_ = ShakeCanvasSprite::random;

  void go(const std::string& path, double seconds = 2) {
    Vesk::manager()->gotoScene(path);
    run(seconds);
  }

  // The paint tool's OK: a stroke on the paint layer composed into the working print.
  void paintAndGoToTheMenu(const std::string& part = "outer_right") {
    custom_->setEditPart(part);
    go("custom/paint");
    auto layer = custom_->paint()->bitmapData();
    // Two differently coloured, unevenly placed blocks on a 1573 x 312 layer, so a mirrored,
    // shifted or averaged copy does not match the plain one.
    layer->fillRect({200, 60, 500, 120}, 0xFF1F86C8);
    layer->fillRect({900, 100, 300, 160}, 0xFFDA0024);
    custom_->drawBitmapData(*layer, 1);
    go("menu/filter");
    ASSERT_EQ(Vesk::manager()->path(), "menu/filter");
  }

  std::shared_ptr<FilterSprite> menu() {
    auto scene = std::dynamic_pointer_cast<scenes::menu::filter::FilterScene>(Vesk::manager()->getSceneByPath("menu/filter"));
    return scene ? scene->menu() : nullptr;
  }

  std::shared_ptr<casts::custom::normal::shake::ShakeCast> shakeCast() {
    auto scene =
        std::dynamic_pointer_cast<scenes::custom::normal::shake::ShakeScene>(Vesk::manager()->getSceneByPath("custom/shake"));
    return scene ? scene->cast() : nullptr;
  }

  // A drag on the dial from its hub to a point at an angle (0 left, 90 up, 180 right).
  void turnDial(double degrees) {
    auto dial = shakeCast()->dial();
    // The extra half degree keeps a whole-number angle from coming out one too low through
    // rounding in the trigonometry. For 90 the target is about (1.7, -200), still read as 90, and
    // 180 lands just below the horizontal, where the angle is held at 180.
    const double a = (degrees + 0.5) * M_PI / 180;
    dial->press();
    dial->moveTo(-200 * std::cos(a), -200 * std::sin(a));
    dial->release();
  }
};

TEST_F(EffectScreensTest, DialAnglesFromItsCentre) {
  struct Case {
    double x, y;
    int angle;
  };
  // The y axis points down, so the usable half circle has negative or zero y. Points under the hub
  // are held at the nearer end: (-100, 40) gives 0 and (100, 40) gives 180, while straight down
  // counts as 180.
  for (const auto& c : {Case{-100, 0, 0}, Case{0, -100, 90}, Case{100, 0, 180}, Case{-100, 40, 0}, Case{100, 40, 180},
                        Case{0, 100, 180}, Case{-70, -70, 45}, Case{70, -70, 135}})
    EXPECT_EQ(ShakeControllSprite::angleAt(c.x, c.y), c.angle) << c.x << "," << c.y;
}

TEST_F(EffectScreensTest, ChoiceMakesAFreshEffectorAndLeadsToTheStrengthScreenOnce) {
  paintAndGoToTheMenu();
  EXPECT_TRUE(Vesk::model().skipButtonEnabled());
  EXPECT_FALSE(Vesk::model().okButtonEnabled());
  auto filter = custom_->filter();
  // Keeping the old effector alive also keeps its address from being reused, so a different
  // pointer really means a new object.
  auto before = filter->effector();
  auto m = menu();
  ASSERT_TRUE(m && m->asset());
  EXPECT_THROW(m->click(*m->asset()), framework::utils::Error);
  m->click(*m->asset()->child("_btn0"));
  auto mesh = filter->effector();
  EXPECT_NE(mesh, before);
  EXPECT_TRUE(dynamic_cast<core::custom::effect::MeshEffect*>(mesh.get()));
  EXPECT_EQ(mesh->value(), 0);
  // A second tap and a late skip change nothing.
  m->click(*m->asset()->child("_btn1"));
  Vesk::model().dispatch(events::VeskEvent::TRIGRERD_SKIP);
  EXPECT_EQ(filter->effector(), mesh);
  EXPECT_FALSE(custom_->fixOuterRightBitmapData);
  run(2);
  EXPECT_EQ(Vesk::manager()->path(), "custom/shake");
  EXPECT_FALSE(Vesk::model().skipButtonEnabled());
  // The first view shows the layer unchanged.
  EXPECT_TRUE(same(*filter->bitmapData(), *custom_->paint()->bitmapData()));

  // Back to the menu: another choice starts again at 0.
  Vesk::model().dispatch(events::VeskEvent::TRIGRERD_BACK);
  run(2);
  ASSERT_EQ(Vesk::manager()->path(), "menu/filter");
  menu()->click(*menu()->asset()->child("_btn0"));
  EXPECT_NE(filter->effector(), mesh);
  EXPECT_EQ(filter->effector()->value(), 0);
}

TEST_F(EffectScreensTest, SkipCommitsWhatTheToolComposedAndIgnoresALateChoice) {
  paintAndGoToTheMenu();
  auto working = custom_->getActiveEditData();
  auto kept = working->clone();
  auto before = custom_->filter()->effector();
  Vesk::model().dispatch(events::VeskEvent::TRIGRERD_SKIP);
  menu()->click(*menu()->asset()->child("_btn2"));
  EXPECT_EQ(custom_->filter()->effector(), before);
  ASSERT_TRUE(custom_->fixOuterRightBitmapData);
  EXPECT_TRUE(same(*custom_->fixOuterRightBitmapData, *kept));
  run(3);
  EXPECT_EQ(Vesk::manager()->path(), "menu/part/index");
}

TEST_F(EffectScreensTest, DialSetsTheValueOnReleaseAndTheThrottleComputesOnce) {
  paintAndGoToTheMenu();
  menu()->click(*menu()->asset()->child("_btn1"));
  run(2);
  ASSERT_EQ(Vesk::manager()->path(), "custom/shake");
  auto canvas = ShakeCanvasSprite::getInstance();
  auto effector = custom_->filter()->effector();
  auto dial = shakeCast()->dial();
  ASSERT_TRUE(dial && dial->asset());
  EXPECT_DOUBLE_EQ(dial->scaleX(), 1);
  EXPECT_EQ(dial->x(), 540);
  const int computed = canvas->computations();

  dial->press();
  // Far right of the hub is 180 degrees. The drag turns the artwork to frame 180, while the
  // effector keeps 0 until the release turns 180 / 180 into 1.
  dial->moveTo(200, 0);
  EXPECT_EQ(effector->value(), 0);
  EXPECT_EQ(dial->asset()->currentFrame(), 180);
  dial->release();
  EXPECT_EQ(effector->value(), 1);
  turnDial(90);
  EXPECT_DOUBLE_EQ(effector->value(), 0.5);
  EXPECT_TRUE(canvas->pending());
  // Both releases fall inside one 250 ms wait. At 0.2 s nothing has been computed, and at 0.3 s a
  // single computation has covered both.
  run(0.2);
  EXPECT_EQ(canvas->computations(), computed);
  run(0.1);
  EXPECT_EQ(canvas->computations(), computed + 1);
  EXPECT_FALSE(canvas->pending());
  EXPECT_FALSE(same(*custom_->filter()->bitmapData(), *custom_->paint()->bitmapData()));

  // Below 18 degrees the layer is shown unchanged.
  turnDial(17);
  // 17 degrees is a value of about 0.094, under the 18 / 180 = 0.1 where the effect sets in. The
  // wait lets the throttle pass before the bitmaps are compared.
  run(0.3);
  EXPECT_TRUE(same(*custom_->filter()->bitmapData(), *custom_->paint()->bitmapData()));

  // Released and closed within 250 ms: nothing runs afterwards.
  turnDial(120);
  Vesk::model().dispatch(events::VeskEvent::TRIGRERD_BACK);
  const int atClose = canvas->computations();
  run(2);
  EXPECT_EQ(Vesk::manager()->path(), "menu/filter");
  EXPECT_EQ(canvas->computations(), atClose);
  EXPECT_FALSE(canvas->pending());
}

TEST_F(EffectScreensTest, OkWithinTheThrottleCommitsTheDialsValue) {
  paintAndGoToTheMenu("outer_both");
  menu()->click(*menu()->asset()->child("_btn2"));
  run(2);
  ASSERT_EQ(Vesk::manager()->path(), "custom/shake");
  turnDial(180);
  // The OK must arrive while a computation is still waiting, otherwise the test would not show
  // that the commit flushes it.
  ASSERT_TRUE(ShakeCanvasSprite::getInstance()->pending());
  Vesk::model().dispatch(events::VeskEvent::TRIGRERD_OK);
  ASSERT_TRUE(custom_->fixOuterRightBitmapData && custom_->fixOuterLeftBitmapData);
  // The mosaic at 1 over the paint layer: blocks of 100 pixels.
  BitmapData expected(1573, 312, true, 0);
  // The expected print is built with a separate effector straight from the paint layer, so it does
  // not depend on the screen, its throttle or the dial.
  core::custom::effect::MosaicEffect mosaic;
  mosaic.setValue(1);
  mosaic.update(*custom_->paint()->bitmapData(), expected);
  EXPECT_TRUE(same(*custom_->fixOuterRightBitmapData, expected));
  // Paint on a both-side part: the twin face is the mirror image.
  const auto& right = *custom_->fixOuterRightBitmapData;
  const auto& left = *custom_->fixOuterLeftBitmapData;
  // Columns run from 0 to 1572, so x mirrors to 1572 - x: column 250 on the right face is compared
  // with 1322 on the left.
  for (auto [x, y] : {std::pair{250, 100}, {1000, 150}, {1540, 300}, {20, 20}})
    EXPECT_EQ(left.getPixel32(1572 - x, y), right.getPixel32(x, y)) << x;
  run(3);
  EXPECT_EQ(Vesk::manager()->path(), "menu/part/index");
}

TEST_F(EffectScreensTest, PreviewWithinTheThrottleComposesTheDialsValueAndBackKeepsIt) {
  paintAndGoToTheMenu();
  menu()->click(*menu()->asset()->child("_btn2"));
  run(2);
  ASSERT_EQ(Vesk::manager()->path(), "custom/shake");
  turnDial(180);
  custom_->dispatch(events::CustomEvent::TRIGGERD_3D_PREVIEW);
  // Checked with no frame in between: the preview event itself must finish the waiting
  // computation, or the working print would still lack the effect.
  EXPECT_FALSE(ShakeCanvasSprite::getInstance()->pending());
  BitmapData expected(1573, 312, true, 0);
  core::custom::effect::MosaicEffect mosaic;
  mosaic.setValue(1);
  mosaic.update(*custom_->paint()->bitmapData(), expected);
  EXPECT_TRUE(same(*custom_->getActiveEditData(), expected));
  // Back to the menu and skip: the working print with the effect is committed.
  Vesk::model().dispatch(events::VeskEvent::TRIGRERD_BACK);
  run(2);
  ASSERT_EQ(Vesk::manager()->path(), "menu/filter");
  Vesk::model().dispatch(events::VeskEvent::TRIGRERD_SKIP);
  ASSERT_TRUE(custom_->fixOuterRightBitmapData);
  EXPECT_TRUE(same(*custom_->fixOuterRightBitmapData, expected));
}

// "tagmix": no dial; each shake of the device gives a random strength, computed through the
// throttle; OK commits and goes to the finished-design preview.
TEST_F(EffectScreensTest, TagmixShakesARandomStrengthAndOkGoesToThePreview) {
  // Scripted strengths, handed out from the front one per draw. The list is shared with the test
  // so that what is left at the end tells how many draws were made.
  auto draws = std::make_shared<std::vector<double>>(std::vector<double>{0.25, 0.75, 0.5});
  ShakeCanvasSprite::random = [draws] {
    const double v = draws->front();
    draws->erase(draws->begin());
    return v;
  };
  paintAndGoToTheMenu();
  custom_->setEditType(std::string("tagmix"));
  const auto working = custom_->getActiveEditData()->clone();
  menu()->click(*menu()->asset()->child("_btn1"));
  run(2);
  ASSERT_EQ(Vesk::manager()->path(), "custom/shake");
  EXPECT_FALSE(shakeCast()->dial());
  auto canvas = ShakeCanvasSprite::getInstance();
  auto effector = custom_->filter()->effector();
  auto device = services_.accelerometer;
  ASSERT_TRUE(canvas->watching());
  EXPECT_TRUE(device->hasHandler());
  // One shake at the start, computed once, 250 ms later.
  EXPECT_DOUBLE_EQ(effector->value(), 0.25);
  EXPECT_EQ(canvas->computations(), 1);
  EXPECT_FALSE(canvas->pending());
  // A jump of more than 0.5 g is a shake; a still device gives none.
  device->push({0, -1.0, 0, 0});
  EXPECT_DOUBLE_EQ(effector->value(), 0.75);
  EXPECT_TRUE(canvas->pending());
  run(0.3);
  EXPECT_EQ(canvas->computations(), 2);
  device->push({0, -1.1, 0, 16});
  EXPECT_DOUBLE_EQ(effector->value(), 0.75);
  // Under a modal overlay a shake is ignored.
  Vesk::model().setIsModalShowing(true);
  // From -1.1 to 1.0 is a change of 2.1, far over the limit, so only the modal flag can hold this
  // one back.
  device->push({0, 1.0, 0, 32});
  EXPECT_DOUBLE_EQ(effector->value(), 0.75);
  Vesk::model().setIsModalShowing(false);
  run(0.3);

  Vesk::model().dispatch(events::VeskEvent::TRIGRERD_OK);
  ASSERT_TRUE(custom_->fixOuterRightBitmapData);
  // No tool layer feeds a shaken strength: the committed print is what the tool composed.
  EXPECT_TRUE(same(*custom_->fixOuterRightBitmapData, *working));
  run(3);
  EXPECT_EQ(Vesk::manager()->path(), "menu/part/preview");
  EXPECT_FALSE(device->hasHandler());
  EXPECT_FALSE(canvas->watching());
  // Two of the three strengths were used, at the start and at the one accepted shake; an ignored
  // movement must not draw a number.
  EXPECT_EQ(draws->size(), 1u);
}

TEST_F(EffectScreensTest, TagmixSkipCommitsAndGoesToThePreview) {
  paintAndGoToTheMenu();
  custom_->setEditType(std::string("tagmix"));
  const auto working = custom_->getActiveEditData()->clone();
  Vesk::model().dispatch(events::VeskEvent::TRIGRERD_SKIP);
  ASSERT_TRUE(custom_->fixOuterRightBitmapData);
  EXPECT_TRUE(same(*custom_->fixOuterRightBitmapData, *working));
  run(3);
  EXPECT_EQ(Vesk::manager()->path(), "menu/part/preview");
}

// The dial's per-frame handler, once registered, applies the pending value while dragging.
TEST_F(EffectScreensTest, DialsPerFrameHandlerAppliesThePendingValueWhileMarked) {
  paintAndGoToTheMenu();
  menu()->click(*menu()->asset()->child("_btn1"));
  run(2);
  ASSERT_EQ(Vesk::manager()->path(), "custom/shake");
  auto dial = shakeCast()->dial();
  auto effector = custom_->filter()->effector();
  EXPECT_EQ(ShakeControllSprite::INTERVAL, 45);
  // The handler is added by the test itself, and it counts frames from then on, which is why the
  // count is exactly 2 after two frames.
  dial->addEventListener(runtime::events::Event::ENTER_FRAME, dial->enterFrameHandler());
  frames(2);
  EXPECT_EQ(dial->count(), 2);
  EXPECT_EQ(effector->value(), 0);  // nothing marked yet
  dial->press();
  // Straight up is 90 degrees. The move only marks a value as waiting; the next frame applies 90 /
  // 180 = 0.5 without a release.
  dial->moveTo(0, -200);
  EXPECT_EQ(effector->value(), 0);
  frames(1);
  EXPECT_DOUBLE_EQ(effector->value(), 0.5);
  EXPECT_EQ(dial->asset()->currentFrame(), 90);
  dial->moveTo(200, 0);
  frames(1);
  EXPECT_DOUBLE_EQ(effector->value(), 1);
  dial->release();
  // Released: no longer marked, so a later change of the value stays.
  effector->setValue(0.2);
  // Had the mark survived the release, this frame would write the dial's 1 over the 0.2.
  frames(1);
  EXPECT_DOUBLE_EQ(effector->value(), 0.2);
  dial->removeEventListener(runtime::events::Event::ENTER_FRAME, dial->enterFrameHandler());
}

// A text canvas whose reflected form lies elsewhere in its box.
class TestTextCanvas : public models::custom::ITextCanvas {
 public:
  // A counter and not a flag, so a hide without its matching show leaves a value other than 0 for
  // the test to find.
  void hidePadding() override { ++hidden; }
  void showPadding() override { --hidden; }
  void updateReflect(bool r) override { reflected = r; }
  // The state is made visible in the pixels: the colour tells whether the padding was hidden, and
  // the box starts at 600 when reflected and at 100 otherwise.
  void drawInto(BitmapData& target, const runtime::bitmap::DrawOptions& options) const override {
    runtime::display::Sprite s;
    s.graphics().beginFill(hidden > 0 ? 0x262626 : 0xFF0000);
    s.graphics().drawRect(reflected ? 600 : 100, 40, 300, 120);
    s.graphics().endFill();
    s.drawInto(target, options);
  }
  int hidden = 0;
  bool reflected = false;
};

TEST_F(EffectScreensTest, BothSideTextGetsTwoSeparateMeshes) {
  TestTextCanvas text;
  ShakeCanvasSprite::textCanvas = [&text]() -> models::custom::ITextCanvas* { return &text; };
  custom_->setEditPart("outer_both");
  custom_->setEditType(std::string("text"));
  custom_->filter()->setEffectorType("mesh");
  auto canvas = ShakeCanvasSprite::getInstance();
  canvas->start();
  EXPECT_TRUE(custom_->filter()->textRefrectBitmapData);  // value 0 makes both copies too
  custom_->filter()->effector()->setValue(1);
  canvas->flush();
  auto filter = custom_->filter();
  ASSERT_TRUE(filter->textRefrectBaseBitmapData && filter->textRefrectBitmapData);
  // Both copies are drawn from one shared text canvas, so padding and reflection must be back as
  // they were once the computation ends.
  EXPECT_EQ(text.hidden, 0);
  EXPECT_FALSE(text.reflected);
  // The mirror copy was drawn reflected and with the padding hidden.
  EXPECT_EQ(filter->textRefrectBaseBitmapData->getPixel32(1100, 100), 0xFF262626u);
  // The box is given in 1080-unit coordinates and the bitmap is 1573 wide. Point (200, 100)
  // becomes (291, 145) by whole-number division and lies inside the unreflected box; column 1100
  // above is about 755 units, inside the reflected box from 600 to 900.
  EXPECT_EQ(filter->baseBitmapData()->getPixel32(200 * 1573 / 1080, 100 * 1573 / 1080), 0xFF262626u);
  EXPECT_FALSE(same(*filter->bitmapData(), *filter->textRefrectBitmapData));
  canvas->stop();
}

TEST_F(EffectScreensTest, StopEndsAHalfToneSweepAndItsOverlay) {
  custom_->setEditPart("outer_right");
  custom_->setEditType(std::string("paint"));
  custom_->paint()->bitmapData()->fillRect({0, 0, 1573, 312}, 0xFF000000);
  auto filter = custom_->filter();
  filter->setEffectorType("half_tone");
  auto tone = std::dynamic_pointer_cast<core::custom::effect::HalfToneEffect>(filter->effector());
  auto canvas = ShakeCanvasSprite::getInstance();
  Vesk::customContainer()->addChildAt(canvas, 0);
  canvas->start();
  tone->setValue(1);
  canvas->flush();
  // The half tone runs on over several frames after the flush, with the modal flag raised, so the
  // stop below comes midway.
  ASSERT_TRUE(tone->running());
  EXPECT_TRUE(Vesk::model().isModalShowing());
  frames(2);
  EXPECT_EQ(tone->inks()[0]->parent(), Vesk::customContainer().get());
  canvas->stop();
  EXPECT_FALSE(tone->running());
  // The ink leaves the container during the stop itself, while the modal flag is checked only
  // after a second of frames.
  EXPECT_EQ(tone->inks()[0]->parent(), nullptr);
  run(1);
  EXPECT_FALSE(Vesk::model().isModalShowing());
  canvas->removeFromParent();
}

TEST_F(EffectScreensTest, TexturePhotoAndTextStandInsGiveAnEmptySource) {
  custom_->setEditPart("outer_right");
  auto filter = custom_->filter();
  filter->setEffectorType("blur");
  auto canvas = ShakeCanvasSprite::getInstance();
  for (const char* type : {"pattern", "photo", "text"}) {
    custom_->setEditType(std::string(type));
    // Opaque white pixels are left in the base first, so the check fails if the source is not
    // cleared for this type.
    filter->baseBitmapData()->fillRect({0, 0, 10, 10}, 0xFFFFFFFF);
    canvas->start();
    // Mask 0xFF000000 with colour 0 and a false last argument gives the bounds of pixels whose
    // alpha is not 0. Empty bounds therefore mean a fully transparent bitmap.
    EXPECT_TRUE(filter->baseBitmapData()->getColorBoundsRect(0xFF000000, 0, false).isEmpty()) << type;
    canvas->stop();
  }
}

class WideStageShakeTest : public EffectScreensTest {
 protected:
  WideStageShakeTest() : EffectScreensTest(720, 960) {}
};

TEST_F(WideStageShakeTest, ThreeByFourKeepsScaleOne) {
  // 720 / 960 is exactly 0.75, a ratio that still gets the full-size dial.
  EXPECT_DOUBLE_EQ(Vesk::stageWidth() / Vesk::stageHeight(), 0.75);
  EXPECT_DOUBLE_EQ(casts::custom::normal::shake::ShakeCast::dialScale(), 1);
}

class WiderStageShakeTest : public EffectScreensTest {
 protected:
  WiderStageShakeTest() : EffectScreensTest(800, 960) {}
};

TEST_F(WiderStageShakeTest, WiderStagesShrinkTheDial) {
  // 800 / 960 is about 0.83, past 0.75, so the dial is drawn at 0.65.
  EXPECT_DOUBLE_EQ(casts::custom::normal::shake::ShakeCast::dialScale(), 0.65);
}

}  // namespace
}  // namespace vesk::testing
