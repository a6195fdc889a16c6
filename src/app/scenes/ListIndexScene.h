/*
 * Runs one visit to a list screen. create sets the shared model's buttons and makes a fresh cast,
 * the load command puts that cast into the content, the unload command takes it out, and destroy
 * releases it. The load command needs create to have run, since it is built with the cast of that
 * moment.
 */
#pragma once

#include <memory>
#include <string>

#include "app/Vesk.h"
#include "app/VeskStr.h"
#include "app/core/scenes/VeskSceneObject.h"
#include "app/framework/command/AddChild.h"
#include "app/framework/command/Func.h"
#include "app/framework/command/RemoveChild.h"
#include "app/framework/command/list/SerialList.h"
#include "app/models/GlobalModel.h"

namespace vesk::scenes {

// The list screen of a top-level scene ("gallery/index", "mypage/index"): its title, back
// and the menu button while it is shown, and a new list cast on every visit.
template <class Cast>
class ListIndexScene : public core::scenes::VeskSceneObject {
 public:
  explicit ListIndexScene(const std::string& titleId)
      : VeskSceneObject("index", "sprite", VeskStr::getStringById(titleId)) {}

  void create() override {
    VeskSceneObject::create();
    auto& model = Vesk::model();
    model.setBackButtonEnabled(true);
    model.setOkButtonEnabled(false);
    model.setMenuButtonEnabled(true);
    _cast = std::make_shared<Cast>();
  }

  void destroy() override {
    _cast.reset();
    VeskSceneObject::destroy();
  }

  framework::command::CommandPtr atSceneLoadCommand() override {
    auto list = std::make_shared<framework::command::list::SerialList>();
    list->addCommands(VeskSceneObject::atSceneLoadCommand());
    list->addCommands(std::make_shared<framework::command::AddChild>(content(), _cast));
    return list;
  }

  framework::command::CommandPtr atSceneUnloadCommand() override {
    auto list = std::make_shared<framework::command::list::SerialList>();
    // Runs when the unload list reaches it, not when the list is built, so this scene leaves the
    // menu button alone until then.
    list->addCommands(std::make_shared<framework::command::Func>([] { Vesk::model().setMenuButtonEnabled(false); }));
    list->addCommands(VeskSceneObject::atSceneUnloadCommand());
    // No cast exists before create or after destroy, and then there is nothing to remove.
    if (_cast) list->addCommands(std::make_shared<framework::command::RemoveChild>(_cast));
    return list;
  }

  const std::shared_ptr<Cast>& cast() const { return _cast; }

 private:
  std::shared_ptr<Cast> _cast;
};

}  // namespace vesk::scenes
