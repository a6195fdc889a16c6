#pragma once

#include <functional>
#include <string>

#include "app/core/display/DisposableSprite.h"

namespace vesk::display::custom::normal::pattern {

// Stand-in of the texture tool's bottom panel of textures: it keeps what its opener gives it
// and shows nothing until the texture tool is part of the app.
class TexturePanel : public core::display::DisposableSprite {
 public:
  using OnSelect = std::function<void(const std::string& textureName, double scrollPosition)>;

  TexturePanel(OnSelect onSelect, std::string current, double scrollPosition)
      : _onSelect(std::move(onSelect)), _current(std::move(current)), _scrollPosition(scrollPosition) {}

  const std::string& current() const { return _current; }
  double scrollPosition() const { return _scrollPosition; }

 private:
  OnSelect _onSelect;
  std::string _current;
  double _scrollPosition;
};

}  // namespace vesk::display::custom::normal::pattern
