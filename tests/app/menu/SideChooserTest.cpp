// The side chooser over a part-index row: its corner tables, the unfolding, the timed fold of
// a choice, the replacement of an open panel and the safe ends of a panel taken away.
#include "app/menu/MenuFixture.h"

namespace vesk::testing {
namespace {

using runtime::geom::Point;

class SideChooserTest : public MenuFixture {
 protected:
  // A failed ASSERT here keeps the test body from running, so the tests use index() without
  // checking it again.
  void SetUp() override {
    loadFrame("normal", "PVA-22B-254", "84");
    go("menu/part/index");
    ASSERT_TRUE(index());
  }
  // Scans the row's direct children and returns the first panel, or null when there is none. Row 0
  // means the outer row and every other value the inner one. A panel that is still folding away
  // remains a child, so it can be found ahead of a newer one on the same row.
  std::shared_ptr<Panel> panelOn(int row) {
    auto r = row == 0 ? index()->outerRow() : index()->innerRow();
    for (int i = 0; i < r->numChildren(); ++i)
      if (auto p = std::dynamic_pointer_cast<Panel>(r->getChildAt(i))) return p;
    return nullptr;
  }
  // Compares with a tolerance of 1e-6, because corners reached by a tween may carry rounding
  // error.
  static bool corners(const Panel& p, int quad, const Panel::Corners& want) {
    const auto& v = p.quad(quad)->vertexData();
    for (int c = 0; c < 4; ++c)
      if (std::abs(v[c].x - want[c].x) > 1e-6 || std::abs(v[c].y - want[c].y) > 1e-6) return false;
    return true;
  }
};

TEST_F(SideChooserTest, CornerTablesAndEditParts) {
  // A closed quad has no width: its four corners share one x, 270 for the left-hand quads and 0
  // for the right-hand ones. The folded tables differ from these in y alone, for example corner 0
  // on the left goes from 100 to 0.
  const Panel::Corners leftClosed{Point{270, 100}, Point{270, 200}, Point{270, 325}, Point{270, 225}};
  const Panel::Corners rightClosed{Point{0, 200}, Point{0, 100}, Point{0, 225}, Point{0, 325}};
  const Panel::Corners leftFolded{Point{270, 0}, Point{270, 200}, Point{270, 320}, Point{270, 225}};
  const Panel::Corners rightFolded{Point{0, 200}, Point{0, 0}, Point{0, 225}, Point{0, 320}};
  for (int q = 0; q < 4; ++q) {
    // Quads come in left and right pairs, so 0 and 2 use the left tables and 1 and 3 the right
    // ones.
    const auto& closed = q % 2 == 0 ? leftClosed : rightClosed;
    const auto& folded = q % 2 == 0 ? leftFolded : rightFolded;
    for (int c = 0; c < 4; ++c) {
      EXPECT_EQ(Panel::closedCorners(q)[c].x, closed[c].x);
      EXPECT_EQ(Panel::closedCorners(q)[c].y, closed[c].y);
      EXPECT_EQ(Panel::foldedCorners(q)[c].y, folded[c].y);
      EXPECT_EQ(Panel::foldedCorners(q)[c].x, folded[c].x);
    }
  }
  const char* table[2][3] = {{"outer_both", "outer_left", "outer_right"}, {"inner_both", "inner_left", "inner_right"}};
  const char* zones[3] = {"both", "left", "right"};
  for (int r = 0; r < 2; ++r)
    for (int z = 0; z < 3; ++z) EXPECT_EQ(Panel::editPartFor(r ? "inner" : "outer", zones[z]), table[r][z]);
}

TEST_F(SideChooserTest, LeftOnTheInnerRowFoldsByTheClockAndReachesTheTypeMenuAtOneSecond) {
  index()->rowTapped(1);
  auto panel = panelOn(1);
  ASSERT_TRUE(panel);
  EXPECT_DOUBLE_EQ(panel->y(), 1);
  for (int q = 0; q < 4; ++q) EXPECT_TRUE(corners(*panel, q, Panel::closedCorners(q)));
  step(0.2);
  EXPECT_FALSE(panel->zonesLive()) << "no taps while unfolding";
  // 0.45 s in total, so the unfolding has to end somewhere after 0.2 s and before this point.
  step(0.25);
  ASSERT_TRUE(panel->zonesLive());
  for (int q = 0; q < 4; ++q) EXPECT_TRUE(corners(*panel, q, Panel::openCorners(q)));
  EXPECT_EQ(Panel::openPanel(), panel);

  // Choices count in the order both, left, right, so 1 is the left side.
  panel->choose(1);
  panel->choose(2);  // a second tap after a choice does nothing
  EXPECT_EQ(panel->value(), "left");
  EXPECT_FALSE(index()->touchable()) << "the index takes no taps once a side is chosen";
  step(0.35);  // the both pair and the right quad folded at 0.2 s; the left one still open
  EXPECT_TRUE(corners(*panel, 0, Panel::foldedCorners(0)));
  EXPECT_TRUE(corners(*panel, 1, Panel::foldedCorners(1)));
  EXPECT_TRUE(corners(*panel, 3, Panel::foldedCorners(3)));
  EXPECT_TRUE(corners(*panel, 2, Panel::openCorners(2)));
  EXPECT_EQ(custom_->editPart(), "none");
  step(0.6);  // 0.95 s
  EXPECT_EQ(custom_->editPart(), "none");
  // 1.05 s after the choice. The part is set and the move to the type menu has begun, so the
  // destination is checked here and the path itself only after the transition.
  step(0.1);
  EXPECT_EQ(custom_->editPart(), "inner_left");
  EXPECT_EQ(Vesk::manager()->destinationPath(), "menu/type");
  step(0.2);
  EXPECT_FALSE(panel->parent()) << "removed once its fold ended at 1.1 s";
  EXPECT_FALSE(Panel::openPanel());
  step(3);
  EXPECT_EQ(Vesk::manager()->path(), "menu/type");
}

TEST_F(SideChooserTest, ANewPanelFoldsTheOpenOneAwayFirstAndAPanelTakenWhileUnfoldingNeverOpens) {
  index()->rowTapped(0);
  step(0.5);
  auto outer = panelOn(0);
  ASSERT_TRUE(outer && outer->zonesLive());

  index()->rowTapped(1);
  auto inner = panelOn(1);
  ASSERT_TRUE(inner);
  // At 0.3 s the old panel is still folding; the next step reaches 0.4 s, past the 0.34 s the fold
  // needs.
  step(0.3);
  EXPECT_TRUE(outer->parent()) << "the plain fold takes 0.34 s";
  EXPECT_TRUE(corners(*inner, 0, Panel::closedCorners(0))) << "the new one waits for it";
  step(0.1);
  EXPECT_FALSE(outer->parent());
  // A panel folded away without a choice leaves the edit part untouched.
  EXPECT_EQ(custom_->editPart(), "none");

  // Tapped again while the inner one unfolds: it is taken away and never takes a tap.
  index()->rowTapped(0);
  // The outer panel was seen removed above, so the panel found on this row is the new one.
  auto third = panelOn(0);
  step(1);
  EXPECT_FALSE(inner->parent());
  EXPECT_FALSE(inner->zonesLive());
  EXPECT_FALSE(inner->zone(0)->parent());
  ASSERT_TRUE(third);
  EXPECT_TRUE(third->zonesLive());
  EXPECT_EQ(Panel::openPanel(), third);
  EXPECT_EQ(Vesk::manager()->path(), "menu/part/index");
}

TEST_F(SideChooserTest, TwoQuickTapsWhileAPanelFoldsRemoveItOnce) {
  index()->rowTapped(0);
  step(0.5);
  auto first = panelOn(0);
  index()->rowTapped(1);
  auto second = panelOn(1);
  index()->rowTapped(0);  // while the first still folds away
  // The first panel is still a child of the row and may hide the new one from the search; that
  // case gives null, so the checks below ask Panel::openPanel() instead.
  auto third = panelOn(0) == first ? nullptr : panelOn(0);
  int removals = 0;
  auto counter = runtime::events::makeListener([&removals](runtime::events::Event& e) {
    // Counts the event just when the panel itself is its target, so removals that bubble up from
    // its children do not raise the number.
    if (e.target() == e.currentTarget()) ++removals;
  });
  first->addEventListener(runtime::events::Event::REMOVED, counter);
  step(1.5);
  EXPECT_EQ(removals, 1);
  EXPECT_FALSE(first->parent());
  // The second panel was replaced before it had any time to unfold, so it goes without having
  // taken a tap.
  EXPECT_FALSE(second->parent());
  EXPECT_FALSE(second->zonesLive());
  auto open = Panel::openPanel();
  ASSERT_TRUE(open);
  EXPECT_TRUE(open->zonesLive());
  EXPECT_NE(open, first);
  (void)third;
}

}  // namespace
}  // namespace vesk::testing
