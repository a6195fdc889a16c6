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
  const runtime::artwork::ArtworkClipPtr& asset() const { return _asset; }
  const std::shared_ptr<runtime::display::Sprite>& veil() const { return _veil; }
  const std::vector<std::shared_ptr<IconButton>>& icons() const { return _icons; }
  std::shared_ptr<runtime::display::Sprite> grid() const;
  void tapIcon(int index);

 protected:
  // How the sheet marks its icons: the current one ringed or none, and the size a tapped icon
  // springs to.
  struct Marking {
    bool ringCurrent = true;
    double tappedSize = 200;
  };
  CollaborationPatternPanel(OnSelect onSelect, int index, double containerY, Marking marking);

 private:
  OnSelect _onSelect;
  int _index;
  double _containerY;
  Marking _marking;
  runtime::artwork::ArtworkClipPtr _asset;
  std::shared_ptr<runtime::display::Sprite> _veil;
  std::shared_ptr<ScrollHelper> _scroll;
  std::vector<std::shared_ptr<IconButton>> _icons;
  std::vector<runtime::events::Listener> _iconListeners;
  runtime::events::Listener _veilListener, _handleListener;
  runtime::tween::TweenPtr _motion;
  bool _closing = false;
};

}  // namespace vesk::display::custom::normal::collaboration
