/*
 * Makes the lens scenes by name and, on the way, extends the design model's canvas provider with
 * the lens canvases. A request for the right parent first makes sure that the provider is wrapped,
 * then picks the scene class. The wrapping is shared static state, so it outlives the scenes made
 * here.
 */
#include "app/scenes/custom/sunglass/LensToolScenes.h"

#include "app/display/custom/sunglass/SunglassCanvasSprite.h"
#include "app/display/custom/sunglass/paint/PaintCanvasSprite.h"
#include "app/models/custom/CustomModel.h"

#include "app/scenes/custom/sunglass/SunglassIndexScene.h"
#include "app/scenes/custom/sunglass/SunglassPaintScene.h"
#include "app/scenes/custom/sunglass/SunglassPhotoScene.h"
#include "app/scenes/custom/sunglass/SunglassTextScene.h"
#include "app/display/custom/sunglass/text/TextCanvasSprite.h"
#include "app/display/custom/sunglass/photo/UploadCanvasSprite.h"
#include "app/display/custom/sunglass/pattern/PatternCanvasSprite.h"
#include "app/scenes/custom/sunglass/pattern/SunglassPatternScene.h"
#include "app/display/custom/sunglass/stamp/StampCanvasSprite.h"
#include "app/scenes/custom/sunglass/stamp/SunglassStampScene.h"

namespace vesk::scenes::custom::sunglass {

namespace {

// The lens canvases join the list the design model takes canvases off with. The token lives
// as long as the provider that adds them, so a provider replaced or dropped is wrapped again.
void listCanvases() {
  // Weak on purpose: the lambda below holds the lasting strong reference. A second create finds
  // the token alive and returns, so the six canvases are not listed twice. If canvasProvider is
  // overwritten and the lambda destroyed, the token expires and the next create wraps the new
  // provider.
  static std::weak_ptr<int> wrapped;
  if (!wrapped.expired()) return;
  auto token = std::make_shared<int>(0);
  wrapped = token;
  auto before = models::custom::CustomModel::canvasProvider;
  models::custom::CustomModel::canvasProvider = [before, token] {
    // The earlier provider's canvases come first, and an unset provider counts as an empty list.
    // The singletons are fetched when the provider is called, not when it is installed.
    auto list = before ? before() : std::vector<std::shared_ptr<runtime::display::DisplayObject>>{};
    list.push_back(display::custom::sunglass::SunglassCanvasSprite::getInstance());
    list.push_back(display::custom::sunglass::paint::PaintCanvasSprite::getInstance());
    list.push_back(display::custom::sunglass::photo::UploadCanvasSprite::getInstance());
    list.push_back(display::custom::sunglass::text::TextCanvasSprite::getInstance());
    list.push_back(display::custom::sunglass::pattern::PatternCanvasSprite::getInstance());
    list.push_back(display::custom::sunglass::stamp::StampCanvasSprite::getInstance());
    return list;
  };
}

}  // namespace

std::shared_ptr<framework::scenes::SceneObject> LensToolScenes::create(const std::string& parent,
                                                                       const std::string& name) {
  // Another parent returns before the provider is touched.
  if (parent != "sunglass_custom") return nullptr;
  listCanvases();
  if (name == "index") return std::make_shared<SunglassIndexScene>();
  if (name == "paint") return std::make_shared<SunglassPaintScene>();
  if (name == "photo") return std::make_shared<SunglassPhotoScene>();
  if (name == "text") return std::make_shared<SunglassTextScene>();
  if (name == "pattern") return std::make_shared<pattern::SunglassPatternScene>();
  if (name == "stamp") return std::make_shared<stamp::SunglassStampScene>();
  // An unknown name gives null too, though the canvases have been listed by then.
  return nullptr;
}

}  // namespace vesk::scenes::custom::sunglass
