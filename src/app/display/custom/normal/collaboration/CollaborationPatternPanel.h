#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "app/core/display/DisposableSprite.h"
#include "runtime/artwork/ArtworkClip.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/tween/Tween.h"

namespace vesk::display {
class ScrollHelper;
}

namespace vesk::display::custom::normal::collaboration {

class IconButton;

// The collaboration pattern sheet: a grid of the set's pattern icons over a light veil; a tap
// on an icon closes it and hands the pattern's index and the grid's place to the callback.
class CollaborationPatternPanel : public core::display::DisposableSprite {
 public:
  using OnSelect = std::function<void(int index, double containerY)>;

  CollaborationPatternPanel(OnSelect onSelect, int index, double containerY);
  ~CollaborationPatternPanel() override;

  void init() override;
  void dispose() override;
  void close();

  bool closing() const { return _closing; }
  int index() const { return _index; }
  const runtime::artwork::ArtworkClipPtr& asset() const { return _asset; }
  const std::shared_ptr<runtime::display::Sprite>& veil() const { return _veil; }
  std::vector<std::shared_ptr<IconButton>> icons() const;
  const std::vector<std::shared_ptr<runtime::display::Sprite>>& iconSprites() const { return _icons; }
  std::shared_ptr<runtime::display::Sprite> grid() const;
  void tapIcon(int index);

 protected:
  // The grid's icons: one per pattern of the set in work, the chosen one ringed. A sheet of
  // other items gives its own icons and their popped size.
  virtual int iconCount() const;
  virtual std::shared_ptr<runtime::display::Sprite> makeIcon(int index, bool chosen) const;
  virtual void markChosen(int index);
  virtual double tappedSize() const;

 private:
  OnSelect _onSelect;
  int _index;
  double _containerY;
  runtime::artwork::ArtworkClipPtr _asset;
  std::shared_ptr<runtime::display::Sprite> _veil;
  std::shared_ptr<ScrollHelper> _scroll;
  std::vector<std::shared_ptr<runtime::display::Sprite>> _icons;
  std::vector<runtime::events::Listener> _iconListeners;
  runtime::events::Listener _veilListener, _handleListener;
  runtime::tween::TweenPtr _motion;
  bool _closing = false;
};

}  // namespace vesk::display::custom::normal::collaboration
