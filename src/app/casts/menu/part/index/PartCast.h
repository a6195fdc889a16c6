#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/core/casts/VeskCast.h"
#include "app/framework/casts/ScrollContainerCast.h"
#include "app/framework/display/CastButton.h"
#include "app/framework/models/Model.h"
#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Sprite.h"

namespace vesk::display {
class FooterButton;
}
namespace vesk::display::menu::part {
class ModeSelectContainer;
}

namespace vesk::casts::menu::part::index {

class PartSelectPanelCast;

// The part index: the colour wheel over the 3D frame and, in eyeglass mode, the list of the
// outer and inner rows with the fix button below them. Made anew on every visit.
class PartCast : public core::casts::VeskCast {
 public:
  static constexpr double LIST_Y = 943;
  static constexpr double ROW_HEIGHT = 324;
  static constexpr double FIX_Y = 648;
  // The fix button's place in the list: right below the rows, which on a 16:9 screen is the
  // screen's foot; on a taller screen it stays on the foot, the gap opening above it.
  static double fixY();

  PartCast();
  ~PartCast() override;

  void create() override;
  void destroy() override;
  framework::command::CommandPtr atAddedCommand() override;
  framework::command::CommandPtr atRemovedCommand() override;

  // The wheel picture for a mode and frame.
  static std::string colorWheelName(bool sunglass, const std::string& printArea, bool listHas34);
  // Clockwise degrees of colour index of count.
  static double colorAngle(int index, int count);

  const std::shared_ptr<framework::display::CastButton>& colorButton() const { return _colorButton; }
  const std::shared_ptr<framework::casts::ScrollContainerCast>& list() const { return _list; }
  const std::shared_ptr<runtime::display::Sprite>& outerRow() const { return _rows[0]; }
  const std::shared_ptr<runtime::display::Sprite>& innerRow() const { return _rows[1]; }
  const std::shared_ptr<framework::display::CastButton>& rowButton(int i) const { return _rowButtons[i]; }
  const std::shared_ptr<display::FooterButton>& fixButton() const { return _fixButton; }
  const std::shared_ptr<runtime::display::Quad>& topRule() const { return _topRule; }
  const std::shared_ptr<runtime::display::Quad>& background() const { return _background; }
  const std::string& wheelName() const { return _wheelName; }

  // Taps (the buttons' triggers call these).
  void colorTapped();
  void rowTapped(int row);
  void fixTapped();

 private:
  bool sunglass() const;
  void setWheel();
  void redrawTexture(bool lens);
  void buildRows();
  void slideRows();
  void historyBack();

  std::shared_ptr<framework::display::CastButton> _colorButton;
  std::string _wheelName;
  std::shared_ptr<runtime::display::Quad> _background, _topRule, _fixRule;
  std::shared_ptr<framework::casts::ScrollContainerCast> _list;
  std::array<std::shared_ptr<runtime::display::Sprite>, 2> _rows;
  std::array<std::shared_ptr<framework::display::CastButton>, 2> _rowButtons;
  std::array<std::shared_ptr<display::menu::part::ModeSelectContainer>, 2> _chooserRows;
  std::shared_ptr<runtime::display::Texture> _rowTexture;
  std::shared_ptr<display::FooterButton> _fixButton;
  framework::models::Handler _stateHandler;
  // Replies and commands after the cast went find this expired.
  std::shared_ptr<int> _alive = std::make_shared<int>(0);
  // Each panel's appearance runs until it has folded away any panel before it.
  std::vector<framework::command::CommandPtr> _panelAdds;
};

}  // namespace vesk::casts::menu::part::index
