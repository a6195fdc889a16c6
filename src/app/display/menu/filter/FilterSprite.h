#pragma once

#include <array>
#include <memory>

#include "app/framework/models/AbstractModel.h"
#include "runtime/artwork/ArtworkClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/events/EventDispatcher.h"

namespace vesk::display {
class ScrollHelper;
}

namespace vesk::display::menu::filter {

// The effect menu: mesh, blur, mosaic, and the header's skip. One choice per showing: after a
// choice skip is ignored, after skip a choice. Made anew for each visit.
class FilterSprite : public runtime::display::Sprite {
 public:
  static constexpr double FLASH_SECONDS = 0.8;

  FilterSprite();
  ~FilterSprite() override;

  // The effect type of item 0 to 2.
  static const char* typeOf(int item);

  const std::shared_ptr<runtime::artwork::ArtworkClip>& asset() const { return _asset; }
  bool decided() const { return _decided; }

  // A click on one of the three buttons; any other target is a programming error.
  void click(const runtime::display::DisplayObject& target);
  void choose(int item);
  void skip();

 private:
  void onAdded();
  void onRemoved();

  std::shared_ptr<runtime::artwork::ArtworkClip> _asset;
  std::shared_ptr<ScrollHelper> _scroll;
  std::array<std::shared_ptr<runtime::display::DisplayObject>, 3> _buttons;
  runtime::events::Listener _clickListener, _addedListener, _removedListener;
  framework::models::Handler _skipHandler;
  bool _shown = false;
  bool _decided = false;
};

}  // namespace vesk::display::menu::filter
