/*
 * Shows the active prints and the print-area padding as child bitmaps that exist only while the
 * sprite is on the stage. The stage events drive it: being added calls draw() and being removed
 * calls drop(). It takes the prints anew on each addition, so a part switched while it is on the
 * stage shows after it is added again.
 */
#include "app/display/custom/PreviewCanvasSprite.h"

#include "app/Vesk.h"
#include "app/core/display/PrintArea.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "runtime/events/Event.h"

namespace vesk::display::custom {

namespace {
std::shared_ptr<PreviewCanvasSprite>& instance() {
  static std::shared_ptr<PreviewCanvasSprite> sprite;
  return sprite;
}
}  // namespace

const std::shared_ptr<PreviewCanvasSprite>& PreviewCanvasSprite::getInstance() {
  if (!instance()) instance() = std::make_shared<PreviewCanvasSprite>();
  return instance();
}

void PreviewCanvasSprite::resetInstance() {
  // Taken off its parent first, as the parent could otherwise go on displaying the old sprite.
  if (instance()) instance()->removeFromParent();
  instance().reset();
}

PreviewCanvasSprite::PreviewCanvasSprite() {
  _addedListener = runtime::events::makeListener([this](runtime::events::Event&) { draw(); });
  _removedListener = runtime::events::makeListener([this](runtime::events::Event&) { drop(); });
  addEventListener(runtime::events::Event::ADDED_TO_STAGE, _addedListener);
  addEventListener(runtime::events::Event::REMOVED_FROM_STAGE, _removedListener);
}

void PreviewCanvasSprite::draw() {
  // Clears earlier children, so drawing twice does not stack copies.
  drop();
  auto custom = Vesk::model().custom();
  const double scale = custom->outputToContentScale();
  // Order is stacking order: fixed print below, edit print above, padding last. A null print is
  // skipped.
  for (const auto& print : {custom->getActiveFixData(), custom->getActiveEditData()}) {
    if (!print) continue;
    auto bitmap = std::make_shared<runtime::display::Bitmap>(print, true);
    bitmap->setScale(scale);
    addChild(bitmap);
  }
  if (auto padding = core::display::PrintArea::createPadding()) {
    padding->setScale(scale);
    addChild(padding);
  }
}

void PreviewCanvasSprite::drop() { removeChildren(); }

}  // namespace vesk::display::custom
