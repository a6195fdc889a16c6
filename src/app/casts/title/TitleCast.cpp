/*
 * Slides a list of rows in, checks the stock of the frame that is tapped, and loads its 3D model
 * before going to the next screen. create() gets the rows from the subclass through makeRows(). A
 * choice enters at select(), which asks testStock() and continues in go(), a chain of commands
 * that ends in a Goto to destination() or, if the load fails, back at the rows. The global
 * titleClicked latch and touch switch are shared with the rest of the app, so they have to be
 * released when the customer stays here.
 */
#include "app/casts/title/TitleCast.h"

#include "app/Vesk.h"
#include "app/VeskStr.h"
#include "app/display/Loading.h"
#include "app/events/View3dEvent.h"
#include "app/framework/command/AddChild.h"
#include "app/framework/command/Func.h"
#include "app/framework/command/Goto.h"
#include "app/framework/command/InsertByFunc.h"
#include "app/framework/command/Listen.h"
#include "app/framework/command/PlayTween.h"
#include "app/framework/command/RemoveChild.h"
#include "app/framework/command/Wait.h"
#include "app/framework/command/list/ParallelList.h"
#include "app/framework/command/list/SerialList.h"
#include "app/framework/scenes/SceneManager.h"
#include "app/media/VeskSound.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/view3d/View3dModel.h"
#include "runtime/tween/Tweens.h"

