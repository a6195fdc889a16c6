#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/framework/command/Command.h"
#include "app/framework/models/Model.h"
#include "runtime/events/EventDispatcher.h"

namespace vesk::framework::command {

// Waits for the first occurrence of an event on a model or an event source, then stops
// listening and completes.
class Listen : public Command {
 public:
  // How a source is listened to: subscribe(fire) registers `fire` and returns the function
  // that unregisters it.
  using Unsubscribe = std::function<void()>;
  using Subscribe = std::function<Unsubscribe(std::function<void()> fire)>;

  // A model of the app; models live for the run, so the model is held by reference.
  Listen(models::AbstractModel* model, const std::string& eventType);
  Listen(const std::shared_ptr<models::AbstractModel>& model, const std::string& eventType);
  // Another command's events ("command_start", "command_complete").
  Listen(const std::shared_ptr<Command>& source, const std::string& eventType);
  // An event dispatcher of the display layers (held weakly: a source that is gone never fires).
  Listen(const std::shared_ptr<runtime::events::EventDispatcher>& source, const std::string& eventType);
  // Any other event source, through its own subscribe function (null: no source).
  Listen(Subscribe subscribe, const std::string& eventType);

  void execute() override;
  const std::string& eventType() const { return _eventType; }

 private:
  void check(bool hasSource, const std::string& eventType);
  void fired();

  std::string _eventType;
  Subscribe _subscribe;
  Unsubscribe _unsubscribe;
  bool _listening = false;
};

}  // namespace vesk::framework::command
