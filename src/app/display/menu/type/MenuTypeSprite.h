#pragma once

#include <array>
#include <memory>
#include <string>

#include "runtime/artwork/ArtworkClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/events/EventDispatcher.h"

namespace vesk::display {
class ScrollHelper;
}

namespace vesk::display::menu::type {

// The tool-type menu on the classic list: paint, collaboration patterns, photo, text. Built
// the first time it reaches the stage and kept for the run; the rules that switch choices off
// run on every showing.
class MenuTypeSprite : public runtime::display::Sprite {
 public:
  static constexpr double DIMMED_ALPHA = 0.3;
  static constexpr double FLASH_SECONDS = 0.8;

  MenuTypeSprite();
  ~MenuTypeSprite() override;

  // The edit type and path of choice 0 to 3.
  static const char* editTypeOf(int choice);
  static const char* pathOf(int choice);

  const std::shared_ptr<runtime::artwork::ArtworkClip>& asset() const { return _asset; }
  bool built() const { return _built; }
  // Whether a committed collaboration set keeps the other tools off (its restriction "02").
  static bool groupRuleHolds();
  static bool cameraRollSupported();

  void choose(int choice);

 private:
  void build();
  void applyRules();
  static bool hasPatternNew();

  std::shared_ptr<runtime::artwork::ArtworkClip> _asset;
  std::shared_ptr<ScrollHelper> _scroll;
  std::array<std::shared_ptr<runtime::display::DisplayObject>, 4> _buttons;
  std::array<runtime::events::Listener, 4> _clickListeners;
  runtime::events::Listener _stageListener;
  bool _built = false;
  bool _noteAdded = false;
  int _visit = 0;
};

}  // namespace vesk::display::menu::type
