#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/display/custom/normal/panel/BottomPanel.h"

namespace vesk::display::custom::normal::panel {

// The font sheet: a sample in each of the three text fonts, the current one underlined. A
// choice keeps it open until the customer closes it.
class FontPanel : public BottomPanel {
 public:
  using OnSelect = std::function<void(const std::string& font, double scrollY)>;

  FontPanel(OnSelect onSelect, std::string font, double scrollY);

  const std::optional<std::string>& selectedFont() const { return _selectedFont; }

 protected:
  std::vector<std::shared_ptr<runtime::display::DisplayObject>> items() override;
  void prepare() override;
  void markCurrent() override;
  void onItem(int index) override;

 private:
  void underline(const std::string& font);

  OnSelect _onSelect;
  std::string _font;
  std::optional<std::string> _selectedFont;
  std::vector<std::string> _fonts;
};

}  // namespace vesk::display::custom::normal::panel
