#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/framework/casts/CastSprite.h"
#include "app/framework/command/AddChild.h"
#include "app/framework/command/Listen.h"
#include "app/framework/command/RemoveChild.h"
#include "app/framework/models/Model.h"
#include "app/framework/utils/ArgumentError.h"
#include "runtime/display/Sprite.h"

using namespace vesk::framework;
using command::AddChild;
using command::CommandPtr;
using command::RemoveChild;
using runtime::display::Sprite;

namespace {

class RecordingCast : public casts::CastSprite {
 public:
  explicit RecordingCast(std::vector<std::string>& log) : log_(log) {}
  void create() override { log_.push_back(std::string("create parent=") + (parent() ? "yes" : "no")); }
  void destroy() override { log_.push_back(std::string("destroy parent=") + (parent() ? "yes" : "no")); }
  CommandPtr atAddedCommand() override {
    log_.push_back("added");
    return addedWait ? std::make_shared<command::Listen>(addedWait, "in") : nullptr;
  }
  CommandPtr atRemovedCommand() override {
    log_.push_back(std::string("removed parent=") + (parent() ? "yes" : "no"));
    return nullptr;
  }
  models::Model* addedWait = nullptr;

 private:
  std::vector<std::string>& log_;
};

using Log = std::vector<std::string>;

TEST(DisplayCommandTest, CastHooksInOrder) {
  Log log;
  auto parent = std::make_shared<Sprite>();
  auto cast = std::make_shared<RecordingCast>(log);
  auto add = std::make_shared<AddChild>(parent, cast);
  bool added = false;
  add->onComplete = [&] { added = true; };
  add->execute();
  EXPECT_TRUE(added);  // no added command: completes inside execute()
  auto remove = std::make_shared<RemoveChild>(cast);
  bool removed = false;
  remove->onComplete = [&] { removed = true; };
  remove->execute();
  EXPECT_TRUE(removed);
  EXPECT_EQ(log, (Log{"create parent=yes", "added", "removed parent=yes", "destroy parent=no"}));
  EXPECT_EQ(parent->numChildren(), 0);
}

TEST(DisplayCommandTest, AddChildWaitsForTheAddedCommand) {
  Log log;
  models::Model model;
  auto parent = std::make_shared<Sprite>();
  auto cast = std::make_shared<RecordingCast>(log);
  cast->addedWait = &model;
  auto add = std::make_shared<AddChild>(parent, cast);
  bool added = false;
  add->onComplete = [&] { added = true; };
  add->execute();
  EXPECT_FALSE(added);
  model.dispatch("in");
  EXPECT_TRUE(added);
}

TEST(DisplayCommandTest, PlainObjectsAtAnIndexAndWithoutDisposing) {
  auto parent = std::make_shared<Sprite>();
  auto a = std::make_shared<Sprite>();
  auto b = std::make_shared<Sprite>();
  std::make_shared<AddChild>(parent, a)->execute();
  std::make_shared<AddChild>(parent, b, 0)->execute();
  EXPECT_EQ(parent->getChildIndex(b), 0);
  EXPECT_EQ(parent->getChildIndex(a), 1);
  std::make_shared<RemoveChild>(b, false)->execute();
  EXPECT_EQ(parent->numChildren(), 1);
  EXPECT_EQ(b->parent(), nullptr);
}

TEST(DisplayCommandTest, ArgumentGuards) {
  auto s = std::make_shared<Sprite>();
  struct Case {
    std::function<void()> build;
    std::string message;
  };
  for (const auto& c : std::vector<Case>{
           {[&] { AddChild(nullptr, s); }, "パラメータ parent が無効です。"},
           {[&] { AddChild(s, nullptr); }, "パラメータ child が無効です。"},
           {[&] { RemoveChild(nullptr); }, "パラメータ child が無効です。"},
           {[&] { RemoveChild(std::static_pointer_cast<runtime::display::DisplayObject>(s),
                              std::static_pointer_cast<runtime::display::DisplayObject>(s)); },
            "パラメータ dispose が無効です。"},
       }) {
    try {
      c.build();
      ADD_FAILURE() << c.message;
    } catch (const utils::Error& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

}  // namespace
