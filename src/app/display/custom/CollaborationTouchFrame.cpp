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

CollaborationTouchFrame::~CollaborationTouchFrame() { stop(); }

void CollaborationTouchFrame::addTo(runtime::display::Sprite& parent) {
  stop();
  if (_frame) _frame->dispose();
  _frame = std::make_shared<DragFrame>();
  _frame->setVisible(false);
  _frame->setTouchable(false);
  parent.addChild(_frame);
  auto model = Vesk::model().collaboration();
  _listened = model;
  model->add(VeskEvent::COLLABORATION_PATTERN_TOUCH_BEGIN, _beginHandler);
  model->add(VeskEvent::COLLABORATION_PATTERN_UPDATE_TRANSFORM, _updateHandler);
  model->add(VeskEvent::COLLABORATION_PATTERN_TOUCH_END, _endHandler);
}

void CollaborationTouchFrame::stop() {
  auto model = _listened.lock();
  _listened.reset();
  if (!model) return;
  model->remove(VeskEvent::COLLABORATION_PATTERN_TOUCH_BEGIN, _beginHandler);
  model->remove(VeskEvent::COLLABORATION_PATTERN_UPDATE_TRANSFORM, _updateHandler);
  model->remove(VeskEvent::COLLABORATION_PATTERN_TOUCH_END, _endHandler);
}

}  // namespace vesk::display::custom
