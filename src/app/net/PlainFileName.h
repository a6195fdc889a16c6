#pragma once

#include <string>

namespace vesk::net {

// A file name made from outside data (an order number, an image address) reduced to one plain
// name, so it always stays inside the folder it is joined to.
class PlainFileName {
 public:
  PlainFileName() = delete;

  // Keeps the text after the last "/" or "\", drops control characters and leading dots;
  // what is left empty becomes "_".
  static std::string of(const std::string& text);
};

}  // namespace vesk::net
