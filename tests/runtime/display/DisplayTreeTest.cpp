/*
 * Exercises a tree of display objects through its public calls: reparenting and the events it
 * fires, child order and lookup, properties by name, matrices, bounds, teardown, and frame
 * playback in a clip. The tests build their own objects and check state after small steps. Only
 * the reparenting test uses the file-level log pointer, which must be set before a tracked object
 * fires an event. In the clip test time moves only through the stage, which drives the clip
 * attached to it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/display/MovieClip.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"

using namespace runtime;
using display::Sprite;
using events::Event;

namespace {

std::vector<std::string>* g_log;

// Logs an event only on the object it was fired at. ADDED bubbles, so without the target check a
// tracked parent would also log its descendants' arrivals.
void track(const std::shared_ptr<display::DisplayObject>& o, const std::string& name) {
  for (const char* type : {Event::ADDED, Event::REMOVED, Event::ADDED_TO_STAGE, Event::REMOVED_FROM_STAGE}) {
    // The listener outlives this call, so it captures its own copies of the name and type.
    std::string t = type;
    o->addEventListener(type, events::makeListener([name, t](Event& e) {
                          if (e.target() == e.currentTarget()) g_log->push_back(name + " " + t);
                        }));
  }
}

}  // namespace

TEST(DisplayTree, StageEventsOnReparenting) {
  // Declared before the tree, so it is destroyed after it and g_log stays valid while the objects
  // are torn down.
  std::vector<std::string> log;
  g_log = &log;
  auto stage = std::make_shared<display::Stage>(100, 100);
  auto a = std::make_shared<Sprite>(), b = std::make_shared<Sprite>(), child = std::make_shared<Sprite>(),
       grandchild = std::make_shared<Sprite>();
  // Joined before tracking starts, so this addition is not logged.
  child->addChild(grandchild);
  track(child, "child");
  track(grandchild, "grandchild");
  stage->addChild(a);
  a->addChild(child);
  // Only child changes parent, so only it gets "added"; the stage event reaches the whole subtree,
  // parent first.
  EXPECT_EQ(log, (std::vector<std::string>{"child added", "child addedToStage", "grandchild addedToStage"}));

  // Onto another container on the stage: leaves and arrives again.
  log.clear();
  stage->addChild(b);
  b->addChild(child);
  // addChild() takes the child out of its old parent by itself, and all the leaving events come
  // before the arriving ones.
  EXPECT_EQ(log, (std::vector<std::string>{"child removed", "child removedFromStage", "grandchild removedFromStage",
                                           "child added", "child addedToStage", "grandchild addedToStage"}));
  EXPECT_EQ(child->parent(), b.get());
  EXPECT_EQ(a->numChildren(), 0);

  // Off the stage and into a detached container: no stage events on arrival.
  log.clear();
  auto detached = std::make_shared<Sprite>();
  detached->addChild(child);
  EXPECT_EQ(log, (std::vector<std::string>{"child removed", "child removedFromStage", "grandchild removedFromStage",
                                           "child added"}));
  EXPECT_EQ(child->stage(), nullptr);
  log.clear();
  // child keeps its parent here, so it hears of the stage but gets no second "added".
  stage->addChild(detached);
  EXPECT_EQ(log, (std::vector<std::string>{"child addedToStage", "grandchild addedToStage"}));
}

TEST(DisplayTree, AddedBubblesToTheStage) {
  auto stage = std::make_shared<display::Stage>(100, 100);
  auto holder = std::make_shared<Sprite>();
  stage->addChild(holder);
  std::vector<display::DisplayObject*> seen;
  // Registered after holder was attached, so holder's own event is not counted.
  stage->addEventListener(Event::ADDED, events::makeListener([&](Event& e) {
                            seen.push_back(dynamic_cast<display::DisplayObject*>(e.target()));
                          }));
  auto deep = std::make_shared<display::Quad>(1, 1);
  holder->addChild(deep);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0], deep.get());
}

TEST(DisplayTree, ChildIndexOperations) {
  auto c = std::make_shared<Sprite>();
  std::vector<std::shared_ptr<Sprite>> kids;
  for (int i = 0; i < 3; ++i) {
    kids.push_back(std::make_shared<Sprite>());
    kids.back()->setName("k" + std::to_string(i));
    c->addChild(kids.back());
  }
  // The order goes from k0 k1 k2 to k2 k0 k1, and the swap below makes it k2 k1 k0, which puts k1
  // at index 1.
  c->addChildAt(kids[2], 0);  // already a child: moves
  EXPECT_EQ(c->getChildIndex(kids[2]), 0);
  c->swapChildren(kids[0].get(), kids[1].get());
  EXPECT_EQ(c->getChildAt(1), kids[1]);
  EXPECT_EQ(c->getChildByName("k0"), kids[0]);
  EXPECT_EQ(c->getChildByName("none"), nullptr);
  EXPECT_TRUE(c->contains(kids[0]));
  EXPECT_TRUE(c->contains(c.get()));
  EXPECT_THROW(c->addChildAt(std::make_shared<Sprite>(), 5), std::out_of_range);
  EXPECT_THROW(c->getChildAt(3), std::out_of_range);
  // c already holds kids[0], so accepting this would close a loop in the tree.
  EXPECT_THROW(kids[0]->addChild(c), std::invalid_argument);  // an ancestor
  EXPECT_THROW(c->addChild(nullptr), std::invalid_argument);
  c->removeChildren();
  EXPECT_EQ(c->numChildren(), 0);
  EXPECT_EQ(kids[0]->parent(), nullptr);
}

TEST(DisplayTree, PropertiesByName) {
  auto s = std::make_shared<Sprite>();
  s->graphics().beginFill(0xFF0000);
  s->graphics().drawRect(0, 0, 50, 20);
  s->setProperty("x", 12);
  s->setProperty("alpha", 0.5);
  // The drawn rectangle is 50 wide, so a width of 100 is reached by setting scaleX to 100 / 50 =
  // 2.
  s->setProperty("width", 100);
  EXPECT_DOUBLE_EQ(s->x(), 12);
  EXPECT_DOUBLE_EQ(s->getProperty("alpha"), 0.5);
  EXPECT_DOUBLE_EQ(s->scaleX(), 2);
  EXPECT_DOUBLE_EQ(s->getProperty("width"), 100);
  // Caught by hand rather than with EXPECT_THROW because the message matters: it must name both
  // the property and the full class.
  try {
    s->setProperty("colour", 1);
    FAIL() << "no throw";
  } catch (const std::logic_error& e) {
    std::string m = e.what();
    EXPECT_NE(m.find("colour"), std::string::npos) << m;
    EXPECT_NE(m.find("runtime::display::Sprite"), std::string::npos) << m;
  }
  EXPECT_FALSE(s->hasProperty("colour"));
  EXPECT_TRUE(s->hasProperty("rotation"));
}

TEST(DisplayTree, TransformMatrixRoundTrip) {
  display::Sprite s;
  s.setPosition(10, 20);
  s.setScaleX(2);
  s.setScaleY(-1);
  s.setRotation(30);
  // Matrices are compared rather than scale and rotation, since a mirrored matrix splits in more
  // than one way: scale (2, -1) at 30 degrees equals (-2, 1) at 210.
  geom::Matrix m = s.transformationMatrix();
  display::Sprite t;
  t.setTransformationMatrix(m);
  geom::Matrix back = t.transformationMatrix();
  EXPECT_NEAR(back.a, m.a, 1e-9);
  EXPECT_NEAR(back.b, m.b, 1e-9);
  EXPECT_NEAR(back.c, m.c, 1e-9);
  EXPECT_NEAR(back.d, m.d, 1e-9);
  EXPECT_NEAR(back.tx, 10, 1e-9);
  EXPECT_NEAR(back.ty, 20, 1e-9);
}

TEST(DisplayTree, BoundsAndLocalGlobal) {
  auto root = std::make_shared<Sprite>();
  auto child = std::make_shared<display::Shape>();
  child->graphics().beginFill(0);
  child->graphics().drawRect(0, 0, 10, 20);
  child->setPosition(100, 50);
  child->setRotation(90);
  root->addChild(child);
  // Turning by 90 degrees maps (x, y) to (-y, x), so the 10 by 20 box spans -20..0 by 0..10; the
  // offset (100, 50) makes that 80..100 by 50..60.
  geom::Rectangle b = child->getBounds(root.get());
  EXPECT_NEAR(b.x, 80, 1e-9);
  EXPECT_NEAR(b.y, 50, 1e-9);
  EXPECT_NEAR(b.width, 20, 1e-9);
  EXPECT_NEAR(b.height, 10, 1e-9);
  geom::Point g = child->localToGlobal({10, 0});
  EXPECT_NEAR(g.x, 100, 1e-9);
  EXPECT_NEAR(g.y, 60, 1e-9);
  geom::Point l = child->globalToLocal(g);
  EXPECT_NEAR(l.x, 10, 1e-9);
  EXPECT_NEAR(l.y, 0, 1e-9);
}

// A child whose destructor asks for its stage while the stage itself is going away.
class StageAskingSprite : public Sprite {
 public:
  explicit StageAskingSprite(bool* sawStage) : sawStage_(sawStage) {}
  // Writes through the pointer while dying, so the flag must outlive the sprite.
  ~StageAskingSprite() override { *sawStage_ = stage() != nullptr || parent() != nullptr; }

 private:
  bool* sawStage_;
};

TEST(DisplayTree, ChildrenDyingWithTheirContainerSeeNoParent) {
  // Both start true, so a destructor that never ran fails the test as well.
  bool sawStage = true, sawOuter = true;
  {
    auto stage = std::make_shared<display::Stage>(100, 100);
    auto outer = std::make_shared<Sprite>();
    stage->addChild(outer);
    stage->addChild(std::make_shared<StageAskingSprite>(&sawStage));
    // No local pointer keeps this sprite, and the stage still holds outer when the local one goes,
    // so it dies two levels down in the stage's teardown.
    outer->addChild(std::make_shared<StageAskingSprite>(&sawOuter));
  }
  EXPECT_FALSE(sawStage);
  EXPECT_FALSE(sawOuter);
}

TEST(MovieClip, FramesLabelsAndNamedChildren) {
  auto stage = std::make_shared<display::Stage>(10, 10);
  auto clip = std::make_shared<display::MovieClip>();
  auto a = std::make_shared<Sprite>(), b = std::make_shared<Sprite>();
  a->setName("a");
  b->setName("b");
  clip->addFrame({a}, "closed");
  clip->addFrame({a, b});
  clip->addFrame({b}, "open");
  stage->addChild(clip);
  // Frames count from 1, and the clip's children are just those listed for the current frame.
  EXPECT_EQ(clip->currentFrame(), 1);
  EXPECT_EQ(clip->totalFrames(), 3);
  EXPECT_EQ(clip->getChildByName("a"), a);
  EXPECT_EQ(clip->getChildByName("b"), nullptr);
  clip->gotoAndStop("open");
  EXPECT_EQ(clip->currentFrame(), 3);
  EXPECT_EQ(clip->getChildByName("a"), nullptr);
  EXPECT_EQ(clip->getChildByName("b"), b);
  EXPECT_THROW(clip->gotoAndStop("missing"), std::invalid_argument);
  clip->gotoAndPlay(2);
  // Frame 2 has no label of its own, so currentLabel() reports the latest one before it, from
  // frame 1, while currentFrameLabel() looks at frame 2 alone.
  EXPECT_EQ(clip->currentLabel(), "closed");
  EXPECT_EQ(clip->currentFrameLabel(), "");
  stage->advanceFrame();
  EXPECT_EQ(clip->currentFrame(), 3);
  stage->advanceFrame();
  EXPECT_EQ(clip->currentFrame(), 1);  // wraps
  clip->stop();
  stage->advanceFrame();
  EXPECT_EQ(clip->currentFrame(), 1);
  // The fraction is dropped to reach frame 2, the one that lists both a and b.
  clip->setProperty("frame", 2.4);
  EXPECT_EQ(clip->currentFrame(), 2);
  EXPECT_EQ(clip->numChildren(), 2);
}
