#pragma once

#include <memory>

#include "app/casts/custom/normal/ObjectToolCast.h"

namespace vesk::display::custom::normal::photo {
class PhotoButton;
}

namespace vesk::casts::custom::normal::photo {

// The eyeglass photo screen: the camera-roll button and the photo canvas; OK composes the
// photo (mirrored onto the twin face of a both-side part) and goes on to the effect menu.
class PhotoCast : public ObjectToolCast {
 public:
  void create() override;
  void destroy() override;
  framework::command::CommandPtr atAddedCommand() override;
  framework::command::CommandPtr atRemovedCommand() override;
  void compose() override;

  const std::shared_ptr<display::custom::normal::photo::PhotoButton>& button() const { return _button; }

 protected:
  void clearTool() override;

 private:
  std::shared_ptr<display::custom::normal::photo::PhotoButton> _button;
};

}  // namespace vesk::casts::custom::normal::photo
