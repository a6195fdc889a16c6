#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/display/custom/normal/panel/BottomPanel.h"
#include "app/framework/models/Model.h"

namespace vesk::display::custom::normal::pattern {

// The colour-set sheet: one disc per set. Tapping the chosen set's disc again turns its colours
// one layer on (the disc turns a quarter); tapping another chooses it with the turn it was
// given during this opening. The sheet stays open.
class ColorPatternPanel : public panel::BottomPanel {
 public:
  using OnSelect = std::function<void(const std::string& set, std::uint32_t angle, double scrollY)>;

  ColorPatternPanel(OnSelect onSelect, std::string current, std::uint32_t angle, double scrollY);

  void dispose() override;

  std::shared_ptr<runtime::display::DisplayObject> disc(int index) const;
  int chosen() const { return _chosen; }
  std::uint32_t chosenAngle() const { return _chosenAngle; }
  std::uint32_t discAngle(int index) const { return _angles.at(index); }
  // The turn demonstration the colour-turn tutorial asks for.
  void rotateDemo();

 protected:
  std::vector<std::shared_ptr<runtime::display::DisplayObject>> items() override;
  void prepare() override;
  void markCurrent() override;
  void onItem(int index) override;

 private:
  void showMark(int index, bool on);
  runtime::tween::TweenPtr turnTo(int index, std::uint32_t count, double seconds);

  OnSelect _onSelect;
  int _chosen;
  std::uint32_t _chosenAngle;
  std::vector<std::uint32_t> _angles;
  runtime::tween::TweenPtr _turn;
  runtime::tween::TweenPtr _demo;
  framework::models::Handler _rotateHandler;
  std::weak_ptr<framework::models::Model> _listened;
};

}  // namespace vesk::display::custom::normal::pattern
