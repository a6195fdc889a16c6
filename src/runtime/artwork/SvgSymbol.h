#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/bitmap/BitmapData.h"
#include "runtime/geom/Matrix.h"
#include "runtime/geom/Rectangle.h"

typedef struct _RsvgHandle RsvgHandle;

namespace runtime::artwork {

// One artwork symbol read from an SVG file (see assets/artwork/README.md): its frames with
// their labels, and a tree of pieces. A piece is a frame's own drawing, a named child (an
// element with an id) or a named text. Each piece renders its own drawing without its named
// children, which are pieces of their own. Rendered pieces are cached as bitmaps per scale.
class SvgSymbol {
 public:
  struct TextSpec {
    std::string text;
    std::string font;
    double size = 12;
    std::uint32_t color = 0;
    bool bold = false;
    double letterSpacing = 0;
    std::string anchor = "start";  // start, middle, end
    double x = 0, y = 0;           // the first baseline's start in the element's space
  };

  struct Piece {
    std::string name;             // the id; empty for a frame's own drawing
    int parent = -1;              // parent piece, -1 for the symbol itself
    int frame = -1;               // for top-level pieces: the frame it belongs to, -1 on every frame
    geom::Matrix matrix;          // placement in the parent piece (or the symbol)
    geom::Matrix toDocument;      // own space to document space
    geom::Rectangle bounds;       // the own drawing's ink bounds in own space (empty: nothing)
    std::optional<TextSpec> text;  // a named text
    std::vector<int> children;
    RsvgHandle* handle = nullptr;  // the document without this piece's named children
    std::string layer;             // "#id" to render, empty for the whole document
  };

  struct Frame {
    std::string label;  // empty when the frame has none
    int piece = -1;     // the frame's own drawing and named children
  };

  // Reads the file; throws std::invalid_argument naming it when it is missing or not SVG.
  static std::shared_ptr<SvgSymbol> load(const std::string& name, const std::filesystem::path& file);
  ~SvgSymbol();
  SvgSymbol(const SvgSymbol&) = delete;
  SvgSymbol& operator=(const SvgSymbol&) = delete;

  const std::string& name() const { return name_; }
  // Document size in pixels and the viewBox (its origin is the registration point).
  double width() const { return width_; }
  double height() const { return height_; }
  const geom::Rectangle& viewBox() const { return viewBox_; }
  const std::vector<Piece>& pieces() const { return pieces_; }
  const std::vector<Frame>& frames() const { return frames_; }
  // Top-level pieces in document order: the drawing outside frames and named children comes
  // first, then frames' pieces (frame >= 0) and named children shown on every frame (frame -1).
  const std::vector<int>& topLevel() const { return topLevel_; }

  // The piece's drawing rendered at `scale` (own units to pixels), with the bitmap's pixel
  // (0, 0) at own point `origin`; null when the piece draws nothing.
  struct Rendered {
    std::shared_ptr<bitmap::BitmapData> bitmap;
    geom::Point origin;
    double scale = 1;
  };
  Rendered render(int piece, double scale) const;

 private:
  SvgSymbol() = default;

  std::string name_;
  double width_ = 0, height_ = 0;
  geom::Rectangle viewBox_;
  std::vector<Piece> pieces_;
  std::vector<Frame> frames_;
  std::vector<int> topLevel_;
  // The last two scales rendered per piece.
  mutable std::map<int, std::vector<Rendered>> cache_;

  friend class SvgSymbolReader;
};

}  // namespace runtime::artwork
