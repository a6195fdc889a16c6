#pragma once

#include <memory>

#include "app/display/custom/TextPressPlacer.h"
#include "app/drag/MultiDraggable.h"
#include "app/framework/models/AbstractModel.h"
#include "app/framework/models/Subscriptions.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/text/TextField.h"

namespace vesk::display::custom::sunglass::text {

// The line of lens text: black in one of the three fonts with a white glow, moved, turned and
// scaled by fingers anywhere on the canvas. Once the input field has lost the focus, a press
// inside the print's band places an empty text there and opens the keyboard.
class TextObject : public drag::MultiDraggable {
 public:
  static constexpr double TOP_OFFSET = TextPressPlacer::TOP_OFFSET;

  TextObject();
  ~TextObject() override;

  double textWidth() const;
  double textHeight() const;
  const runtime::text::TextFieldPtr& field() const { return _field; }
  // The glow at print scale while the canvas is drawn into the print, and back.
  void setFilterForDraw();
  void setFilterForView();
  bool outputGlow() const { return _outputGlow; }
  void stagePress(double stageX, double stageY, const runtime::display::DisplayObject* target) {
    _placer.press(stageX, stageY, target);
  }

  void dispose() override;

 private:
  void applyFormat();
  void showValue();

  runtime::text::TextFieldPtr _field;
  double _outputBlur;
  bool _outputGlow = false;
  framework::models::Handler _formatHandler, _valueHandler, _focusOutHandler;
  TextPressPlacer _placer;
  framework::models::Subscriptions _subscriptions;
};

}  // namespace vesk::display::custom::sunglass::text
