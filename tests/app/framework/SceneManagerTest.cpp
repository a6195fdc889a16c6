/*
 * Moves a scene manager from path to path and checks which scene hooks run, in what order, and
 * what the manager reports afterwards. The fixture builds a small tree of recording scenes that
 * all append "hook:scene" to one shared log, so the order across scenes can be compared as one
 * list. A move finishes inside go() unless a scene waits on a model; the transition then stays
 * open until the test dispatches "go" on that model. Tests that compare the log clear it after the
 * moves that merely set up their starting point.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/core/scenes/VeskSceneObject.h"
#include "app/core/AppBindings.h"
#include "app/framework/command/Func.h"
#include "app/framework/command/Goto.h"
#include "app/framework/command/Listen.h"
#include "app/framework/models/Model.h"
#include "app/framework/scenes/ContentType.h"
#include "app/framework/scenes/SceneManager.h"
#include "app/framework/utils/ArgumentError.h"
#include "runtime/ui/ScrollContainer.h"

using namespace vesk::framework;
using command::CommandPtr;
using scenes::SceneManager;
using scenes::SceneObject;

namespace {

// A scene that writes every hook into a shared log; its load/unload hooks can wait for an
// event on a model, and any hook can be made to throw.
class RecordingScene : public SceneObject {
 public:
  RecordingScene(std::string name, std::vector<std::string>& log) : SceneObject(std::move(name)), log_(log) {}

  void create() override { note("create"); }
  void destroy() override { note("destroy"); }
  CommandPtr atSceneLoadCommand() override { return hook("load"); }
  CommandPtr atSceneUnloadCommand() override { return hook("unload"); }
  CommandPtr atSceneInitCommand() override { return hook("init"); }
  CommandPtr atSceneGotoCommand() override { return hook("goto"); }

  // Not owned, so the model must outlive the wait. It is read when a hook runs: changing it while
  // a load is already waiting affects later hooks and leaves that load waiting.
  models::Model* waitOn = nullptr;  // load and unload wait for "go" on it
  std::string throwIn;              // the hook that throws

 private:
  // Logs before it throws, so a failing hook still leaves its entry.
  void note(const std::string& what) {
    log_.push_back(what + ":" + name());
    if (throwIn == what) throw std::runtime_error("hook failed");
  }
  // Returns no command for a hook that has nothing to wait for. Otherwise the Listen command ends
  // when the model dispatches "go", and then logs for example "unload-done:x". The callback
  // captures the log's address and a finished label, not the scene, so it does not depend on the
  // scene being alive.
  CommandPtr hook(const std::string& what) {
    note(what);
    if (waitOn && (what == "load" || what == "unload")) {
      auto listen = std::make_shared<command::Listen>(waitOn, "go");
      std::vector<std::string>* log = &log_;
      std::string done = what + "-done:" + name();
      listen->onComplete = [log, done] { log->push_back(done); };
      return listen;
    }
    return nullptr;
  }
  std::vector<std::string>& log_;
};

class SceneManagerTest : public ::testing::Test {
 protected:
  // Tests with a loop also call this at the start of each pass to get a fresh manager and tree.
  // The log is not emptied here, so entries from the pass before remain until a test clears them.
  void SetUp() override {
    manager = std::make_shared<SceneManager>();
    for (const char* top : {"a", "menu"}) {
      auto t = add(manager, top);
      if (std::string(top) == "a") {
        auto b = add(t, "b");
        add(b, "c");
        add(t, "x");
      } else {
        auto part = add(t, "part");
        add(part, "index");
        add(part, "preview");
      }
    }
    add(manager, "shopping");
    add(std::static_pointer_cast<SceneObject>(scene("shopping")), "index");
  }

  std::shared_ptr<RecordingScene> add(const std::shared_ptr<SceneObject>& parent, const std::string& name) {
    auto s = std::make_shared<RecordingScene>(name, log);
    parent->addScene(s);
    return s;
  }
  // The cast is unchecked and holds because the paths asked for here lead to scenes made by add().
  // A scene of another class put into the tree must not be fetched through this. A path that does
  // not resolve gives null.
  std::shared_ptr<RecordingScene> scene(const std::string& path) {
    return std::static_pointer_cast<RecordingScene>(manager->getSceneByPath(path));
  }
  void go(const std::string& path) {
    manager->gotoScene(path);
  }

  // Declared before the manager so that it is destroyed after it: the scenes in the tree hold a
  // reference to this log.
  std::vector<std::string> log;
  std::shared_ptr<SceneManager> manager;
};

using Log = std::vector<std::string>;

TEST_F(SceneManagerTest, LeadingSlashOrIndexLeadToTheSameLevels) {
  for (const std::string path : {"menu/part/index", "/menu/part/index", "index/menu/part/index"}) {
    SetUp();
    log.clear();
    go(path);
    EXPECT_EQ(manager->levels(), (std::vector<std::string>{"menu", "part", "index"})) << path;
    // Each level is created and loaded before the one below it starts; init runs for the
    // destination alone.
    EXPECT_EQ(log, (Log{"create:menu", "load:menu", "create:part", "load:part", "create:index", "load:index",
                        "init:index"}))
        << path;
    // The path is kept as it was asked for, while levels() drops the leading slash or "index".
    EXPECT_EQ(manager->path(), path);
    EXPECT_FALSE(manager->isTransition());
    EXPECT_TRUE(manager->content()->contains(scene("menu/part/index")->content()));
  }
}

TEST_F(SceneManagerTest, LeftDeepestFirstThenEnteredFromTheTop) {
  go("a/b/c");
  log.clear();
  go("a/x");
  // a is shared by both paths and stays untouched. Only c, the scene departed from, gets the goto
  // hook, between its own destroy and the unload of b; b is merely passed on the way up.
  EXPECT_EQ(log, (Log{"unload:c", "destroy:c", "goto:c", "unload:b", "destroy:b", "create:x", "load:x", "init:x"}));
  EXPECT_FALSE(manager->content()->contains(scene("a/b/c")->content()));
  EXPECT_FALSE(scene("a")->content()->contains(scene("a/b")->content()));
  EXPECT_TRUE(scene("a")->content()->contains(scene("a/x")->content()));

  log.clear();
  go("a");  // up: a is not loaded again, but initialised
  EXPECT_EQ(log, (Log{"unload:x", "destroy:x", "goto:x", "init:a"}));

  log.clear();
  go("a");  // the same path
  // The scene is both departure and destination, so nothing is unloaded or loaded.
  EXPECT_EQ(log, (Log{"goto:a", "init:a"}));
  // History records the path being left, so the repeated move to a adds "a", and the very first
  // move adds nothing.
  EXPECT_EQ(manager->history(), (std::vector<std::string>{"a/b/c", "a/x", "a"}));
}

// With overlap on the deepest scene, the new scene is loaded while the old one's unload hook
// still runs; with it off, loading waits for the unload to finish.
TEST_F(SceneManagerTest, OverlapOnAndOff) {
  struct Case {
    bool overlap;
    // The entries for x and c while the unload of x is still waiting.
    Log beforeGo;
  };
  for (const auto& c : {Case{true, {"unload:x", "create:c", "load:c", "init:c"}}, Case{false, {"unload:x"}}}) {
    SetUp();
    models::Model model;
    go("a/x");
    scene("a/x")->setOverlap(c.overlap);
    // Set after arriving at a/x, so its load has already run without waiting and only the unload
    // will wait.
    scene("a/x")->waitOn = &model;
    log.clear();
    go("a/b/c");
    // b loads first when overlapping: check only the hooks named in the case, in order.
    Log seen;
    for (const auto& l : log) {
      // This would also let "unload-done:x" through, so its absence from the expected lists shows
      // that the unload has not finished.
      if (l.find(":x") != std::string::npos || l.find(":c") != std::string::npos) seen.push_back(l);
    }
    EXPECT_EQ(seen, c.beforeGo) << c.overlap;
    // Holds with overlap too: c has already been initialised, but the transition lasts until the
    // departing scene has unloaded.
    EXPECT_TRUE(manager->isTransition());
    model.dispatch("go");
    EXPECT_FALSE(manager->isTransition());
    EXPECT_EQ(manager->path(), "a/b/c");
  }
}

TEST_F(SceneManagerTest, CallsDuringATransitionAreDroppedButGotoIsQueued) {
  models::Model model;
  go("a");
  scene("a/x")->waitOn = &model;
  go("a/x");
  scene("a/x")->waitOn = nullptr;  // its unload, on the way to the queued path, does not wait
  ASSERT_TRUE(manager->isTransition());
  EXPECT_EQ(manager->destinationPath(), "a/x");
  EXPECT_EQ(manager->departurePath(), "a");
  go("menu");  // dropped
  // A Goto run during a transition stores its path as the next one instead of moving. There is
  // room for one path, so the second command replaces a/b with a/b/c.
  auto first = std::make_shared<command::Goto>(manager, "a/b");
  auto second = std::make_shared<command::Goto>(manager, "a/b/c");
  bool firstDone = false;
  first->onComplete = [&] { firstDone = true; };
  first->execute();
  // The command completes as soon as its path is queued, not when the scene is reached.
  EXPECT_TRUE(firstDone);
  second->execute();
  EXPECT_EQ(manager->nextPath(), "a/b/c");
  // Ends the load of a/x, after which the manager goes straight on to the queued path within this
  // same call.
  model.dispatch("go");
  EXPECT_EQ(manager->path(), "a/b/c");
  // a/x counts as visited although the manager moved on at once; a/b was replaced before it was
  // reached and leaves no trace.
  EXPECT_EQ(manager->history(), (std::vector<std::string>{"a", "a/x"}));
  EXPECT_EQ(manager->nextPath(), "");
  // A next path can be set only while a transition is running.
  EXPECT_THROW(manager->setNextPath("a"), utils::Error);
  EXPECT_THROW(command::Goto(nullptr, "a"), utils::ArgumentError);
}

TEST_F(SceneManagerTest, HistoryBack) {
  go("a");
  go("a/b");
  go("a/b/c");
  EXPECT_TRUE(manager->hasHistroy());
  EXPECT_EQ(manager->prevPath(), "a/b");
  // Going back takes the last entry off and does not record the path being left: {a, a/b} becomes
  // {a}, and a/b/c is not added.
  manager->gotoHistoryBack();
  EXPECT_EQ(manager->path(), "a/b");
  EXPECT_TRUE(manager->fromHistoryBack());
  manager->gotoHistoryBack();
  EXPECT_EQ(manager->path(), "a");
  EXPECT_TRUE(manager->history().empty());
  EXPECT_TRUE(manager->fromHistoryBack());
  manager->gotoHistoryBack();  // nothing to go back to
  EXPECT_EQ(manager->path(), "a");
  go("menu");
  // An ordinary move clears the flag and records the path it leaves again.
  EXPECT_FALSE(manager->fromHistoryBack());
  EXPECT_EQ(manager->history(), (std::vector<std::string>{"a"}));
  manager->clearHistory();
  EXPECT_FALSE(manager->hasHistroy());
}

TEST_F(SceneManagerTest, HashIsSplitOff) {
  go("shopping/index#anchor");
  EXPECT_EQ(manager->path(), "shopping/index");
  EXPECT_EQ(manager->hash(), "anchor");
  go("a");
  EXPECT_EQ(manager->hash(), "");
  // The entry is stored without its "#anchor".
  EXPECT_EQ(manager->history(), (std::vector<std::string>{"shopping/index"}));
}

TEST_F(SceneManagerTest, HashWithTwoPartsJoinsThePath) {
  // Needed as the target: "a#b#c" splits into a, b and c, and the first two join without a
  // separator to "ab".
  add(manager, "ab");
  go("a#b#c");  // the last piece is the hash, the others joined
  EXPECT_EQ(manager->path(), "ab");
  EXPECT_EQ(manager->hash(), "c");
  go("a");
  EXPECT_EQ(manager->hash(), "");
}

TEST_F(SceneManagerTest, UnknownSceneThrowsAndChangesNothing) {
  go("a/b");
  log.clear();
  try {
    go("a/nothing/c");
    // Returns from the test if nothing was thrown; without it a call that wrongly succeeds would
    // skip the handler unnoticed.
    FAIL();
  } catch (const utils::Error& e) {
    // Names the parent where the search stopped and the child it lacks, so the c below it is not
    // mentioned.
    EXPECT_STREQ(e.what(), "シーン \"a\" に、子シーン \"nothing\" が見つかりませんでした。");
  }
  // The whole path is resolved before any hook runs; otherwise b would already have been unloaded
  // here.
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(manager->path(), "a/b");
  EXPECT_EQ(manager->levels(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(manager->history(), (std::vector<std::string>{}));
  EXPECT_FALSE(manager->isTransition());
  go("a/x");
  EXPECT_EQ(manager->path(), "a/x");
}

TEST_F(SceneManagerTest, BackToASceneNoLongerInTheTreeKeepsTheHistory) {
  go("a/b");
  go("menu");
  scene("a")->removeScene(scene("a/b"));
  EXPECT_THROW(manager->gotoHistoryBack(), utils::Error);
  EXPECT_EQ(manager->path(), "menu");
  // The entry stays although the move back failed, so it must not be taken off before the path is
  // resolved.
  EXPECT_EQ(manager->history(), (std::vector<std::string>{"a/b"}));
  EXPECT_FALSE(manager->isTransition());
  go("a/x");
  EXPECT_EQ(manager->path(), "a/x");
}

TEST_F(SceneManagerTest, ThrowingHookDoesNotHoldTheManagerInATransition) {
  for (const std::string hook : {"load", "create", "init", "unload", "destroy", "goto"}) {
    SetUp();
    go("a/b");
    // Set after arriving at a/b, so the failure can only strike in the moves that follow.
    scene("a/b")->throwIn = hook;
    scene("a/b/c")->throwIn = hook;
    // Between them these two moves reach all six hooks: c is created, loaded and initialised on
    // the way in, then unloaded, destroyed and given its goto hook on the way out. The exception
    // must also stay inside the manager, since one escaping go() would fail the test.
    go("a/b/c");
    go("a/x");
    EXPECT_FALSE(manager->isTransition()) << hook;
    EXPECT_EQ(manager->path(), "a/x") << hook;
    go("menu");
    EXPECT_EQ(manager->path(), "menu") << hook;
  }
}

TEST_F(SceneManagerTest, ManagerRefusesItsForbiddenProperties) {
  // The root's fixed name, which is why a path may begin with "index".
  EXPECT_EQ(manager->name(), "index");
  try {
    manager->setName("x");
    FAIL();
  } catch (const utils::Error& e) {
    // The space after SceneManager is a full-width one, and the comparison is exact.
    EXPECT_STREQ(e.what(), "SceneManager　インスタンスでは name プロパティを使用しないでください。");
  }
  EXPECT_THROW(manager->setOnSceneLoadCommand(nullptr), utils::Error);
  EXPECT_THROW(manager->setOnSceneUnloadCommand(nullptr), utils::Error);
  EXPECT_EQ(manager->onSceneLoadCommand(), nullptr);
  EXPECT_THROW(SceneObject("s", "grid"), utils::ArgumentError);
  SceneObject list("list", scenes::ContentType::SCROLL_CONTAINER);
  auto scroll = std::dynamic_pointer_cast<runtime::ui::ScrollContainer>(list.content());
  ASSERT_TRUE(scroll);
  EXPECT_EQ(scroll->verticalScrollPolicy(), runtime::ui::ScrollPolicy::On);
  EXPECT_EQ(scroll->horizontalScrollPolicy(), runtime::ui::ScrollPolicy::Off);
  EXPECT_THROW(scenes::ContentType(), utils::Error);
}

TEST_F(SceneManagerTest, ExtraCommandsRunBesideTheHooks) {
  int extra = 0;
  auto cmd = std::make_shared<command::Func>([&] { ++extra; });
  scene("a")->setOnSceneLoadCommand(cmd);
  scene("a")->setOnSceneInitCommand(cmd);
  go("a");
  // The same command object runs once for load and once for init, so it has to be runnable again
  // after it has finished.
  EXPECT_EQ(extra, 2);
}

TEST_F(SceneManagerTest, TreeQueries) {
  auto a = scene("a");
  auto dup = add(manager, "a");  // the one added last wins
  EXPECT_EQ(manager->getSceneByName("a"), dup);
  manager->removeScene(dup);
  EXPECT_EQ(manager->getSceneByName("a"), a);
  EXPECT_TRUE(manager->hasScene(a));
  manager->addScene(a);  // moves it to the end
  EXPECT_EQ(manager->getScenes().back(), a);
  // A missing level in the middle gives null here, whereas gotoScene() throws for such a path.
  EXPECT_EQ(manager->getSceneByPath("a/missing/c"), nullptr);
}

TEST_F(SceneManagerTest, VeskSceneSetsTheTitleAndOverlaps) {
  std::string title;
  vesk::core::AppBindings::setTitleFunction([&](const std::string& t) { title = t; });
  auto scene = std::make_shared<vesk::core::scenes::VeskSceneObject>("mode", "sprite", "モード");
  EXPECT_TRUE(scene->overlap());
  manager->addScene(scene);
  go("mode");
  EXPECT_EQ(title, "モード");
  // The function captures a local string by reference and is stored beyond this test, so it has to
  // be replaced before the string goes out of scope.
  vesk::core::AppBindings::setTitleFunction({});
}

}  // namespace
