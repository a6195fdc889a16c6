#include "app/scenes/custom/normal/filter/FilterScene.h"

#include "app/Vesk.h"
#include "app/events/VeskEvent.h"
#include "app/framework/command/Goto.h"
#include "app/framework/scenes/SceneManager.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"

namespace vesk::scenes::custom::normal::filter {

FilterScene::FilterScene() : VeskSceneObject("filter", "scrollContainer", "") {
  _skipHandler = framework::models::makeHandler([] {
    if (Vesk::manager()->isTransition()) return;
    Vesk::model().custom()->drawEditDataToFixData();
    std::make_shared<framework::command::Goto>(Vesk::manager(), "menu/part/index")->execute();
  });
  _backHandler = framework::models::makeHandler([] { Vesk::manager()->gotoHistoryBack(); });
}

void FilterScene::create() {
  VeskSceneObject::create();
  auto& model = Vesk::model();
  model.custom()->setStep(3);
  model.setBackButtonEnabled(true);
  model.setOkButtonEnabled(false);
  model.setSkipButtonEnabled(true);
  model.setMenuButtonEnabled(false);
  model.add(events::VeskEvent::TRIGRERD_SKIP, _skipHandler);
  model.add(events::VeskEvent::TRIGRERD_BACK, _backHandler);
}

void FilterScene::destroy() {
  auto& model = Vesk::model();
  model.remove(events::VeskEvent::TRIGRERD_SKIP, _skipHandler);
  model.remove(events::VeskEvent::TRIGRERD_BACK, _backHandler);
  model.setSkipButtonEnabled(false);
  VeskSceneObject::destroy();
}

}  // namespace vesk::scenes::custom::normal::filter
