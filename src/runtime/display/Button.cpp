/*
 * Turns touches into a pressed look and a TRIGGERED event. onTouch moves the button between up and
 * down through setDown, which swaps the background texture and scales the holder of background and
 * label. The setters follow the same state, so a texture replaced while the button is pressed
 * shows at once if it is the one in use.
 */
#include "runtime/display/Button.h"

#include <stdexcept>

#include "runtime/display/Stage.h"
#include "runtime/events/TouchEvent.h"

namespace runtime::display {

namespace {
// One factory serves all buttons. As a local static it is built on first use, so it can be set
// during static initialisation.
Button::LabelFactory& labelFactory() {
  static Button::LabelFactory f;
  return f;
}
constexpr double kMaxDragDistance = 50;
}  // namespace

// Labels already built stay until their button's next setText.
void Button::setLabelFactory(LabelFactory factory) { labelFactory() = std::move(factory); }

Button::Button(std::shared_ptr<Texture> upState, std::string text, std::shared_ptr<Texture> downState)
    : upState_(std::move(upState)), downState_(std::move(downState)), text_(std::move(text)) {
  // Tests the member, since the parameter has been moved from.
  if (!upState_) throw std::invalid_argument("Button: upState is null");
  scaleWhenDown_ = downState_ ? 1.0 : 0.9;
  contents_ = std::make_shared<Sprite>();
  background_ = std::make_shared<Image>(upState_);
  contents_->addChild(background_);
  addChild(contents_);
  setText(text_);
  touchListener_ = events::makeListener([this](events::Event& e) { onTouch(e); });
  addEventListener(events::TouchEvent::TOUCH, touchListener_);
}

void Button::setUpState(std::shared_ptr<Texture> t) {
  if (!t) throw std::invalid_argument("Button::setUpState: texture is null");
  upState_ = std::move(t);
  // The up texture is also the pressed one when there is no down texture.
  if (!down_ || !downState_) background_->setTexture(upState_, true);
}

void Button::setDownState(std::shared_ptr<Texture> t) {
  downState_ = std::move(t);
  if (down_) background_->setTexture(downState_ ? downState_ : upState_, true);
}

void Button::setText(std::string text) {
  text_ = std::move(text);
  if (label_) {
    label_->removeFromParent(true);
    label_.reset();
  }
  if (!text_.empty() && labelFactory()) {
    label_ = labelFactory()(text_, upState_->width(), upState_->height());
    if (label_) {
      label_->setTouchable(false);
      contents_->addChild(label_);
    }
  }
}

void Button::setEnabled(bool e) {
  enabled_ = e;
  contents_->setAlpha(e ? 1.0 : alphaWhenDisabled_);
  // Releases without TRIGGERED; lifting the finger later does nothing, as down_ is already false.
  if (!e) setDown(false);
}

void Button::setDown(bool down) {
  if (down_ == down) return;
  down_ = down;
  background_->setTexture(down && downState_ ? downState_ : upState_, true);
  if (down) {
    double s = scaleWhenDown_;
    contents_->setScale(s);
    // Shifts by half of what the scale takes off, to keep the centre in place: at 0.9, a 200 x 50
    // texture moves by (10, 2.5).
    contents_->setPosition((1 - s) / 2 * upState_->width(), (1 - s) / 2 * upState_->height());
  } else {
    contents_->setScale(1);
    contents_->setPosition(0, 0);
  }
}

void Button::onTouch(events::Event& e) {
  auto& te = e.as<events::TouchEvent>();
  const events::Touch* touch = te.getTouch(this);
  if (!enabled_ || !touch) return;
  if (touch->phase == events::TouchPhase::Began && !down_) {
    setDown(true);
  } else if (touch->phase == events::TouchPhase::Moved && down_) {
    // Taken in stage space to match globalX and globalY. With edges at 100 and 300, the press ends
    // below 50 or above 350, and sliding back does not restore it.
    geom::Rectangle b = getBounds(stage());
    if (touch->globalX < b.x - kMaxDragDistance || touch->globalY < b.y - kMaxDragDistance ||
        touch->globalX > b.right() + kMaxDragDistance || touch->globalY > b.bottom() + kMaxDragDistance)
      setDown(false);
  } else if (touch->phase == events::TouchPhase::Ended && down_) {
    // Released before the event goes out, so listeners find isDown() false.
    setDown(false);
    dispatchEventWith(events::Event::TRIGGERED, true);
  }
}

void Button::dispose() {
  setDown(false);
  DisplayObjectContainer::dispose();
}

}  // namespace runtime::display
