#pragma once

#include <memory>
#include <string>

#include "runtime/display/DisplayObject.h"

namespace vesk::scenes::custom::normal {

// Where the editor finds the eyeglass tool canvases: the canvas the editor scene places for
// a destination path, and every canvas the design model detaches when the editor is left.
class ToolCanvases {
 public:
  ToolCanvases() = delete;

  static void bind();
  static std::shared_ptr<runtime::display::DisplayObject> forPath(const std::string& path);
};

}  // namespace vesk::scenes::custom::normal
