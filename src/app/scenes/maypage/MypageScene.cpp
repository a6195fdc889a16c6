/*
 * Loads the saved designs into the mypage model on the way in and clears that model on the way
 * out. The load list runs in series: the select, then the step that copies its rows into the
 * model, then the base scene's own load command.
 */
#include "app/scenes/maypage/MypageScene.h"

#include "app/Vesk.h"
#include "app/VeskStr.h"
#include "app/commands/sql/SQLSelect.h"
#include "app/datas/custom/CustomData.h"
#include "app/framework/command/Func.h"
#include "app/framework/command/list/SerialList.h"
#include "app/models/GlobalModel.h"
#include "app/models/mypage/MypageModel.h"

namespace vesk::scenes::maypage {

MypageScene::MypageScene() : VeskSceneObject("mypage", "sprite", VeskStr::getStringById("082")) {}

void MypageScene::destroy() {
  Vesk::model().mypageModel()->clear();
  VeskSceneObject::destroy();
}

framework::command::CommandPtr MypageScene::atSceneLoadCommand() {
  auto select = std::make_shared<commands::sql::SQLSelect>(Vesk::sqlConnection());
  auto list = std::make_shared<framework::command::list::SerialList>();
  list->addCommands(select);
  // The rows exist only once the select has run, so they are read inside this step and not while
  // the list is built. The captured pointer keeps the select alive until then.
  list->addCommands(std::make_shared<framework::command::Func>([select] {
    std::vector<models::mypage::MypageModel::Record> records;
    for (auto& row : select->dataList())
      if (auto record = std::dynamic_pointer_cast<datas::custom::CustomData>(row)) records.push_back(record);
    // Taken before the move below, after which the size of records can't be relied on. An empty
    // result still replaces the old list, and the alert follows.
    const bool none = records.empty();
    auto& model = Vesk::model();
    model.mypageModel()->clear();
    model.mypageModel()->setDataList(std::move(records));
    if (none) model.alert(VeskStr::getStringById("083"), VeskStr::getStringById("084"));
  }));
  list->addCommands(VeskSceneObject::atSceneLoadCommand());
  return list;
}

}  // namespace vesk::scenes::maypage
