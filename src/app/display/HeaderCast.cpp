/*
 * Draws the top bar and turns taps on its buttons into event names on the global model. create()
 * builds the parts and subscribes to the global model, the design preview and the view deck; from
 * then on updateHeader(), updateTitle() and onViewDeckUpdate() read the models afresh when a
 * handler fires, while tap() and onMenuClick() carry input the other way. The menu clip and the
 * step indicator sit on the overlay stage rather than inside this sprite, so they need their own
 * placing and removal. destroy() ends the subscriptions, and the destructor runs it if that is
 * still due.
 */
#include "app/display/HeaderCast.h"

#include "app/Vesk.h"
#include "app/VeskStr.h"
#include "app/assets/PngCustomAsset.h"
#include "app/framework/command/AddChild.h"
#include "app/framework/command/RemoveChild.h"
#include "app/framework/command/list/SerialList.h"
#include "app/framework/scenes/SceneManager.h"
#include "app/models/GlobalModel.h"
#include "app/models/common/ViewDeckModel.h"
#include "runtime/artwork/ArtworkLibrary.h"
#include "runtime/display/Stage.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/tween/Tweens.h"

#include "app/display/custom/CustomNavigator.h"
#include "app/media/VeskSound.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/view3d/View3dModel.h"

#define VESK_SOUND(name) ::vesk::media::VeskSound::name()

