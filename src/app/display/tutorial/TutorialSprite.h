#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/display/DisposableSprite.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/tween/Tween.h"

namespace runtime::artwork {
class ArtworkClip;
}
namespace runtime::display {
class Sprite;
}

namespace vesk::display::tutorial {

// The eyeglass swipe tutorial: four pages leafed through by swiping or with the arrows and
// closed from the last page, on the classic list above everything else. Remembered by the flag
// file "glasses_tutorial" ({"visited": true} once closed). The caller adds it to the stage; it
// removes itself when closed and then calls back.
class TutorialSprite : public core::display::DisposableSprite {
 public:
  static constexpr const char* FILE_NAME = "glasses_tutorial";
  static constexpr const char* ASSET = "TutorialAsset";
  static constexpr int PAGES = 4;
  static constexpr int LAST_FRAME = 300;

  explicit TutorialSprite(std::function<void()> callback);
  ~TutorialSprite() override;

  // The flag as read when made: the tutorial was closed once before.
  bool visiteld() const { return _visiteld; }

  double position() const { return _position; }
  // Clamped to 0..3; shows the clip at frame floor(100 x position) + 1, at most 300.
  void setPosition(double value);
  unsigned page() const { return _page; }

  void init() override;
  void dispose() override;

  void setProperty(std::string_view name, double value) override;
  double getProperty(std::string_view name) const override;

  const std::shared_ptr<runtime::artwork::ArtworkClip>& clip() const { return _clip; }
  // The close button's frame shown now (1 to 4).
  int buttonFrame() const { return _buttonFrame; }

 protected:
  TutorialSprite(std::function<void()> callback, std::string fileName, std::string asset,
                 std::vector<std::string> pageTitles);

 private:
  void onPress(double stageX);
  void onMove(double stageX);
  void onRelease(double stageX);
  void onArrow(int step);
  void onClose();
  void goToPage();
  void updateArrows();
  void layoutPages();
  void showButtonFrame(int frame);
  void putOnTop();
  void stopPageTween();
  void cancelTimers();

  std::function<void()> _callback;
  std::string _fileName;
  std::string _asset;
  std::vector<std::string> _pageTitles;
  bool _visiteld = false;
  bool _closing = false;

  unsigned _page = 0;
  double _position = 0;
  bool _down = false;
  double _startX = 0;
  double _lastX = 0;
  int _buttonFrame = 1;
  runtime::tween::TweenPtr _pageTween;
  runtime::tween::TweenPtr _fade;

  std::shared_ptr<runtime::display::Sprite> _background;
  std::shared_ptr<runtime::artwork::ArtworkClip> _clip;
  std::weak_ptr<runtime::events::EventDispatcher> _stage;
  runtime::events::Listener _leftTap, _rightTap, _btnTap, _press, _move, _release;
  std::vector<std::uint64_t> _timers;
};

}  // namespace vesk::display::tutorial
