#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/datas/custom/GlassesFrame.h"
#include "app/framework/casts/CastSprite.h"
#include "app/framework/display/CastButton.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Sprite.h"
#include "runtime/events/TouchEvent.h"
#include "runtime/tween/Tween.h"

namespace vesk::casts::title {

// One frame model's row on the eyeglass title screen: its five colours in cells of 844 units
// that the finger drags sideways, snapping cell by cell and wrapping round; copies of the first
// two colours after the fifth keep the wrap seamless. The row's x is its scroll position.
class HorizonSlideContainer : public framework::casts::CastSprite {
 public:
  static constexpr double SPACE = 844;
  static constexpr double CELL_START = 118;
  static constexpr int CELLS = 7;
  static constexpr double SNAP_SECONDS = 0.4;
  static constexpr double IMAGE_SCALE = 1.56;
  // A tap on a colour of this row, after the one-tap latch let it through and the flash is on.
  using Selected = std::function<void(HorizonSlideContainer&)>;

  explicit HorizonSlideContainer(std::string code);
  ~HorizonSlideContainer() override;

  void create() override;
  framework::command::CommandPtr atAddedCommand() override;
  framework::command::CommandPtr atRemovedCommand() override;
  void destroy() override;

  // In (-maxX, 0] after update(); "position" is also a property by name (setting it updates).
  double position = 0;
  void update();
  void setProperty(std::string_view name, double value) override;
  double getProperty(std::string_view name) const override;

  double maxX() const { return _maxX; }
  const std::string& code() const { return _code; }
  const std::shared_ptr<datas::custom::GlassesFrame>& selectedGlass() const { return _selectedGlass; }
  const std::vector<std::shared_ptr<framework::display::CastButton>>& buttons() const { return _buttons; }
  const std::shared_ptr<runtime::display::Sprite>& container() const { return _container; }
  bool isTouching() const { return _touching; }

  Selected onSelected;

  // The snap target for a release at `position` after a drag of `distance` (2D layer units).
  static double snapTarget(double position, double distance, double swipe);

 private:
  void onTouch(runtime::events::TouchEvent& event);
  void onColor(framework::display::CastButton& button);
  void snapTo(double target);
  double parentX(const runtime::events::Touch& touch, bool previous) const;

  std::string _code;
  double _maxX;
  std::vector<std::string> _colors;
  std::shared_ptr<runtime::display::Sprite> _container;
  std::vector<std::shared_ptr<framework::display::CastButton>> _buttons;
  std::vector<std::shared_ptr<runtime::display::Quad>> _verticalLines;
  std::shared_ptr<runtime::display::Quad> _horizontalLine;
  std::shared_ptr<datas::custom::GlassesFrame> _selectedGlass;
  bool _touching = false;
  double _startX = 0;
  runtime::tween::TweenPtr _snap;
  runtime::events::Listener _touchListener;
};

}  // namespace vesk::casts::title
