#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/core/display/DisposableSprite.h"
#include "runtime/artwork/ArtworkClip.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/tween/Easing.h"
#include "runtime/tween/Tween.h"

namespace vesk::display {
class ScrollHelper;
}

namespace vesk::display::custom::normal::panel {

// An editor bottom sheet for one opening: slides up over a tap catcher, scrolls its list,
// marks the current choice, hands choices back through its owner's callback and closes on a
// tap outside or on its handle. Holds the design model's panelShowing while on the stage.
class BottomPanel : public core::display::DisposableSprite {
 public:
  ~BottomPanel() override;

  void init() override;
  void dispose() override;
  // Slides the sheet away and removes it; taps are refused from now on.
  void close();

  bool closing() const { return _closing; }
  const runtime::artwork::ArtworkClipPtr& asset() const { return _asset; }
  const std::shared_ptr<runtime::display::Sprite>& catcher() const { return _catcher; }
  std::shared_ptr<runtime::display::Sprite> content() const;
  const std::shared_ptr<ScrollHelper>& scroll() const { return _scroll; }
  // The list's place in the sheet, as the callbacks report it.
  double scrollPosition() const;

 protected:
  // How a sheet comes and goes: the tap catcher's veil, the slide in and out, and whether its
  // list scrolls within the panel's inner height or the whole panel.
  struct Motion {
    double veilAlpha = 0;    // the catcher's white fill
    double veilFadeIn = 0;   // seconds the catcher takes to appear; 0 shows it at once
    double openDelay = 0, openDuration = 0.3;
    double closeDelay = 0.1, closeDuration = 0.2;
    runtime::tween::Ease veilFadeOut = runtime::tween::Easing::linear;
    bool innerHeight = true;
  };

  BottomPanel(std::string assetName, double scrollY, std::string listName = "_content");
  BottomPanel(std::string assetName, double scrollY, std::string listName, Motion motion);

  // The item sprites in list order; a tap on item i calls onItem(i).
  virtual std::vector<std::shared_ptr<runtime::display::DisplayObject>> items() = 0;
  virtual void prepare() {}
  virtual void markCurrent() {}
  virtual void onItem(int index) = 0;

 private:
  std::string _assetName;
  std::string _listName;
  double _scrollY;
  Motion _motion;
  runtime::artwork::ArtworkClipPtr _asset;
  std::shared_ptr<runtime::display::Sprite> _catcher;
  std::shared_ptr<ScrollHelper> _scroll;
  std::vector<std::shared_ptr<runtime::display::DisplayObject>> _items;
  std::vector<runtime::events::Listener> _itemListeners;
  runtime::events::Listener _catcherListener;
  runtime::events::Listener _handleListener;
  runtime::tween::TweenPtr _slide;
  bool _closing = false;
};

}  // namespace vesk::display::custom::normal::panel
