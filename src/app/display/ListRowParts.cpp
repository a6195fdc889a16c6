/*
 * Assembles the parts that list rows have in common, as static helpers with no state but the
 * cached white texture. buildRow() fills a sprite from back to front and returns the picture, so
 * the caller can reach it once the row is built.
 */
#include "app/display/ListRowParts.h"

#include "app/Vesk.h"
#include "app/display/ArtworkTextures.h"
#include "app/framework/display/CastButton.h"
#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Sprite.h"

namespace vesk::display {

std::shared_ptr<runtime::display::Image> ListRowParts::buildRow(runtime::display::Sprite& row, double height,
                                                               double pictureY, double pictureScale) {
  const double width = Vesk::CONTENT_WIDTH;
  // Cuts off whatever part of the scaled picture reaches beyond the row.
  row.setClipRect(runtime::geom::Rectangle{0, 0, width, height});
  row.addChild(std::make_shared<runtime::display::Quad>(width, height, 0xFFFFFF));
  auto picture = std::make_shared<runtime::display::Image>(picturePlaceholder());
  picture->setPosition(0, pictureY);
  picture->setScale(pictureScale);
  // Taps go past the picture to the white background beneath.
  picture->setTouchable(false);
  row.addChild(picture);
  auto divider = std::make_shared<runtime::display::Quad>(width, 3, 0xF2F2F2);
  // Added last, to lie over the picture; in a row 300 high it covers 297 to 300.
  divider->setY(height - 3);
  divider->setTouchable(false);
  row.addChild(divider);
  return picture;
}

const std::shared_ptr<runtime::display::Texture>& ListRowParts::picturePlaceholder() {
  static const auto t = runtime::display::Texture::fromColor(800, 536, 0xFFFFFFFF);
  return t;
}

std::shared_ptr<framework::display::CastButton> ListRowParts::centredButton(const std::string& artwork,
                                                                             double margin) {
  auto button =
      std::make_shared<framework::display::CastButton>(ArtworkTextures::getTextureByName(artwork), "", nullptr, margin);
  centrePivot(*button);
  return button;
}

void ListRowParts::centrePivot(framework::display::CastButton& button) {
  // Measured on the background picture. The button's position then names its middle, and scaling
  // keeps that point still.
  button.setPivotX(button.background()->width() / 2);
  button.setPivotY(button.background()->height() / 2);
}

}  // namespace vesk::display
