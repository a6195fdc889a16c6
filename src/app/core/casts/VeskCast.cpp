/*
 * Links a screen cast to the back and OK events of the global model. The constructor builds both
 * handlers once, create() registers them, and destroy() and the destructor remove those same
 * objects. Without a global model, registering and removing do nothing.
 */
#include "app/core/casts/VeskCast.h"

#include <sstream>

#include "app/core/AppBindings.h"
#include "app/events/VeskEvent.h"
#include "app/framework/command/list/SerialList.h"
#include "app/framework/models/Model.h"
#include "runtime/core/Log.h"

namespace vesk::core::casts {

VeskCast::VeskCast() {
  std::weak_ptr<int> life = _life;
  _backHandler = framework::models::makeHandler([this, life] {
    if (life.expired() || !onTrigerdBack) return;
    std::ostringstream line;
    line << "_onTrigerdBack>" << static_cast<const void*>(this);
    runtime::core::Log::debug(line.str());
    // The copy keeps the function alive while it runs, even if the callback reassigns
    // onTrigerdBack or destroys the cast.
    auto callback = onTrigerdBack;
    callback();
  });
  _okHandler = framework::models::makeHandler([this, life] {
    if (life.expired() || !onTrigerdOk) return;
    auto callback = onTrigerdOk;
    callback();
  });
}

VeskCast::~VeskCast() {
  // Expires the handlers' weak pointers first, so a call arriving from here on returns before it
  // touches the cast.
  _life.reset();
  if (auto* model = AppBindings::globalModel()) {
    model->remove(events::VeskEvent::TRIGRERD_OK, _okHandler);
    model->remove(events::VeskEvent::TRIGRERD_BACK, _backHandler);
  }
}

void VeskCast::create() {
  if (auto* model = AppBindings::globalModel()) {
    model->add(events::VeskEvent::TRIGRERD_OK, _okHandler);
    model->add(events::VeskEvent::TRIGRERD_BACK, _backHandler);
  }
}

void VeskCast::destroy() {
  if (auto* model = AppBindings::globalModel()) {
    model->remove(events::VeskEvent::TRIGRERD_OK, _okHandler);
    model->remove(events::VeskEvent::TRIGRERD_BACK, _backHandler);
  }
}

framework::command::CommandPtr VeskCast::atAddedCommand() {
  return std::make_shared<framework::command::list::SerialList>();
}

framework::command::CommandPtr VeskCast::atRemovedCommand() {
  return std::make_shared<framework::command::list::SerialList>();
}

}  // namespace vesk::core::casts
