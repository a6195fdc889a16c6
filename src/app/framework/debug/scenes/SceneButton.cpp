/*
 * Draws a label into a texture for an inner button and turns a tap on it into a scene change. The
 * inner button's event is stopped, the manager is sent to the stored path, and then this object
 * sends its own event, so listeners outside see the SceneButton as the target. The manager is held
 * weakly: once it is gone, a tap still sends the event but changes no scene.
 */
#include "app/framework/debug/scenes/SceneButton.h"

#include <cmath>

#include "app/framework/scenes/SceneManager.h"
#include "runtime/bitmap/BitmapData.h"
#include "runtime/display/Texture.h"
#include "runtime/text/TextField.h"

namespace vesk::framework::debug::scenes {

using runtime::events::Event;

namespace {
std::shared_ptr<runtime::display::Texture> picture(const std::string& label) {
  runtime::text::TextField field;
  runtime::text::TextFormat format;
  format.font = SceneButton::FONT;
  format.size = SceneButton::FONT_SIZE;
  format.color = 0xFFFFFF;
  field.setDefaultTextFormat(format);
  field.setAutoSize(runtime::text::TextField::AutoSize::Left);
  field.setText(label);
  // Rounded up so the text is not cut, and at least 2 so the inner rectangle below has no negative
  // size. A width of 40.3 gives 41, with 39 black units between the two frame lines.
  const int w = std::max(2, static_cast<int>(std::ceil(field.width())));
  const int h = std::max(2, static_cast<int>(std::ceil(field.height())));
  auto bitmap = std::make_shared<runtime::bitmap::BitmapData>(w, h, false, 0xFFFFFFFF);
  bitmap->fillRect(runtime::geom::Rectangle{1, 1, static_cast<double>(w - 2), static_cast<double>(h - 2)}, 0xFF000000);
  bitmap->draw(field);
  // The texture keeps the pixels; this reference goes when the function returns.
  return runtime::display::Texture::fromBitmapData(std::move(bitmap));
}
}  // namespace

SceneButton::SceneButton(std::shared_ptr<framework::scenes::SceneManager> manager, const std::string& label,
                         std::string path, bool)
    : _manager(manager), _path(std::move(path)) {
  _button = std::make_shared<runtime::display::Button>(picture(label));
  addChild(_button);
  // On the inner button itself, whose event stops there; this button sends its own.
  _triggeredListener = runtime::events::makeListener([this](Event& e) {
    e.stopPropagation();
    // A listener of the event below may drop the last reference to this button, as ScenePanel does
    // when it closes.
    auto keep = sharedAs<SceneButton>();
    if (auto m = _manager.lock()) m->gotoScene(_path);
    dispatchEventWith(Event::TRIGGERED);
  });
  _button->addEventListener(Event::TRIGGERED, _triggeredListener);
}

void SceneButton::dispose() {
  if (_button) {
    // The listener captures this, so it must not stay on the inner button, which others may still
    // hold.
    _button->removeEventListener(Event::TRIGGERED, _triggeredListener);
    _button->dispose();
  }
  Sprite::dispose();
}

}  // namespace vesk::framework::debug::scenes
