/*
 * Turns mouse events on the stage into strokes of a pen, a stamp or an eraser on the paint model's
 * bitmap. A press picks the tool from the current mode, moves feed it, and a release ends the
 * stroke. The stamp and the eraser change the bitmap at every move, while the brush keeps its line
 * to itself until the release draws it in one go. Tools, mask and stage listeners exist only
 * between arrival on the stage and departure from it. Pointer positions are in content units; the
 * bitmap and the stamp work in print pixels.
 */
#include "app/display/custom/normal/paint/PaintCanvasSprite.h"

#include "app/Vesk.h"
#include "app/core/display/PressRule.h"
#include "app/core/display/PrintArea.h"
#include "app/display/custom/normal/paint/Brush.h"
#include "app/display/custom/normal/paint/Eraser.h"
#include "app/display/custom/normal/paint/Stamp.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/normal/PaintModel.h"
#include "app/models/custom/view3d/View3dModel.h"
#include "runtime/display/Stage.h"
#include "runtime/events/Event.h"
#include "runtime/events/MouseEvent.h"

namespace vesk::display::custom::normal::paint {

using models::custom::normal::PaintModel;
using runtime::events::MouseEvent;
using runtime::geom::Matrix;

namespace {
std::shared_ptr<PaintCanvasSprite>& instance() {
  static std::shared_ptr<PaintCanvasSprite> s;
  return s;
}
}  // namespace

std::shared_ptr<PaintCanvasSprite> PaintCanvasSprite::getInstance() {
  if (!instance()) instance() = std::make_shared<PaintCanvasSprite>();
  return instance();
}

void PaintCanvasSprite::resetInstance() {
  if (auto& s = instance()) s->removeFromParent();
  instance().reset();
}

PaintCanvasSprite::PaintCanvasSprite() {
  _addedListener = runtime::events::makeListener([this](runtime::events::Event&) { onAdded(); });
  _removedListener = runtime::events::makeListener([this](runtime::events::Event&) { onRemoved(); });
  // The phases are 0 for down, 1 for move and 2 for up.
  _downListener = runtime::events::makeListener([this](runtime::events::Event& e) { onStage(e, 0); });
  _moveListener = runtime::events::makeListener([this](runtime::events::Event& e) { onStage(e, 1); });
  _upListener = runtime::events::makeListener([this](runtime::events::Event& e) { onStage(e, 2); });
  addEventListener(runtime::events::Event::ADDED_TO_STAGE, _addedListener);
  addEventListener(runtime::events::Event::REMOVED_FROM_STAGE, _removedListener);
}

PaintCanvasSprite::~PaintCanvasSprite() { onRemoved(); }

std::string PaintCanvasSprite::currentMode() const { return Vesk::model().custom()->paint()->mode(); }

// Tested only when a stroke begins: a panel or the 3D view that opens during a stroke does not
// stop it, whereas sliding also holds up moves.
bool PaintCanvasSprite::pressBlocked() const {
  auto custom = Vesk::model().custom();
  return custom->isSliding || custom->view3d()->isShowing() || custom->panelShowing();
}

bool PaintCanvasSprite::moveBlocked() const { return Vesk::model().custom()->isSliding; }

void PaintCanvasSprite::onAdded() {
  if (_shown) onRemoved();
  _shown = true;
  auto custom = Vesk::model().custom();
  _layer = custom->paint()->bitmapData();
  const double s = custom->outputToContentScale();
  const double w = custom->outputWidth() * s, h = custom->outputHeight() * s;
  auto& g = graphics();
  g.clear();
  // Drawn before the paint layer so that it lies beneath the strokes.
  if (auto fix = custom->getActiveFixData()) {
    g.beginBitmapFill(fix, Matrix(s, 0, 0, s, 0, 0), false, true);
    g.drawRect(0, 0, w, h);
    g.endFill();
  }
  g.beginBitmapFill(_layer, Matrix(s, 0, 0, s, 0, 0), false, true);
  g.drawRect(0, 0, w, h);
  g.endFill();
  // Without a brush, a press in pen mode falls through to the branch with no tool and paints
  // nothing.
  if (usesBrush()) _brush = std::make_shared<Brush>();
  _eraser = std::make_shared<Eraser>();
  _stamp = std::make_shared<Stamp>(sharedAs<runtime::display::Sprite>());
  _mask = core::display::PrintArea::createMask();
  _mask->setScale(s);
  // The mask is added to the parent, so it has to be detached separately in onRemoved().
  if (auto p = parent()) p->addChild(_mask);
  setMask(_mask);
  setMouseEnabled(true);
  // Listening on the stage and not on this sprite lets a stroke go on, and its release be heard,
  // when the pointer leaves the canvas.
  if (auto stage = Vesk::stage()) {
    stage->addEventListener(MouseEvent::MOUSE_DOWN, _downListener);
    stage->addEventListener(MouseEvent::MOUSE_MOVE, _moveListener);
    stage->addEventListener(MouseEvent::MOUSE_UP, _upListener);
    // Kept so that removal addresses the stage that was subscribed to, without asking for the
    // current one again.
    _listenedStage = stage;
  }
}

void PaintCanvasSprite::onRemoved() {
  if (!_shown) return;
  _shown = false;
  graphics().clear();
  if (auto stage = _listenedStage.lock()) {
    stage->removeEventListener(MouseEvent::MOUSE_DOWN, _downListener);
    stage->removeEventListener(MouseEvent::MOUSE_MOVE, _moveListener);
    stage->removeEventListener(MouseEvent::MOUSE_UP, _upListener);
  }
  _listenedStage.reset();
  setMask(nullptr);
  if (_mask) _mask->removeFromParent();
  _mask.reset();
  // Must come before the tools are destroyed and released. It does not bake, so a brush line still
  // in progress when the canvas leaves the stage is discarded.
  dropTool();
  _down = false;
  if (_brush) _brush->destroy();
  if (_eraser) _eraser->destroy();
  if (_stamp) _stamp->destroy();
  _brush.reset();
  _eraser.reset();
  _stamp.reset();
  _layer.reset();
  setMouseEnabled(false);
}

void PaintCanvasSprite::onStage(runtime::events::Event& e, int phase) {
  if (core::display::PressRule::ignoresPrimary()) return;
  // Handled before the cast and the coordinate conversion, since ending a stroke needs no
  // position.
  if (phase == 2) return release();
  auto* me = dynamic_cast<MouseEvent*>(&e);
  if (!me) return;
  const auto local = globalToLocal({me->stageX(), me->stageY()});
  if (phase == 0) press(local.x, local.y);
  else move(local.x, local.y);
}

void PaintCanvasSprite::press(double x, double y) {
  if (!_shown || pressBlocked()) return;
  _down = true;
  const double s = Vesk::model().custom()->outputToContentScale();
  _toolMode = currentMode();
  if (_toolMode == PaintModel::MODE_PEN && _brush) {
    // From here on the stroke follows _tool, so a mode change before the release does not switch
    // tools midway.
    _tool = _brush;
    _brush->downTo(x, y);
    addChild(_brush);
  } else if (_toolMode == PaintModel::MODE_STAMP) {
    _tool = _stamp;
    // Dividing by the output-to-content scale gives print pixels: at a scale of 0.5, content x 100
    // becomes 200.
    _stamp->downTo(x / s, y / s);
  } else if (_toolMode == PaintModel::MODE_ERASER) {
    _tool = _eraser;
    _eraser->downTo(x, y);
    addChild(_eraser);
    _stamp->downTo(x / s, y / s);
  } else {
    _tool.reset();
  }
}

void PaintCanvasSprite::move(double x, double y) {
  // A press that was blocked leaves _down false, so the moves after it are ignored too.
  if (!_shown || !_down || !_tool || moveBlocked()) return;
  auto custom = Vesk::model().custom();
  const double s = custom->outputToContentScale(), toOutput = custom->contentToOutputScale();
  if (_brush && _tool == _brush) {
    _brush->drawTo(x, y);
  } else if (_tool == _stamp) {
    _stamp->drawTo(x / s, y / s);
    _layer->draw(*_stamp, _stamp->matrix, true);
  } else if (_tool == _eraser) {
    _eraser->drawTo(x, y);
    const auto b = _eraser->segmentBounds();
    runtime::bitmap::DrawOptions o;
    o.matrix = Matrix(toOutput, 0, 0, toOutput, 0, 0);
    o.blendMode = runtime::bitmap::BlendMode::Erase;
    o.smoothing = true;
    o.hasClip = true;
    // Limits the erasing to the newest segment, converted to print pixels: with toOutput 2, bounds
    // starting at x 10 clip from x 20.
    o.clip = runtime::geom::Rectangle(b.x * toOutput, b.y * toOutput, b.width * toOutput, b.height * toOutput);
    _layer->draw(*_eraser, o);
  }
}

void PaintCanvasSprite::release() {
  // Runs without asking whether input is blocked, so a stroke that began can always end.
  _down = false;
  if (!_tool) return;
  if (_brush && _tool == _brush && _layer) {
    // Rounds the far end before the dirty rectangle is read, because the cap can enlarge it. A tap
    // without movement leaves the rectangle empty, and nothing is drawn.
    _brush->finish();
    if (!_brush->dirtyRect().isEmpty()) {
      const double toOutput = Vesk::model().custom()->contentToOutputScale();
      runtime::bitmap::DrawOptions o;
      // The brush displays its raster scaled down to content units; this matrix brings it back to
      // print pixels.
      o.matrix = Matrix(toOutput, 0, 0, toOutput, 0, 0);
      o.smoothing = true;
      o.hasClip = true;
      o.clip = _brush->dirtyRect();
      _layer->draw(*_brush, o);
    }
  }
  dropTool();
}

// Empties the tool, takes it off the display list and forgets it. The tool object itself stays in
// its own member for the next press.
void PaintCanvasSprite::dropTool() {
  if (!_tool) return;
  if (auto* draw = dynamic_cast<impl::IDraw*>(_tool.get())) draw->clear();
  _tool->removeFromParent();
  if (auto* draw = dynamic_cast<impl::IDraw*>(_tool.get())) draw->clear();
  _tool.reset();
}

}  // namespace vesk::display::custom::normal::paint
