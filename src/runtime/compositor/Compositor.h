#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "runtime/bitmap/BitmapData.h"
#include "runtime/display/BandedPaint.h"
#include "runtime/display/Renderer.h"
#include "runtime/display/Stage.h"
#include "runtime/geom/Rectangle.h"
#include "runtime/host/Input.h"
#include "runtime/tween/TweenEngine.h"

namespace runtime::compositor {

// Composes one frame per tick from the three layers, bottom to top: the 3D layer's image (an
// input), the 2D layer (its stage is 1080 units wide, drawn scaled by device width / 1080) and
// the classic stage (device pixels). It also runs the tick (frame broadcasts and tweens) and
// feeds host input to both stages, each with its own hit testing and touch gate. It draws only
// into a bitmap, so the GTK and the headless hosts use it alike.
class Compositor {
 public:
  static constexpr double kContentWidth = 1080;

  Compositor(int deviceWidth, int deviceHeight, tween::TweenEngine* engine = nullptr);

  int width() const { return width_; }
  int height() const { return height_; }
  // Device pixels per 2D-layer unit.
  double contentScale() const { return width_ / kContentWidth; }

  display::Stage& stage() { return *classic_; }
  display::Stage& stage2d() { return *layer2d_; }
  const std::shared_ptr<display::Stage>& stagePtr() const { return classic_; }
  const std::shared_ptr<display::Stage>& stage2dPtr() const { return layer2d_; }

  // Under all layers (white unless changed).
  void setBackgroundColor(std::uint32_t rgb) { background_ = rgb; }
  // Where the 3D image goes, in device pixels (the whole frame unless set).
  void setLayer3dRect(std::optional<geom::Rectangle> r) { layer3dRect_ = r; }

  // One tick: "enterFrame" on the classic stage, then on the 2D layer, then the tweens.
  void advance();
  // Paints the frame; the 3D image may be null. Only what changed since the last compose is
  // painted again (see DamageTracker); a frame without change is left as it is.
  const bitmap::BitmapData& compose(const bitmap::BitmapData* layer3d = nullptr);
  // Whether the last compose changed the frame.
  bool changed() const { return changed_; }
  // The frame rectangles the last compose painted (whole pixels, within the frame).
  const std::vector<geom::Rectangle>& damage() const { return damage_; }
  // Off: every compose paints the whole frame, as a reference for the damaged ones.
  void setDamageTracking(bool on) { tracking_ = on; }
  bool damageTracking() const { return tracking_; }
  void tick(const bitmap::BitmapData* layer3d = nullptr) {
    advance();
    compose(layer3d);
  }
  // The last composed frame; null before the first.
  const bitmap::BitmapData* frame() const { return frame_.get(); }

  // Host input in device pixels; each stage gets it in its own units.
  void pointer(const host::PointerInput& input);
  // The back key arrives as events::Keyboard::BACK.
  void key(const host::KeyInput& input);

