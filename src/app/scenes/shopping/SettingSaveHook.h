#pragma once

#include <functional>
#include <string>

#include "app/framework/models/AbstractModel.h"

namespace vesk::scenes::shopping {

// The header's save of a settings editor: while the editor is shown, "trigerd_save" asks its
// page to confirm. It reaches the page only while the editor's path is the current one.
class SettingSaveHook {
 public:
  // send hands the page its object; path is the editor's scene path.
  SettingSaveHook(std::string path, std::function<void()> send);

  void add();
  void remove();
  bool added() const;

 private:
  std::string _path;
  framework::models::Handler _handler;
};

}  // namespace vesk::scenes::shopping
