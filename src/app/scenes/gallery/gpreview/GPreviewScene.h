#pragma once

#include <memory>

#include "app/core/scenes/VeskSceneObject.h"
#include "app/framework/models/AbstractModel.h"

namespace runtime::bitmap {
class BitmapData;
}
namespace vesk::casts::gallery::preview {
class PreviewCast;
}
namespace vesk::datas::custom {
class GlassesFrame;
}
namespace vesk::models::custom::view3d {
class View3dModel;
}

namespace vesk::scenes::gallery::gpreview {

// "gallery/preview": the chosen gallery entry on its 3D frame, with its design's texture,
// under the like and share bar. Leaving it unloads it completely before the next scene loads.
class GPreviewScene : public core::scenes::VeskSceneObject {
 public:
  GPreviewScene();

  void create() override;
  void destroy() override;
  framework::command::CommandPtr atSceneLoadCommand() override;
  framework::command::CommandPtr atSceneUnloadCommand() override;

  const std::shared_ptr<casts::gallery::preview::PreviewCast>& cast() const { return _cast; }
  // The frame of a SKU: the last "-" field is the colour code, the rest the model code.
  static std::shared_ptr<datas::custom::GlassesFrame> frameOf(const std::string& sku, bool sunglass);
  // Puts image 7 of an eyeglass design on the print texture from its top-left corner, only
  // where both bitmaps have pixels.
  static void copyTexture(models::custom::view3d::View3dModel& view3d, const runtime::bitmap::BitmapData& picture);

 private:
  std::shared_ptr<casts::gallery::preview::PreviewCast> _cast;
  std::shared_ptr<datas::custom::GlassesFrame> _frame;
  // Back while no preview screen shows (a frame without an embedded model).
  framework::models::Handler _backHandler;
};

}  // namespace vesk::scenes::gallery::gpreview
