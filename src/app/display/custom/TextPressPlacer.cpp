/*
 * Moves a still empty object to where the stage is pressed and gives it focus. start() listens on
 * the stage and press() runs the checks in turn; any that fails leaves the object where it is. The
 * object is held by reference and has to outlive the placer, whose destructor stops the listening.
 */
#include "app/display/custom/TextPressPlacer.h"

#include "app/Vesk.h"
#include "app/core/display/PressRule.h"
#include "app/drag/MultiDraggable.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/view3d/View3dModel.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Stage.h"
#include "runtime/events/MouseEvent.h"

namespace vesk::display::custom {

using runtime::events::MouseEvent;

namespace {
bool onColorButton(const runtime::display::DisplayObject* target) {
  // Looks through the ancestors too, since the press may land on a child of the button. A null
  // target counts as not on it.
  for (auto* o = target; o; o = o->parent())
    if (o->name() == "_colorButton") return true;
  return false;
}
}  // namespace

TextPressPlacer::TextPressPlacer(runtime::display::DisplayObject& object, std::function<bool()> isEmpty,
                                 std::function<void()> focus)
    : _object(object), _isEmpty(std::move(isEmpty)), _focus(std::move(focus)) {
  _listener = runtime::events::makeListener([this](runtime::events::Event& e) {
    auto* me = dynamic_cast<MouseEvent*>(&e);
    if (!me || core::display::PressRule::ignoresPrimary()) return;
    press(me->stageX(), me->stageY(), dynamic_cast<const runtime::display::DisplayObject*>(e.target()));
  });
}

TextPressPlacer::~TextPressPlacer() { stop(); }

void TextPressPlacer::start() {
  if (_listening) return;
  auto stage = Vesk::stage();
  if (!stage) return;
  stage->addEventListener(MouseEvent::MOUSE_DOWN, _listener);
  _stage = stage;
  _listening = true;
}

void TextPressPlacer::stop() {
  if (!_listening) return;
  _listening = false;
  if (auto s = _stage.lock()) s->removeEventListener(MouseEvent::MOUSE_DOWN, _listener);
  _stage.reset();
}

void TextPressPlacer::press(double stageX, double stageY, const runtime::display::DisplayObject* target) {
  // Once the object has left the stage, the next press ends the listening; start() is needed to
  // resume.
  if (!_object.stage()) {
    stop();
    return;
  }
  auto custom = Vesk::model().custom();
  if (custom->view3d()->isShowing() || onColorButton(target)) return;
  if (!_isEmpty()) return;
  auto* canvas = _object.parent();
  if (!canvas) return;
  const auto p = canvas->globalToLocal({stageX, stageY});
  const double toContent = custom->outputToContentScale();
  // Height is compared in content units, borders excluded: an output height of 400 at scale 0.5
  // accepts y between 0 and 200. The x position is not limited.
  if (!(p.y > 0 && p.y < custom->outputHeight() * toContent)) return;
  _focus();
  // TOP_OFFSET is in output pixels, hence the scaling; it puts the object's origin above the
  // pressed point.
  _object.setPosition(p.x, p.y - TOP_OFFSET * toContent);
  // The same press may have begun a drag of the object: it goes on from the new place.
  if (auto* drag = dynamic_cast<drag::MultiDraggable*>(&_object)) drag->restartGesture();
}

}  // namespace vesk::display::custom
