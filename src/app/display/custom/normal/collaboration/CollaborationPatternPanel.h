#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "app/display/custom/normal/panel/BottomPanel.h"

namespace vesk::display::custom::normal::collaboration {

class IconButton;

// The collaboration pattern sheet: a grid of the set's pattern icons over a light veil; a tap
// on an icon closes it and hands the pattern's index and the grid's place to the callback.
class CollaborationPatternPanel : public panel::BottomPanel {
 public:
  using OnSelect = std::function<void(int index, double containerY)>;

  CollaborationPatternPanel(OnSelect onSelect, int index, double containerY);

  int index() const { return _index; }
  const std::shared_ptr<runtime::display::Sprite>& veil() const { return catcher(); }
  std::vector<std::shared_ptr<IconButton>> icons() const;
  const std::vector<std::shared_ptr<runtime::display::Sprite>>& iconSprites() const { return _icons; }
  std::shared_ptr<runtime::display::Sprite> grid() const { return content(); }
  void tapIcon(int index);

 protected:
  // The grid's icons: one per pattern of the set in work, the chosen one ringed. A sheet of
  // other items gives its own icons and their popped size.
  virtual int iconCount() const;
  virtual std::shared_ptr<runtime::display::Sprite> makeIcon(int index, bool chosen) const;
  virtual void markChosen(int index);
  virtual double tappedSize() const;
  // The opaque ground behind the grid.
  virtual std::uint32_t groundColor() const { return 0x000000; }

  std::vector<std::shared_ptr<runtime::display::DisplayObject>> items() override;
  void onItem(int index) override { tapIcon(index); }

 private:
  OnSelect _onSelect;
  int _index;
  std::vector<std::shared_ptr<runtime::display::Sprite>> _icons;
};

}  // namespace vesk::display::custom::normal::collaboration
