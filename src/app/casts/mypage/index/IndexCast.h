#pragma once

#include <memory>
#include <vector>

#include "app/casts/RecycleListCast.h"
#include "app/framework/models/AbstractModel.h"

namespace vesk::casts::mypage::index {

class ItemCast;

// My page's list: five recycled rows of saved designs below the header, stopped at either
// end. It opens at its top.
class IndexCast : public RecycleListCast {
 public:
  IndexCast();
  ~IndexCast() override;

  void create() override;
  void destroy() override;
  framework::command::CommandPtr atAddedCommand() override;

  const std::vector<std::shared_ptr<ItemCast>>& items() const { return _items; }

  void enterFrame() override;
  void updatePosition() override;

 protected:
  utils::ListDrag::State dragState() override;

 private:
  void onDelete();

  std::vector<std::shared_ptr<ItemCast>> _items;
  framework::models::Handler _deleteHandler;
  long _shownFirst = -1;
};

}  // namespace vesk::casts::mypage::index
