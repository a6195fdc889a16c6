#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "runtime/artwork/SvgSymbol.h"
#include "runtime/display/MovieClip.h"

namespace runtime::artwork {

// An artwork symbol as a movie clip: one frame per frame group of the SVG (labels from the
// groups), the named children of each frame as children found by name (the same instance
// on every frame that shares it), named texts as text fields. Made stopped on frame 1.
class ArtworkClip : public display::MovieClip {
 public:
  explicit ArtworkClip(std::shared_ptr<SvgSymbol> symbol);

  const std::string& symbolName() const { return symbol_->name(); }

  // The named child shown now; "a/b" walks into named children. A name that is not there
  // is a programming error (std::logic_error naming the symbol and the child).
  std::shared_ptr<display::DisplayObject> child(std::string_view path) const;
  template <typename T>
  std::shared_ptr<T> childAs(std::string_view path) const {
    auto c = std::dynamic_pointer_cast<T>(child(path));
    if (!c)
      throw std::logic_error("Artwork symbol \"" + symbolName() + "\": child \"" + std::string(path) +
                             "\" is not of the type asked for");
    return c;
  }
  bool hasChild(std::string_view path) const;

 private:
  std::shared_ptr<display::DisplayObject> find(std::string_view path) const;

  std::shared_ptr<SvgSymbol> symbol_;
};

using ArtworkClipPtr = std::shared_ptr<ArtworkClip>;

}  // namespace runtime::artwork
