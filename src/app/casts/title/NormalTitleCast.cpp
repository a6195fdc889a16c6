/*
 * Fills the title screen with one sliding row per frame model and scrolls the first row by itself
 * when the tutorial bus asks for it. TitleCast::create() calls makeRows(), which sends each row's
 * choice to select(), and select() in turn asks testStock() whether the frame can be had. The bus
 * handler is added in create() and taken off in destroy().
 */
#include "app/casts/title/NormalTitleCast.h"

#include "app/Vesk.h"
#include "app/display/tutorial/TitleTutorial.h"
#include "app/external/sdk/VeskSdk.h"
#include "app/framework/models/Model.h"
#include "app/models/GlobalModel.h"
#include "runtime/tween/Tweens.h"

namespace vesk::casts::title {

using runtime::tween::Easing;
using runtime::tween::Tweens;

const std::vector<std::string>& NormalTitleCast::modelCodes() {
  // The order here is the order on screen, and the first entry is the row that the demonstration
  // moves.
  static const std::vector<std::string> codes = {"KVA-22B-418", "KVA-22B-419", "PVA-22B-253", "PVA-22B-254"};
  return codes;
}

NormalTitleCast::NormalTitleCast() = default;
NormalTitleCast::~NormalTitleCast() = default;

void NormalTitleCast::create() {
  std::make_shared<display::tutorial::TitleTutorial>()->appendToStage();
  TitleCast::create();
  std::weak_ptr<NormalTitleCast> weak = sharedAs<NormalTitleCast>();
  _scrollHandler = framework::models::makeHandler([weak] {
    if (auto self = weak.lock()) self->horizonScroll();
  });
  if (auto bus = Vesk::model().tutorial()) bus->add(TITLE_HORIZON_SCROLL, _scrollHandler);
}

void NormalTitleCast::destroy() {
  if (auto bus = Vesk::model().tutorial()) bus->remove(TITLE_HORIZON_SCROLL, _scrollHandler);
  if (_demo) _demo->stop();
  _demo.reset();
  TitleCast::destroy();
}

std::shared_ptr<HorizonSlideContainer> NormalTitleCast::row(std::size_t index) const {
  // Gives null for an index past the end, which includes any index while no rows exist.
  return index < rows().size() ? std::dynamic_pointer_cast<HorizonSlideContainer>(rows()[index]) : nullptr;
}

std::vector<std::shared_ptr<framework::casts::CastSprite>> NormalTitleCast::makeRows() {
  std::vector<std::shared_ptr<framework::casts::CastSprite>> out;
  std::weak_ptr<NormalTitleCast> weak = sharedAs<NormalTitleCast>();
  for (const auto& code : modelCodes()) {
    auto row = std::make_shared<HorizonSlideContainer>(code);
    // The cast owns the rows, so they refer back to it weakly.
    row->onSelected = [weak](HorizonSlideContainer& r) {
      if (auto self = weak.lock()) self->select(r.selectedGlass(), r.sharedAs<runtime::display::DisplayObject>());
    };
    out.push_back(row);
  }
  return out;
}

void NormalTitleCast::testStock(const std::string& sku, std::function<void(const Json&)> callback) {
  Vesk::sdk()->hasProductsStockBySku(sku, std::move(callback));
}

void NormalTitleCast::horizonScroll() {
  auto first = row(0);
  if (!first) return;
  // A repeated request starts over instead of running two tweens on one position.
  if (_demo) _demo->stop();
  // Jumps to -2532, the fourth colour, from where the steps go to -1688, -844 and 0.
  first->setProperty("position", -HorizonSlideContainer::SPACE * 3);
  auto target = std::static_pointer_cast<runtime::core::PropertyTarget>(first);
  // Capturing by reference is enough, as step is used only before this method returns.
  auto step = [&target](double to) {
    return Tweens::to(target, {{"position", to}}, 0.3, Easing::sineInOut);
  };
  _demo = Tweens::serial({step(-HorizonSlideContainer::SPACE * 2), Tweens::wait(0.2), step(-HorizonSlideContainer::SPACE),
                          Tweens::wait(0.2), step(0)});
  _demo->play();
}

}  // namespace vesk::casts::title
