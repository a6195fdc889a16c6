#pragma once

#include <cstdint>
#include <functional>

#include "app/display/custom/normal/panel/BottomPanel.h"

namespace vesk::display::custom::normal::panel {

// The colour sheet: the 51 single colours. A choice keeps the sheet open; the caller closes
// it when it wants.
class ColorPanel : public BottomPanel {
 public:
  using OnSelect = std::function<void(std::uint32_t color, double scrollY)>;

  ColorPanel(OnSelect onSelect, std::uint32_t selectedColor, double scrollY);

  std::uint32_t selectedColor() const { return _selected; }
  std::shared_ptr<runtime::display::DisplayObject> swatch(int index) const;

 protected:
  std::vector<std::shared_ptr<runtime::display::DisplayObject>> items() override;
  void prepare() override;
  void onItem(int index) override;

 private:
  void mark();

  OnSelect _onSelect;
  std::uint32_t _selected;
  std::vector<std::uint32_t> _colors;
};

}  // namespace vesk::display::custom::normal::panel
