#pragma once

#include <cairo.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "runtime/bitmap/BitmapData.h"
#include "runtime/bitmap/BlendMode.h"
#include "runtime/geom/ColorTransform.h"
#include "runtime/geom/Matrix.h"
#include "runtime/geom/Rectangle.h"

namespace runtime::display {

class DisplayObject;
class DisplayObjectContainer;

// Paints display trees with Cairo. Objects with filters, a colour transform, a saturation, a
// mask, the layer blend or a blend over children are composed off screen first (in surfaces
// kept on the object between frames), then drawn onto the target with their blend operator.
class Renderer {
 public:
  // Layers up to this size are composed whole; larger ones only where the target shows them.
  static constexpr double kMaxWholeLayerPixels = 2048.0 * 2048.0;
  static constexpr double kMaxLayerSide = 8192;
  // Blurred layers up to this size keep their unblurred pixels, to blur only what changes.
  static constexpr double kMaxPartlyBlurredPixels = 1024.0 * 1024.0;

  // `rootToTarget` maps the space of the tree's root (global coordinates) to target pixels;
  // masks that sit in the tree are placed through it.
  explicit Renderer(const geom::Matrix& rootToTarget = {}) : rootToTarget_(rootToTarget) {}

  void setForceSmoothing(bool s) { forceSmoothing_ = s; }
  bool forceSmoothing() const { return forceSmoothing_; }

  // Draws `object` placed by parentMatrix (parent space to target pixels) with its own
  // transform, alpha, colour, filters, mask and blend.
  void drawObject(cairo_t* cr, const DisplayObject& object, const geom::Matrix& parentMatrix, double parentAlpha);
  // Draws the children of a plain root (upright, opaque, unclipped, unmasked) from index
  // `first` up to `end`; the rest lie under an opaque child or are drawn elsewhere.
  void drawChildren(cairo_t* cr, const DisplayObjectContainer& root, const geom::Matrix& matrix, std::size_t first,
                    std::size_t end = SIZE_MAX);
  // Where the first child of a plain `root` paints, when it is a plain solid quad whose edges
  // all fall on whole target pixels (it paints one colour over each pixel of that rectangle).
  static std::optional<geom::Rectangle> wholePixelQuad(const DisplayObjectContainer& root, const geom::Matrix& matrix);
  // The same for the first child alone, whatever `root` itself is (its placement counts).
  static std::optional<geom::Rectangle> firstChildWholePixelQuad(const DisplayObjectContainer& root,
                                                                 const geom::Matrix& matrix);
  // The index of the topmost child of `root` that paints all of `area` opaquely (-1: none).
  static int coveringChild(const DisplayObjectContainer& root, const geom::Matrix& matrix, const geom::Rectangle& area);

  // How drawObject blends the layer of an object drawn as a layer: its surface (held by the
  // object until it is drawn again), the target pixel of its top left corner, alpha, operator.
  struct LayerBlend {
    const bitmap::BitmapData* layer;
    int x, y;
    double alpha;
    cairo_operator_t op;
  };
  // Makes the layer of `object` (drawsAsLayer) as drawObject would onto a target clipped to
  // `clip` (target pixels), and tells how it would blend it; nullopt where nothing shows.
  std::optional<LayerBlend> layerBlend(const DisplayObject& object, const geom::Matrix& parentMatrix, double parentAlpha,
                                       const geom::Rectangle& clip);

  // Draws the own content and the children of `object` with `matrix` as its local-to-target
  // matrix, ignoring its own transform, colour, filters, mask and blend.
  void drawContent(cairo_t* cr, const DisplayObject& object, const geom::Matrix& matrix, double alpha,
                   cairo_operator_t op = CAIRO_OPERATOR_OVER);

  // Repaints only what meets `rects` (frame pixels) on `frame`, whose clip the caller has
  // narrowed to them: objects the damage walk placed elsewhere are skipped. `logical` carries
  // the clip `frame` would have without the damage, so layers are made as without it. Null
  // rects clear it.
  void setDamage(cairo_t* frame, const std::vector<geom::Rectangle>* rects, cairo_t* logical);

  // Whether the object is composed off screen first.
  static bool drawsAsLayer(const DisplayObject& object);
  static cairo_operator_t operatorFor(bitmap::BlendMode mode);
  // Applies a colour transform and a saturation (1: none) to every pixel.
  static void applyColor(bitmap::BitmapData& bitmap, const geom::ColorTransform& ct, double saturation);
  // The widest vector instructions applyColor may use where the processor has them: 2 AVX-512,
  // 1 AVX2, 0 none (2 unless set), so that each form can be checked on one machine.
  static void limitColorVectors(int level);

 private:
  // The object's matrix on the target and its alpha there; none where it draws nothing.
  struct Placed {
    geom::Matrix matrix;
    double alpha;
  };
  static std::optional<Placed> placed(const DisplayObject& object, const geom::Matrix& parentMatrix, double parentAlpha);
  void drawLayered(cairo_t* cr, const DisplayObject& object, const geom::Matrix& m, double alpha);
  // The layer of `object` placed by `m` (local to target) for a target clipped to `clip`, made
  // or found unchanged, with the target pixel of its corner; no bitmap where it does not show.
  struct MadeLayer {
    const bitmap::BitmapData* bitmap = nullptr;
    int x = 0, y = 0;
  };
  MadeLayer makeLayer(const DisplayObject& object, const geom::Matrix& m, const geom::Rectangle& clip);
  // For a layer whose only effects are blurs (no colour, mask or other filter), a key of the
  // blurs' settings and the layer's size; 0 for any other layer.
  static std::uint64_t blurOnlyKey(const DisplayObject& object, int w, int h);
  // Draws the layer of an object whose only effects are blurs into `fresh` and blurs into
  // `layer` only what changed since the drawing in `unblurred_` (see drawLayered).
  void redrawBlurred(const DisplayObject& object, const geom::Matrix& local, int w, int h, std::uint64_t key);
  static void compositeLayer(cairo_t* cr, const DisplayObject& object, const bitmap::BitmapData& layer, int bx, int by,
                             double alpha);

  bool meetsDamage(const geom::Rectangle& area) const;
  // The clip of `cr` in its device space.
  static geom::Rectangle clipExtents(cairo_t* cr);

  geom::Matrix rootToTarget_;
  bool forceSmoothing_ = false;
  cairo_t* damageFrame_ = nullptr;
  const std::vector<geom::Rectangle>* damage_ = nullptr;
  cairo_t* logical_ = nullptr;
};

}  // namespace runtime::display
