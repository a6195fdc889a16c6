/*
 * Fills the title screen with one row per picture name and puts the stock question to the sunglass
 * products. TitleCast::create() calls makeRows(), whose rows hand their choice to select(); that
 * comes back to testStock() for the answer. The tutorial handler is registered from create() to
 * destroy().
 */
#include "app/casts/title/SunglassTitleCast.h"

#include "app/Vesk.h"
#include "app/casts/title/NormalTitleCast.h"
#include "app/external/sdk/VeskSdk.h"
#include "app/framework/models/Model.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/normal/CollaborationModel.h"

namespace vesk::casts::title {

const std::vector<std::string>& SunglassTitleCast::pictureNames() {
  // A name's place in this list is also the number its row is built with, so reordering the names
  // changes both.
  static const std::vector<std::string> names = {
      "sungless_title_clear",  "sungless_title_black",     "sungless_title_brown",         "sungless_title_blue",
      "sungless_title_pink",   "sungless_title_yellow",    "sungless_title_mossgreen",     "sungless_title_russet",
      "sungless_title_tortoisehell_1", "sungless_title_tortoisehell_2"};
  return names;
}

SunglassTitleCast::SunglassTitleCast() = default;
SunglassTitleCast::~SunglassTitleCast() = default;

void SunglassTitleCast::create() {
  // The collaboration panel opens at its top again for a new sunglass design.
  if (auto collaboration = Vesk::model().collaboration()) collaboration->panelScrollY = 0;
  TitleCast::create();
  _scrollHandler = framework::models::makeHandler([] {});
  if (auto bus = Vesk::model().tutorial()) bus->add(NormalTitleCast::TITLE_HORIZON_SCROLL, _scrollHandler);
}

void SunglassTitleCast::destroy() {
  // Removal needs the very handler that create() added, which is why it is kept in a member even
  // though it does nothing.
  if (auto bus = Vesk::model().tutorial()) bus->remove(NormalTitleCast::TITLE_HORIZON_SCROLL, _scrollHandler);
  TitleCast::destroy();
}

std::shared_ptr<UnslideContainer> SunglassTitleCast::row(std::size_t index) const {
  // Gives null for an index past the end, so also before the rows are made and after
  // TitleCast::destroy() has cleared them.
  return index < rows().size() ? std::dynamic_pointer_cast<UnslideContainer>(rows()[index]) : nullptr;
}

std::vector<std::shared_ptr<framework::casts::CastSprite>> SunglassTitleCast::makeRows() {
  std::vector<std::shared_ptr<framework::casts::CastSprite>> out;
  std::weak_ptr<SunglassTitleCast> weak = sharedAs<SunglassTitleCast>();
  const auto& names = pictureNames();
  for (std::size_t i = 0; i < names.size(); ++i) {
    auto row = std::make_shared<UnslideContainer>(names[i], static_cast<int>(i));
    // A weak pointer, since the cast holds the rows and a shared one would tie them in a cycle.
    row->onSelected = [weak](UnslideContainer& r) {
      if (auto self = weak.lock()) self->select(r.selectedGlass(), r.sharedAs<runtime::display::DisplayObject>());
    };
    out.push_back(row);
  }
  return out;
}

void SunglassTitleCast::testStock(const std::string& sku, std::function<void(const Json&)> callback) {
  Vesk::sdk()->hasSunglassProductsStockBySku(sku, std::move(callback));
}

}  // namespace vesk::casts::title
