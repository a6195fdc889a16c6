/*
 * Copies or mirrors one lens of a lens-sized bitmap onto the other, chosen from four buttons in a
 * bottom panel. A press reaches onItem, which either runs the choice at once or asks a yes/no
 * question first. The run then calls the select callback, rewrites the shared bitmap under its
 * lock, calls the complete callback and closes the panel. One number serves as button index, place
 * in BUTTONS and Operation value, so these must keep the same order.
 */
#include "app/display/custom/sunglass/SunglassCopyPanel.h"

#include "app/Vesk.h"
#include "app/VeskStr.h"
#include "app/datas/custom/collaboration/PsGroupData.h"
#include "app/framework/scenes/SceneManager.h"
#include "app/media/VeskSound.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/normal/CollaborationModel.h"
#include "runtime/artwork/ArtworkClip.h"
#include "runtime/tween/Tweens.h"

namespace vesk::display::custom::sunglass {

using runtime::geom::Matrix;
using runtime::tween::Tweens;

namespace {
constexpr int LENS_W = Vesk::OUTPUT_LENS_SINGLE_WIDTH;  // 615
constexpr int RIGHT_X = Vesk::OUTPUT_LENS_SINGLE_X;     // 943
}  // namespace

SunglassCopyPanel::SunglassCopyPanel(std::function<void()> onSelect, std::function<void()> onComplete,
                                     std::shared_ptr<runtime::bitmap::BitmapData> bitmapData, double containerY,
                                     bool kakuninSuruZE)
    : BottomPanel("SunglassCopyPanelAsset", containerY), _onSelect(std::move(onSelect)),
      _onComplete(std::move(onComplete)), _bitmapData(std::move(bitmapData)), _kakuninSuruZE(kakuninSuruZE) {}

std::shared_ptr<runtime::display::DisplayObject> SunglassCopyPanel::button(int index) const {
  return asset()->child(std::string("_content/") + BUTTONS[index]);
}

std::vector<std::shared_ptr<runtime::display::DisplayObject>> SunglassCopyPanel::items() {
  std::vector<std::shared_ptr<runtime::display::DisplayObject>> out;
  for (int i = 0; i < 4; ++i) out.push_back(button(i));
  return out;
}

// Both mirror buttons go grey and dead only when the scene path contains "stamp" and a temporary
// set exists that disallows reflecting. With no set, or in another scene, all four stay usable.
void SunglassCopyPanel::prepare() {
  auto group = Vesk::model().collaboration()->tempPsGroupData();
  if (Vesk::manager()->path().find("stamp") == std::string::npos || !group || group->stampRefrectEnabled()) return;
  for (int i : {REFLECT_TO_RIGHT, REFLECT_TO_LEFT}) {
    auto b = button(i);
    b->setMouseEnabled(false);
    b->setMouseChildren(false);
    b->setSaturation(0);
    b->setAlpha(0.6);
  }
}

void SunglassCopyPanel::onItem(int index) {
  auto b = button(index);
  b->setBrightness(1);
  Tweens::to(b, {{"brightness", 0}}, 0.2)->play();
  if (!_kakuninSuruZE) {
    run(index);
    return;
  }
  // The answer may come after the panel has gone, so the callback holds it weakly. The closing
  // check keeps a late answer from running the operation on a panel already on its way out.
  std::weak_ptr<SunglassCopyPanel> weak = sharedAs<SunglassCopyPanel>();
  Vesk::model().yesNoAlert("", VeskStr::getStringById("140"), "", "", [weak, index] {
    if (auto self = weak.lock())
      if (!self->closing()) self->run(index);
  });
}

void SunglassCopyPanel::run(int index) {
  if (_onSelect) _onSelect();
  if (_bitmapData) {
    _bitmapData->lock();
    apply(*_bitmapData, static_cast<Operation>(index));
    _bitmapData->unlock();
  }
  if (_onComplete) _onComplete();
  close();
}

// COPY_TO_RIGHT reads x 0 to 614 and writes x 943 to 1557, and COPY_TO_LEFT does the reverse;
// columns 615 to 942 are not written.
void SunglassCopyPanel::apply(runtime::bitmap::BitmapData& layer, Operation operation) {
  const bool toRight = operation == COPY_TO_RIGHT || operation == REFLECT_TO_RIGHT;
  const bool mirror = operation == REFLECT_TO_RIGHT || operation == REFLECT_TO_LEFT;
  const int height = layer.height();
  const int srcX = toRight ? 0 : RIGHT_X;
  const int dstX = toRight ? RIGHT_X : 0;
  runtime::bitmap::BitmapData source(LENS_W, height, true, 0);
  source.copyPixels(layer, {static_cast<double>(srcX), 0, LENS_W, static_cast<double>(height)}, {0, 0});
  const runtime::geom::Rectangle dest{static_cast<double>(dstX), 0, LENS_W, static_cast<double>(height)};
  // Without this clearing, the old drawing would show through wherever the source lens is
  // transparent.
  layer.fillRect(dest, 0);
  runtime::bitmap::DrawOptions options;
  // The mirror sends source x to dstX + 615 - x. For REFLECT_TO_RIGHT, x = 0 lands on 1558 and x =
  // 615 on 943, so the flipped image fills the same rectangle as a plain copy.
  options.matrix = mirror ? Matrix(-1, 0, 0, 1, dstX + LENS_W, 0) : Matrix(1, 0, 0, 1, dstX, 0);
  options.hasClip = true;
  options.clip = dest;
  options.smoothing = false;
  layer.draw(source, options);
}

}  // namespace vesk::display::custom::sunglass
