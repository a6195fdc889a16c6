#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/core/display/DisposableSprite.h"
#include "app/framework/command/Command.h"
#include "app/framework/command/CommandEntry.h"
#include "runtime/geom/Rectangle.h"
#include "runtime/tween/Tween.h"

namespace runtime::artwork {
class ArtworkClip;
}
namespace runtime::display {
class Sprite;
}
namespace runtime::text {
class TextField;
}
namespace vesk::framework::command::list {
class SerialList;
}
namespace vesk::net {
class VeskStorage;
}

namespace vesk::core::display::tutorial {

// The base of the scripted spotlight tutorials: a dim layer over the screen below the status
// bar with one hole (a rectangle or a circle) over a control, a white caption, and a queue of
// steps that moves on by tap or timeout. Shown once per installation: the flag file
// "tutorial_<key>" remembers it. A screen makes one and calls appendToStage(); nothing else.
class AbstractTutorial : public DisposableSprite {
 public:
  static constexpr const char* TRIGGERED = "tutorial_triggered";
  static constexpr const char* HEADER_FILE = "tutorial_custom_header";

  explicit AbstractTutorial(std::string key);
  ~AbstractTutorial() override;

  bool completed() const { return _completed; }
  const std::string& key() const { return _key; }

  // Onto the runtime stage, above the app's root; nothing when completed. The tutorial must be
  // owned by a shared_ptr (the stage keeps it while it runs).
  void appendToStage();

  void init() override;
  void dispose() override;
  virtual void triggered() {}

  // The editor-button flag, read anew at every call; any assignment stores it once.
  static bool customHeaderComplete();
  static void setCustomHeaderComplete(bool value);

  // The rectangle spotlight as tweenable properties ("spotX", "spotY", "spotWidth",
  // "spotHeight"), device pixels.
  void setProperty(std::string_view name, double value) override;
  double getProperty(std::string_view name) const override;

  // For tests: whether a tap-or-timeout wait has a timer pending.
  bool hasPendingTimer() const { return _timerId != 0; }
  const runtime::geom::Rectangle& spot() const { return _spot; }
  double radius() const { return _radius; }
  double centerX() const { return _centerX; }
  double centerY() const { return _centerY; }
  const std::shared_ptr<runtime::text::TextField>& caption() const { return _caption; }

 protected:
  enum class Shape { Rect, Circle, None };

  // Where a circle spotlight goes: on the control of that name in the editor's tool layer,
  // at the centre of its bounds as the step runs (tool bars are laid out and grown after the
  // script was built); at the fixed place (device pixels) while no such control shows.
  struct Aim {
    double x = 0, y = 0;
    std::string control;
  };
  runtime::geom::Point placeOf(const Aim& aim) const;

  void pushWaitCommand(double seconds);
  void pushFuncCommand(std::function<void()> func);
  void pushShowBlackCommand();
  void pushHideBlackCommand();
  void pushTweenCommand(runtime::tween::TweenPtr tween);
  void pushWaitTapOrTimeoutCommand(double seconds);
  void pushCommands(const framework::command::CommandEntries& entries);
  void pushCompleteCommand();
  void execute();
  // The opening of every script: a pause, the dim layer drawn with no visible hole, dimmed in.
  void pushOpening(double seconds);
  // The closing: dimmed out and completed.
  void pushClosing();

  // Editor scripts. Places in device pixels: the tool bar, the 3D preview button, the zoom
  // button and the caption line beside them.
  double toolBarY() const { return _H - 135 * _s; }
  double aboveToolBarY() const { return toolBarY() - 330 * _s; }
  double previewX() const { return 120 * _s; }
  double previewY() const;
  double zoomX() const { return _W - 144 * _s; }
  double zoomY() const;
  double besideY() const { return 614 * _s; }
  Aim previewAim() const { return {previewX(), previewY(), "_previewButton"}; }
  Aim zoomAim() const { return {zoomX(), zoomY(), "_zoomButton"}; }
  // The four editor-button steps, when the header flag is not set at the time of the call.
  void pushHeaderBlock(double seconds);
  // The caption and the ring fade out, dimmed out, completed; then the header flag if asked.
  void pushEditorClosing(bool setsHeaderFlag);
  runtime::tween::TweenPtr fadeCaptionAndRing(double alpha);

  // Redraws the dim layer with the current spotlight.
  virtual void updateMask();

  // Drawing helpers of the scripts (device pixels).
  void addCaption(const std::string& text);
  void setCaptionText(const std::string& text);
  void centerCaptionX();
  void centerCaptionY();
  double captionHeight() const;
  // The ring clip, hidden, stacked under the caption.
  void addRing(const std::string& symbol);
  // Adds a clip above the dim layer and below the caption, placed by its origin.
  void addClip(const std::shared_ptr<runtime::display::DisplayObject>& clip);
  void setCircle(double x, double y, double radius);
  // The radius rule: 70 x s with the ring at 1.2 x s for the two zoom captions, else 57 x s.
  void setCircleForCaption(double x, double y);
  void showRing();
  // A tween of the rectangle spotlight to the given values, redrawing the dim layer.
  runtime::tween::TweenPtr spotTween(double x, double y, double width, double height, double seconds = 0.3);
  void setSpot(double x, double y, double width, double height);
  runtime::tween::TweenPtr fadeCaption(double alpha, double seconds = 0.2);
  runtime::tween::TweenPtr fadeBlack(double alpha, double seconds);
  // The change to a circle spotlight: caption out, then in parallel the new place and text
  // set at once, the dim layer to 0.8 and the caption in. An empty optional text keeps it.
  runtime::tween::TweenPtr spotlightChange(const Aim& aim, const std::string& text, double captionY,
                                           bool reassertBlack = true);
  // The second half of it: the new place and text at once, the dim layer and the caption in.
  runtime::tween::TweenPtr spotlightSet(const Aim& aim, const std::string& text, double captionY,
                                        bool reassertBlack = true);
  // The first circle spotlight: no fade out before it.
  runtime::tween::TweenPtr firstSpotlight(const Aim& aim, double captionY);
  std::weak_ptr<AbstractTutorial> weakSelf() { return sharedAs<AbstractTutorial>(); }
  template <typename T>
  std::weak_ptr<T> weakAs() {
    return sharedAs<T>();
  }

  double W() const { return _W; }
  double H() const { return _H; }
  double S() const { return _s; }

  runtime::geom::Rectangle _rect;
  std::shared_ptr<runtime::display::Sprite> _transparentSprite;
  std::shared_ptr<runtime::display::Sprite> _blackSprite;
  std::shared_ptr<runtime::text::TextField> _caption;
  std::shared_ptr<runtime::artwork::ArtworkClip> _ring;
  Shape _shape = Shape::Rect;
  bool _fixedRadius = false;

 private:
  void startTimer(double seconds);
  void cancelTimer();
  void complete();
  void onStageClick();

  std::string _key;
  std::shared_ptr<net::VeskStorage> _storage;
  bool _completed = false;
  std::shared_ptr<framework::command::list::SerialList> _queue;
  std::uint64_t _timerId = 0;
  runtime::events::Listener _clickListener;
  std::weak_ptr<runtime::events::EventDispatcher> _clickStage;
  runtime::geom::Rectangle _spot;
  double _centerX = -3000;
  double _centerY = 0;
  double _radius = 0;
  double _W = 0, _H = 0, _s = 1;
};

}  // namespace vesk::core::display::tutorial
