#pragma once

#include <memory>
#include <string>

#include "runtime/display/DisplayObject.h"

namespace vesk::core::display {

// The print-area artwork (mask, margin veil, outline) for the design's mode, edit part and
// the frame's print-area code, at print size. Every call makes a new instance the caller owns.
class PrintArea {
 public:
  using Artwork = std::shared_ptr<runtime::display::DisplayObject>;

  PrintArea() = delete;

  // The fraction of the canvas width at which the editor shows the print at rest.
  static constexpr double VIEW_SCALE = 0.9;

  static Artwork createMask();
  static Artwork createMaskByPart(const std::string& part);
  static Artwork createPadding();
  static Artwork createPaddingLeft();
  static Artwork createPaddingRight();
  // Null when the edit part has no outline (such as "none").
  static Artwork createStroke();

  // The symbol a piece would use: piece is "Mask", "Margin" or "Stroke"; "" for a part that
  // has none. Reads only its arguments.
  static std::string symbolName(const std::string& piece, const std::string& mode, const std::string& part,
                                const std::string& printArea);

 private:
  static std::string currentMode();
  static std::string currentPart();
  static std::string currentPrintArea();
  static Artwork create(const std::string& piece, const std::string& part);
};

}  // namespace vesk::core::display
