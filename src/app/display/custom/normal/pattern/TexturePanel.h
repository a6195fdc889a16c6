#pragma once

#include <functional>
#include <string>

#include "app/display/custom/normal/panel/BottomPanel.h"

namespace vesk::display::custom::normal::pattern {

// The texture sheet: the 42 texture icons; a tap hands the texture and the list's place to the
// callback and leaves the sheet open for the next try.
class TexturePanel : public panel::BottomPanel {
 public:
  using OnSelect = std::function<void(const std::string& name, double scrollY)>;

  TexturePanel(OnSelect onSelect, std::string current, double scrollY);

  const std::string& current() const { return _current; }
  std::shared_ptr<runtime::display::DisplayObject> icon(int index) const;

 protected:
  std::vector<std::shared_ptr<runtime::display::DisplayObject>> items() override;
  void prepare() override;
  void markCurrent() override;
  void onItem(int index) override;

 private:
  void mark(const std::string& name, double alpha);

  OnSelect _onSelect;
  std::string _current;
};

}  // namespace vesk::display::custom::normal::pattern