namespace vesk::casts::title {

using framework::command::AddChild;
using framework::command::CommandPtr;
using framework::command::Func;
using framework::command::RemoveChild;
using framework::command::Wait;
using framework::command::list::ParallelList;
using framework::command::list::SerialList;
using models::custom::view3d::View3dModel;
using runtime::tween::Easing;
using runtime::tween::Tweens;

TitleCast::~TitleCast() = default;

void TitleCast::create() {
  auto& model = Vesk::model();
  // A successful go() leaves the latch set, and the eyeglass rows ignore taps while it is, so a
  // new screen has to clear it.
  model.titleClicked = false;
  model.setBackButtonEnabled(true);
  onTrigerdBack = [] { Vesk::manager()->gotoHistoryBack(); };
  // A token of which only the lifetime counts: select() watches it weakly to learn that the screen
  // is being left.
  _life = std::make_shared<int>(0);
  _background = std::make_shared<runtime::display::Quad>(Vesk::stageWidth(), Vesk::stageHeight(), 0xFFFFFF);
  _list = std::make_shared<framework::casts::ScrollContainerCast>();
  _list->setWidth(Vesk::stageWidth());
  _list->setHeight(Vesk::stageHeight() - Vesk::headerHeight());
  VeskCast::create();
  _rows = makeRows();
  const bool back = Vesk::manager()->fromHistoryBack();
  for (std::size_t i = 0; i < _rows.size(); ++i) {
    const auto& row = _rows[i];
    row->setY(ROW_PITCH * static_cast<double>(i));
    // Coming back, the rows enter from the left; going forward, from the right. atRemovedCommand()
    // slides them out the matching way.
    row->setX(back ? -SLIDE : SLIDE);
    row->setAlpha(0);
    // The rows start one after another: the third (i = 2) waits 0.4 + 0.2 = 0.6 seconds, or 1.4
    // when coming back with a backDelay() of 0.8.
    auto entrance = Tweens::delay(Tweens::to(row, {{"x", 0}, {"alpha", 1}}, 0.8, Easing::expoOut),
                                  0.4 + 0.1 * static_cast<double>(i) + (back ? backDelay() : 0));
    entrance->play();
    // Kept so that destroy() can stop entrances that are still waiting or running.
    _entrances.push_back(entrance);
  }
}

CommandPtr TitleCast::atAddedCommand() {
  auto self = sharedAs<runtime::display::DisplayObjectContainer>();
  auto rows = std::make_shared<ParallelList>();
  for (const auto& row : _rows) rows->addCommands(std::make_shared<AddChild>(_list->container(), row));
  // The background goes in first so that it lies beneath the list.
  return std::make_shared<SerialList>(std::make_shared<AddChild>(self, _background),
                                      std::make_shared<AddChild>(self, _list), rows);
}

CommandPtr TitleCast::atRemovedCommand() {
  // Leaving: a stock answer from now on finds the screen gone.
  _life.reset();
  const bool back = Vesk::manager()->fromHistoryBack();
  auto rows = std::make_shared<ParallelList>();
  for (std::size_t i = 0; i < _rows.size(); ++i) {
    const auto& row = _rows[i];
    // Row i waits 0.3 + 0.08 * i seconds, so the third starts at 0.46, then slides out and is
    // removed. The target x is worked out from where the row stands now, when the command is
    // built. The closing wait of two seconds holds back the removal of the background and the list
    // below.
    rows->addCommands(std::make_shared<SerialList>(
        std::make_shared<Wait>(0.3 + 0.08 * static_cast<double>(i)),
        std::make_shared<framework::command::PlayTween>(
            Tweens::func([row] { row->setTouchable(false); }),
            Tweens::to(row, {{"x", row->x() + (back ? SLIDE : -SLIDE)}, {"alpha", 0}}, 0.3, Easing::cubicIn)),
        std::make_shared<RemoveChild>(row), std::make_shared<Wait>(2.0)));
  }
  return std::make_shared<SerialList>(rows, std::make_shared<RemoveChild>(_background),
                                      std::make_shared<RemoveChild>(_list));
}

void TitleCast::destroy() {
  VeskCast::destroy();
  // An entrance left running would go on moving a row after the screen is gone.
  for (auto& t : _entrances) t->stop();
  _entrances.clear();
  _rows.clear();
  _life.reset();
  onTrigerdBack = nullptr;
}

void TitleCast::select(const std::shared_ptr<datas::custom::GlassesFrame>& frame,
                       const std::shared_ptr<runtime::display::DisplayObject>& row) {
  media::VeskSound::sineHigh();
  // The answer may come late, so the request keeps neither screen nor row alive. Only the frame is
  // held, because go() needs it.
  std::weak_ptr<TitleCast> weak = sharedAs<TitleCast>();
  std::weak_ptr<int> life = _life;
  std::weak_ptr<runtime::display::DisplayObject> weakRow = row;
  testStock(frame->sku(), [weak, life, weakRow, frame](const Json& result) {
    auto self = weak.lock();
    auto row = weakRow.lock();
    // The cast can still exist while its rows slide out, so its own pointer is not enough; the
    // token has already expired by then.
    if (!self || life.expired() || !row) return;
    if (!result.is_object() || !result.contains("stock")) return;
    if (result["stock"] == true) {
      self->go(frame, row);
    } else {
      Vesk::model().alert(VeskStr::getStringById("022"), VeskStr::getStringById("023"));
      // The customer stays on this screen, so the latch is opened for another choice.
      Vesk::model().titleClicked = false;
    }
  });
}

void TitleCast::go(const std::shared_ptr<datas::custom::GlassesFrame>& frame,
                   const std::shared_ptr<runtime::display::DisplayObject>& row) {
  auto& model = Vesk::model();
  row->setTouchable(false);
  // Touches stay off for the whole app until the chain below has either changed the screen or
  // failed.
  model.setTouchEnabled(false);
  model.clearEditDataAll();
  std::weak_ptr<View3dModel> view3d = model.custom()->view3d();
  // Shared because the error handler sets it and a later step of the chain reads it, both after
  // this method has returned.
  auto failed = std::make_shared<bool>(false);
  // The load ends with the model or with its error; listening starts before the load.
  auto loaded = std::make_shared<framework::command::Listen>(
      [view3d, failed](std::function<void()> fire) -> framework::command::Listen::Unsubscribe {
        auto v = view3d.lock();
        if (!v) return [] {};
        auto ok = framework::models::makeHandler(fire);
        // A failure also fires, so the chain moves on instead of waiting for a model that will not
        // come; the flag has to be set before that.
        auto bad = framework::models::makeHandler([fire, failed] {
          *failed = true;
          fire();
        });
        v->add(events::View3dEvent::LOAD_3D_OBJECT, ok);
        v->add(View3dModel::LOAD_3D_OBJECT_ERROR, bad);
        // Both handlers come off together, whichever of them ended the wait, so a later load
        // cannot reach this chain.
        return [view3d, ok, bad] {
          if (auto v2 = view3d.lock()) {
            v2->remove(events::View3dEvent::LOAD_3D_OBJECT, ok);
            v2->remove(View3dModel::LOAD_3D_OBJECT_ERROR, bad);
          }
        };
      },
      events::View3dEvent::LOAD_3D_OBJECT);
  std::weak_ptr<TitleCast> weak = sharedAs<TitleCast>();
  std::weak_ptr<runtime::display::DisplayObject> weakRow = row;
  const std::string path = destination();
  auto road = std::make_shared<SerialList>(
      [] { display::Loading::show(); }, std::make_shared<Wait>(0.4),
      [view3d] {
        // Empties the view before the new frame is loaded, with the loading overlay already shown.
        if (auto v = view3d.lock()) v->clear();
      },
      [] { display::Loading::setProgress(0.2); },
      std::make_shared<ParallelList>(loaded,
                                     [view3d, frame] {
                                       if (auto v = view3d.lock()) v->load(frame);
                                     }),
      std::make_shared<framework::command::InsertByFunc>([failed, weak, weakRow, path]() -> CommandPtr {
        // The branch is chosen when the chain gets here. Chosen while the chain was being built,
        // it would always find the flag false.
        if (*failed) {
          // Back to the choice: the rows take taps again and another frame can be picked. The
          // 3D model's own failure report takes the overlay away and tells the customer.
          return std::make_shared<Func>([weak, weakRow] {
            // Undoes what the tap and go() switched off: the app's touches, the latch, the row and
            // the list's container.
            Vesk::model().setTouchEnabled(true);
            Vesk::model().titleClicked = false;
            if (auto row = weakRow.lock()) row->setTouchable(true);
            if (auto self = weak.lock()) self->_list->container()->setTouchable(true);
          });
        }
        // The full progress bar stays for 0.4 + 0.4 = 0.8 seconds before the screen changes.
        // Touches come back and the overlay goes only after the Goto step.
        return std::make_shared<SerialList>([] { display::Loading::setProgress(1); }, std::make_shared<Wait>(0.4),
                                            std::make_shared<Wait>(0.4),
                                            std::make_shared<framework::command::Goto>(Vesk::manager(), path),
                                            [] { Vesk::model().setTouchEnabled(true); },
                                            [] { display::Loading::hide(); });
      }));
  // The cast holds the chain in _road, so the chain refers back weakly and is let go when it ends.
  road->onComplete = [weak] {
    if (auto self = weak.lock()) self->_road.reset();
  };
  // Stored before execute(), so that onComplete finds the member already set and clears it.
  _road = road;
  road->execute();
  // Keeps the other rows from being tapped during the load; the failure branch above turns it on
  // again.
  _list->container()->setTouchable(false);
}

}  // namespace vesk::casts::title
