#pragma once

#include <memory>

#include "app/core/display/DisposableSprite.h"
#include "app/framework/models/Model.h"
#include "runtime/display/Bitmap.h"

namespace vesk::datas::custom::collaboration {
class PatternData;
}

namespace vesk::display::custom::normal::collaboration {

class CollaborationPatternPanel;

// The collaboration pattern tool's button: the chosen pattern's icon; a press opens the pattern
// sheet, and a choice there loads that pattern's images and lets the previous pattern's go.
class CollaborationPatternTool : public core::display::DisposableSprite {
 public:
  static constexpr double ICON_WIDTH = 119;

  CollaborationPatternTool();
  ~CollaborationPatternTool() override;

  void init() override;
  void dispose() override;
  // Opens the pattern sheet.
  void open();
  void press();
  // What the sheet hands back.
  void choose(int index, double containerY);

  const std::shared_ptr<runtime::display::Sprite>& icon() const { return _icon; }

 private:
  void drawIcon();
  void loaded();
  void listen(bool on);

  std::shared_ptr<runtime::display::Sprite> _icon;
  runtime::events::Listener _pressListener;
  framework::models::Handler _indexHandler, _hideHandler, _showHandler, _loadOnce;
  std::shared_ptr<datas::custom::collaboration::PatternData> _previous;
  std::weak_ptr<framework::models::Model> _listenedModel, _listenedView3d;
};

}  // namespace vesk::display::custom::normal::collaboration