 private:
  int width_;
  int height_;
  tween::TweenEngine* engine_;
  std::shared_ptr<display::Stage> classic_;
  std::shared_ptr<display::Stage> layer2d_;
  std::unique_ptr<bitmap::BitmapData> frame_;
  // Damaged rectangles are painted here first (see compose).
  std::unique_ptr<bitmap::BitmapData> scratch_;
  // One pixel to read the colour of a quad off its own paint (see copyUnderQuad).
  std::unique_ptr<bitmap::BitmapData> probe_;
  static constexpr int kMargin = 32;
  // What the 3D layer and the backgrounds looked like at the last compose.
  struct Under {
    const bitmap::BitmapData* layer3d = nullptr;
    std::uint64_t version = 0;
    geom::Rectangle rect;
    std::uint32_t background = 0;
    std::optional<std::uint32_t> color2d, colorClassic;
    bool operator==(const Under&) const = default;
  };
  // The changed areas of this compose, merged into a few whole-pixel rectangles; empty when
  // nothing changed. `whole` when all of the frame is painted.
  void collectDamage(const Under& under, bool& whole);
  // Paints the layers on `cr`; with `rects`, only the objects that meet them; of the classic
  // stage only the children before `classicEnd`.
  void paint(cairo_t* cr, const bitmap::BitmapData* layer3d, const std::vector<geom::Rectangle>* rects,
             cairo_t* logical, std::size_t classicEnd = SIZE_MAX);
  // A whole paint. While the classic stage's last child changes over a still screen (an overlay
  // fading in over the whole frame), the frame under that child is kept from the second such
  // paint on (from the first for a dim overlay that has just come on top, see dimArea), and
  // each later one is a copy of it with the child painted over. Under dim overlays stacked
  // below the top one, the screen under the lowest of them is kept while only they change.
  void paintWhole(const bitmap::BitmapData* layer3d);
  // What the frame painted with the classic stage's children before `under` depends on; 0 when
  // the children from there on cannot be painted apart (damage tracking off, a classic stage
  // that is not plain, no child there).
  std::uint64_t underTopKey(const bitmap::BitmapData* layer3d, std::size_t under) const;
  // The lowest classic child from which every child up to the last but one is a dim overlay
  // (see dimArea); the last child when the one under it is not. There is a child.
  std::size_t dimRunStart() const;
  // A solid colour blended over the frame pixels [x0, x1) x [y0, y1).
  struct Dim {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    std::uint32_t color = 0;  // premultiplied
  };
  // Where the dim of the top child lies on the frame, when that child is a container that
  // paints nothing itself and whose first child is a solid quad on whole pixels (an overlay's
  // dim), which is blended over the kept screen in the copy (see dimOf), whatever its alpha.
  std::optional<geom::Rectangle> dimArea(const display::DisplayObject& top) const;
  // For such a top child, the quad's colour as its own paint puts it over a pixel and where;
  // none for any other child or while it is not seen.
  std::optional<Dim> dimOf(const display::DisplayObject& top);
  // The premultiplied colour `draw` paints over the transparent pixel it is given.
  std::uint32_t probeColor(const std::function<void(cairo_t*)>& draw);
  // The dim of `color` over `area`, cut to the frame.
  Dim dimWithin(const geom::Rectangle& area, std::uint32_t color) const;
  // Paints the frame within `area` (whole pixels) on `to`: the kept screen, the dim of the
  // first child painted over it blended in the same pass, then the rest of that child as its
  // own paint would draw it after the quad, then the children above it. With `rects`, as a
  // damage paint (see Renderer::setDamage).
  void paintOverKept(bitmap::BitmapData& to, const geom::Rectangle& area, const std::vector<geom::Rectangle>* rects,
                     cairo_t* logical);
  // The Cairo part of that paint on `to`: `first`, then the classic children from `from` on.
  void drawOverKept(bitmap::BitmapData& to, const geom::Rectangle& area, const std::vector<geom::Rectangle>* rects,
                    cairo_t* logical, std::size_t from,
                    const std::function<void(display::Renderer&, cairo_t*)>& first = {});
  // The top child's matrix on the frame.
  geom::Matrix placedTop(const display::DisplayObject& top) const;

  // In a whole paint under a 3D image that fills the frame, a first 2D child that is a solid
  // quad on whole pixels: copies the image into the frame and blends the quad over it in the
  // same pass, as the two paints would make it. False (nothing painted) for any other case.
  bool copyUnderQuad(const bitmap::BitmapData& layer3d, const geom::Rectangle& rect, const geom::Matrix& base2d);
  // A layer blended OVER the frame with its alpha, its corner on a whole frame pixel.
  struct Over {
    display::BandedPaint::Pixels pixels;
    int x, y;
    double alpha;
  };
  // Copies the pixels [ax0, ax1) x [ay0, ay1) of `from` into `to` (both frame-sized), blending
  // the dim over those it covers and then the layers `over` (in order) in the same pass, and
  // calls `meanwhile` (which must touch neither image). Large areas are copied in bands on the
  // worker threads, while `meanwhile` runs on this one.
  static void copyWithSolid(const bitmap::BitmapData& from, bitmap::BitmapData& to, int ax0, int ay0, int ax1,
                            int ay1, const std::optional<Dim>& dim, const std::function<void()>& meanwhile = {},
                            const std::vector<Over>& over = {});

  // The layers of the last paint over the kept screen (see paintOverKept), kept for their room.
  std::vector<Over> over_;
  // The frame under the classic child `keptAt_` (see paintWhole), and the keys of that image and
  // of the last whole paint, under its last child and under the dim overlays below that.
  std::unique_ptr<bitmap::BitmapData> underTop_;
  std::size_t keptAt_ = 0;
  std::uint64_t underTopKey_ = 0, lastWholeKey_ = 0, lastRunKey_ = 0;
  // The classic stage's last child at the last compose that painted (only compared).
  const display::DisplayObject* shownTop_ = nullptr;
  std::uint32_t background_ = 0xFFFFFF;
  std::optional<geom::Rectangle> layer3dRect_;
  bool tracking_ = true;
  bool changed_ = false;
  Under under_;
  std::vector<geom::Rectangle> damage_;
  // Kept between frames, so a frame allocates no lists: the areas found by the walks, and the
  // one rectangle being painted.
  std::vector<geom::Rectangle> raw_, only_;
  // core::Stamp at the end of the last compose (0: unknown).
  std::uint64_t stamp_ = 0;
};

}  // namespace runtime::compositor
