/*
 * Declares a three-item sheet that is given the current mode and pen and hands the choice back by
 * callback, leaving the model to its caller.
 */
#pragma once

#include <functional>
#include <string>

#include "app/display/custom/normal/panel/BottomPanel.h"

namespace vesk::display::custom::sunglass::paint {

// The lens pen's sheet of three widths. A choice closes it.
class SunglassPenPanel : public normal::panel::BottomPanel {
 public:
  using OnSelect = std::function<void(const std::string& kind, const std::string& value, double scrollY)>;
  // The position counts: entry i belongs to item i and to icon frame i + 1. The strings are
  // compared with the value passed in.
  static constexpr const char* PEN_NAMES[3] = {"light", "regular", "bold"};

  SunglassPenPanel(OnSelect onSelect, std::string mode, std::string value, double containerY);

  std::shared_ptr<runtime::display::DisplayObject> item(int index) const;

 protected:
  std::vector<std::shared_ptr<runtime::display::DisplayObject>> items() override;
  void prepare() override;
  void markCurrent() override;
  void onItem(int index) override;

 private:
  void hideMarks();

  // May be empty; a choice then just moves the mark and closes the sheet.
  OnSelect _onSelect;
  std::string _mode;
  std::string _value;
};

}  // namespace vesk::display::custom::sunglass::paint
