#pragma once

#include <memory>
#include <vector>

#include "app/core/casts/VeskCast.h"
#include "app/framework/utils/EnterFrameUtil.h"
#include "app/utils/ListDrag.h"
#include "app/utils/RowRecycler.h"
#include "runtime/events/EventDispatcher.h"

namespace runtime::display {
class Sprite;
}
namespace runtime::events {
class TouchEvent;
}

namespace vesk::casts {

// A screen of a few recycled rows in a clipped container below the header: a finger drags
// the list, and when it lets go a per-frame step throws the list on until the next touch.
// Subclasses keep the rows and say how the list moves and where the rows go.
class RecycleListCast : public core::casts::VeskCast {
 public:
  RecycleListCast();
  ~RecycleListCast() override;

  const std::shared_ptr<runtime::display::Sprite>& container() const { return _container; }
  bool listensToTouches() const { return _touchListening; }

  // One frame of the thrown list, and the rows placed for the scroll position.
  virtual void enterFrame() = 0;
  virtual void updatePosition() = 0;

 protected:
  // The list's scroll state, as its model keeps it.
  virtual utils::ListDrag::State dragState() = 0;

  // Puts each row at its place for the position and binds it to its entry (none past the
  // end); returns the first entry shown.
  template <class Row, class Entry>
  static long placeRows(const std::vector<std::shared_ptr<Row>>& rows,
                        const std::vector<std::shared_ptr<Entry>>& entries, double position, double space) {
    const auto slots = utils::RowRecycler::place(position, space, static_cast<int>(rows.size()), entries.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      rows[i]->py = space * static_cast<double>(i) + position;
      rows[i]->setY(slots[i].y);
      rows[i]->setData(slots[i].index >= 0 ? entries[static_cast<std::size_t>(slots[i].index)] : nullptr);
    }
    return utils::RowRecycler::firstIndex(position, space);
  }

  // Makes the container below the header, listening to touches; its height.
  double makeContainer();
  void disposeContainer();
  void listenTouches(bool on);
  void startFrames(bool on);

  std::shared_ptr<runtime::display::Sprite> _container;

 private:
  void onTouch(runtime::events::TouchEvent& event);

  runtime::events::Listener _touchListener;
  framework::utils::FrameFunction _frame;
  utils::ListDrag _drag;
  bool _touchListening = false;
};

}  // namespace vesk::casts
