#pragma once

#include <memory>

#include "app/core/casts/VeskCast.h"
#include "app/framework/models/AbstractModel.h"

namespace vesk::display::custom::normal::paint {
class PaintTool;
}

namespace vesk::casts::custom::normal::paint {

// The paint screen: composes the paint layer into the working print on OK (unless a sheet is
// open) and on the 3D preview, places the paint canvas and the tool bar.
class PaintCast : public core::casts::VeskCast {
 public:
  PaintCast();
  ~PaintCast() override;

  void create() override;
  void destroy() override;
  framework::command::CommandPtr atAddedCommand() override;
  framework::command::CommandPtr atRemovedCommand() override;

  const std::shared_ptr<display::custom::normal::paint::PaintTool>& tool() const { return _tool; }
  void compose();

 private:
  std::shared_ptr<display::custom::normal::paint::PaintTool> _tool;
  framework::models::Handler _composeHandler;
  bool _listening = false;
};

}  // namespace vesk::casts::custom::normal::paint
