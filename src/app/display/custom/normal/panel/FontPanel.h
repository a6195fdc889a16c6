#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/display/custom/normal/panel/BottomPanel.h"

namespace vesk::display::custom::normal::panel {

// The font sheet: a sample in each of the text tools' three fonts, the current one
// underlined. A choice keeps the sheet open until the customer closes it.
class FontPanel : public BottomPanel {
 public:
  using OnSelect = std::function<void(const std::string& font, double scrollY)>;

  FontPanel(OnSelect onSelect, std::string font, double scrollY);

  // The last font chosen; none before a choice.
  const std::optional<std::string>& selectedFont() const { return _selectedFont; }
  const std::string& font() const { return _font; }

 protected:
  std::vector<std::shared_ptr<runtime::display::DisplayObject>> items() override;
  void prepare() override;
  void markCurrent() override;
  void onItem(int index) override;

 private:
  OnSelect _onSelect;
  std::string _font;
  std::optional<std::string> _selectedFont;
};

}  // namespace vesk::display::custom::normal::panel
