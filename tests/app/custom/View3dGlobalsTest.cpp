/*
 * Runs failed and successful loads on the design model reached through the global Vesk model, with
 * a View3dDocument attached as its view. load() only queues work, so the tests pump loop_ before
 * looking at the result, and run() moves time on for the overlay and the alert. One test follows a
 * broken file to the alert, the other checks what show() takes from the edited part.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/VeskStr.h"
#include "app/events/View3dEvent.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/view3d/EmbeddedModelAsset.h"
#include "app/models/custom/view3d/View3dModel.h"
#include "app/shell/ShellFixture.h"
#include "app/view3d/View3dDocument.h"
#include "runtime/core/MainLoop.h"

namespace {

using vesk::Vesk;
using vesk::models::custom::view3d::View3dModel;

// The design model's preview as the run wires it: Vesk's global model, its one view, its
// alert and loading overlay.
class View3dGlobalsTest : public vesk::testing::ShellFixture {
 protected:
  View3dGlobalsTest() {
    runtime::core::MainLoop::setCurrent(&loop_);
    vesk::models::custom::view3d::EmbeddedModelAsset::setFolder(std::string(VESK_SOURCE_DIR) + "/assets/models");
    // The registries are static, so a model URL set in one test would still be there for the next
    // one's load. They are emptied on both sides of a test.
    View3dModel::clearRegistries();
  }
  ~View3dGlobalsTest() override {
    View3dModel::clearRegistries();
    runtime::core::MainLoop::setCurrent(nullptr);
  }
};

TEST_F(View3dGlobalsTest, AnUnreadableModelFileEndsTheWaitWithAnAlert) {
  auto document = std::make_shared<vesk::view3d::View3dDocument>();
  Vesk::setView3dDocument(document);
  auto& view3d = *Vesk::model().custom()->view3d();
  EXPECT_TRUE(view3d.hasAssetLibraryListener());
  EXPECT_EQ(view3d.view3d(), document.get());

  const auto bad = dir_.path() / "broken.glb";
  std::ofstream(bad) << "glTF but not really";
  // The default GlassesFrame loaded below has to resolve to this code, otherwise the broken file
  // would not be read.
  View3dModel::setModelUrl("KVA-21B-731", bad.string());
  int failed = 0;
  auto h = vesk::framework::models::makeHandler([&] { ++failed; });
  view3d.add(View3dModel::LOAD_3D_OBJECT_ERROR, h);

  vesk::display::Loading::show();
  run(0.5);
  // The overlay must really be up first, or finding it gone after the failure would prove nothing.
  ASSERT_TRUE(Vesk::model().isModalShowing());
  view3d.load(std::make_shared<vesk::datas::custom::GlassesFrame>());
  loop_.runPending();
  run(1.0);
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(view3d.object3d(), nullptr);
  EXPECT_FALSE(Vesk::model().isModalShowing()) << "the loading overlay is gone";
  EXPECT_TRUE(Vesk::model().isAlertShowing);
  EXPECT_TRUE(vesk::display::VeskAlert::getInstance()->isShowing());
  EXPECT_TRUE(logged(vesk::VeskStr::getStringById("134")));
  view3d.remove(View3dModel::LOAD_3D_OBJECT_ERROR, h);
}

TEST_F(View3dGlobalsTest, ShowReadsTheDesignModelsPart) {
  auto document = std::make_shared<vesk::view3d::View3dDocument>();
  document->place(540, 960);
  auto custom = Vesk::model().custom();
  auto& view3d = *custom->view3d();
  view3d.load(std::make_shared<vesk::datas::custom::GlassesFrame>());
  loop_.runPending();
  ASSERT_NE(view3d.object3d(), nullptr);
  EXPECT_EQ(document->scene()->root()->children().size(), 2u);
  custom->setEditPart("outer_left");
  view3d.show();
  EXPECT_DOUBLE_EQ(view3d.rotationY, 90);
  EXPECT_EQ(document->camera()->position(), glm::vec3(9, -13, -314));
  // Editor centre on a 960-pixel stage with the header at content scale 0.5.
  const double hd = Vesk::headerHeight() * 0.5;
  // The two 960s cancel, which leaves -hd / 2 + hd, so the view sits half a scaled header height
  // down.
  EXPECT_DOUBLE_EQ(document->y, (960 - 960 - hd) / 2 + hd);
  // The default slider pan uses the global content scale.
  custom->setSliderPosition(1);
  EXPECT_DOUBLE_EQ(custom->x(), -4 * 820 * Vesk::contentScale());
}

}  // namespace
