#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/display/custom/TextPressPlacer.h"
#include "app/drag/MultiDraggable.h"
#include "app/framework/models/AbstractModel.h"
#include "app/framework/models/Subscriptions.h"
#include "runtime/text/TextField.h"

namespace vesk::display::custom::normal::text {

// The line of text on the eyeglass text canvas, moved, turned and scaled by fingers anywhere
// on the canvas. Shows the text model's text in its font and colour. Once the input box has
// lost the focus, a press inside the print's band places an empty text there and opens the
// keyboard.
class TextObject : public drag::MultiDraggable {
 public:
  static constexpr double FONT_SIZE = 70;
  static constexpr double LEFT_MARGIN = 10;
  // The text's top stands this many print pixels above the press (and the print's top).
  static constexpr double TOP_OFFSET = TextPressPlacer::TOP_OFFSET;

  TextObject();
  ~TextObject() override;

  void updateReflect(bool on);
  double textWidth() const;
  double textHeight() const;
  const runtime::text::TextFieldPtr& field() const { return _field; }
  bool listensForPresses() const { return _placer.listening(); }

  // The letter spacing of a font of the text tool.
  static double letterSpacingOf(const std::string& font);
  // The print's text field as both text tools show it, and its format for a font and colour.
  static runtime::text::TextFieldPtr makeField();
  static void applyFormatTo(runtime::text::TextField& field, const std::string& font, std::uint32_t color);

  // A press on the stage, in stage coordinates (the tap-to-place rule).
  void stagePress(double stageX, double stageY, const runtime::display::DisplayObject* target) {
    _placer.press(stageX, stageY, target);
  }

  // Called after the shown text or its format changed (so its width may have).
  std::function<void()> onTextChanged;

  void dispose() override;

 private:
  void applyFormat();
  void showValue();

  runtime::text::TextFieldPtr _field;
  framework::models::Handler _formatHandler, _valueHandler, _focusOutHandler;
  TextPressPlacer _placer;
  framework::models::Subscriptions _subscriptions;
};

}  // namespace vesk::display::custom::normal::text
