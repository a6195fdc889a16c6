#pragma once

#include <array>
#include <memory>
#include <string>

#include "app/framework/casts/CastSprite.h"
#include "app/framework/display/CastButton.h"
#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"

namespace vesk::display::menu::part {

// A row of fixed side columns (both, left, right) for one temple face, laid beside a
// part-index row and slid in only for its part-menu state.
class ModeSelectContainer : public framework::casts::CastSprite {
 public:
  explicit ModeSelectContainer(std::string stateType);

  void create() override;
  void destroy() override;

  const std::string& stateType() const { return _stateType; }
  const std::shared_ptr<framework::display::CastButton>& button(int i) const { return _buttons[i]; }

 private:
  void choose(int column);

  std::string _stateType;
  std::array<std::shared_ptr<runtime::display::Quad>, 2> _rules;
  std::array<std::shared_ptr<runtime::display::Image>, 6> _images;
  std::array<std::shared_ptr<framework::display::CastButton>, 3> _buttons;
  std::shared_ptr<runtime::display::Texture> _wideTexture, _narrowTexture;
};

}  // namespace vesk::display::menu::part
