#pragma once

#include <memory>
#include <string>

#include "app/casts/custom/normal/ObjectToolCast.h"
#include "runtime/artwork/ArtworkClip.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/text/TextField.h"

namespace vesk::display::custom::normal::text {
class TextTool;
}

namespace vesk::casts::custom::normal::text {

// The eyeglass text screen: the input box with its typing rules, the tool bar and the text
// canvas; OK composes the text (with its mirrored twin on a both-side part) and goes on to the
// effect menu.
class TextCast : public ObjectToolCast {
 public:
  // Letters, digits, the blank and the signs the line may hold (+ - * among them).
  static constexpr const char* RESTRICT = "a-zA-Z0-9,.+\\-*/=!\"#$%&'()=~|{}[]<>?\\ ";
  static constexpr int MAX_CHARS = 30;
  static constexpr double INPUT_X = 74;
  static constexpr double INPUT_Y = 528;

  TextCast();
  ~TextCast() override;

  void create() override;
  void destroy() override;
  framework::command::CommandPtr atAddedCommand() override;
  framework::command::CommandPtr atRemovedCommand() override;
  void compose() override;

  const std::shared_ptr<display::custom::normal::text::TextTool>& tool() const { return _tool; }
  const runtime::artwork::ArtworkClipPtr& inputBox() const { return _input; }
  const runtime::text::TextFieldPtr& field() const { return _field; }
  // Removes every character outside 0x01 to 0x7E.
  static std::string halfWidthOnly(const std::string& utf8);
  // The input box both text tools show: closed, its field limited to the line's rules.
  static runtime::artwork::ArtworkClipPtr makeInputBox();
  // Gives the box's field the focus and asks for the keyboard, once it is on the stage.
  static void focusInputField(const runtime::text::TextFieldPtr& field);
  // The box's opening when its field takes the focus.
  static void openInputBox(const runtime::artwork::ArtworkClipPtr& input);

 protected:
  void clearTool() override;

 private:
  void focusField();
  void focusIn();
  void focusOut();
  void pressClose();
  void onState();
  void listen(bool on);

  std::shared_ptr<display::custom::normal::text::TextTool> _tool;
  runtime::artwork::ArtworkClipPtr _input;
  runtime::text::TextFieldPtr _field;
  bool _tutorialCompleted = false;
  runtime::events::Listener _changeListener, _focusInListener, _focusOutListener, _closeListener;
  framework::models::Handler _focusHandler, _stateHandler;
  bool _listening = false;
};

}  // namespace vesk::casts::custom::normal::text
