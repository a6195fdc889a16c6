#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/bitmap/BitmapData.h"
#include "runtime/bitmap/BitmapFilter.h"
#include "runtime/bitmap/BlendMode.h"
#include "runtime/bitmap/IBitmapDrawable.h"
#include "runtime/core/PropertyTarget.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/geom/ColorTransform.h"
#include "runtime/geom/Matrix.h"
#include "runtime/geom/Point.h"
#include "runtime/geom/Rectangle.h"

namespace runtime::display {

class DamageTracker;
class DisplayObjectContainer;
class Stage;
struct RenderContext;

// A node of the display tree (both 2D layers use this one tree). Owned by its parent through
// a shared_ptr; the parent link is non-owning. Rotation is in degrees, skews in radians.
//
// Extension hooks for subclasses in other modules:
// - render(RenderContext&): paint the object's own content (children are drawn by the tree);
// - localBoundsSelf(): the own content's bounds in local space (children excluded);
// - hitTestSelf(point): whether a local point hits the own content (default: the bounds).
class DisplayObject : public events::EventDispatcher,
                      public core::PropertyTarget,
                      public bitmap::IBitmapDrawable {
 public:
  DisplayObject();
  ~DisplayObject() override;

  // Tree.
  DisplayObjectContainer* parent() const { return parent_; }
  // The stage this object is on, or null.
  Stage* stage() const;
  // The topmost ancestor (this object when it has no parent).
  const DisplayObject* root() const;
  void removeFromParent(bool dispose = false);
  // Releases listeners (and, in containers, the children). The object may be dropped after.
  virtual void dispose();
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  // Transform.
  double x() const { return x_; }
  double y() const { return y_; }
  double scaleX() const { return scaleX_; }
  double scaleY() const { return scaleY_; }
  double rotation() const { return rotation_; }
  double skewX() const { return skewX_; }
  double skewY() const { return skewY_; }
  double pivotX() const { return pivotX_; }
  double pivotY() const { return pivotY_; }
  void setX(double v) { set(x_, v); }
  void setY(double v) { set(y_, v); }
  void setPosition(double px, double py) {
    set(x_, px);
    set(y_, py);
  }
  void setScaleX(double v) { set(scaleX_, v); }
  void setScaleY(double v) { set(scaleY_, v); }
  void setScale(double v) {
    set(scaleX_, v);
    set(scaleY_, v);
  }
  void setRotation(double degrees);
  void setSkewX(double v) { set(skewX_, v); }
  void setSkewY(double v) { set(skewY_, v); }
  void setPivotX(double v) { set(pivotX_, v); }
  void setPivotY(double v) { set(pivotY_, v); }
  void alignPivot(double fx = 0.5, double fy = 0.5);
  // Local to parent space.
  geom::Matrix transformationMatrix() const;
  // Takes the transform apart into position, scale, rotation and skew (the pivot is kept).
  void setTransformationMatrix(const geom::Matrix& m);

  // Size in the parent's space; setting it scales the object.
  virtual double width() const;
  virtual double height() const;
  virtual void setWidth(double w);
  virtual void setHeight(double h);

  double alpha() const { return alpha_; }
  void setAlpha(double a);
  bool visible() const { return visible_; }
  void setVisible(bool v) { set(visible_, v); }

  // Input. touchable off takes the object and its children out of hit testing; mouseEnabled
  // off lets input through this object (its children still take it); mouseChildren off makes
  // the container take the input of its children itself.
  bool touchable() const { return touchable_; }
  void setTouchable(bool v);
  bool mouseEnabled() const { return mouseEnabled_; }
  void setMouseEnabled(bool v) { mouseEnabled_ = v; }
  bool mouseChildren() const { return mouseChildren_; }
  void setMouseChildren(bool v) { mouseChildren_ = v; }
  // Whether this kind of object can be an input target itself (shapes and bitmaps pass their
  // input to their container).
  virtual bool interactive() const { return true; }

  // Masking and clipping. A mask with a parent is placed by its own global transform; one
  // without is placed in this object's space. An object used as a mask is not drawn itself.
  const std::shared_ptr<DisplayObject>& mask() const { return mask_; }
  void setMask(std::shared_ptr<DisplayObject> mask);
  // In local coordinates.
  const std::optional<geom::Rectangle>& clipRect() const { return clipRect_; }
  void setClipRect(std::optional<geom::Rectangle> r) {
    clipRect_ = r;
    markChanged();
  }

  // Colour. brightness -1 black, 0 as is, 1 white; tint amount 0..1; saturation 1 as is, 0 grey.
  const geom::ColorTransform& colorTransform() const { return colorTransform_; }
  void setColorTransform(const geom::ColorTransform& ct);
  double brightness() const { return brightness_; }
  void setBrightness(double b);
  void setTint(std::uint32_t rgb, double amount);
  double saturation() const { return saturation_; }
  void setSaturation(double s) { set(saturation_, s); }

  const std::vector<std::shared_ptr<bitmap::BitmapFilter>>& filters() const { return filters_; }
  void setFilters(std::vector<std::shared_ptr<bitmap::BitmapFilter>> f);
  bitmap::BlendMode blendMode() const { return blendMode_; }
  void setBlendMode(bitmap::BlendMode m) { set(blendMode_, m); }

  // Coordinates. Global means the space of the topmost ancestor (the stage's units).
  // Maps local coordinates into targetSpace (the root's space when null).
  geom::Matrix getTransformationMatrix(const DisplayObject* targetSpace) const;
  geom::Point localToGlobal(const geom::Point& p) const;
  geom::Point globalToLocal(const geom::Point& p) const;
  // Bounds of the object and its children in targetSpace (the root's space when null).
  geom::Rectangle getBounds(const DisplayObject* targetSpace) const;
  geom::Rectangle getBounds(const std::shared_ptr<DisplayObject>& targetSpace) const {
    return getBounds(targetSpace.get());
  }
  // Bounds in the space given by `m` (which maps local coordinates there).
  virtual geom::Rectangle boundsIn(const geom::Matrix& m) const;

  // Global point tests. shapeFlag tests the drawn shape, else the bounds.
  bool hitTestPoint(double globalX, double globalY, bool shapeFlag = false) const;
  bool hitTestObject(const DisplayObject& other) const;
  // Whether a local point lies on the drawn content (children included), ignoring input flags
  // but honouring masks and clip rectangles.
  virtual bool hitTestGeometry(const geom::Point& local) const;
  // The deepest object under a local point that takes input, or null.
  virtual DisplayObject* hitTarget(const geom::Point& local);

  // Hooks (see above).
  virtual geom::Rectangle localBoundsSelf() const { return {}; }
  virtual bool hitTestSelf(const geom::Point& local) const;
  virtual void render(RenderContext& context) const;
  // Changes whenever the own content would paint differently (drawing, pixels, text), so the
  // compositor can tell a still object from a changed one without painting it.
  virtual std::uint64_t contentStamp() const { return 0; }
  // Where the own content paints in the space `m` maps to (antialiasing and strokes included);
  // empty when it paints nothing.
  virtual geom::Rectangle paintBoundsIn(const geom::Matrix& m) const;
  // Whether the own content, placed by `m` at full alpha, paints every pixel of `area` (in the
  // space `m` maps to) with an opaque colour, so what lies below need not be painted there.
  virtual bool coversOpaque(const geom::Matrix&, const geom::Rectangle&) const { return false; }

  // Draws this object's content (without its own transform, alpha and colour) into a bitmap.
  void drawInto(bitmap::BitmapData& target, const bitmap::DrawOptions& options) const override;

  // Marks the object as changed since its last paint, and its ancestors as holding a change,
  // so the damage walk visits it (and skips the subtrees that hold none). Every setter that can
  // change the pixels calls it; so must a subclass whose paint changes without a new
  // contentStamp() (a change that moves the stamp is noticed anyway).
  void markChanged();

  // Properties by name: x y scaleX scaleY scale rotation skewX skewY pivotX pivotY alpha
  // visible width height touchable mouseEnabled mouseChildren brightness saturation.
  void setProperty(std::string_view name, double value) override;
  double getProperty(std::string_view name) const override;

  bool isMask() const { return maskUsers_ > 0; }
  // Whether this object is `other` or one of its ancestors.
  bool isAncestorOf(const DisplayObject* other) const;

 protected:
  events::EventDispatcher* eventParent() const override;
  void listenersChanged() override;
  // Sends the event to this object and (for containers) every object below it, without bubbling.
  virtual void broadcast(events::Event& event);
  void collectSubtree(std::vector<std::shared_ptr<DisplayObject>>& out);
  // Whether `own` (local), placed upright by `m`, holds all of `area` in whole pixels.
  static bool coversUpright(const geom::Matrix& m, const geom::Rectangle& own, const geom::Rectangle& area);
  // Whether the clip rectangle and the mask let a local point through.
  bool maskAndClipAdmit(const geom::Point& local) const;

 private:
  friend class DamageTracker;
  friend class DisplayObjectContainer;
  friend class Renderer;
  friend class Stage;

  template <typename T>
  void set(T& field, T value) {
    if (field == value) return;
    field = value;
    markChanged();
  }
  // Adds n to the count of enter-frame listeners of this object's subtree and its ancestors'.
  void addFrameListeners(int n);

  // What the compositor last painted of this object, in frame pixels.
  struct DamageRecord {
    std::uint64_t signature = 0;
    geom::Rectangle own;      // the own content (a layered object: its whole layer)
    geom::Rectangle subtree;  // with the children
    bool painted = false;
    // The children's records are current for the placement, alpha and clip this object
    // handed down at the last walk (childContext), so an unchanged child can be skipped.
    bool kidsCurrent = false;
    std::uint64_t childContext = 0;
    // What the walk saw of the object: its contentStamp, its filters and its root's placement.
    std::uint64_t content = 0;
    std::uint64_t filters = 0;
    std::uint64_t base = 0;
  };

  DisplayObjectContainer* parent_ = nullptr;
  std::string name_;
  double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, skewX_ = 0, skewY_ = 0;
  double pivotX_ = 0, pivotY_ = 0;
  double alpha_ = 1;
  bool visible_ = true;
  bool touchable_ = true;
  bool mouseEnabled_ = true;
  bool mouseChildren_ = true;
  std::shared_ptr<DisplayObject> mask_;
  int maskUsers_ = 0;
  std::optional<geom::Rectangle> clipRect_;
  geom::ColorTransform colorTransform_;
  double brightness_ = 0;
  double saturation_ = 1;
  std::vector<std::shared_ptr<bitmap::BitmapFilter>> filters_;
  bitmap::BlendMode blendMode_ = bitmap::BlendMode::Normal;
  // Off-screen surfaces of the renderer, kept between frames.
  mutable std::unique_ptr<bitmap::BitmapData> layerCache_;
  mutable std::unique_ptr<bitmap::BitmapData> maskCache_;
  mutable std::uint64_t layerKey_ = 0;  // what layerCache_ holds (0: nothing known)
  // A blurred layer's pixels before the blur, and the blur and size that made layerCache_
  // from them (0: none); a new drawing is compared with them so only its changes are blurred.
  mutable std::unique_ptr<bitmap::BitmapData> unblurred_;
  mutable std::unique_ptr<bitmap::BitmapData> unblurredNext_;
  mutable std::uint64_t unblurredKey_ = 0;
  mutable DamageRecord damage_;
  // Changed since the walk last visited it / something below it changed (see markChanged).
  // A flagged object's ancestors are all flagged.
  mutable bool changed_ = true;
  mutable bool childChanged_ = false;
  // Places in the damage tracker's lists (SIZE_MAX: not in them).
  mutable std::size_t watchSlot_ = SIZE_MAX;
  std::size_t effectSlot_ = SIZE_MAX;
  // Whether this object listens for enter-frame events, and how many in its subtree do.
  bool listensFrame_ = false;
  int frameListeners_ = 0;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

}  // namespace runtime::display
