/*
 * Shows a frame over the touched pattern by listening to three events of the collaboration model.
 * addTo() makes the frame and subscribes; from then on begin sizes and shows it, update copies the
 * model's matrix to it, and end hides it. Begin and end also set the model's isTouching flag.
 */
#include "app/display/custom/CollaborationTouchFrame.h"

#include "app/Vesk.h"
#include "app/display/custom/DragFrame.h"
#include "app/events/VeskEvent.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/normal/CollaborationModel.h"
#include "runtime/display/Sprite.h"

namespace vesk::display::custom {

using events::VeskEvent;

CollaborationTouchFrame::CollaborationTouchFrame() {
  _beginHandler = framework::models::makeHandler([this] {
    auto model = Vesk::model().collaboration();
    if (_frame) {
      _frame->setSize(model->patternWidth, model->patternHeight);
      _frame->setVisible(true);
    }
    model->isTouching = true;
  });
  _updateHandler = framework::models::makeHandler([this] {
    if (_frame) _frame->setTransformationMatrix(Vesk::model().collaboration()->matrix);
  });
  _endHandler = framework::models::makeHandler([this] {
    if (_frame) _frame->setVisible(false);
    Vesk::model().collaboration()->isTouching = false;
  });
}

// The handlers hold a bare this, so they must be unsubscribed before the object goes.
CollaborationTouchFrame::~CollaborationTouchFrame() { stop(); }

void CollaborationTouchFrame::addTo(runtime::display::Sprite& parent) {
  // Lets addTo() be called again without subscribing the handlers twice.
  stop();
  if (_frame) _frame->dispose();
  _frame = std::make_shared<DragFrame>();
  _frame->setVisible(false);
  // Keeps the frame from taking touches meant for the pattern under it.
  _frame->setTouchable(false);
  parent.addChild(_frame);
  auto model = Vesk::model().collaboration();
  _subscriptions.add(model, VeskEvent::COLLABORATION_PATTERN_TOUCH_BEGIN, _beginHandler);
  _subscriptions.add(model, VeskEvent::COLLABORATION_PATTERN_UPDATE_TRANSFORM, _updateHandler);
  _subscriptions.add(model, VeskEvent::COLLABORATION_PATTERN_TOUCH_END, _endHandler);
}

void CollaborationTouchFrame::stop() { _subscriptions.clear(); }

}  // namespace vesk::display::custom
