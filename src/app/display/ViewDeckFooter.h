#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/core/display/DisposableSprite.h"
#include "runtime/display/Shape.h"
#include "runtime/tween/Tween.h"

namespace vesk::display {

// The six cells at the bottom of the view deck, three rows of two: scene paths of the
// information screens and two pages of the maker opened in the browser.
class ViewDeckFooter : public core::display::DisposableSprite {
 public:
  struct Cell {
    std::string path;  // a scene path, or empty for a browser cell
    std::string link;  // the page a browser cell opens
  };
  // The cells by index, row-major.
  static std::vector<Cell> cellTable();

  std::function<void()> onSelect;
  // The scene path of the cell just chosen; none for a browser cell and before any choice.
  const std::optional<std::string>& selectedPath() const { return _selectedPath; }

  void init() override;
  void dispose() override;

  // Full height of the three rows, in device pixels.
  double footerHeight() const { return _h + _half; }
  const std::vector<std::shared_ptr<runtime::display::Sprite>>& cells() const { return _cells; }
  void select(int index);

 private:
  double _h = 0;
  double _half = 0;
  std::shared_ptr<runtime::display::Shape> _lines;
  std::vector<std::shared_ptr<runtime::display::DisplayObject>> _labels;
  std::vector<std::shared_ptr<runtime::display::Sprite>> _cells;
  std::vector<runtime::events::Listener> _cellListeners;
  std::vector<runtime::tween::TweenPtr> _flashes;
  std::optional<std::string> _selectedPath;
};

}  // namespace vesk::display
