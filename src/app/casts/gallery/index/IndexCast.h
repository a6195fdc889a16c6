#pragma once

#include <memory>
#include <vector>

#include "app/casts/RecycleListCast.h"

namespace vesk::casts::gallery::index {

class ItemCast;

// The gallery list: five recycled rows below the header, thrown on with a per-frame step
// that springs back at the ends and asks for the next page past the end.
class IndexCast : public RecycleListCast {
 public:
  IndexCast();

  void create() override;
  void destroy() override;
  framework::command::CommandPtr atAddedCommand() override;
  framework::command::CommandPtr atRemovedCommand() override;

  const std::vector<std::shared_ptr<ItemCast>>& items() const { return _items; }

  void enterFrame() override;
  void updatePosition() override;

 protected:
  utils::ListDrag::State dragState() override;

 private:
  std::vector<std::shared_ptr<ItemCast>> _items;
  long _shownFirst = -1;
};

}  // namespace vesk::casts::gallery::index
