#pragma once

#include <memory>
#include <vector>

#include "app/core/display/DisposableSprite.h"
#include "app/framework/command/Command.h"
#include "app/framework/models/AbstractModel.h"
#include "app/framework/models/Subscriptions.h"
#include "runtime/artwork/ArtworkClip.h"
#include "runtime/events/EventDispatcher.h"

namespace vesk::display::custom::sunglass::stamp {

// The lens stamp tool's bar: the stamp sheet (its button shows the chosen stamp), reset, the
// copy panel and close. Buttons act on the press.
class StampTool : public core::display::DisposableSprite {
 public:
  enum Button { PICKER = 0, RESET = 1, REFRECT = 2, CLOSE = 3 };
  static constexpr const char* BUTTONS[4] = {"_picker", "_reset", "_refrect", "_close"};
  static constexpr double ICON_WIDTH = 119;

  StampTool();
  ~StampTool() override;

  void init() override;
  void dispose() override;
  // Opens the stamp sheet on the set in work.
  void open();
  void press(int index);
  // Clears the canvas and the temp layer, then hides the buttons.
  framework::command::CommandPtr getHideTween();

  std::shared_ptr<runtime::display::DisplayObject> button(int index) const;
  const runtime::artwork::ArtworkClipPtr& asset() const { return _asset; }

  // True, with alert 136, while the set in work forbids stacking and stamps are boxed.
  static bool layeringRefused();
  // The temp layer and the live stamps drawn over the committed print into the working print.
  static void render();
  // The canvas's used ids recorded for the design, whose set becomes the set in work when
  // any id was recorded.
  static void record();
  // After a commit: the temp layer transparent, the canvas cleared (close only), the list emptied.
  static void settle(bool clearCanvas);
  // Close: record, render, commit, settle, back to the lens tool menu.
  static void close();

 private:
  void drawIcon();
  void slide();
  void listen(bool on);
  void choose(int index, double containerY);

  runtime::artwork::ArtworkClipPtr _asset;
  std::shared_ptr<runtime::display::Sprite> _picker;
  std::shared_ptr<runtime::display::Sprite> _icon;
  std::vector<runtime::events::Listener> _buttonListeners;
  framework::models::Handler _indexHandler, _outsideHandler, _hideHandler, _showHandler;
  framework::models::Subscriptions _subscriptions;
};

}  // namespace vesk::display::custom::sunglass::stamp
