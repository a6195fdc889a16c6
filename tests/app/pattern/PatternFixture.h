#pragma once

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <utility>
#include <string>

#include "app/casts/custom/normal/collaboration/CollaborationPatternCast.h"
#include "app/casts/custom/normal/pattern/PatternCast.h"
#include "app/datas/custom/collaboration/PatternData.h"
#include "app/datas/custom/collaboration/PsGroupData.h"
#include "app/datas/custom/collaboration/UsePsData.h"
#include "app/display/custom/normal/collaboration/CollaborationCanvasSprite.h"
#include "app/display/custom/normal/collaboration/CollaborationPattern.h"
#include "app/display/custom/normal/pattern/PatternCanvasSprite.h"
#include "app/display/custom/normal/pattern/PatternTool.h"
#include "app/display/custom/normal/pattern/TextureObject.h"
#include "app/menu/MenuFixture.h"
#include "app/models/custom/normal/CollaborationBindings.h"
#include "app/models/custom/normal/CollaborationModel.h"
#include "app/models/custom/normal/TextureModel.h"
#include "app/scenes/custom/CustomScene.h"
#include "app/scenes/custom/normal/ToolScene.h"
#include "app/core/display/CustomContainer.h"
#include "app/core/display/UserInterfaceContainer.h"
#include "runtime/display/Stage.h"
#include "runtime/services/StorageFile.h"

namespace vesk::testing {

// The editor on the real scene tree over the embedded service's sets, with a loaded eyeglass
// frame: the texture and collaboration pattern tools entered as the set pages enter them.
class PatternFixture : public MenuFixture {
 protected:
  using Json = nlohmann::ordered_json;
  using PatternCanvas = display::custom::normal::pattern::PatternCanvasSprite;
  using CollaborationCanvas = display::custom::normal::collaboration::CollaborationCanvasSprite;
  using TextureModel = models::custom::normal::TextureModel;

  PatternFixture() {
    scenes::custom::CustomScene::canvasForPath = nullptr;
    models::custom::CustomModel::canvasProvider = nullptr;
    PatternCanvas::resetInstance();
    CollaborationCanvas::resetInstance();
    collaboration_ = Vesk::model().collaboration();
    models::custom::normal::CollaborationBindings::bind(collaboration_, custom_);
    texture = custom_->texture();
    // The part index's tutorials and those of these tools were seen before: taps reach the
    // sheets and canvases at once.
    for (const char* key :
         {"part", "part2", "custom_pattern", "custom_pattern_rotate", "custom_collaboration", "custom_zoom"})
      runtime::services::StorageFile(services_.storage->applicationStorage() / (std::string("tutorial_") + key))
          .write({{"completed", true}});
  }
  ~PatternFixture() override {
    PatternCanvas::resetInstance();
    CollaborationCanvas::resetInstance();
    scenes::custom::CustomScene::canvasForPath = nullptr;
    models::custom::CustomModel::canvasProvider = nullptr;
  }

  // A frame on show and the part index visited, then the part chosen.
  void design(const std::string& part) {
    loadFrame("normal", "PVA-22B-254", "84");
    go("menu/part/index");
    custom_->setEditPart(part);
  }

  // As the set pages do: the built-in set leads to the texture tool.
  void enterTexture(const std::string& part = "outer_both") {
    design(part);
    go("custom/pattern");
  }

  // Snapshots for a save, as the 3D preview would have taken them.
  bool save() {
    custom_->view3d()->snapshotA = std::make_shared<runtime::bitmap::BitmapData>(800, 334, true, 0xFF336699);
    custom_->view3d()->snapshotB = std::make_shared<runtime::bitmap::BitmapData>(800, 334, true, 0xFF996633);
    return saveAndWait();
  }

  static bool close(std::uint32_t a, std::uint32_t b, int tolerance = 24) {
    for (int shift : {0, 8, 16, 24})
      if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > tolerance)
        return false;
    return true;
  }

