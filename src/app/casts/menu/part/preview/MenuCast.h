#pragma once

#include <array>
#include <memory>

#include "app/core/casts/VeskCast.h"
#include "app/framework/display/CastButton.h"
#include "runtime/display/Quad.h"

namespace vesk::casts::menu::part::preview {

// The dark bar of the finished-design preview: reset, save and share.
class MenuCast : public core::casts::VeskCast {
 public:
  static constexpr double HEIGHT = 287;
  static constexpr double SHARE_DIMMED_ALPHA = 0.4;

  // Sharing is off for a design whose collaboration set forbids it.
  explicit MenuCast(bool shareEnabled = true);

  void create() override;
  void destroy() override;
  framework::command::CommandPtr atAddedCommand() override;
  framework::command::CommandPtr atRemovedCommand() override;

  const std::shared_ptr<framework::display::CastButton>& resetButton() const { return _buttons[0]; }
  const std::shared_ptr<framework::display::CastButton>& saveButton() const { return _buttons[1]; }
  const std::shared_ptr<framework::display::CastButton>& shareButton() const { return _buttons[2]; }
  bool shareEnabled() const { return _shareEnabled; }

  std::function<void()> onReset, onSave, onShare;

 private:
  bool _shareEnabled;
  std::shared_ptr<runtime::display::Quad> _background;
  std::array<std::shared_ptr<framework::display::CastButton>, 3> _buttons;
};

}  // namespace vesk::casts::menu::part::preview
