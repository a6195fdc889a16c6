/*
 * Implements the base node of the display tree: its placement, colour, masking, hit testing,
 * drawing into a bitmap and access to properties by name. Setters that affect pixels store a value
 * and call markChanged, which flags the node and its ancestors for the damage walk. Geometry
 * queries build on transformationMatrix, which getTransformationMatrix chains up the parent links;
 * bounds and global hit tests go through that chain. Masks carry a count of their users, and
 * objects with a mask or filters are also reported to DamageTracker, so setMask, setFilters and
 * the destructor must keep both in step.
 */
#include "runtime/display/DisplayObject.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "runtime/display/DamageTracker.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/RenderContext.h"
#include "runtime/display/Renderer.h"
#include "runtime/display/Stage.h"

namespace runtime::display {

namespace {
constexpr double kDeg = M_PI / 180.0;

// The tolerance is absolute and, where it is used below, in radians.
bool nearlyEqual(double a, double b) { return std::abs(a - b) < 1e-4; }
}  // namespace

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject() {
  // The mask may outlive this object, and it counts as a mask for as long as its user count is
  // above zero.
  if (mask_) --mask_->maskUsers_;
  // The tracker's lists hold raw pointers, so the object must leave them before its memory goes.
  DamageTracker::unwatch(*this);
  DamageTracker::removeEffects(*this);
}

void DisplayObject::markChanged() {
  changed_ = true;
  // Stops at the first ancestor already flagged, since everything above that one is flagged too.
  // Repeated changes below one container therefore cost a single step.
  for (DisplayObject* p = parent_; p && !p->childChanged_; p = p->parent_) p->childChanged_ = true;
}

void DisplayObject::listenersChanged() {
  const bool listens = hasEventListener(events::Event::ENTER_FRAME);
  // Only the change between none and some counts. A second enter-frame listener leaves the state
  // as it was, so the ancestors' totals do not move twice for one object.
  if (listens == listensFrame_) return;
  listensFrame_ = listens;
  addFrameListeners(listens ? 1 : -1);
}

void DisplayObject::addFrameListeners(int n) {
  // Starts with this object, whose own count covers its whole subtree.
  for (DisplayObject* o = this; o; o = o->parent_) o->frameListeners_ += n;
}

Stage* DisplayObject::stage() const {
  const DisplayObject* r = root();
  // The cast gives null when the topmost ancestor is not a Stage, which is the case for a detached
  // subtree.
  return const_cast<Stage*>(dynamic_cast<const Stage*>(r));
}

const DisplayObject* DisplayObject::root() const {
  const DisplayObject* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

void DisplayObject::removeFromParent(bool dispose) {
  if (parent_) {
    // The parent may hold the last reference, so no member is touched after this call.
    parent_->removeChild(this, dispose);
  } else if (dispose) {
    this->dispose();
  }
}

void DisplayObject::dispose() {
  removeEventListeners();
  // Lowers the mask's user count, so a mask that stays in the tree can be drawn as an ordinary
  // object again.
  setMask(nullptr);
}

events::EventDispatcher* DisplayObject::eventParent() const { return parent_; }

void DisplayObject::setRotation(double degrees) {
  // Kept within -180..180 like the platform's own rotation.
  double r = std::fmod(degrees, 360.0);
  // 270 becomes -90 and -270 becomes 90; 540 leaves fmod as 180 and stays. Reading the rotation
  // back can thus give another number than was set.
  if (r > 180) r -= 360;
  if (r < -180) r += 360;
  set(rotation_, r);
}

void DisplayObject::alignPivot(double fx, double fy) {
  // Bounds in the object's own space, so its placement plays no part: with x -10, width 40 and fx
  // 0.5 the pivot becomes 10. The position is not adjusted, so moving the pivot can shift the
  // picture.
  geom::Rectangle b = getBounds(this);
  set(pivotX_, b.x + b.width * fx);
  set(pivotY_, b.y + b.height * fy);
}

geom::Matrix DisplayObject::transformationMatrix() const {
  double r = rotation_ * kDeg;
  geom::Matrix m;
  if (skewX_ == 0 && skewY_ == 0) {
    if (r == 0) {
      m = {scaleX_, 0, 0, scaleY_, 0, 0};
    } else {
      double c = std::cos(r), s = std::sin(r);
      m = {scaleX_ * c, scaleX_ * s, -scaleY_ * s, scaleY_ * c, 0, 0};
    }
  } else {
    // Each axis turns by its own angle. With equal skews this is the same as a plain rotation,
    // which setTransformationMatrix relies on when it folds them into one.
    m = {scaleX_ * std::cos(skewY_ + r), scaleX_ * std::sin(skewY_ + r), -scaleY_ * std::sin(skewX_ + r),
         scaleY_ * std::cos(skewX_ + r), 0, 0};
  }
  // Puts the pivot at (x, y) in the parent. With x 100, pivotX 10, scaleX 2 and no rotation, tx is
  // 80, and local 10 lands on 20 + 80 = 100.
  m.tx = x_ - (pivotX_ * m.a + pivotY_ * m.c);
  m.ty = y_ - (pivotX_ * m.b + pivotY_ * m.d);
  return m;
}

// Recovers one angle per axis and then the scales. The angles lie within a quarter turn either
// way, so a half turn comes back as both scales -1 with rotation 0: the same matrix, but other
// numbers than were set.
void DisplayObject::setTransformationMatrix(const geom::Matrix& m) {
  constexpr double kQuarter = M_PI / 4;
  double sx = std::atan(-m.c / m.d);
  double sy = std::atan(m.b / m.a);
  // 0/0 from a collapsed axis gives NaN, which would otherwise spread to scale and position.
  if (std::isnan(sx)) sx = 0;
  if (std::isnan(sy)) sy = 0;
  // Divides by the cosine or the sine, whichever is well away from zero. After a 90 degree turn d
  // is 0 and the cosine nearly 0, so the scale is taken from c.
  scaleY_ = (sx > -kQuarter && sx < kQuarter) ? m.d / std::cos(sx) : -m.c / std::sin(sx);
  scaleX_ = (sy > -kQuarter && sy < kQuarter) ? m.a / std::cos(sy) : m.b / std::sin(sy);
  if (nearlyEqual(sx, sy)) {
    rotation_ = sx / kDeg;
    skewX_ = skewY_ = 0;
  } else {
    rotation_ = 0;
    skewX_ = sx;
    skewY_ = sy;
  }
  // The reverse of the last step of transformationMatrix, using the pivot already set.
  x_ = m.tx + pivotX_ * m.a + pivotY_ * m.c;
  y_ = m.ty + pivotX_ * m.b + pivotY_ * m.d;
  markChanged();
}

double DisplayObject::width() const { return getBounds(parent_).width; }
double DisplayObject::height() const { return getBounds(parent_).height; }

// Measures the object at scale 1 and derives the scale from that: content 50 wide set to 200 gets
// scale 4. Measuring at the present scale would fail at 0. The sign of the old scale is lost, so a
// mirrored object given a positive width is no longer mirrored.
void DisplayObject::setWidth(double w) {
  double keep = scaleX_;
  scaleX_ = 1;
  double actual = width();
  // Nothing to measure, so the old scale is put back instead of dividing by zero.
  scaleX_ = actual != 0 ? w / actual : keep;
  markChanged();
}

void DisplayObject::setHeight(double h) {
  double keep = scaleY_;
  scaleY_ = 1;
  double actual = height();
  scaleY_ = actual != 0 ? h / actual : keep;
  markChanged();
}

void DisplayObject::setAlpha(double a) { set(alpha_, std::clamp(a, 0.0, 1.0)); }

void DisplayObject::setFilters(std::vector<std::shared_ptr<bitmap::BitmapFilter>> f) {
  filters_ = std::move(f);
  markChanged();
  // Filter objects are shared and can change without a setter of this object, so the tracker has
  // to know who has some.
  DamageTracker::updateEffects(*this);
}

// Input only; no pixel depends on it, so nothing is marked.
void DisplayObject::setTouchable(bool v) { touchable_ = v; }

void DisplayObject::setMask(std::shared_ptr<DisplayObject> mask) {
  if (mask.get() == this) throw std::invalid_argument("DisplayObject::setMask: an object cannot mask itself");
  if (mask_ == mask) return;
  // A mask is not drawn itself: the old one may show again, the new one no longer.
  if (mask_) {
    // A count and not a flag, because several objects may share one mask.
    --mask_->maskUsers_;
    mask_->markChanged();
  }
  mask_ = std::move(mask);
  if (mask_) {
    ++mask_->maskUsers_;
    mask_->markChanged();
  }
  markChanged();
  DamageTracker::updateEffects(*this);
}

void DisplayObject::setColorTransform(const geom::ColorTransform& ct) {
  colorTransform_ = ct;
  // The stored brightness no longer describes the transform, so it reads as 0 from here on.
  brightness_ = 0;
  markChanged();
}

void DisplayObject::setBrightness(double b) {
  brightness_ = b;
  geom::ColorTransform ct;
  if (b > 0) {
    // Blends toward white: at 0.5 black goes to 127.5 while white stays 127.5 + 127.5 = 255.
    // Negative values only scale down, toward black.
    ct.redMultiplier = ct.greenMultiplier = ct.blueMultiplier = 1 - b;
    ct.redOffset = ct.greenOffset = ct.blueOffset = 255 * b;
  } else if (b < 0) {
    ct.redMultiplier = ct.greenMultiplier = ct.blueMultiplier = 1 + b;
  }
  // Only the colour part is replaced, including an earlier tint; the alpha part carries over.
  ct.alphaMultiplier = colorTransform_.alphaMultiplier;
  ct.alphaOffset = colorTransform_.alphaOffset;
  colorTransform_ = ct;
  markChanged();
}

// Mixes each channel with the tint: 0xFF0000 at 0.5 turns red 200 into 100 + 127.5 and green 200
// into 100. Brightness and tint share one transform, so the later call wins.
void DisplayObject::setTint(std::uint32_t rgb, double amount) {
  geom::ColorTransform ct;
  ct.redMultiplier = ct.greenMultiplier = ct.blueMultiplier = 1 - amount;
  ct.redOffset = ((rgb >> 16) & 0xFF) * amount;
  ct.greenOffset = ((rgb >> 8) & 0xFF) * amount;
  ct.blueOffset = (rgb & 0xFF) * amount;
  ct.alphaMultiplier = colorTransform_.alphaMultiplier;
  ct.alphaOffset = colorTransform_.alphaOffset;
  colorTransform_ = ct;
  brightness_ = 0;
  markChanged();
}

geom::Matrix DisplayObject::getTransformationMatrix(const DisplayObject* target) const {
  geom::Matrix toRoot;
  for (const DisplayObject* o = this; o; o = o->parent_) {
    // An ancestor as target ends the walk here, without an inversion; the object itself as target
    // gives the identity.
    if (o == target) return toRoot;
    toRoot.concat(o->transformationMatrix());
    if (!o->parent_) break;
  }
  if (!target) return toRoot;
  geom::Matrix targetToRoot;
  // The target lies elsewhere in the tree: go up to the root, then down by the inverse of the
  // target's own way up. The root's transform is in both chains and cancels out.
  for (const DisplayObject* o = target; o; o = o->parent_) targetToRoot.concat(o->transformationMatrix());
  targetToRoot.invert();
  toRoot.concat(targetToRoot);
  return toRoot;
}

geom::Point DisplayObject::localToGlobal(const geom::Point& p) const {
  return getTransformationMatrix(nullptr).transformPoint(p);
}

geom::Point DisplayObject::globalToLocal(const geom::Point& p) const {
  geom::Matrix m = getTransformationMatrix(nullptr);
  // An object flattened by a zero scale has no inverse; the result is then local (0, 0).
  if (!m.invert()) return {0, 0};
  return m.transformPoint(p);
}

geom::Rectangle DisplayObject::getBounds(const DisplayObject* target) const {
  geom::Rectangle b = boundsIn(getTransformationMatrix(target));
  if (b.isEmpty() && b.width == 0 && b.height == 0) {
    // An empty object sits at its origin.
    geom::Point o = getTransformationMatrix(target).transformPoint({0, 0});
    return {o.x, o.y, 0, 0};
  }
  return b;
}

geom::Rectangle DisplayObject::boundsIn(const geom::Matrix& m) const {
  geom::Rectangle own = localBoundsSelf();
  if (own.width <= 0 && own.height <= 0) return {};
  return m.transformRect(own);
}

bool DisplayObject::maskAndClipAdmit(const geom::Point& local) const {
  if (clipRect_ && !clipRect_->containsPoint(local)) return false;
  if (mask_) {
    // Brings the point into the mask's space: through global coordinates for a mask in a tree,
    // else straight from this object's space.
    geom::Point mp;
    if (mask_->parent()) {
      mp = mask_->globalToLocal(localToGlobal(local));
    } else {
      geom::Matrix inv = mask_->transformationMatrix();
      // A mask collapsed to nothing lets nothing through.
      if (!inv.invert()) return false;
      mp = inv.transformPoint(local);
    }
    if (!mask_->hitTestGeometry(mp)) return false;
  }
  return true;
}

bool DisplayObject::hitTestSelf(const geom::Point& local) const {
  geom::Rectangle b = localBoundsSelf();
  // The right and bottom edges are outside: a box from 0 to 10 takes 0 but not 10, so two boxes
  // side by side do not both claim the shared edge.
  return local.x >= b.x && local.y >= b.y && local.x < b.right() && local.y < b.bottom() && !b.isEmpty();
}

bool DisplayObject::hitTestGeometry(const geom::Point& local) const {
  return maskAndClipAdmit(local) && hitTestSelf(local);
}

DisplayObject* DisplayObject::hitTarget(const geom::Point& local) {
  if (!visible_ || !touchable_ || isMask()) return nullptr;
  // Kinds that are not interactive are still returned with mouseEnabled off, since their input is
  // meant for the container.
  if (!mouseEnabled_ && interactive()) return nullptr;
  if (!maskAndClipAdmit(local)) return nullptr;
  return hitTestSelf(local) ? this : nullptr;
}

bool DisplayObject::hitTestPoint(double gx, double gy, bool shapeFlag) const {
  if (shapeFlag) return hitTestGeometry(globalToLocal({gx, gy}));
  geom::Rectangle b = getBounds(nullptr);
  // Unlike hitTestSelf, this includes the right and bottom edges.
  return gx >= b.x && gy >= b.y && gx <= b.right() && gy <= b.bottom();
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const {
  // Compares upright boxes in global space, so two rotated objects can meet here by empty corners
  // alone.
  return getBounds(nullptr).intersects(other.getBounds(nullptr));
}

void DisplayObject::render(RenderContext&) const {}

bool DisplayObject::coversUpright(const geom::Matrix& m, const geom::Rectangle& own, const geom::Rectangle& area) {
  // Rotation or skew, even a quarter turn, counts as not covering; the answer may be a needless
  // no.
  if (m.b != 0 || m.c != 0 || own.isEmpty()) return false;
  const geom::Rectangle r = m.transformRect(own);
  // Whole pixels only: an edge pixel is blended with what lies below.
  const double l = std::ceil(r.x), t = std::ceil(r.y), rt = std::floor(r.right()), b = std::floor(r.bottom());
  // Content from 0.5 to 10.5 fills whole pixels from 1 to 10 only, so an area starting at 0 is
  // refused.
  return area.x >= l && area.y >= t && area.right() <= rt && area.bottom() <= b;
}

geom::Rectangle DisplayObject::paintBoundsIn(const geom::Matrix& m) const {
  const geom::Rectangle own = localBoundsSelf();
  if (own.isEmpty()) return {};
  // Antialiased and smoothed edges reach past the bounds.
  constexpr double kPad = 2;
  geom::Rectangle r = m.transformRect(own);
  // Added after the transform, so the margin is 2 units of the target space at any scale: a 10 by
  // 10 result becomes 14 by 14.
  return {r.x - kPad, r.y - kPad, r.width + 2 * kPad, r.height + 2 * kPad};
}

bool DisplayObject::isAncestorOf(const DisplayObject* other) const {
  for (const DisplayObject* o = other; o; o = o->parent_)
    if (o == this) return true;
  return false;
}

void DisplayObject::broadcast(events::Event& event) { dispatchEvent(event); }

void DisplayObject::collectSubtree(std::vector<std::shared_ptr<DisplayObject>>& out) {
  // Needs the object to be owned by a shared_ptr already; the list then keeps it alive while the
  // caller works through it. Parents come before their children.
  auto self = std::static_pointer_cast<DisplayObject>(shared_from_this());
  out.push_back(self);
  if (auto* c = dynamic_cast<DisplayObjectContainer*>(this))
    for (const auto& child : c->children()) child->collectSubtree(out);
}

void DisplayObject::drawInto(bitmap::BitmapData& target, const bitmap::DrawOptions& options) const {
  // Root space to target pixels: undoes the object's global placement, then applies
  // options.matrix, so a local point lands exactly where that matrix alone would put it.
  geom::Matrix rootToTarget = getTransformationMatrix(nullptr);
  rootToTarget.invert();
  rootToTarget.concat(options.matrix);
  Renderer renderer(rootToTarget);
  renderer.setForceSmoothing(options.smoothing);
  cairo_t* cr = cairo_create(target.surface());
  if (options.hasClip) {
    cairo_rectangle(cr, options.clip.x, options.clip.y, options.clip.width, options.clip.height);
    cairo_clip(cr);
  }
  // A colour change or blend applies to the finished picture as one, not to each child, so it
  // needs a layer of its own.
  bool layered = !options.colorTransform.isIdentity() || options.blendMode != bitmap::BlendMode::Normal;
  if (!layered) {
    renderer.drawContent(cr, *this, options.matrix, 1.0);
  } else {
    // The layer covers only the clip, so a small draw into a large bitmap stays small.
    int lx = 0, ly = 0, lw = target.width(), lh = target.height();
    if (options.hasClip) {
      // Rounded outward and kept inside the target: a clip at 10.5 with width 20 gives lx 10 and
      // lw 21. The clip set on cr still trims the final paint to the exact edge.
      lx = std::max(0, static_cast<int>(std::floor(options.clip.x)));
      ly = std::max(0, static_cast<int>(std::floor(options.clip.y)));
      lw = std::min(target.width(), static_cast<int>(std::ceil(options.clip.x + options.clip.width))) - lx;
      lh = std::min(target.height(), static_cast<int>(std::ceil(options.clip.y + options.clip.height))) - ly;
    }
    // A clip wholly outside the target gives a size of zero or less, and nothing is drawn.
    if (lw > 0 && lh > 0) {
      bitmap::BitmapData layer(lw, lh, true, 0);
      cairo_t* lc = cairo_create(layer.surface());
      geom::Matrix shifted = options.matrix;
      // Layer pixel (0, 0) is target pixel (lx, ly), so both the content matrix and the root
      // matrix must take in the shift.
      shifted.translate(-lx, -ly);
      geom::Matrix rootToLayer = getTransformationMatrix(nullptr);
      rootToLayer.invert();
      rootToLayer.concat(shifted);
      Renderer layerRenderer(rootToLayer);
      layerRenderer.setForceSmoothing(options.smoothing);
      layerRenderer.drawContent(lc, *this, shifted, 1.0);
      cairo_destroy(lc);
      if (!options.colorTransform.isIdentity()) Renderer::applyColor(layer, options.colorTransform, 1);
      cairo_set_operator(cr, Renderer::operatorFor(options.blendMode));
      cairo_set_source_surface(cr, layer.surface(), lx, ly);
      cairo_paint(cr);
    }
  }
  cairo_destroy(cr);
  // Observers of the target (textures, cached views) see the change.
  target.markDirty();
}

// Goes through the setters, so clamping, angle wrapping and change marking apply as in direct
// calls. Switches count any value but 0 as on; unknown names go to PropertyTarget.
void DisplayObject::setProperty(std::string_view n, double v) {
  if (n == "x") setX(v);
  else if (n == "y") setY(v);
  else if (n == "scaleX") setScaleX(v);
  else if (n == "scaleY") setScaleY(v);
  else if (n == "scale") setScale(v);
  else if (n == "rotation") setRotation(v);
  else if (n == "skewX") setSkewX(v);
  else if (n == "skewY") setSkewY(v);
  else if (n == "pivotX") setPivotX(v);
  else if (n == "pivotY") setPivotY(v);
  else if (n == "alpha") setAlpha(v);
  else if (n == "visible") setVisible(v != 0);
  else if (n == "width") setWidth(v);
  else if (n == "height") setHeight(v);
  else if (n == "touchable") setTouchable(v != 0);
  else if (n == "mouseEnabled") setMouseEnabled(v != 0);
  else if (n == "mouseChildren") setMouseChildren(v != 0);
  else if (n == "brightness") setBrightness(v);
  else if (n == "saturation") setSaturation(v);
  else PropertyTarget::setProperty(n, v);
}

double DisplayObject::getProperty(std::string_view n) const {
  if (n == "x") return x_;
  if (n == "y") return y_;
  if (n == "scaleX") return scaleX_;
  if (n == "scaleY") return scaleY_;
  // One number stands for both axes; with unequal scales the vertical one is not reported.
  if (n == "scale") return scaleX_;
  if (n == "rotation") return rotation_;
  if (n == "skewX") return skewX_;
  if (n == "skewY") return skewY_;
  if (n == "pivotX") return pivotX_;
  if (n == "pivotY") return pivotY_;
  if (n == "alpha") return alpha_;
  if (n == "visible") return visible_ ? 1 : 0;
  if (n == "width") return width();
  if (n == "height") return height();
  if (n == "touchable") return touchable_ ? 1 : 0;
  if (n == "mouseEnabled") return mouseEnabled_ ? 1 : 0;
  if (n == "mouseChildren") return mouseChildren_ ? 1 : 0;
  if (n == "brightness") return brightness_;
  if (n == "saturation") return saturation_;
  return PropertyTarget::getProperty(n);
}

}  // namespace runtime::display
