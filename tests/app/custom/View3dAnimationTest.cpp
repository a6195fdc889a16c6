/*
 * Plays the show and hide transitions of a View3dModel tick by tick and checks camera, frame,
 * visibility and events at the moments that matter. A test writes the route and the part into sc,
 * which the model reads through screenProvider, then calls show() or hide() and moves time on with
 * env.ticks, where 60 ticks make a second. The route has to be in place before the call because it
 * selects the animation. A completion event follows the last tween, or in a preview the SNAPSHOT
 * event that comes after it. Durations are mostly pinned from both sides: nothing one tick before
 * the end, the event on the tick itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CustomTestSupport.h"
#include "app/events/View3dEvent.h"
#include "app/view3d/View3dDocument.h"
#include "runtime/gl/library/AssetLibrary.h"

namespace {

using vesk::datas::custom::GlassesFrame;
using vesk::models::custom::view3d::View3dModel;
using vesk::models::custom::view3d::View3dScreen;
namespace gl = runtime::gl;
using Ev = vesk::events::View3dEvent;

class View3dAnimationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sc.stageHeight = 1920;
    sc.headerHeight = 167;
    sc.contentScale = 1;
    // The provider returns a copy of sc as it stands at each call, so tests can change the fields
    // between transitions. It is set on the class and not on one model, so a second model in a
    // test reads the same screen.
    View3dModel::screenProvider = [this] { return sc; };
    document = std::make_unique<vesk::view3d::View3dDocument>(model, nullptr);
    document->place(1080, 1920);
    for (const char* type : {Ev::SHOW_ANIMATION_START, Ev::SHOW_ANIMATION_COMPLETE, Ev::HIDE_ANIMATION_START,
                             Ev::HIDE_ANIMATION_COMPLETE}) {
      // Each handler captures its own string and appends it, so events keeps the order as well as
      // the number of the events.
      std::string t = type;
      handlers.push_back(vesk::framework::models::makeHandler([this, t] { events.push_back(t); }));
      model.add(t, handlers.back());
    }
  }
  void load(const char* type, const char* id, const char* colour) {
    model.load(std::make_shared<GlassesFrame>(type, id, colour));
    // The object is there only once the pending work of the loop has run, so a test can use its
    // materials and transform right after load().
    env.loop.runPending();
    ASSERT_NE(model.object3d(), nullptr);
  }
  glm::vec3 cam() const { return document->camera()->position(); }
  double alphaOf(const char* name) const { return model.materialByName(name)->alpha(); }
  // Half the spare height plus the header: the stage and the document are both 1920 high, so this
  // is -83.5 + 167 = 83.5.
  double editorCentre() const { return (1920 - 1920 - 167) / 2.0 + 167; }

  vesk::testing::CustomEnvironment env;
  // The model takes a reference to the library when it is built, so the library has to be declared
  // before it.
  gl::library::AssetLibrary library;
  View3dModel model{library};
  // Declared after the model, so the document is destroyed first and does not outlive the model it
  // was given.
  std::unique_ptr<vesk::view3d::View3dDocument> document;
  View3dScreen sc;
  std::vector<std::string> events;
  std::vector<vesk::framework::models::Handler> handlers;
};

TEST_F(View3dAnimationTest, EditorShowOnTheOuterRightFace) {
  load("normal", "KVA-21B-731", "84");
  sc.destinationPath = "custom/paint";
  sc.editPart = "outer_right";
  model.show();
  EXPECT_TRUE(model.isShowing());
  EXPECT_EQ(events, std::vector<std::string>{Ev::SHOW_ANIMATION_START});
  EXPECT_TRUE(model.enabled);
  EXPECT_TRUE(document->fack);
  // The start pose is set inside show() itself, before any tick: close to the right side, with the
  // frame turned by -90 degrees.
  EXPECT_EQ(cam(), glm::vec3(-9, -13, -314));
  EXPECT_DOUBLE_EQ(model.rotationY, -90);
  EXPECT_DOUBLE_EQ(model.rotationX, 0);
  EXPECT_DOUBLE_EQ(document->y, editorCentre());
  env.ticks(12);  // the group waits 0.2 s
  // After 12 ticks the pose must not have moved yet. The tweens get the remaining 48 ticks of the
  // second.
  EXPECT_NEAR(cam().x, -9, 1e-4);
  EXPECT_NEAR(model.rotationY, -90, 1e-9);
  env.ticks(47);
  EXPECT_EQ(events.size(), 1u);
  // At 59 ticks the camera is still short of its final distance of -400, so the motion really
  // lasts up to the last tick.
  EXPECT_GT(cam().z, -400);
  env.ticks(1);  // 1.0 s
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[1], Ev::SHOW_ANIMATION_COMPLETE);
  EXPECT_NEAR(cam().x, 0, 1e-4);
  EXPECT_NEAR(cam().y, -13, 1e-4);
  EXPECT_NEAR(cam().z, -400, 1e-4);
  EXPECT_DOUBLE_EQ(model.rotationY, -45);
  EXPECT_DOUBLE_EQ(model.rotationX, -6);
  EXPECT_DOUBLE_EQ(model.scale, 1);
}

TEST_F(View3dAnimationTest, InnerFaceHidesTheFarTempleUntilItsTweensAreUnderWay) {
  load("normal", "KVA-21B-731", "84");
  sc.destinationPath = "custom/paint";
  sc.editPart = "inner_left";
  model.show();
  EXPECT_EQ(cam(), glm::vec3(-13, -14, -186));
  // The parts of the far side are transparent from the first frame, since the camera starts close
  // to the left side and they would stand behind it.
  for (const char* name : {"temple_R", "print_R", "hinge_R"}) EXPECT_EQ(alphaOf(name), 0) << name;
  EXPECT_EQ(alphaOf("temple_L"), 1);
  // One tick short of 48, so the far side must still be hidden here.
  env.ticks(47);
  EXPECT_EQ(alphaOf("temple_R"), 0);
  env.ticks(1);  // 0.8 s after the group started
  for (const char* name : {"temple_R", "print_R", "hinge_R"})
    EXPECT_DOUBLE_EQ(alphaOf(name), *model.restAlpha(model.materialByName(name))) << name;
  // 48 ticks have passed, so 12 more complete the second and the turn to -45.
  env.ticks(12);
  EXPECT_DOUBLE_EQ(model.rotationY, -45);

  // Its hide: the far side goes away after 0.2 s and comes back at 0.6 s with the end.
  events.clear();
  sc.departurePath = "custom/paint";
  sc.destinationPath = "menu/type";
  model.hide();
  // The second call comes while the first hide is running. It must neither send another start
  // event nor restart the motion.
  model.hide();
  EXPECT_EQ(events, std::vector<std::string>{Ev::HIDE_ANIMATION_START});
  env.ticks(12);
  EXPECT_EQ(alphaOf("temple_R"), 0);
  // 12 + 23 = 35 ticks, one short of 0.6 s: the model is still being rendered. The next tick
  // switches that off, sends the event and brings the far side back.
  env.ticks(23);
  EXPECT_TRUE(model.enabled);
  EXPECT_EQ(events.size(), 1u);
  env.ticks(1);
  EXPECT_FALSE(model.enabled);
  EXPECT_EQ(events, (std::vector<std::string>{Ev::HIDE_ANIMATION_START, Ev::HIDE_ANIMATION_COMPLETE}));
  EXPECT_EQ(alphaOf("temple_R"), 1);
  EXPECT_DOUBLE_EQ(model.rotationY, -90);
  EXPECT_NEAR(cam().z, -186, 1e-4);
  // Another second of ticks would bring out a second ending, had the repeated hide() queued one.
  env.ticks(60);
  EXPECT_EQ(events.size(), 2u) << "hide() twice animates once";
}

TEST_F(View3dAnimationTest, PreviewShowCompletesOnlyAfterTheSnapshots) {
  load("normal", "KVA-21B-731", "84");
  model.snapshotA = std::make_shared<runtime::bitmap::BitmapData>(8, 8);
  model.snapshotB = std::make_shared<runtime::bitmap::BitmapData>(8, 8);
  // The model lets go of its snapshots when it queues new ones. This pointer keeps the old one
  // alive so that its disposal can be seen.
  auto oldA = model.snapshotA;
  sc.destinationPath = "menu/part/preview";
  sc.previewMode = true;
  model.show();
  env.ticks(47);
  EXPECT_FALSE(model.queueSnapshot);
  env.ticks(1);  // 0.8 s: the animation ends with the snapshot step
  EXPECT_TRUE(model.queueSnapshot);
  EXPECT_EQ(model.snapshotA, nullptr);
  EXPECT_EQ(model.snapshotB, nullptr);
  EXPECT_TRUE(oldA->disposed());
  EXPECT_DOUBLE_EQ(model.rotationY, 40);
  EXPECT_DOUBLE_EQ(model.rotationX, -14);
  // Centres the frame in the space that 167 at the top and 660 at the bottom leave free: -960 +
  // 167 + 546.5 = -246.5.
  const double previewPlace = -1920 / 2.0 + 167 + (1920 - (167 + 660)) / 2.0;
  EXPECT_DOUBLE_EQ(document->y, previewPlace);
  // Half a second more brings no completion, so the show is waiting for the event and not for
  // time.
  env.ticks(30);
  EXPECT_EQ(events, std::vector<std::string>{Ev::SHOW_ANIMATION_START});
  model.dispatch(Ev::SNAPSHOT);
  EXPECT_EQ(events, (std::vector<std::string>{Ev::SHOW_ANIMATION_START, Ev::SHOW_ANIMATION_COMPLETE}));
  // The wait is used up by the first SNAPSHOT, so a later one must not complete the show again.
  model.dispatch(Ev::SNAPSHOT);
  EXPECT_EQ(events.size(), 2u);

  // In the preview, a hide outside a transition that is not a history back turns the frame
  // back without events.
  events.clear();
  sc.path = "menu/part/preview";
  // With both route ends empty no transition is under way. The frame then turns from 100 back to
  // 40 in 24 ticks, or 0.4 s, and rendering stays on.
  sc.departurePath = "";
  sc.destinationPath = "";
  model.rotationY = 100;
  model.hide();
  env.ticks(24);
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(model.enabled);
  EXPECT_DOUBLE_EQ(model.rotationY, 40);
}

TEST_F(View3dAnimationTest, AShowOrClearBeforeThePreviewsSnapshotsDropsItsWait) {
  load("normal", "KVA-21B-731", "84");
  const std::vector<std::string> started{Ev::SHOW_ANIMATION_START};
  // Left for the editor after the animation, before the frame loop took the snapshots.
  sc.destinationPath = "menu/part/preview";
  sc.previewMode = true;
  model.show();
  env.ticks(48);
  // The animation is over but SNAPSHOT has not been sent, so the preview's wait is still open when
  // the next show begins.
  ASSERT_TRUE(model.queueSnapshot);
  events.clear();
  sc.destinationPath = "custom/paint";
  sc.previewMode = false;
  sc.editPart = "outer_right";
  model.show();
  // If the old wait were still registered, this would send a completion while the editor show has
  // hardly begun.
  model.dispatch(Ev::SNAPSHOT);
  EXPECT_EQ(events, started) << "the replaced preview show does not end the editor show";
  env.ticks(60);
  EXPECT_EQ(events, (std::vector<std::string>{Ev::SHOW_ANIMATION_START, Ev::SHOW_ANIMATION_COMPLETE}));

  // The same when the model is cleared while the preview waits.
  sc.destinationPath = "menu/part/preview";
  sc.previewMode = true;
  model.show();
  env.ticks(48);
  events.clear();
  // Clearing has to drop the open wait as well, or the late SNAPSHOT would complete a show of a
  // model that no longer has one.
  model.clear();
  model.dispatch(Ev::SNAPSHOT);
  EXPECT_TRUE(events.empty());
}

TEST_F(View3dAnimationTest, GalleryPreviewWaitsForTheDesignModelsSnapshot) {
  View3dModel gallery(library);
  // The document is given both models, the design model first and the gallery second.
  vesk::view3d::View3dDocument galleryDoc(model, &gallery);
  int complete = 0;
  auto h = vesk::framework::models::makeHandler([&] { ++complete; });
  gallery.add(Ev::SHOW_ANIMATION_COMPLETE, h);
  sc.previewMode = true;
  // Naming the design model on the screen makes the gallery's show depend on it: the gallery's own
  // SNAPSHOT leaves the show open, and the one from the design model completes it.
  sc.designModel = &model;
  gallery.show();
  env.ticks(60);
  gallery.dispatch(Ev::SNAPSHOT);
  EXPECT_EQ(complete, 0);
  model.dispatch(Ev::SNAPSHOT);
  EXPECT_EQ(complete, 1);
}

TEST_F(View3dAnimationTest, PartIndexAfterAnEffectSpinsInFromBehind) {
  load("normal", "KVA-21B-731", "84");
  sc.destinationPath = "menu/part/index";
  sc.departurePath = "custom/shake";
  model.show();
  // The camera starts at z = 800 and ends at -400, so it passes from one side of the frame to the
  // other during the two seconds.
  EXPECT_EQ(cam(), glm::vec3(0, 0, 800));
  env.ticks(119);
  EXPECT_EQ(events.size(), 1u);
  env.ticks(1);  // 2 s
  EXPECT_EQ(events, (std::vector<std::string>{Ev::SHOW_ANIMATION_START, Ev::SHOW_ANIMATION_COMPLETE}));
  EXPECT_NEAR(cam().z, -400, 1e-4);
  EXPECT_DOUBLE_EQ(model.rotationY, 40);
  EXPECT_DOUBLE_EQ(model.rotationX, -14);
  // -960 + 487 = -473, higher than the editor's place of 83.5.
  EXPECT_DOUBLE_EQ(document->y, -1920 / 2.0 + (167 + 320));

  // Leaving the part index for the editor: both hide events at once and rendering off.
  events.clear();
  sc.departurePath = "menu/part/index";
  sc.destinationPath = "menu/type";
  model.hide();
  // No tick runs between hide() and this check, so both events are sent within the call.
  EXPECT_EQ(events, (std::vector<std::string>{Ev::HIDE_ANIMATION_START, Ev::HIDE_ANIMATION_COMPLETE}));
  EXPECT_FALSE(model.enabled);
  EXPECT_FALSE(model.isShowing());
}

TEST_F(View3dAnimationTest, PartIndexFromTheTitleTakesAQuarterSecondPlus) {
  load("normal", "KVA-21B-731", "84");
  sc.destinationPath = "menu/part/index";
  sc.departurePath = "title";
  // An odd angle is set beforehand to show that this show places the frame at 40 at once instead
  // of turning it there.
  model.rotationY = 77;
  model.show();
  EXPECT_DOUBLE_EQ(model.rotationY, 40);
  EXPECT_EQ(cam(), glm::vec3(0, 0, -400));
  // 24 ticks are 0.4 s, and the event must be missing at 23.
  env.ticks(23);
  EXPECT_EQ(events.size(), 1u);
  env.ticks(1);
  EXPECT_EQ(events.size(), 2u);
  EXPECT_DOUBLE_EQ(document->y, -1920 / 2.0 + (167 + 320));
}

TEST_F(View3dAnimationTest, SunglassLensEditorAndLeavingForTheModeChoice) {
  load("sunglass", "TVA-22B-390", "252");
  EXPECT_EQ(model.getDefaultRotationX(), 0);
  sc.destinationPath = "sunglass_custom/paint";
  model.show();
  EXPECT_EQ(cam(), glm::vec3(0, 0, -285));
  EXPECT_DOUBLE_EQ(model.rotationX, 4);
  // The lens editor centres the frame without allowing for the header, so this is 0 where the
  // eyeglass editor has 83.5.
  EXPECT_DOUBLE_EQ(document->y, (1920 - 1920) / 2.0);
  env.ticks(35);
  EXPECT_EQ(events.size(), 1u);
  env.ticks(1);
  EXPECT_EQ(events.size(), 2u);
  EXPECT_DOUBLE_EQ(model.rotationX, 0);
  EXPECT_NEAR(cam().z, -400, 1e-4);

  events.clear();
  sc.departurePath = "sunglass_custom/paint";
  sc.destinationPath = "mode";
  model.hide();
  // On the way to the mode choice rendering stops inside hide() itself, while the completion event
  // follows 6 ticks, or 0.1 s, later.
  EXPECT_FALSE(model.enabled);
  EXPECT_EQ(events, std::vector<std::string>{Ev::HIDE_ANIMATION_START});
  env.ticks(5);
  EXPECT_EQ(events.size(), 1u);
  env.ticks(1);
  EXPECT_EQ(events.back(), Ev::HIDE_ANIMATION_COMPLETE);
}

TEST_F(View3dAnimationTest, SunglassPartIndexComingBackFromTheLensEditor) {
  load("sunglass", "TVA-22B-390", "252");
  sc.destinationPath = "sunglass_custom/index";
  model.show();
  // No tick runs between this hide and the next show. That just two events are counted after 36
  // ticks means that nothing from the earlier pair ends late.
  model.hide();
  events.clear();
  sc.destinationPath = "menu/part/index";
  sc.departurePath = "sunglass_custom/paint";
  model.show();
  EXPECT_EQ(cam(), glm::vec3(0, 0, -285));
  EXPECT_DOUBLE_EQ(model.rotationY, 0);
  env.ticks(36);
  EXPECT_EQ(events.size(), 2u);
  EXPECT_NEAR(cam().z, -400, 1e-4);
}

TEST_F(View3dAnimationTest, AnotherPartStartsNoAnimation) {
  load("normal", "KVA-21B-731", "84");
  sc.destinationPath = "custom/paint";
  sc.editPart = "none";
  model.show();
  env.ticks(60);
  EXPECT_TRUE(events.empty());
  // The model counts as showing although no animation matched the part, so isShowing() does not
  // imply that it is being rendered.
  EXPECT_TRUE(model.isShowing());
  EXPECT_FALSE(model.enabled);
}

TEST_F(View3dAnimationTest, RotationScaleAndRestTilt) {
  EXPECT_EQ(model.getDefaultRotationX(), -14);
  // With no object loaded the angle must stay as written, and the same value is then wrapped after
  // load(): 725 - 2 * 360 = 5.
  model.rotationY = 725;
  model.updateRotate();  // nothing loaded: nothing happens
  EXPECT_EQ(model.rotationY, 725);
  load("normal", "KVA-21B-731", "84");
  model.updateRotate();
  EXPECT_DOUBLE_EQ(model.rotationY, 5);
  model.rotationY = -725;
  model.updateRotate();
  // Wrapping keeps the sign: -725 gives -5 and not 355.
  EXPECT_DOUBLE_EQ(model.rotationY, -5);
  model.rotationX = 0;
  model.rotationY = 90;
  model.scale = 1;
  model.appendScale(2);
  EXPECT_DOUBLE_EQ(model.scale, 2);
  // The w of 0 leaves out any translation, so just rotation and scale show. A turn of 90 degrees
  // about y takes the x axis to -z, and the scale of 2 makes it -2.
  const glm::vec4 x = model.object3d()->transform() * glm::vec4(1, 0, 0, 0);
  EXPECT_NEAR(x.x, 0, 1e-4);
  EXPECT_NEAR(x.z, -2, 1e-4);
  model.rotationX = -14;
  model.rotationY = 0;
  model.scale = 1;
  model.updateRotate();
  const glm::vec4 up = model.object3d()->transform() * glm::vec4(0, 1, 0, 0);
  // The camera rests at z = -400, so a negative z is the direction towards it.
  EXPECT_LT(up.z, 0) << "the top of the frame leans towards the camera";
  // Setting the glasses is enough to change the rest tilt, with no load in between.
  model.setGlasses(std::make_shared<GlassesFrame>("sunglass", "TVA-22B-390", "24"));
  EXPECT_EQ(model.getDefaultRotationX(), 0);
}

TEST_F(View3dAnimationTest, EndStatesAtExactTicks) {
  struct Case {
    const char* name;
    bool sunglass;
    bool hide;  // show first (without counting it), then hide
    const char* destination;
    const char* departure;
    bool preview;
    const char* part;
    // A count of 0 means that the completion comes within the call itself, before any tick.
    int ticks;  // when the complete event comes (-1: none comes)
    glm::vec3 camera;
    double spin, tilt;
    bool enabled;
  };
  const double hd = 167;
  const double editor = (1920 - 1920 - hd) / 2 + hd, stage = 0;
  const Case cases[] = {
      {"gallery show", false, false, "gallery/preview", "gallery/index", false, "none", 0, {0, 0, -400}, 40, -14, true},
      {"sunglass gallery show", true, false, "gallery/preview", "", false, "none", 0, {0, 0, -400}, 40, 0, true},
      {"eyeglass hide to mode", false, true, "mode", "menu/part/index", false, "outer_right", 6, {0, 0, -400}, 40, -14,
       false},
      {"eyeglass editor hide", false, true, "menu/type", "custom/paint", false, "outer_left", 36, {9, -13, -314}, 90, 0,
       false},
      {"sunglass hide from part index", true, true, "sunglass_custom/index", "menu/part/index", false, "none", 36,
       {0, 0, -285}, 0, 7, false},
      {"sunglass editor hide", true, true, "sunglass_custom/index", "sunglass_custom/paint", false, "none", 36,
       {0, 0, -285}, 0, 10, false},
      {"sunglass hide to my page", true, true, "mypage/index", "sunglass_custom/index", false, "none", 6, {0, 0, -400},
       40, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clearing and running one tick keeps motion left from the previous case from reaching into
    // this one.
    model.clear();
    env.ticks(1);
    if (c.sunglass) load("sunglass", "TVA-22B-390", "252");
    else load("normal", "KVA-21B-731", "84");
    // A fresh screen also drops the sizes written in SetUp, so the expected places rest on the
    // type's default values.
    sc = View3dScreen{};
    sc.editPart = c.part;
    if (c.hide) {
      // A model has to be showing before it can hide. This show completes without a tick, as the
      // gallery cases confirm, so the hide starts from a settled pose, and its events are cleared
      // before counting.
      sc.destinationPath = "gallery/preview";
      model.show();
    }
    sc.destinationPath = c.destination;
    sc.departurePath = c.departure;
    sc.previewMode = c.preview;
    events.clear();
    if (c.hide) model.hide();
    else model.show();
    const char* completeEvent = c.hide ? Ev::HIDE_ANIMATION_COMPLETE : Ev::SHOW_ANIMATION_COMPLETE;
    auto completes = [&] { return std::count(events.begin(), events.end(), std::string(completeEvent)); };
    // For a count of 0 no tick runs, and the single completion has to be there already.
    if (c.ticks > 0) {
      env.ticks(c.ticks - 1);
      EXPECT_EQ(completes(), 0);
      env.ticks(1);
    }
    EXPECT_EQ(completes(), 1);
    EXPECT_NEAR(cam().x, c.camera.x, 1e-4);
    EXPECT_NEAR(cam().y, c.camera.y, 1e-4);
    EXPECT_NEAR(cam().z, c.camera.z, 1e-4);
    EXPECT_NEAR(model.rotationY, c.spin, 1e-9);
    EXPECT_NEAR(model.rotationX, c.tilt, 1e-9);
    EXPECT_EQ(model.enabled, c.enabled);
    // The expected place is picked by words in the case's name, so renaming a case can change or
    // drop this check.
    if (std::string(c.name).find("editor hide") != std::string::npos ||
        std::string(c.name).find("from part index") != std::string::npos) {
      EXPECT_DOUBLE_EQ(document->y, editor);
    } else if (!c.hide) {
      EXPECT_DOUBLE_EQ(document->y, stage);
    }
  }
}

TEST_F(View3dAnimationTest, SunglassPreviewSpinsAndWaitsForTheSnapshots) {
  load("sunglass", "TVA-22B-390", "252");
  sc.previewMode = true;
  sc.destinationPath = "menu/part/preview";
  model.rotationY = 30;
  model.show();
  // 750 is 30 plus two full turns, which wrapping takes off again, so the frame seems unmoved
  // while the spin has its whole way to go.
  EXPECT_DOUBLE_EQ(model.rotationY, 30) << "750 applied, shown wrapped";
  env.ticks(24);  // 0.4 s: the first turn is done
  EXPECT_NEAR(model.rotationX, 80, 1e-9);
  EXPECT_DOUBLE_EQ(model.scale, 1.6);
  // 24 + 47 = 71 ticks, one short of the 72 that make 1.2 s, so no snapshot may be queued yet.
  env.ticks(47);
  EXPECT_FALSE(model.queueSnapshot);
  env.ticks(1);  // 1.2 s
  EXPECT_TRUE(model.queueSnapshot);
  // The lens preview comes to rest at 20 degrees, where the eyeglass preview rests at 40.
  EXPECT_NEAR(model.rotationY, 20, 1e-9);
  EXPECT_NEAR(model.rotationX, 0, 1e-9);
  EXPECT_DOUBLE_EQ(model.scale, 1);
  EXPECT_EQ(events, std::vector<std::string>{Ev::SHOW_ANIMATION_START});
  model.dispatch(Ev::SNAPSHOT);
  EXPECT_EQ(events.back(), Ev::SHOW_ANIMATION_COMPLETE);
}

TEST_F(View3dAnimationTest, StageFitAndPlacements) {
  const auto tall = vesk::view3d::View3dDocument::fitRect(540, 1170);
  // The stage covers the window and keeps its shape: at the full height of 1170 it is 658.125
  // wide, more than 540, so it hangs over on the left.
  EXPECT_LT(tall.x, 0);
  EXPECT_EQ(tall.y, 0);
  EXPECT_DOUBLE_EQ(tall.height, 1170);
  EXPECT_NEAR(tall.width, 1170 * 1080.0 / 1920, 1e-9);
  const auto wide = vesk::view3d::View3dDocument::fitRect(768, 1024);
  EXPECT_EQ(wide.x, 0);
  // At the full width of 768 the stage would be about 1365 high, more than the window's 1024, yet
  // it starts at the top edge and is not centred.
  EXPECT_EQ(wide.y, 0);
  EXPECT_DOUBLE_EQ(wide.width, 768);
  document->place(540, 1170);
  // Placing the document also stores the fitted rectangle on the model class, where it is shared
  // and not tied to one model.
  EXPECT_EQ(View3dModel::defaultRect, tall);
  EXPECT_DOUBLE_EQ(document->x, tall.x);
}

}  // namespace
