// The mode choice: the artwork's place and scale, its slides, the mode a tap sets, and the
// first-run swipe tutorial that holds the road to the title screens.
#include <gtest/gtest.h>

#include "app/Vesk.h"
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/display/ViewDeckSprite.h"
#include "app/display/tutorial/SunglassTutorialSprite.h"
#include "app/display/tutorial/TutorialSprite.h"
#include "app/framework/scenes/SceneManager.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/scenes/menu/ModeScene.h"
#include "app/editor/EditorFixture.h"
#include "support/SwipeTutorialDriver.h"

namespace vesk::testing {
namespace {

using scenes::menu::ModeScene;

class ModeSceneTest : public EditorFixture {
 protected:
  std::shared_ptr<ModeScene> mode() {
    return std::dynamic_pointer_cast<ModeScene>(Vesk::manager()->getSceneByPath("mode"));
  }
  void gotoMode() {
    Vesk::manager()->gotoScene("mode");
    run(1);
  }
  std::filesystem::path flag(const char* name) {
    return dir_.path() / "storage" / "application_storage" / name;
  }
  static nlohmann::json readJson(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return nlohmann::json::parse(ss.str(), nullptr, false);
  }
  void closeTutorial() { SwipeTutorialDriver(compositor_, loop_).closeTutorial(*tutorial()); }
  // The tutorial on the classic stage, if any.
  std::shared_ptr<display::tutorial::TutorialSprite> tutorial() {
    auto stage = Vesk::stage();
    for (int i = 0; i < stage->numChildren(); ++i)
      if (auto t = std::dynamic_pointer_cast<display::tutorial::TutorialSprite>(stage->getChildAt(i))) return t;
    return nullptr;
  }
};

TEST_F(ModeSceneTest, FirstRoadWaitsForTheEyeglassTutorialAndWritesItsFlagThenTheNextGoesStraight) {
  gotoMode();
  auto asset = mode()->asset();
  ASSERT_TRUE(asset);
  EXPECT_EQ(asset->stage(), Vesk::stage().get());
  EXPECT_DOUBLE_EQ(asset->x(), 270);
  EXPECT_DOUBLE_EQ(asset->y(), (167 + 110) * 0.5);
  EXPECT_NEAR(asset->scaleX(), (960 - (330 + 167) * 0.5) / 2 / 732, 1e-9);
  EXPECT_TRUE(asset->mouseChildren());

  tap(270, asset->y() + 100);  // the upper half
  EXPECT_EQ(custom_->mode(), "temple");
  EXPECT_EQ(Vesk::manager()->destinationPath(), "title");
  run(1);
  // Slid out to the left, then held by the tutorial: "title" has not loaded.
  EXPECT_DOUBLE_EQ(asset->x(), -270);
  ASSERT_TRUE(tutorial());
  EXPECT_EQ(tutorial()->stage(), Vesk::stage().get());
  EXPECT_TRUE(Vesk::manager()->isTransition());
  EXPECT_FALSE(std::filesystem::exists(flag("glasses_tutorial")));
  EXPECT_FALSE(std::filesystem::exists(flag("sunglasses_tutorial")));
  closeTutorial();
  run(1);
  EXPECT_FALSE(tutorial());
  EXPECT_EQ(Vesk::manager()->path(), "title");
  EXPECT_FALSE(asset->stage()) << "taken off when the scene went";
  EXPECT_EQ(readJson(flag("glasses_tutorial")), nlohmann::json::parse(R"({"visited":true})"));

  // Back by history: the artwork enters from the left; the next road goes straight on.
  Vesk::manager()->gotoHistoryBack();
  for (int i = 0; i < 600 && Vesk::manager()->destinationPath() == "mode" && !asset->stage(); ++i) frames(1);
  run(0.05);
  EXPECT_LT(asset->x(), 0);
  for (int i = 0; i < 600 && Vesk::manager()->isTransition(); ++i) frames(1);
  EXPECT_EQ(Vesk::manager()->path(), "mode");
  EXPECT_DOUBLE_EQ(asset->x(), 270);
  tap(270, asset->y() + 100);
  run(1);
  EXPECT_FALSE(tutorial());
  EXPECT_EQ(Vesk::manager()->path(), "title");
}

TEST_F(ModeSceneTest, SunglassesShowOnlyTheSunglassTutorialAndAPathWithoutTitleShowsNone) {
  gotoMode();
  auto asset = mode()->asset();
  tap(270, asset->y() + 732 * asset->scaleY() + 100);  // the lower half
  EXPECT_EQ(custom_->mode(), "sunglass");
  run(1);
  ASSERT_TRUE(tutorial());
  EXPECT_TRUE(std::dynamic_pointer_cast<display::tutorial::SunglassTutorialSprite>(tutorial()));
  closeTutorial();
  run(1);
  EXPECT_EQ(Vesk::manager()->path(), "sunglass_title");
  EXPECT_TRUE(std::filesystem::exists(flag("sunglasses_tutorial")));
  EXPECT_FALSE(std::filesystem::exists(flag("glasses_tutorial")));

  Vesk::manager()->gotoHistoryBack();
  for (int i = 0; i < 600 && Vesk::manager()->isTransition(); ++i) frames(1);
  Vesk::manager()->gotoScene("mypage");
  run(1);
  EXPECT_FALSE(tutorial());
  EXPECT_EQ(Vesk::manager()->path(), "mypage");
}

TEST_F(ModeSceneTest, ATutorialWhoseFlagCannotBeWrittenStillCallsBack) {
  // A folder where the flag file should be: reading finds nothing, writing fails.
  std::filesystem::create_directories(flag("glasses_tutorial"));
  int called = 0;
  auto t = std::make_shared<display::tutorial::TutorialSprite>([&called] { ++called; });
  EXPECT_FALSE(t->visiteld());
  Vesk::stage()->addChild(t);
  closeTutorial();
  EXPECT_EQ(called, 1);
  EXPECT_FALSE(t->stage());
  EXPECT_TRUE(logged("glasses_tutorial not written"));
  // A flag written before reads as visited.
  std::ofstream(flag("sunglasses_tutorial")) << R"({"visited":true})";
  EXPECT_TRUE(display::tutorial::SunglassTutorialSprite([] {}).visiteld());
}

TEST(ModeSceneScale, FillsTheHeightUnlessThatIsWiderThanTheStage) {
  struct Case {
    double width, height, header, scale, expected;
  } cases[] = {
      {540, 960, 167, 0.5, (960 - 248.5) / 2 / 732},
      {1080, 1920, 167, 1, (1920 - 497.0) / 2 / 732},
      {540, 2400, 167, 0.5, 0.54},  // tall and narrow: 1000 units just fit the width
      {768, 1024, 195, 768.0 / 1080, (1024 - 525 * 768.0 / 1080) / 2 / 732},
  };
  for (const auto& c : cases) EXPECT_NEAR(ModeScene::assetScale(c.width, c.height, c.header, c.scale), c.expected, 1e-9);
}

TEST_F(ModeSceneTest, TheArtworkGoesBeneathTheChildUnderTheViewDeck) {
  auto stage = Vesk::stage();
  while (stage->numChildren() > 0) stage->removeChildAt(0);
  auto below = std::make_shared<runtime::display::Sprite>();
  auto deck = std::make_shared<display::ViewDeckSprite>();
  stage->addChild(below);
  stage->addChild(deck);
  gotoMode();
  auto asset = mode()->asset();
  EXPECT_EQ(stage->getChildIndex(asset), 0);
  EXPECT_EQ(stage->getChildIndex(below), 1);
  EXPECT_EQ(stage->getChildIndex(deck), 2);
  // With the deck at the bottom the artwork goes to index 0, not before it.
  Vesk::manager()->gotoScene("mypage");
  run(1);
  stage->removeChild(below);
  Vesk::manager()->gotoScene("mode");
  run(1);
  EXPECT_EQ(stage->getChildIndex(asset), 0);
  EXPECT_EQ(stage->getChildIndex(deck), 1);
}

}  // namespace
}  // namespace vesk::testing
