#pragma once

#include <functional>
#include <string>

#include "app/display/custom/normal/panel/BottomPanel.h"

namespace vesk::display::custom::normal::panel {

// The pen sheet: the three pen widths and the twelve stamps. A choice closes it.
class PenPanel : public BottomPanel {
 public:
  using OnSelect = std::function<void(const std::string& kind, const std::string& name, double scrollY)>;
  static constexpr const char* PEN_NAMES[3] = {"light", "regular", "bold"};

  // mode "pen": value is the pen name; any other mode: value is the stamp name.
  PenPanel(OnSelect onSelect, std::string mode, std::string value, double containerY);

  const std::string& selectedStamp() const { return _selectedStamp; }
  std::shared_ptr<runtime::display::DisplayObject> item(int index) const;
  // 15 frames: pens 1 to 3, stamps 4 to 15.
  static std::string itemName(int index);

 protected:
  std::vector<std::shared_ptr<runtime::display::DisplayObject>> items() override;
  void prepare() override;
  void markCurrent() override;
  void onItem(int index) override;

 private:
  void hideMarks();

  OnSelect _onSelect;
  std::string _mode;
  std::string _value;
  std::string _selectedStamp;
};

}  // namespace vesk::display::custom::normal::panel
