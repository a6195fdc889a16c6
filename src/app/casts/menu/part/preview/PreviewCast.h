#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/core/casts/VeskCast.h"

namespace vesk::display {
class FooterButton;
}

namespace vesk::casts::menu::part::preview {

class MenuCast;

// The finished-design preview over the turning 3D frame: the reset / save / share bar and the
// cart button that starts an order. The first completed save of a visit marks the design
// saved; later taps reuse its folder.
class PreviewCast : public core::casts::VeskCast {
 public:
  static constexpr const char* APP_VERSION = "7";
  static constexpr const char* BAD_DESIGN_ID_LOG = "designId が不正のため、遷移できません。";

  PreviewCast();
  ~PreviewCast() override;

  void create() override;
  void destroy() override;
  framework::command::CommandPtr atAddedCommand() override;
  framework::command::CommandPtr atRemovedCommand() override;

  const std::shared_ptr<display::FooterButton>& cartButton() const { return _cartButton; }
  const std::shared_ptr<MenuCast>& menu() const { return _menu; }
  bool waitingForSnapshots() const { return _waiting; }

  void cartTapped();
  void saveTapped();
  void shareTapped();
  void resetTapped();

 private:
  // Runs `then` once the design is saved on this visit, saving first with the kind when not.
  void whenSaved(const std::string& kind, std::function<void()> then);
  void sendFromVersionTest();
  void resend();
  bool copyPreviews();
  void sendStep();
  void askResend(bool overlayUp);
  void fillShare();
  void back();
  static bool shareAllowed();

  std::shared_ptr<display::FooterButton> _cartButton;
  std::shared_ptr<MenuCast> _menu;
  bool _waiting = false;
  framework::command::CommandPtr _road;
  std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace vesk::casts::menu::part::preview
