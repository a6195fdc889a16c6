#include "app/scenes/custom/CustomScene.h"

#include "app/Vesk.h"
#include "app/core/display/CustomContainer.h"
#include "app/core/display/UserInterfaceContainer.h"
#include "app/datas/custom/GlassesFrame.h"
#include "app/display/FooterButton.h"
#include "app/events/View3dEvent.h"
#include "app/framework/command/AddChild.h"
#include "app/framework/command/Func.h"
#include "app/framework/command/Listen.h"
#include "app/framework/command/PlayTween.h"
#include "app/framework/command/RemoveChild.h"
#include "app/framework/command/Wait.h"
#include "app/framework/command/list/ParallelList.h"
#include "app/framework/command/list/SerialList.h"
#include "app/framework/scenes/SceneManager.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/view3d/View3dModel.h"
#include "app/scenes/custom/CustomCast.h"
#include "app/utils/TweenUtil.h"
#include "runtime/display/Stage.h"
#include "runtime/tween/Tweens.h"

namespace vesk::scenes::custom {

using framework::command::AddChild;
using framework::command::CommandPtr;
using framework::command::Func;
using framework::command::RemoveChild;
using framework::command::list::SerialList;

namespace {
constexpr const char* PART_INDEX = "menu/part/index";
}

std::function<std::shared_ptr<runtime::display::DisplayObject>(const std::string&)> CustomScene::canvasForPath;

CustomScene::CustomScene() : CustomScene("custom", false) {}

CustomScene::CustomScene(std::string name, bool sunglass)
    : VeskSceneObject(std::move(name), "sprite", ""), _sunglass(sunglass) {}

void CustomScene::create() {
  VeskSceneObject::create();
  auto& model = Vesk::model();
  model.setActive3dModel(model.custom()->view3d());
  model.setOkButtonEnabled(!_sunglass);
  if (_sunglass) model.setFinishButtonEnabled(true);
  model.setBackButtonEnabled(true);
  model.setMenuButtonEnabled(false);
  display::FooterButton::createTexture();
  _cast = std::make_shared<CustomCast>();
}

void CustomScene::destroy() {
  VeskSceneObject::destroy();
  display::FooterButton::disposeTexture();
  _cast.reset();
}

CommandPtr CustomScene::loadDefaultFrameCommand() {
  auto view3d = Vesk::model().custom()->view3d();
  if (view3d->object3d()) return nullptr;
  // Listening starts before the load, so a load that answers at once is heard.
  std::weak_ptr<models::custom::view3d::View3dModel> weak = view3d;
  return std::make_shared<framework::command::list::ParallelList>(
      // A model that cannot be loaded ends the wait too (the preview model tells the customer).
      std::make_shared<framework::command::Listen>(
          [weak](std::function<void()> fire) -> framework::command::Listen::Unsubscribe {
            auto v = weak.lock();
            if (!v) return [] {};
            auto handler = framework::models::makeHandler(fire);
            v->add(events::View3dEvent::LOAD_3D_OBJECT, handler);
            v->add(models::custom::view3d::View3dModel::LOAD_3D_OBJECT_ERROR, handler);
            return [weak, handler] {
              if (auto v2 = weak.lock()) {
                v2->remove(events::View3dEvent::LOAD_3D_OBJECT, handler);
                v2->remove(models::custom::view3d::View3dModel::LOAD_3D_OBJECT_ERROR, handler);
              }
            };
          },
          events::View3dEvent::LOAD_3D_OBJECT),
      std::make_shared<Func>([weak] {
        if (auto v = weak.lock()) v->load(std::make_shared<datas::custom::GlassesFrame>());
      }));
}

CommandPtr CustomScene::atSceneLoadCommand() {
  auto manager = Vesk::manager();
  auto container = Vesk::customContainer();
  auto ui = Vesk::customUserInterfaceContainer();
  auto stage = Vesk::stage();
  auto list = std::make_shared<SerialList>();
  list->addCommands(loadDefaultFrameCommand());
  const bool inPlace = _sunglass && manager->departurePath() == PART_INDEX;
  if (_sunglass) {
    if (inPlace) list->addCommands(std::make_shared<framework::command::Wait>(0.6));
  } else {
    const std::string path = manager->destinationPath();
    list->addCommands(std::make_shared<Func>([path, container] {
      if (!canvasForPath) return;
      if (auto canvas = canvasForPath(path)) container->addChildAt(canvas, 0);
    }));
  }
  list->addCommands(VeskSceneObject::atSceneLoadCommand());
  if (stage) {
    list->addCommands(std::make_shared<AddChild>(stage, container));
    list->addCommands(std::make_shared<AddChild>(stage, ui));
  }
  list->addCommands(std::make_shared<AddChild>(content(), _cast));
  if (inPlace)
    list->addCommands(std::make_shared<framework::command::PlayTween>(runtime::tween::Tweens::wait(0)));
  else
    list->addCommands(utils::TweenUtil::getInitTransitionTweenCommand({container, content()}));
  return list;
}

CommandPtr CustomScene::atSceneUnloadCommand() {
  auto manager = Vesk::manager();
  auto container = Vesk::customContainer();
  auto ui = Vesk::customUserInterfaceContainer();
  auto list = std::make_shared<SerialList>();
  list->addCommands(VeskSceneObject::atSceneUnloadCommand());
  if (_sunglass && manager->destinationPath() == PART_INDEX)
    list->addCommands(std::make_shared<framework::command::PlayTween>(runtime::tween::Tweens::wait(0)));
  else {
    list->addCommands(utils::TweenUtil::getGotoTransitionCommand({container, content()}));
  }
  list->addCommands(std::make_shared<RemoveChild>(_cast));
  list->addCommands(std::make_shared<Func>([container, ui] {
    // Both containers live for the run: taken off, never disposed.
    container->removeFromParent();
    ui->removeFromParent();
    Vesk::model().custom()->removeCanvas();
  }));
  return list;
}

}  // namespace vesk::scenes::custom
