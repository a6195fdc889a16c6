#include "app/casts/title/UnslideContainer.h"

#include "app/Vesk.h"
#include "app/assets/PngSunglassTitleAsset.h"
#include "app/display/menu/GlassSelectEffectCast.h"
#include "app/framework/command/AddChild.h"
#include "app/framework/command/RemoveChild.h"
#include "app/framework/command/list/SerialList.h"
#include "app/models/GlobalModel.h"

namespace vesk::casts::title {

using framework::command::AddChild;
using framework::command::RemoveChild;

namespace {
constexpr double RULE = 2;
constexpr double ROW_HEIGHT = 420;
constexpr double CELL_LEFT = 120;
constexpr double CELL_RIGHT = 964;
}  // namespace

UnslideContainer::UnslideContainer(std::string name, int colorIndex)
    : _pictureName(std::move(name)), _colorIndex(colorIndex) {}

UnslideContainer::~UnslideContainer() = default;

void UnslideContainer::create() {
  _container = std::make_shared<runtime::display::Sprite>();
  auto texture = assets::PngSunglassTitleAsset::getTextureByName(_pictureName);
  if (!texture) throw std::logic_error("UnslideContainer: no sunglass picture " + _pictureName);
  auto button = std::make_shared<framework::display::CastButton>(texture);
  button->setName("color0");
  button->setScale(1.56);
  button->setScaleWhenDown(1);
  button->setPosition(183, 65);
  button->onTriggered = [this](framework::display::CastButton& b) { onColor(b); };
  _buttons.push_back(button);
  _horizontalLine = std::make_shared<runtime::display::Quad>(Vesk::CONTENT_WIDTH, RULE, Vesk::BASE_COLOR);
  _horizontalLine->setY(ROW_HEIGHT - RULE);
  _horizontalLine->setTouchable(false);
  addChild(_horizontalLine);
  for (double x : {CELL_LEFT, CELL_RIGHT}) {
    auto line = std::make_shared<runtime::display::Quad>(RULE, ROW_HEIGHT, Vesk::BASE_COLOR);
    line->setX(x - RULE / 2);
    line->setTouchable(false);
    addChild(line);
    _verticalLines.push_back(line);
  }
}

framework::command::CommandPtr UnslideContainer::atAddedCommand() {
  auto self = sharedAs<runtime::display::DisplayObjectContainer>();
  auto list = std::make_shared<framework::command::list::SerialList>();
  list->addCommands(std::make_shared<AddChild>(self, _container));
  for (const auto& b : _buttons) list->addCommands(std::make_shared<AddChild>(_container, b));
  return list;
}

framework::command::CommandPtr UnslideContainer::atRemovedCommand() {
  auto list = std::make_shared<framework::command::list::SerialList>();
  for (const auto& b : _buttons) list->addCommands(std::make_shared<RemoveChild>(b));
  list->addCommands(std::make_shared<RemoveChild>(_container));
  return list;
}

void UnslideContainer::destroy() {
  for (auto& b : _buttons) b->onTriggered = nullptr;
  _buttons.clear();
  for (auto& line : _verticalLines) line->removeFromParent();
  _verticalLines.clear();
  onSelected = nullptr;
}

void UnslideContainer::onColor(framework::display::CastButton& button) {
  auto& model = Vesk::model();
  if (model.titleClicked) return;
  model.titleClicked = true;
  auto flash = std::make_shared<display::menu::GlassSelectEffectCast>();
  flash->setPosition(button.x() - 64, button.y() - 64);
  std::make_shared<AddChild>(_container, flash)->execute();
  const auto colors = datas::custom::GlassesFrame::getColorCodeListById(MODEL_CODE).value_or(std::vector<std::string>{});
  _selectedGlass = std::make_shared<datas::custom::GlassesFrame>(datas::custom::GlassesFrame::TYPE_SUNGLASS, MODEL_CODE,
                                                                 colors.at(static_cast<std::size_t>(_colorIndex)));
  if (onSelected) onSelected(*this);
}

}  // namespace vesk::casts::title
