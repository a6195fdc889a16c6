#pragma once

#include <memory>

#include "app/core/casts/VeskCast.h"

namespace vesk::casts::gallery::preview {

class MenuCast;

// The gallery's 3D preview screen: shows the gallery's 3D frame and slides the like and share
// bar up from the bottom.
class PreviewCast : public core::casts::VeskCast {
 public:
  PreviewCast();

  void create() override;
  void destroy() override;
  framework::command::CommandPtr atAddedCommand() override;
  framework::command::CommandPtr atRemovedCommand() override;

  const std::shared_ptr<MenuCast>& menu() const { return _menu; }

 private:
  std::shared_ptr<MenuCast> _menu;
};

}  // namespace vesk::casts::gallery::preview
