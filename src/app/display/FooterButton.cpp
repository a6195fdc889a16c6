/*
 * Builds the footer button from two plain colour textures, held in function-level statics that the
 * instances share, and a label picture chosen by type. The constructor hands both textures to
 * CastButton; create() then makes the label, the two commands put it on and take it off the
 * display list, and destroy() lets it go. create() has to come before atAddedCommand(), which
 * otherwise has nothing to add.
 */
#include "app/display/FooterButton.h"

#include <cmath>

#include "app/Vesk.h"
#include "app/assets/PngCustomAsset.h"
#include "app/framework/command/AddChild.h"
#include "app/framework/command/RemoveChild.h"

namespace vesk::display {

namespace {
std::shared_ptr<runtime::display::Texture>& up() {
  static std::shared_ptr<runtime::display::Texture> t;
  return t;
}
std::shared_ptr<runtime::display::Texture>& down() {
  static std::shared_ptr<runtime::display::Texture> t;
  return t;
}
// Each argument makes the textures itself: the order in which a call's arguments are
// evaluated is not fixed, and the first button of the run must get both.
const std::shared_ptr<runtime::display::Texture>& ensuredUp() {
  FooterButton::createTexture();
  return up();
}
const std::shared_ptr<runtime::display::Texture>& ensuredDown() {
  FooterButton::createTexture();
  return down();
}
}  // namespace

void FooterButton::createTexture() {
  // Does nothing once both exist, so ensuredUp() and ensuredDown() may call it in either order.
  if (up() && down()) return;
  up() = runtime::display::Texture::fromColor(1080, 328, Vesk::BASE_COLOR_ARGB);
  down() = runtime::display::Texture::fromColor(1080, 328, Vesk::BASE_BRIGHT_COLOR_ARGB);
}

const std::shared_ptr<runtime::display::Texture>& FooterButton::upTexture() { return up(); }
const std::shared_ptr<runtime::display::Texture>& FooterButton::downTexture() { return down(); }

std::string FooterButton::labelName(const std::string& type) {
  if (type == FIX) return "footer_btn_fix";
  if (type == TERMS) return "terms_btn_next";
  // NEXT, OK, SHOP_CART and any unknown type share this picture.
  return "common_btn_cart";
}

FooterButton::FooterButton(std::string type) : CastButton(ensuredUp(), "", ensuredDown()), _type(std::move(type)) {}

void FooterButton::create() {
  _label = std::make_shared<runtime::display::Image>(assets::PngCustomAsset::getTextureByName(labelName(_type)));
  // Floored to keep the pivot a whole number: a label 301 wide gets 150.
  _label->setPivotX(std::floor(_label->width() / 2));
  _label->setPivotY(std::floor(_label->height() / 2));
  // The middle of the 1080 x 328 texture, where the pivot set above puts the label's centre.
  _label->setPosition(540, 164);
  _label->setTouchable(false);
}

framework::command::CommandPtr FooterButton::atAddedCommand() {
  if (!_label) return nullptr;
  return std::make_shared<framework::command::AddChild>(sharedAs<runtime::display::DisplayObjectContainer>(), _label);
}

framework::command::CommandPtr FooterButton::atRemovedCommand() {
  if (!_label) return nullptr;
  return std::make_shared<framework::command::RemoveChild>(_label);
}

void FooterButton::destroy() { _label.reset(); }

}  // namespace vesk::display
