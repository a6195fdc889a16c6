/*
 * Runs the screen where the frame colour is changed, the outer or inner side is picked for editing
 * and the design is confirmed. It has two layouts, chosen by the edit mode: a scrolling list with
 * two rows and the fix button, or for sunglasses just the colour wheel and the fix button. create
 * builds both sets of parts, and the commands animate the ones in use. Taps change the loaded
 * glasses or ask the SDK about stock; the answers come later and check _alive, which destroy
 * resets, before they touch the cast.
 */
#include "app/casts/menu/part/index/PartCast.h"

#include <algorithm>

#include "app/Vesk.h"
#include "app/VeskStr.h"
#include "app/assets/PngCustomAsset.h"
#include "app/casts/menu/part/index/PartSelectPanelCast.h"
#include "app/datas/custom/GlassesFrame.h"
#include "app/display/FooterButton.h"
#include "app/display/Loading.h"
#include "app/display/menu/part/ModeSelectContainer.h"
#include "app/display/tutorial/PartSelectTutorial.h"
#include "app/display/tutorial/PartTutorial.h"
#include "app/events/CustomEvent.h"
#include "app/external/sdk/VeskSdk.h"
#include "app/framework/command/AddChild.h"
#include "app/framework/command/Goto.h"
#include "app/framework/command/PlayTween.h"
#include "app/framework/command/list/SerialList.h"
#include "app/framework/scenes/SceneManager.h"
#include "app/media/VeskSound.h"
#include "app/models/GlobalModel.h"
#include "app/datas/custom/collaboration/PsGroupData.h"
#include "app/models/custom/normal/CollaborationModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/EditMode.h"
#include "app/models/custom/normal/IndexModel.h"
#include "app/models/custom/view3d/View3dModel.h"
#include "app/utils/TweenUtil.h"
#include "runtime/core/Log.h"
#include "runtime/tween/Tweens.h"

