/*
 * Builds and keeps the one canvas on which the textured band is dragged over the print.
 * setBitmapData stacks, from the bottom, the backdrop, the band, the margin and the drag frame,
 * and can be called again for each new tile. While the band is handled, its callbacks run
 * followBand, which stores the band's matrix in the texture model and lays the frame over it. A
 * later rebuild reads that matrix back, so the placement survives a change of tile.
 */
#include "app/display/custom/normal/pattern/PatternCanvasSprite.h"

#include <cmath>

#include "app/Vesk.h"
#include "app/core/display/PrintArea.h"
#include "app/datas/custom/ColorPattern.h"
#include "app/datas/custom/TexturePattern.h"
#include "app/display/custom/DragFrame.h"
#include "app/display/custom/normal/pattern/TextureObject.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/EditMode.h"
#include "app/models/custom/normal/TextureModel.h"

namespace vesk::display::custom::normal::pattern {

using runtime::geom::Matrix;

namespace {
std::shared_ptr<PatternCanvasSprite>& instance() {
  // Never destroyed: its draggables must not outlive the registry of draggables at exit.
  static auto* s = new std::shared_ptr<PatternCanvasSprite>();
  return *s;
}
}  // namespace

std::shared_ptr<PatternCanvasSprite> PatternCanvasSprite::getInstance() {
  if (!instance()) {
    // Stored before the model is written to, so a getInstance call made during those setters finds
    // this canvas instead of making a second one.
    instance() = std::make_shared<PatternCanvasSprite>();
    auto custom = Vesk::model().custom();
    if (custom->mode() == models::custom::EditMode::TEMPLE) {
      auto texture = custom->texture();
      texture->setColorPattern(datas::custom::ColorPattern::patternNameList().front());
      texture->setTexturePattern(datas::custom::TexturePattern::getNameByIndex(0));
    }
  }
  return instance();
}

void PatternCanvasSprite::resetInstance() {
  // Taken off its parent first, since dropping the pointer alone would leave the canvas on the
  // stage. The next getInstance makes a new one.
  if (auto& s = instance()) s->removeFromParent();
  instance().reset();
}

PatternCanvasSprite::PatternCanvasSprite() {}

void PatternCanvasSprite::setBitmapData(std::shared_ptr<runtime::bitmap::BitmapData> tile) {
  auto custom = Vesk::model().custom();
  // Converts output pixels to the design units of this canvas; cover, backdrop, mask and margin
  // share it so that they line up.
  const double s = custom->outputToContentScale();

  // A transparent cover of the print: a finger anywhere on it drives the band.
  graphics().clear();
  graphics().beginFill(0xFFFFFF, 0);
  graphics().drawRect(0, 0, custom->outputWidth() * s, custom->outputHeight() * s);
  graphics().endFill();

  if (!_backdrop) {
    _backdrop = std::make_shared<runtime::display::Shape>();
    addChildAt(_backdrop, 0);
  }
  auto& g = _backdrop->graphics();
  g.clear();
  // Without a committed print the backdrop stays, but empty.
  if (auto fix = custom->getActiveFixData()) {
    g.beginBitmapFill(fix, Matrix(s, 0, 0, s, 0, 0), false, true);
    g.drawRect(0, 0, custom->outputWidth() * s, custom->outputHeight() * s);
    g.endFill();
  }
  auto mask = core::display::PrintArea::createMask();
  mask->setScale(s);
  _backdrop->setMask(mask);

  if (_band) _band->dispose();
  _band.reset();
  if (_dragFrame) _dragFrame->dispose();
  _dragFrame.reset();
  // With no tile, the earlier band and frame are already gone and band() and dragFrame() return
  // null.
  if (!tile) return;

  auto texture = custom->texture();
  _band = std::make_shared<TextureObject>(tile, texture->texturePattern());
  _dragFrame = std::make_shared<DragFrame>();
  _dragFrame->setSize(_band->bandWidth(), _band->bandHeight());

  // The default fit: 1080 units wide, centred on the print when two prints high (-107).
  const double fit = 1080.0 / TextureObject::PRINT_WIDTH;
  _band->setScale(fit);
  // Rounded in two steps: a difference of -213.4 is cut to -213, halved to -106.5 and floored to
  // -107.
  _band->setPosition(0, std::floor(std::trunc(custom->displayPrintHeight() - _band->bandHeight() * fit) / 2));
  addChildAt(_band, getChildIndex(_backdrop) + 1);

  // The band is owned by this canvas and holds these callbacks, so they keep only a weak pointer
  // to avoid a cycle.
  std::weak_ptr<PatternCanvasSprite> weak = sharedAs<PatternCanvasSprite>();
  _band->onBegin = [weak] {
    if (auto self = weak.lock()) {
      if (self->_dragFrame) self->_dragFrame->setVisible(true);
      self->followBand();
    }
  };
  _band->onUpdate = [weak] {
    if (auto self = weak.lock()) self->followBand();
  };
  _band->onEnd = [weak] {
    if (auto self = weak.lock())
      if (self->_dragFrame) self->_dragFrame->setVisible(false);
  };

  // Made anew and added after the band, so the margin lies above it; being untouchable, it lets
  // the finger through.
  if (_padding) _padding->removeFromParent();
  _padding = core::display::PrintArea::createPadding();
  _padding->setScale(s);
  _padding->setAlpha(0.9);
  _padding->setTouchable(false);
  addChild(_padding);

  _dragFrame->setVisible(false);
  _dragFrame->setTouchable(false);
  // The frame has the band's unscaled size, so the same matrix makes the two coincide.
  _dragFrame->setTransformationMatrix(_band->transformationMatrix());
  addChild(_dragFrame);

  // A stored placement replaces the default fit for both, as they must share one matrix.
  if (const auto& placed = texture->matrix()) {
    _band->setTransformationMatrix(*placed);
    _dragFrame->setTransformationMatrix(*placed);
  }
}

void PatternCanvasSprite::followBand() {
  if (!_band) return;
  const Matrix m = _band->transformationMatrix();
  Vesk::model().custom()->texture()->setMatrix(m);
  if (_dragFrame) _dragFrame->setTransformationMatrix(m);
}

// The backdrop is reused by setBitmapData, so once hidden it stays hidden through a rebuild until
// showPadding is called.
void PatternCanvasSprite::hidePadding() {
  if (_padding) _padding->setVisible(false);
  if (_backdrop) _backdrop->setVisible(false);
}

void PatternCanvasSprite::showPadding() {
  if (_padding) _padding->setVisible(true);
  if (_backdrop) _backdrop->setVisible(true);
}

}  // namespace vesk::display::custom::normal::pattern
