#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Image.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Texture.h"

namespace runtime::display {

// The 2D layer's push button: an up and an optional down texture and an optional label.
// A finger that comes down on it shows the down state (scaled by scaleWhenDown about the
// centre); sliding more than 50 units off it cancels; lifting it while still down dispatches
// "triggered" (bubbling).
class Button : public DisplayObjectContainer {
 public:
  // Builds the label object for a text (text fields live in another module; without a
  // factory the label is not drawn).
  using LabelFactory = std::function<std::shared_ptr<DisplayObject>(const std::string& text, double width, double height)>;
  static void setLabelFactory(LabelFactory factory);

  explicit Button(std::shared_ptr<Texture> upState, std::string text = {}, std::shared_ptr<Texture> downState = nullptr);

  const std::shared_ptr<Texture>& upState() const { return upState_; }
  const std::shared_ptr<Texture>& downState() const { return downState_; }
  void setUpState(std::shared_ptr<Texture> t);
  void setDownState(std::shared_ptr<Texture> t);
  const std::string& text() const { return text_; }
  void setText(std::string text);
  bool enabled() const { return enabled_; }
  void setEnabled(bool e);
  double scaleWhenDown() const { return scaleWhenDown_; }
  void setScaleWhenDown(double s) { scaleWhenDown_ = s; }
  double alphaWhenDisabled() const { return alphaWhenDisabled_; }
  void setAlphaWhenDisabled(double a) { alphaWhenDisabled_ = a; }
  bool isDown() const { return down_; }
  // The background image (its vertices may be moved) and the holder of background and label.
  const std::shared_ptr<Image>& background() const { return background_; }
  const std::shared_ptr<Sprite>& contents() const { return contents_; }
  const std::shared_ptr<DisplayObject>& label() const { return label_; }

  void dispose() override;

 private:
  void onTouch(events::Event& e);
  void setDown(bool down);

  std::shared_ptr<Texture> upState_;
  std::shared_ptr<Texture> downState_;
  std::string text_;
  std::shared_ptr<Sprite> contents_;
  std::shared_ptr<Image> background_;
  std::shared_ptr<DisplayObject> label_;
  bool enabled_ = true;
  bool down_ = false;
  double scaleWhenDown_;
  double alphaWhenDisabled_ = 0.5;
  events::Listener touchListener_;
};

using ButtonPtr = std::shared_ptr<Button>;

}  // namespace runtime::display
