#pragma once

#include <memory>

#include "app/core/casts/VeskCast.h"
#include "app/framework/models/AbstractModel.h"

namespace vesk::display::custom::normal::shake {
class ShakeControllSprite;
}

namespace vesk::casts::custom::normal::shake {

// The strength screen: the effect's canvas and its dial; OK composes the result and commits.
class ShakeCast : public core::casts::VeskCast {
 public:
  ShakeCast();
  ~ShakeCast() override;

  void create() override;
  void destroy() override;
  framework::command::CommandPtr atAddedCommand() override;
  framework::command::CommandPtr atRemovedCommand() override;

  const std::shared_ptr<display::custom::normal::shake::ShakeControllSprite>& dial() const { return _dial; }
  // The result into the working print (a pending computation first, so what is composed is
  // what the dial shows).
  void compose();
  // The dial's place: scale 1 up to 3:4, 0.65 on wider stages.
  static double dialScale();

 private:
  void unsubscribe();

  std::shared_ptr<display::custom::normal::shake::ShakeControllSprite> _dial;
  framework::models::Handler _composeHandler, _showHandler, _hideHandler;
  bool _listening = false;
};

}  // namespace vesk::casts::custom::normal::shake
