/*
 * Checks the debug panel that shows the scene tree as a column of buttons and moves the manager to
 * the scene whose button is tapped. The fixture puts the manager's content on a stage and gives it
 * a small tree. The panel fills itself when it reaches the stage, so each test adds it there
 * before reading its buttons. Taps go in as pointer events on the stage, and the result is read
 * from both the manager and the panel.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/framework/debug/scenes/SceneButton.h"
#include "app/framework/debug/scenes/ScenePanel.h"
#include "app/framework/scenes/SceneManager.h"
#include "runtime/display/Stage.h"

using runtime::display::Stage;
using runtime::events::TouchPhase;
using vesk::framework::debug::scenes::SceneButton;
using vesk::framework::debug::scenes::ScenePanel;
using vesk::framework::scenes::SceneManager;
using vesk::framework::scenes::SceneObject;

namespace {

struct Row {
  std::string path;
  double x, y;
  // Exact comparison of the doubles works because the positions are whole multiples of 26.
  bool operator==(const Row&) const = default;
};

// Lets gtest print a row as path@x,y when a comparison fails. It sits in the same namespace as Row
// so that gtest's lookup finds it.
std::ostream& operator<<(std::ostream& os, const Row& r) { return os << r.path << "@" << r.x << "," << r.y; }

class ScenePanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    stage = std::make_shared<Stage>(1080, 1920);
    manager = std::make_shared<SceneManager>();
    stage->addChild(manager->content());
    auto menu = manager->addScene(std::make_shared<SceneObject>("menu"));
    auto part = menu->addScene(std::make_shared<SceneObject>("part"));
    part->addScene(std::make_shared<SceneObject>("index"));
    part->addScene(std::make_shared<SceneObject>("preview"));
    menu->addScene(std::make_shared<SceneObject>("type"));
    manager->addScene(std::make_shared<SceneObject>("mypage"));
  }

  std::vector<Row> rows(const ScenePanel& panel) const {
    std::vector<Row> out;
    for (const auto& child : panel.children()) {
      // The cast skips children that are not buttons, such as the shade, and the order of the
      // children is kept, so comparing the result also checks the listing order.
      if (auto* b = dynamic_cast<SceneButton*>(child.get())) out.push_back({b->path(), b->x(), b->y()});
    }
    return out;
  }

  std::shared_ptr<Stage> stage;
  std::shared_ptr<SceneManager> manager;
};

// Depth first in child order, one row of 26 per scene, indented 26 per level.
TEST_F(ScenePanelTest, ListsTheTreeDepthFirst) {
  auto panel = std::make_shared<ScenePanel>(manager);
  EXPECT_EQ(panel->numChildren(), 0);  // built when it reaches the stage
  stage->addChild(panel);
  // The root has a row of its own. For example index/menu/type lies two levels down and is the
  // sixth row, so x is 2 * 26 = 52 and y is 5 * 26 = 130.
  const std::vector<Row> expected = {
      {"index", 0, 0},
      {"index/menu", 26, 26},
      {"index/menu/part", 52, 52},
      {"index/menu/part/index", 78, 78},
      {"index/menu/part/preview", 78, 104},
      {"index/menu/type", 52, 130},
      {"index/mypage", 26, 156},
  };
  EXPECT_EQ(rows(*panel), expected);
  // The shade under the buttons covers the stage.
  ASSERT_GT(panel->numChildren(), 0);
  // Child 0 is drawn first and so lies under the buttons.
  EXPECT_EQ(panel->getChildAt(0)->width(), 1080);
  EXPECT_EQ(panel->getChildAt(0)->height(), 1920);
  EXPECT_NEAR(panel->getChildAt(0)->alpha(), 0.6, 1e-9);
}

TEST_F(ScenePanelTest, TappingAButtonGoesThereAndClosesThePanel) {
  auto panel = std::make_shared<ScenePanel>(manager);
  stage->addChild(panel);
  // Shares ownership, so the button can still be used after the panel has emptied itself.
  std::shared_ptr<SceneButton> target;
  for (const auto& child : panel->children()) {
    auto b = std::dynamic_pointer_cast<SceneButton>(child);
    if (b && b->path() == "index/menu/part/preview") target = b;
  }
  ASSERT_TRUE(target);
  int heard = 0;
  target->addEventListener(runtime::events::Event::TRIGGERED,
                           runtime::events::makeListener([&](runtime::events::Event&) { ++heard; }));
  // The picture is white text on black inside a 1-unit white frame.
  const auto& texture = target->button()->upState();
  ASSERT_TRUE(texture);
  const auto& pixels = *texture->bitmapData();
  const int w = pixels.width(), h = pixels.height();
  ASSERT_GT(w, 2);
  EXPECT_EQ(pixels.getPixel32(0, 0), 0xFFFFFFFFu);
  EXPECT_EQ(pixels.getPixel32(w - 1, h - 1), 0xFFFFFFFFu);
  // Just inside the bottom left corner, which shows that the frame is one pixel thick and the
  // background black.
  EXPECT_EQ(pixels.getPixel32(1, h - 2), 0xFF000000u);
  int lit = 0;
  // Leaves out the white frame, which would otherwise count as text. One colour channel is enough
  // for white on black, and the threshold passes over faint edge pixels.
  for (int py = 1; py < h - 1; ++py)
    for (int px = 1; px < w - 1; ++px) lit += (pixels.getPixel32(px, py) & 0xFF) > 0x80;
  EXPECT_GT(lit, 10);  // the label
  // Aims at the middle of the button. Its own x and y serve as stage coordinates because the panel
  // has not been moved.
  const double x = target->x() + texture->width() / 2;
  const double y = target->y() + texture->height() / 2;
  stage->pointer(1, TouchPhase::Began, x, y);
  stage->pointer(1, TouchPhase::Ended, x, y);
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(manager->levels(), (std::vector<std::string>{"menu", "part", "preview"}));
  EXPECT_EQ(manager->path(), "index/menu/part/preview");
  // The tap both takes the panel off the stage and removes its children.
  EXPECT_FALSE(panel->parent());
  EXPECT_EQ(panel->numChildren(), 0);
}

}  // namespace