namespace vesk::casts::menu::part::index {

using framework::command::CommandPtr;
using runtime::tween::Easing;
using runtime::tween::Tweens;

namespace {

bool has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// A match anywhere in the path counts, so any screen with "filter" or "shake" in its path
// qualifies.
bool fromEffects() {
  const std::string& left = Vesk::manager()->departurePath();
  return has(left, "filter") || has(left, "shake");
}

// Adds a display object; a cast is created and shown at once (its appearance has no waits).
void addNow(const std::shared_ptr<runtime::display::DisplayObjectContainer>& parent,
            const std::shared_ptr<runtime::display::DisplayObject>& child) {
  std::make_shared<framework::command::AddChild>(parent, child)->execute();
}

std::shared_ptr<runtime::display::Image> image(const char* name, double x, double y) {
  auto i = std::make_shared<runtime::display::Image>(assets::PngCustomAsset::getTextureByName(name));
  i->setPosition(x, y);
  i->setTouchable(false);
  return i;
}

// The copyright picture of the collaboration set committed to the design, if any.
std::shared_ptr<runtime::bitmap::BitmapData> committedCopyright() {
  // Null when there is no collaboration model or no chosen set; the draw calls then get a null
  // picture.
  auto collaboration = Vesk::model().collaboration();
  auto set = collaboration ? collaboration->selectedPsGroupData() : nullptr;
  return set ? set->copyrightBitmapData() : nullptr;
}

}  // namespace

PartCast::PartCast() {
  // Kept as a member because the same handler has to be given to add and, later, to remove.
  _stateHandler = framework::models::makeHandler([this] { slideRows(); });
  onTrigerdBack = [this] { historyBack(); };
}

PartCast::~PartCast() {
  // Repeats the removal made in destroy, for a cast that goes away without it: the handler holds a
  // bare this. The custom model may already be gone here.
  if (auto custom = Vesk::model().custom()) custom->index()->remove(events::CustomEvent::UPDATE_STATE, _stateHandler);
}

bool PartCast::sunglass() const { return Vesk::model().custom()->mode() == models::custom::EditMode::SUNGLASS; }

// The print area counts before the colour list: "001" gives the first wheel even if colour 34 is
// there. For any area but "001" and "002", a list with 34 gives wheel 03 and one without it gives
// 04.
std::string PartCast::colorWheelName(bool sunglass, const std::string& printArea, bool listHas34) {
  if (sunglass) return "sungless_color";
  if (printArea == "001") return "front_color_rotate_01";
  if (printArea == "002") return "front_color_rotate_02";
  return listHas34 ? "front_color_rotate_03" : "front_color_rotate_04";
}

double PartCast::colorAngle(int index, int count) {
  if (count <= 0 || index < 0) return 0;
  // The cast comes first, because an integer division would give 0 for every index below count.
  // Index 1 of 4 gives 90 degrees.
  return static_cast<double>(index) / count * 360;
}

void PartCast::setWheel() {
  auto glasses = Vesk::model().custom()->view3d()->glasses();
  // Without glasses the area stays empty and has34 false, so outside sunglass mode the choice
  // falls on wheel 04.
  std::string area;
  bool has34 = false;
  if (glasses) {
    area = glasses->printArea().value_or("");
    has34 = glasses->hasColor("34");
  }
  _wheelName = colorWheelName(sunglass(), area, has34);
  auto texture = assets::PngCustomAsset::getTextureByName(_wheelName);
  // The first call makes the button and leaves its place and tap handler to create. Later calls
  // swap the two textures and so keep position, pivot and handler.
  if (!_colorButton) {
    _colorButton = std::make_shared<framework::display::CastButton>(texture, "", texture);
    return;
  }
  _colorButton->setUpState(texture);
  _colorButton->setDownState(texture);
}

void PartCast::create() {
  VeskCast::create();
  auto custom = Vesk::model().custom();
  auto view3d = custom->view3d();
  const bool lens = sunglass();
  const double stageWidth = Vesk::stageWidth(), stageHeight = Vesk::stageHeight();

  // 1. The colour wheel, turned about its centre.
  setWheel();
  _colorButton->setPivotX(_colorButton->width() / 2);
  _colorButton->setPivotY(_colorButton->height() / 2);
  // The position is that of the pivot, so half the size is added. A wheel 200 wide gets x 140,
  // which puts its left edge at 40.
  _colorButton->setPosition(40 + _colorButton->width() / 2, Vesk::headerHeight() + 40 + _colorButton->height() / 2);
  if (!lens && view3d->glasses())
    _colorButton->setRotation(colorAngle(view3d->glasses()->getColorIndex(), view3d->glasses()->getColorLength()));
  _colorButton->onTriggered = [this](framework::display::CastButton&) { colorTapped(); };
  addChild(_colorButton);

  // 2. to 4. The tutorial, a clean design and the 3D texture from its prints.
  if (!lens) std::make_shared<display::tutorial::PartTutorial>()->appendToStage();
  custom->clear();
  redrawTexture(lens);

  // 6. Background, rules, list, rows and fix button.
  _background = std::make_shared<runtime::display::Quad>(stageWidth, std::max(0.0, stageHeight - 940), 0xFFFFFF);
  _background->setY(940);
  _topRule = std::make_shared<runtime::display::Quad>(1080, 3, 0xF0F0F0);
  _topRule->setY(940);
  _list = std::make_shared<framework::casts::ScrollContainerCast>();
  _list->setY(LIST_Y);
  addChild(_background);
  addChild(_topRule);
  // Adding the list creates the cast, so this comes before it is sized and before its container is
  // used.
  addNow(sharedAs<runtime::display::DisplayObjectContainer>(), _list);
  _list->setWidth(1080);
  _list->setHeight(stageHeight - LIST_Y);
  buildRows();
  _fixButton = std::make_shared<display::FooterButton>(display::FooterButton::FIX);
  _fixButton->onTriggered = [this](framework::display::CastButton&) { fixTapped(); };
  // In sunglass mode the list parts exist but are hidden, and the fix button stands on the stage
  // itself at the bottom edge.
  if (lens) {
    _background->setVisible(false);
    _topRule->setVisible(false);
    _list->setVisible(false);
    _fixButton->setY(stageHeight - display::FooterButton::height);
    addNow(sharedAs<runtime::display::DisplayObjectContainer>(), _fixButton);
  } else {
    // Here the button scrolls with the rows, so its y is measured within the list's container and
    // not on the stage.
    _fixButton->setY(fixY());
    _list->addChildToContainer(_fixRule);
    addNow(_list->container(), _fixButton);
  }
  // The choosers wait to the right of the rows, and the rows slide out to the left; the clip cuts
  // off whatever lies outside the stage.
  setClipRect(runtime::geom::Rectangle{0, 0, stageWidth, stageHeight});

  // 7.
  custom->index()->add(events::CustomEvent::UPDATE_STATE, _stateHandler);
}

void PartCast::redrawTexture(bool lens) {
  auto custom = Vesk::model().custom();
  auto view3d = custom->view3d();
  // Before both the glasses and the 3D object are loaded there is nothing to draw on.
  if (!view3d->glasses() || !view3d->object3d()) return;
  try {
    if (lens)
      view3d->drawAndUploadBitmapTextureForSunglass(custom->sunglassBitmapData(), committedCopyright());
    else
      view3d->drawAndUploadBitmapTexture(custom->outerLeftBitmapData(), custom->outerRightBitmapData(),
                                         custom->innerLeftBitmapData(), custom->innerRightBitmapData(),
                                         committedCopyright());
  } catch (const std::logic_error& e) {
    // A frame of the other mode is still loaded: the screen is built all the same.
    runtime::core::Log::warn(std::string("part index: ") + e.what());
  }
}

// Builds the two rows but does not put them into the list; atAddedCommand does that, and skips it
// in sunglass mode.
void PartCast::buildRows() {
  _rowTexture = runtime::display::Texture::fromColor(1080, 324, Vesk::TOUCH_OVER_COLOR);
  const char* const icons[2] = {"custom_index_symbol_outer", "custom_index_symbol_inner"};
  const char* const labels[2] = {"custom_index_label_outer", "custom_index_label_inner"};
  const double iconAt[2][2] = {{54, 60}, {140, 62}};
  const char* const states[2] = {models::custom::normal::IndexModel::STATE_OUTER_SELECT_MODE,
                                 models::custom::normal::IndexModel::STATE_INNER_SELECT_MODE};
  for (int r = 0; r < 2; ++r) {
    auto row = std::make_shared<runtime::display::Sprite>();
    row->setY(r * ROW_HEIGHT);
    // Twice the stage width, because the row moves left by one stage width and the rule has to
    // reach across the chooser too.
    if (r == 1) row->addChild(std::make_shared<runtime::display::Quad>(Vesk::stageWidth() * 2, 3, 0xF0F0F0));
    row->addChild(image(icons[r], iconAt[r][0], iconAt[r][1]));
    auto label = image(labels[r], 0, 130);
    // Aligned by the right edge: a label 300 wide gets x 1080 - 210 - 300 = 570 and ends 210 from
    // the right.
    label->setX(1080 - 210 - label->width());
    row->addChild(label);
    auto arrow = image("common_arrow_right", 0, 124);
    arrow->setX(1080 - 75 - arrow->width());
    row->addChild(arrow);
    // An invisible cover over the whole row that takes its taps, added after the pictures so that
    // it lies on top of them. Both rows share one texture.
    auto button = std::make_shared<framework::display::CastButton>(_rowTexture);
    button->setAlpha(0);
    button->setScaleWhenDown(1);
    button->onTriggered = [this, r](framework::display::CastButton&) { rowTapped(r); };
    row->addChild(button);
    auto chooser = std::make_shared<display::menu::part::ModeSelectContainer>(states[r]);
    // Just past the row's right edge. On a stage 1080 wide, the slide to x -1080 brings the
    // chooser exactly into view.
    chooser->setX(1080);
    addNow(row, chooser);
    _rows[r] = row;
    _rowButtons[r] = button;
    _chooserRows[r] = chooser;
  }
  _fixRule = std::make_shared<runtime::display::Quad>(1080, 3, 0xF0F0F0);
  _fixRule->setY(fixY() - 3);
}

// Gives the fix button's y within the list. A stage no taller than CONTENT_HEIGHT uses the fixed
// place. On a taller one the button sits on the bottom edge, as LIST_Y + fixY() + the button's
// height equals the stage height.
double PartCast::fixY() {
  const double stageHeight = Vesk::stageHeight();
  if (stageHeight <= Vesk::CONTENT_HEIGHT) return FIX_Y;
  return stageHeight - LIST_Y - display::FooterButton::height;
}

void PartCast::colorTapped() {
  auto custom = Vesk::model().custom();
  auto view3d = custom->view3d();
  auto glasses = view3d->glasses();
  if (!glasses) return;
  // The wheel is locked until the stock answer arrives, so that a second tap cannot start another
  // request meanwhile.
  _colorButton->setTouchable(false);
  media::VeskSound::clcikHigh();
  // The colour moves on first, because the frame update, the wheel's angle and the sku for the
  // stock request are all taken from the glasses afterwards.
  glasses->nextColor();
  if (sunglass()) {
    view3d->updateFrameColorForSunglass();
  } else {
    view3d->updateFrameColor();
    // The wheel picture is chosen again here; sunglasses have a single picture, so they skip this.
    setWheel();
  }
  _colorButton->setRotation(colorAngle(glasses->getColorIndex(), glasses->getColorLength()));
  // The answer may come after destroy. The weak pointer has then expired, and the lambda returns
  // before it uses this.
  std::weak_ptr<int> alive = _alive;
  auto answer = [this, alive](const nlohmann::ordered_json& reply) {
    if (alive.expired()) return;
    _colorButton->setTouchable(true);
    // The alert needs an explicit false: a reply that is no object or has no "stock" entry just
    // unlocks the wheel.
    if (reply.is_object() && reply.contains("stock") && !reply["stock"].get<bool>())
      Vesk::model().alert(VeskStr::getStringById("022"), VeskStr::getStringById("023"), nullptr,
                          VeskStr::getStringById("078"));
  };
  if (sunglass())
    Vesk::sdk()->hasSunglassProductsStockBySku(glasses->sku(), answer, false);
  else
    Vesk::sdk()->hasProductsStockBySku(glasses->sku(), answer, false);
}

void PartCast::rowTapped(int row) {
  utils::TweenUtil::trigerdEffect(_rowButtons[row]);
  media::VeskSound::sineMiddium();
  const char* type = row == 0 ? PartSelectPanelCast::OUTER : PartSelectPanelCast::INNER;
  std::weak_ptr<int> alive = _alive;
  // After a side is chosen the road goes on: the index takes no more taps.
  auto panel = std::make_shared<PartSelectPanelCast>(type, [this, alive](const std::string&) {
    if (!alive.expired()) setTouchable(false);
  });
  panel->setY(row == 0 ? 3 : 1);
  // Kept in _panelAdds until destroy, so that the command outlives this call.
  _panelAdds.push_back(std::make_shared<framework::command::AddChild>(_rows[row], panel));
  _panelAdds.back()->execute();
  // The container's y goes negative as the list scrolls, so a list scrolled by 120 passes 120 to
  // the tutorial.
  std::make_shared<display::tutorial::PartSelectTutorial>(-_list->container()->y(), type)->appendToStage();
}

void PartCast::fixTapped() {
  auto glasses = Vesk::model().custom()->view3d()->glasses();
  if (!glasses) return;
  display::Loading::setProgress(0.7);
  display::Loading::show();
  std::weak_ptr<int> alive = _alive;
  // The lambda does not capture this, so it can take the overlay down even when the screen has
  // gone.
  auto answer = [alive](const nlohmann::ordered_json& reply) {
    // No answer (the retry dialog was cancelled): the overlay must not stay up.
    if (alive.expired() || !reply.is_object()) {
      display::Loading::hide();
      return;
    }
    display::Loading::setProgress(1);
    display::Loading::hide();
    // A missing "stock" entry counts as false, and then the screen stays where it is.
    if (reply.value("stock", false)) {
      media::VeskSound::completeHigh();
      std::make_shared<framework::command::Goto>(Vesk::manager(), "menu/part/preview")->execute();
    }
  };
  if (sunglass())
    Vesk::sdk()->hasSunglassProductsStockBySku(glasses->sku(), answer);
  else
    Vesk::sdk()->hasProductsStockBySku(glasses->sku(), answer);
}

void PartCast::historyBack() {
  auto manager = Vesk::manager();
  auto& history = manager->history();
  // Drops the latest sunglass screens from the manager's own history before going back. With
  // "sunglass_custom/index" followed by "sunglass_custom/text", the text entry goes and the loop
  // stops at the index. It also stops at the first path without "sunglass_custom".
  while (!history.empty() && has(history.back(), "sunglass_custom") && history.back() != "sunglass_custom/index")
    history.pop_back();
  manager->gotoHistoryBack();
}

CommandPtr PartCast::atAddedCommand() {
  auto list = std::make_shared<framework::command::list::SerialList>();
  list->addCommands(VeskCast::atAddedCommand());
  // The parts are missing if create has not run; the base class's command is then all there is to
  // play.
  if (!_list || !_fixButton) return list;
  const double stageHeight = Vesk::stageHeight();
  auto fix = _fixButton;
  auto color = _colorButton;
  if (!sunglass()) {
    for (auto& row : _rows) _list->addChildToContainer(row);
    const bool effects = fromEffects();
    auto scroll = _list;
    auto rule = _topRule;
    const double listHeight = stageHeight - LIST_Y;
    std::vector<runtime::tween::TweenPtr> together{Tweens::to(scroll, {{"y", LIST_Y}}, 0.4, Easing::cubicOut),
                                                   Tweens::to(rule, {{"y", 940}}, 0.4, Easing::cubicOut)};
    // Coming from the effects, the fix button fades in from 1.6 to 2.4, well after the list has
    // settled at 0.4. Otherwise it keeps the place given in create and rides up with the list.
    if (effects)
      together.push_back(Tweens::delay(
          Tweens::to(fix, {{"alpha", 1}, {"y", fixY()}}, 0.8, Easing::cubicInOut), 1.6));
    // The start values are set in the first step of the sequence, so nothing jumps before the base
    // class's command is done. The list starts at LIST_Y + listHeight, which is the stage height,
    // so just below the edge.
    list->addCommands(std::make_shared<framework::command::PlayTween>(
        Tweens::func([effects, fix, scroll, rule, listHeight] {
          if (effects) {
            fix->setAlpha(0);
            fix->setY(fixY() + display::FooterButton::height);
          }
          scroll->setY(LIST_Y + listHeight);
          rule->setY(940 + listHeight);
          scroll->setHeight(listHeight);
        }),
        Tweens::parallel(std::move(together))));
  } else {
    const bool fromLens = has(Vesk::manager()->departurePath(), "sunglass_custom");
    // The button rests with its lower edge on the stage's and starts one button height lower, out
    // of view.
    const double footY = stageHeight - display::FooterButton::height;
    list->addCommands(std::make_shared<framework::command::PlayTween>(
        Tweens::func([color, fix, footY] {
          color->setAlpha(0);
          fix->setAlpha(0);
          fix->setY(footY + display::FooterButton::height);
        }),
        Tweens::wait(fromLens ? 1.2 : 0), Tweens::to(color, {{"alpha", 1}}, 0.2, Easing::cubicOut),
        Tweens::to(fix, {{"alpha", 1}, {"y", footY}}, 0.4, Easing::cubicInOut)));
  }
  return list;
}

CommandPtr PartCast::atRemovedCommand() {
  auto list = std::make_shared<framework::command::list::SerialList>();
  list->addCommands(VeskCast::atRemovedCommand());
  if (!_list || !_fixButton) return list;
  std::vector<runtime::tween::TweenPtr> together{Tweens::to(_colorButton, {{"alpha", 0}}, 0.2, Easing::cubicIn)};
  // On the way to "menu/type" the list and the fix button stay in place and the wheel alone fades.
  if (!has(Vesk::manager()->destinationPath(), "menu/type")) {
    if (!sunglass()) {
      // Moving by its own height takes the list from LIST_Y to the stage height, so right off the
      // bottom edge; the rule moves by the same amount to stay in step with it.
      const double by = _list->height();
      together.push_back(Tweens::to(_list, {{"y", _list->y() + by}}, 0.4, Easing::cubicIn));
      together.push_back(Tweens::to(_topRule, {{"y", _topRule->y() + by}}, 0.4, Easing::cubicIn));
    } else {
      together.push_back(Tweens::to(_fixButton, {{"y", _fixButton->y() + display::FooterButton::height}}, 0.4,
                                    Easing::cubicIn));
    }
  }
  list->addCommands(std::make_shared<framework::command::PlayTween>(Tweens::parallel(std::move(together))));
  return list;
}

void PartCast::slideRows() {
  // destroy empties the rows, so a call without them has nothing to move.
  if (!_rows[0]) return;
  const std::string& state = Vesk::model().custom()->index()->state();
  using models::custom::normal::IndexModel;
  const double w = Vesk::stageWidth();
  // The row of the chosen side moves out to the left and the other goes to 0; a state that is
  // neither brings both back.
  const double outerX = state == IndexModel::STATE_OUTER_SELECT_MODE ? -w : 0;
  const double innerX = state == IndexModel::STATE_INNER_SELECT_MODE ? -w : 0;
  Tweens::parallel({Tweens::to(_rows[0], {{"x", outerX}}, 0.4, Easing::cubicInOut),
                    Tweens::to(_rows[1], {{"x", innerX}}, 0.4, Easing::cubicInOut)})
      ->play();
}

void PartCast::destroy() {
  // Removed first, so that no state change can start a slide while the parts are being taken down.
  Vesk::model().custom()->index()->remove(events::CustomEvent::UPDATE_STATE, _stateHandler);
  VeskCast::destroy();
  // From here on, stock answers and panel callbacks still under way find the token expired and
  // leave the cast alone.
  _alive.reset();
  // The choosers were added by hand in buildRows, so they are destroyed by hand too, before their
  // rows are let go.
  for (auto& c : _chooserRows)
    if (c) {
      c->destroy();
      c->removeFromParent();
    }
  _chooserRows = {};
  // The button callbacks hold a bare this, and a tween or command may keep a button alive longer
  // than the cast.
  for (auto& b : _rowButtons)
    if (b) b->onTriggered = nullptr;
  if (_colorButton) _colorButton->onTriggered = nullptr;
  if (_fixButton) _fixButton->onTriggered = nullptr;
  removeChildren();
  _rows = {};
  _rowButtons = {};
  _list.reset();
  _rowTexture.reset();
  _panelAdds.clear();
}

}  // namespace vesk::casts::menu::part::index
