#pragma once

#include <memory>
#include <vector>

#include "app/core/display/DisposableSprite.h"
#include "app/framework/command/Command.h"
#include "app/framework/models/Model.h"
#include "runtime/artwork/ArtworkClip.h"
#include "runtime/events/EventDispatcher.h"

namespace vesk::datas::custom::collaboration {
class PatternData;
}

namespace vesk::display::custom::sunglass::pattern {

// The lens pattern tool's bar: the picker showing the chosen pattern (opens the pattern
// sheet), reset, reflect (the copy panel, after a question) and close. Everything acts on the
// press.
class PatternTool : public core::display::DisposableSprite {
 public:
  static constexpr double ICON_WIDTH = 119;
  enum Control { PICKER = 0, RESET = 1, REFRECT = 2, CLOSE = 3 };

  PatternTool();
  ~PatternTool() override;

  void init() override;
  void dispose() override;
  // Empties the canvas and the collaboration layer, then hides.
  framework::command::CommandPtr getHideTween();
  // Opens the pattern sheet.
  void open();
  // What the sheet hands back.
  void choose(int index, double scrollY);
  void press(Control control);

  const std::shared_ptr<runtime::display::Sprite>& picker() const { return _picker; }
  std::shared_ptr<runtime::display::DisplayObject> control(Control c) const;

  // The working lens print := committed print + collaboration layer + the placed pattern.
  static void compose();
  // After the commit of finish or close: the chosen pattern (the first for -1) recorded in the
  // design's lens pattern list, the layer emptied, the choice and the sheet's place reset, and
  // the set in work committed to the design.
  static void finishWork();

 private:
  void drawPicker();
  void loaded();
  void listen(bool on);

  runtime::artwork::ArtworkClipPtr _asset;
  std::shared_ptr<runtime::display::Sprite> _picker;
  std::vector<runtime::events::Listener> _pressListeners;
  framework::models::Handler _indexHandler, _hideHandler, _showHandler, _loadOnce;
  std::shared_ptr<datas::custom::collaboration::PatternData> _previous;
  int _previousIndex = -1;
  std::weak_ptr<framework::models::Model> _listenedModel, _listenedView3d;
};

}  // namespace vesk::display::custom::sunglass::pattern
