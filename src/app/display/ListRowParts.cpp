#include "app/display/ListRowParts.h"

#include "app/display/ArtworkTextures.h"
#include "app/framework/display/CastButton.h"
#include "runtime/display/Image.h"

namespace vesk::display {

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
  button.setPivotX(button.background()->width() / 2);
  button.setPivotY(button.background()->height() / 2);
}

}  // namespace vesk::display
