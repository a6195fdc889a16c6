#pragma once

#include "app/casts/custom/sunglass/LensToolCast.h"
#include "runtime/artwork/ArtworkClip.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/text/TextField.h"

namespace vesk::display::custom::sunglass::text {
class TextTool;
}

namespace vesk::casts::custom::sunglass::text {

// "sunglass_custom/text": one line of printable ASCII with a white glow. Characters outside
// 0x01-0x7E are taken out of the text (alert 005/006) when the field loses the focus and
// again before every draw into the print.
class TextCast : public LensToolCast {
 public:
  TextCast();
  ~TextCast() override;

  void create() override;
  void destroy() override;
  framework::command::CommandPtr atAddedCommand() override;
  framework::command::CommandPtr atRemovedCommand() override;
  void compose() override;

  std::shared_ptr<display::custom::sunglass::text::TextTool> tool() const;
  const runtime::artwork::ArtworkClipPtr& input() const { return _input; }
  const runtime::text::TextFieldPtr& field() const { return _field; }
  // Strips what may not be printed; true (and the alert) when something was taken out.
  static bool stripToPrintable();
  // Close of the bar: draw, commit, reset, back to the tool menu.
  void close();

 protected:
  std::shared_ptr<core::display::DisposableSprite> makeBar() override;
  framework::command::CommandPtr hideBar() override;
  std::shared_ptr<runtime::display::DisplayObject> canvas() override;
  bool okBlocked() const override;
  void afterCommit() override;

 private:
  void listen(bool on);
  void focusField();
  void focusIn();
  void focusOut();
  void pressClose();

  runtime::artwork::ArtworkClipPtr _input;
  runtime::text::TextFieldPtr _field;
  runtime::events::Listener _changeListener, _focusInListener, _focusOutListener, _closeListener;
  framework::models::Handler _focusHandler, _resetHandler, _stateHandler;
  bool _listening = false;
};

}  // namespace vesk::casts::custom::sunglass::text
