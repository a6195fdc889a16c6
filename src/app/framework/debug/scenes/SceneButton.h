#pragma once

#include <memory>
#include <string>

#include "runtime/display/Button.h"
#include "runtime/display/Sprite.h"

namespace vesk::framework::scenes {
class SceneManager;
}

namespace vesk::framework::debug::scenes {

// One entry of the debug scene panel: white text on black with a 1-unit white frame; a tap
// goes to its path and then sends "triggered" from this button.
class SceneButton : public runtime::display::Sprite {
 public:
  static constexpr const char* FONT = "_sans";
  static constexpr double FONT_SIZE = 16;

  // appendHistory is kept for callers; the manager decides about its history itself.
  SceneButton(std::shared_ptr<framework::scenes::SceneManager> manager, const std::string& label, std::string path,
              bool appendHistory = true);

  const std::string& path() const { return _path; }
  const std::shared_ptr<runtime::display::Button>& button() const { return _button; }

  void dispose() override;

 private:
  std::weak_ptr<framework::scenes::SceneManager> _manager;
  std::string _path;
  std::shared_ptr<runtime::display::Button> _button;
  runtime::events::Listener _triggeredListener;
};

}  // namespace vesk::framework::debug::scenes