namespace vesk::display {

using framework::command::AddChild;
using framework::command::RemoveChild;
using framework::command::list::SerialList;
using runtime::tween::Easing;
using runtime::tween::Tweens;

namespace {

bool has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// Null while there is no custom model; callers then skip the preview.
std::shared_ptr<models::custom::view3d::View3dModel> designPreview() {
  auto custom = Vesk::model().custom();
  return custom ? custom->view3d() : nullptr;
}

}  // namespace

HeaderCast::HeaderCast() = default;

HeaderCast::~HeaderCast() {
  if (_created) destroy();
}

std::shared_ptr<framework::display::CastButton> HeaderCast::makeButton(const std::string& texture, double padding) {
  return std::make_shared<framework::display::CastButton>(assets::PngCustomAsset::getTextureByName(texture), "", nullptr,
                                                          padding);
}

void HeaderCast::create() {
  // A second pass would subscribe new handlers beside the old ones and put another menu clip on
  // the stage.
  if (_created) return;
  _created = true;
  auto& model = Vesk::model();
  const double width = Vesk::stageWidth();
  const double top = 43 + Vesk::statusBarHeight();

  _background = std::make_shared<runtime::display::Quad>(width, Vesk::headerHeight(), 0xF9F9F9);

  _title = std::make_shared<runtime::text::TextField>();
  runtime::text::TextFormat format;
  format.font = Vesk::getDeviceFontName();
  format.size = 60;
  format.color = Vesk::BASE_COLOR;
  format.align = runtime::text::TextAlign::Center;
  _title->setDefaultTextFormat(format);
  _title->setWidth(width);
  _title->setHeight(80);
  _title->setY(top);
  _title->setTouchable(false);
  _title->setText("");

  _back = makeButton("common_arrow_left", 50);
  _back->setPosition(73, top);
  _ok = makeButton("header_ok");
  _finish = makeButton("finish_button");
  _skip = makeButton("header_skip");
  _save = makeButton("save_button");
  // All four share one place, 30 units from the right edge: at a stage width of 1080, a button 120
  // wide starts at 930. updateHeader() therefore leaves at most one of them visible.
  for (auto* b : {&_ok, &_finish, &_skip, &_save}) (*b)->setPosition(width - (*b)->width() - 30, top);

  // The callbacks capture a raw this. The token dies with the header, so a callback that outlives
  // it finds the pointer expired and does nothing.
  std::weak_ptr<int> life = _life;
  auto on = [this, life](const char* event, void (*sound)()) {
    return [this, life, event, sound](framework::display::CastButton&) {
      if (!life.expired()) tap(event, sound);
    };
  };
  _back->onTriggered = on(TRIGERD_BACK, [] { VESK_SOUND(sineLow); });
  _ok->onTriggered = on(TRIGERD_OK, [] { VESK_SOUND(sineMiddium); });
  // Finish sends the same event as OK, so listeners on the model cannot tell the two apart.
  _finish->onTriggered = _ok->onTriggered;
  _skip->onTriggered = on(TRIGERD_SKIP, [] { VESK_SOUND(sineMiddium); });
  // Save is silent; the empty function lets tap() call its sound without a null check.
  _save->onTriggered = on(TRIGERD_SAVE, [] {});

  _back->setVisible(model.backButtonEnabled());
  _ok->setVisible(model.okButtonEnabled());
  _finish->setVisible(model.finishButtonEnabled());
  _skip->setVisible(model.skipButtonEnabled());
  _save->setVisible(model.saveButtonEnabled());

  _navigator = std::make_shared<custom::CustomNavigator>();
  _navigator->setVisible(false);

  // The handlers are kept as members because destroy() has to pass the same objects to remove().
  _headerHandler = framework::models::makeHandler([this, life] {
    if (!life.expired()) updateHeader();
  });
  _titleHandler = framework::models::makeHandler([this, life] {
    if (!life.expired()) updateTitle();
  });
  _deckHandler = framework::models::makeHandler([this, life] {
    if (!life.expired()) onViewDeckUpdate();
  });
  model.add("update_header", _headerHandler);
  model.add("update_title", _titleHandler);
  if (auto preview = designPreview()) {
    // An open preview hides most of the bar, so its coming and going must refresh the buttons too.
    preview->add("view3d_show_animation_start", _headerHandler);
    preview->add("view3d_hide_animation_complete", _headerHandler);
  }
  if (auto deck = model.viewDeck()) deck->add("viewdeck_update", _deckHandler);

  _menu = runtime::artwork::ArtworkLibrary::instance().create("MenuButtonAsset");
  const double scale = Vesk::contentScale();
  // The clip is placed in the overlay stage's own units, so its size and offsets are multiplied by
  // the scale: at 0.5 it sits 70 from the right edge.
  _menu->setScale(scale);
  if (auto stage = Vesk::stage()) _menu->setX(stage->stageWidth() - 140 * scale);
  _menu->setY((52 + Vesk::statusBarHeight()) * scale);
  _menu->setMouseChildren(false);
  _menu->setVisible(model.menuButtonEnabled());
  _menuListener = runtime::events::makeListener([this, life](runtime::events::Event&) {
    if (!life.expired()) onMenuClick();
  });
  _menu->addEventListener(runtime::events::MouseEvent::CLICK, _menuListener);
  if (auto stage = Vesk::stage()) stage->addChild(_menu);
  // Applies the preview and one-button rules, which the plain flags copied above leave out. It
  // touches _menu, so it has to follow the clip's creation.
  updateHeader();
}

framework::command::CommandPtr HeaderCast::atAddedCommand() {
  auto self = sharedAs<runtime::display::DisplayObjectContainer>();
  auto list = std::make_shared<SerialList>();
  list->addCommands(std::make_shared<AddChild>(self, _background));
  // With no stage the step indicator is left out and the rest is still added.
  if (auto stage = Vesk::stage()) list->addCommands(std::make_shared<AddChild>(stage, _navigator));
  list->addCommands(std::make_shared<AddChild>(self, _title), std::make_shared<AddChild>(self, _back),
                    std::make_shared<AddChild>(self, _ok), std::make_shared<AddChild>(self, _skip),
                    std::make_shared<AddChild>(self, _finish), std::make_shared<AddChild>(self, _save));
  return list;
}

framework::command::CommandPtr HeaderCast::atRemovedCommand() {
  auto list = std::make_shared<SerialList>();
  // The step indicator is a child of the stage, so it needs its own removal; the title is left to
  // destroy().
  for (const auto& child : std::vector<std::shared_ptr<runtime::display::DisplayObject>>{
           _back, _ok, _skip, _save, _finish, _background, _navigator})
    list->addCommands(std::make_shared<RemoveChild>(child, false));
  list->addCommands(CastSprite::atRemovedCommand());
  return list;
}

void HeaderCast::destroy() {
  // A repeated call returns here, before it reaches the parts already released.
  if (!_created) return;
  _created = false;
  auto& model = Vesk::model();
  model.remove("update_header", _headerHandler);
  model.remove("update_title", _titleHandler);
  if (auto preview = designPreview()) {
    preview->remove("view3d_show_animation_start", _headerHandler);
    preview->remove("view3d_hide_animation_complete", _headerHandler);
  }
  if (auto deck = model.viewDeck()) deck->remove("viewdeck_update", _deckHandler);
  // A tween left running could go on changing the indicator or the menu clip.
  if (_navigatorTween) _navigatorTween->stop();
  if (_menuTween) _menuTween->stop();
  if (_title) _title->removeFromParent();
  _title.reset();
  if (_menu) {
    _menu->removeEventListener(runtime::events::MouseEvent::CLICK, _menuListener);
    _menu->removeFromParent();
    _menu.reset();
  }
}

void HeaderCast::tap(const char* event, void (*sound)()) {
  auto& model = Vesk::model();
  auto manager = Vesk::manager();
  // Checked before the sound, so a blocked tap is neither heard nor dispatched. The Loading sheet,
  // which marks itself as a modal, blocks the bar this way.
  if (model.isTutorialShowing || model.isModalShowing() || (manager && manager->isTransition())) return;
  sound();
  model.dispatch(event);
}

void HeaderCast::updateHeader() {
  auto& model = Vesk::model();
  _back->setVisible(model.backButtonEnabled());
  _ok->setVisible(model.okButtonEnabled());
  _skip->setVisible(model.skipButtonEnabled());
  _menu->setVisible(model.menuButtonEnabled());
  _save->setVisible(model.saveButtonEnabled());
  _finish->setVisible(model.finishButtonEnabled());
  bool previewShowing = false;
  if (auto preview = designPreview()) previewShowing = preview->isShowing();
  auto manager = Vesk::manager();
  const std::string destination = manager ? manager->destinationPath() : std::string();
  // An open preview leaves only the back button to its flag, unless the destination path contains
  // "menu/part".
  if (previewShowing && !has(destination, "menu/part")) {
    for (auto* o : {_finish.get(), _ok.get(), _skip.get(), _save.get()}) o->setVisible(false);
    _menu->setVisible(false);
  }
  // OK wins over save, and save over finish; the winner hides the other right-hand buttons and the
  // menu. With the OK and finish flags both set, OK alone stays. If none of the three shows, skip
  // and the menu keep their own flags.
  if (_ok->visible()) {
    _finish->setVisible(false), _menu->setVisible(false), _skip->setVisible(false), _save->setVisible(false);
  } else if (_save->visible()) {
    _finish->setVisible(false), _menu->setVisible(false), _skip->setVisible(false), _ok->setVisible(false);
  } else if (_finish->visible()) {
    _menu->setVisible(false), _skip->setVisible(false), _ok->setVisible(false), _save->setVisible(false);
  }
}

void HeaderCast::updateTitle() {
  std::string text = Vesk::model().title();
  // The logo marker is not shown as text; it counts as an empty title, which the step indicator
  // requires.
  if (text == LOGO_TITLE) text.clear();
  _title->setText(text);
  auto manager = Vesk::manager();
  const std::string path = manager ? manager->destinationPath() : std::string();
  // Cancels a pending reveal, which could otherwise show the indicator after this title has hidden
  // it.
  if (_navigatorTween) _navigatorTween->stop();
  // Needs an empty title and a matching path: "menu/part" and "custom/preview" qualify,
  // "menu/preview" does not.
  const bool show = text.empty() && (has(path, "custom") || (has(path, "menu") && !has(path, "preview")) ||
                                     has(path, "shopping/pattern_list") || has(path, "shopping/pattern_detail"));
  if (show && text != VeskStr::getStringById("003")) {
    // Weak, so that the waiting callback does not keep the indicator alive.
    std::weak_ptr<runtime::display::DisplayObject> navigator = _navigator;
    _navigatorTween = Tweens::serial({Tweens::wait(0.1), Tweens::func([navigator] {
                                        if (auto n = navigator.lock()) n->setVisible(true);
                                      })});
    _navigatorTween->play();
  } else {
    _navigator->setVisible(false);
  }
  // The field spans the full width with centred text, so this moves the text "004" 40 units left
  // of the middle.
  _title->setX(text == VeskStr::getStringById("004") ? -40 : 0);
}

void HeaderCast::onMenuClick() {
  auto deck = Vesk::model().viewDeck();
  auto manager = Vesk::manager();
  // Ignored while the deck or a scene is still changing, so a quick second tap cannot reverse the
  // deck halfway.
  if (!deck || deck->isTransition || (manager && manager->isTransition())) return;
  VESK_SOUND(clcikLow);
  deck->setIsShowing(!deck->isShowing());
  // Back above the deck, which the root sprite has just put on the stage.
  if (auto* parent = _menu->parent()) parent->setChildIndex(_menu, parent->numChildren() - 1);
}

void HeaderCast::onViewDeckUpdate() {
  auto deck = Vesk::model().viewDeck();
  if (!deck || !_menu) return;
  // Only one tween may drive the frame; a new one takes over from the frame reached.
  if (_menuTween) _menuTween->stop();
  // The last frame stands for an open deck and frame 1 for a closed one.
  const double frame = deck->isShowing() ? _menu->totalFrames() : 1;
  _menuTween = Tweens::to(_menu, {{"frame", frame}}, 0.6, Easing::cubicInOut);
  _menuTween->play();
}

}  // namespace vesk::display