  // As the set pages do: the rules and the list, the set tried with its copyright loaded.
  void enterSet(const std::string& id, const std::string& part = "outer_both", bool withCopyright = true) {
    design(part);
    bool rules = false, list = false, copyright = false;
    collaboration_->loadPatternStampValidation([&rules] { rules = true; }, "temple");
    step(0.3);
    collaboration_->loadPgGroupList([&list](const Json&) { list = true; });
    step(0.3);
    ASSERT_TRUE(rules && list);
    auto set = collaboration_->getPsGroupDataById(id);
    ASSERT_TRUE(set) << id;
    collaboration_->setTempPsGroupData(set);
    if (withCopyright) {
      set->loadCopyright([&copyright] { copyright = true; });
      step(0.5);
      ASSERT_TRUE(copyright);
    }
    go("custom/collaboration_pattern", 3);
  }

  std::shared_ptr<datas::custom::collaboration::PsGroupData> set() const { return collaboration_->tempPsGroupData(); }

  template <class T>
  std::shared_ptr<T> cast() const {
    const std::string path = std::is_same_v<T, casts::custom::normal::pattern::PatternCast>
                                 ? "custom/pattern"
                                 : "custom/collaboration_pattern";
    auto scene = std::dynamic_pointer_cast<scenes::custom::normal::ToolScene>(Vesk::manager()->getSceneByPath(path));
    return scene ? std::dynamic_pointer_cast<T>(scene->cast()) : nullptr;
  }

  // Fingers in the units of a display object (a canvas), sent in stage units.
  // Each finger event lands on its own frame, as the window delivers them.
  void touchOn(const runtime::display::DisplayObject& target, int id, runtime::host::PointerInput::Phase phase, double x,
               double y) {
    const auto p = target.localToGlobal({x, y});
    compositor_.pointer({id, phase, p.x, p.y, true});
    compositor_.advance();
  }
  void dragOn(const runtime::display::DisplayObject& target, double x0, double y0, double x1, double y1, int moves = 6) {
    using Phase = runtime::host::PointerInput::Phase;
    touchOn(target, 0, Phase::Began, x0, y0);
    for (int i = 1; i <= moves; ++i)
      touchOn(target, 0, Phase::Moved, x0 + (x1 - x0) * i / moves, y0 + (y1 - y0) * i / moves);
    touchOn(target, 0, Phase::Ended, x1, y1);
  }

  // The open sheet of that kind on the editor UI layer, none when there is none.
  template <class T>
  std::shared_ptr<T> sheet() const {
    auto ui = Vesk::customUserInterfaceContainer();
    for (int i = ui->numChildren() - 1; i >= 0; --i)
      if (auto s = std::dynamic_pointer_cast<T>(ui->getChildAt(i))) return s;
    return nullptr;
  }

  // The two most frequent colours of a bitmap, most frequent first.
  static std::pair<std::uint32_t, std::uint32_t> mainColours(const runtime::bitmap::BitmapData& b) {
    std::map<std::uint32_t, int> n;
    for (int y = 0; y < b.height(); ++y)
      for (int x = 0; x < b.width(); ++x) ++n[b.getPixel32(x, y) & 0xFFFFFF];
    std::pair<std::uint32_t, int> first{0, -1}, second{0, -1};
    for (auto [c, k] : n) {
      if (k > first.second) {
        second = first;
        first = {c, k};
      } else if (k > second.second) {
        second = {c, k};
      }
    }
    return {first.first, second.first};
  }

  void ok() { Vesk::model().dispatch("trigerd_ok"); }
  void back() { Vesk::model().dispatch("trigerd_back"); }
  std::string path() const { return Vesk::manager()->path(); }
  std::shared_ptr<datas::custom::collaboration::UsePsData> used() { return collaboration_->usePsData(); }

  // The composed frame as a customer sees it (device pixels, content scale 0.5).
  const runtime::bitmap::BitmapData& frame() { return compositor_.compose(); }
  void shot(const std::string& name) {
    if (const char* dir = std::getenv("VESK_TEST_SHOTS"))
      runtime::bitmap::PngCodec::writeFile(frame(), std::filesystem::path(dir) / (name + ".png"));
  }

  std::shared_ptr<models::custom::normal::CollaborationModel> collaboration_;
  std::shared_ptr<TextureModel> texture;
};

}  // namespace vesk::testing
