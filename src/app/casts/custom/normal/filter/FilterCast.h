#pragma once

#include <memory>

#include "app/core/casts/VeskCast.h"

namespace vesk::display::menu::filter {
class FilterSprite;
}

namespace vesk::casts::custom::normal::filter {

// The editor's effect menu on the tool UI layer; back goes back, OK does nothing.
class FilterCast : public core::casts::VeskCast {
 public:
  void create() override;
  void destroy() override;
  framework::command::CommandPtr atAddedCommand() override;
  framework::command::CommandPtr atRemovedCommand() override;

 private:
  std::shared_ptr<display::menu::filter::FilterSprite> _menu;
};

}  // namespace vesk::casts::custom::normal::filter
