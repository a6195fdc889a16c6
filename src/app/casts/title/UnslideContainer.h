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

namespace vesk::casts::title {

// One sunglass colour's row: one fixed cell with the colour's picture between red rules. It
// does not move by itself; only the list scrolls.
class UnslideContainer : public framework::casts::CastSprite {
 public:
  static constexpr const char* MODEL_CODE = "TVA-22B-390";
  // A tap on the picture, after the one-tap latch let it through and the flash is on.
  using Selected = std::function<void(UnslideContainer&)>;

  UnslideContainer(std::string name, int colorIndex);
  ~UnslideContainer() override;

  void create() override;
  framework::command::CommandPtr atAddedCommand() override;
  framework::command::CommandPtr atRemovedCommand() override;
  void destroy() override;

  int colorIndex() const { return _colorIndex; }
  const std::shared_ptr<datas::custom::GlassesFrame>& selectedGlass() const { return _selectedGlass; }
  const std::vector<std::shared_ptr<framework::display::CastButton>>& buttons() const { return _buttons; }
  const std::shared_ptr<runtime::display::Sprite>& container() const { return _container; }

  Selected onSelected;

 private:
  void onColor(framework::display::CastButton& button);

  std::string _pictureName;
  int _colorIndex;
  std::shared_ptr<runtime::display::Sprite> _container;
  std::vector<std::shared_ptr<framework::display::CastButton>> _buttons;
  std::vector<std::shared_ptr<runtime::display::Quad>> _verticalLines;
  std::shared_ptr<runtime::display::Quad> _horizontalLine;
  std::shared_ptr<datas::custom::GlassesFrame> _selectedGlass;
};

}  // namespace vesk::casts::title
