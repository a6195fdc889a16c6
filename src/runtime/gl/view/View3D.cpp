/*
 * Draws a scene offscreen and keeps the picture until something that feeds it changes. render()
 * folds the view's settings, the camera and the visible scene tree into a 64-bit stamp and returns
 * early when it equals the stamp of the kept bitmap; otherwise renderTo() clears, draws through
 * the shared Renderer and reads the pixels back. The add functions must cover what the drawing
 * reads, or a change to it leaves the old picture standing.
 */
#include "runtime/gl/view/View3D.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <stdexcept>

#include "runtime/gl/context/GlContext.h"
#include "runtime/gl/materials/ColorTransformMethod.h"
#include "runtime/gl/materials/DiffuseMethod.h"
#include "runtime/gl/materials/EnvMapMethod.h"
#include "runtime/gl/materials/Material.h"
#include "runtime/gl/materials/RimLightMethod.h"
#include "runtime/gl/scene/Mesh.h"
#include "runtime/gl/scene/PointLight.h"
#include "runtime/gl/scene/SkyBox.h"
#include "runtime/gl/textures/BitmapTexture.h"
#include "runtime/gl/textures/CubeTexture.h"
#include "runtime/gl/view/Renderer.h"

namespace runtime::gl::view {

// The sides start at 0, which setSize() rejects, so this first call always counts as a change. The
// bitmap itself is made by the first render().
View3D::View3D(int width, int height)
    : scene_(std::make_shared<scene::Scene3D>()), camera_(std::make_shared<scene::Camera>("camera")),
      width_(0), height_(0), target_(std::make_unique<RenderTarget>()) {
  camera_->setPosition(glm::vec3(0.0f, 0.0f, -1000.0f));
  setSize(width, height);
}

View3D::~View3D() = default;

void View3D::setScene(std::shared_ptr<scene::Scene3D> scene) {
  if (!scene) throw std::invalid_argument("View3D::setScene: scene is null");
  scene_ = std::move(scene);
}

void View3D::setCamera(std::shared_ptr<scene::Camera> camera) {
  if (!camera) throw std::invalid_argument("View3D::setCamera: camera is null");
  camera_ = std::move(camera);
}

void View3D::setZoom(double zoom) {
  // Negated so that NaN, which fails the comparison, is refused as well.
  if (!(zoom > 0.0 && std::isfinite(zoom))) throw std::invalid_argument("View3D::setZoom: zoom must be positive");
  zoom_ = zoom;
}

void View3D::setSize(int width, int height) {
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
    throw std::invalid_argument("View3D::setSize: width and height must lie in 1..8192");
  }
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  // Dropping the bitmap makes the next render() draw at the new size.
  bitmap_.reset();
}

void View3D::setBackgroundAlpha(double alpha) { backgroundAlpha_ = std::clamp(alpha, 0.0, 1.0); }

void View3D::render() {
  const bool transparent = backgroundAlpha_ < 1.0;
  bool uploads = false;
  const std::uint64_t now = stamp(uploads);
  rendered_ = false;
  if (bitmap_ && bitmap_->transparent() == transparent && !bitmap_->disposed() && !uploads && now == stamp_) return;
  // A new object replaces the old one, so code still holding the former bitmap keeps that picture.
  if (!bitmap_ || bitmap_->transparent() != transparent || bitmap_->disposed()) {
    bitmap_ = std::make_shared<bitmap::BitmapData>(width_, height_, transparent, 0);
  }
  renderTo(*bitmap_);
  // Set only after renderTo() has returned. That call zeroes stamp_ for the view's own bitmap, so
  // a throw while drawing leaves 0, which stamp() never returns, and the next render() draws
  // again.
  stamp_ = now;
  rendered_ = true;
}

namespace {

struct Digest {
  std::uint64_t h = 0xCBF29CE484222325ull;
  void add(std::uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    h *= 0xBF58476D1CE4E5B9ull;
  }
  // Hashes bits, not values: 0.0 and -0.0 count as different, which costs at most a needless
  // redraw.
  void add(double v) { add(std::bit_cast<std::uint64_t>(v)); }
  void add(float v) { add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(v))); }
  void add(const void* p) { add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p))); }
  void add(const glm::mat4& m) {
    for (int c = 0; c < 4; ++c)
      for (int r = 0; r < 4; ++r) add(m[c][r]);
  }
  void add(const std::shared_ptr<bitmap::BitmapData>& b) {
    add(b.get());
    // Pixels are not read: the object and its version stand for them, and a disposed bitmap gets
    // all ones in place of a version.
    if (b) add(b->disposed() ? ~std::uint64_t{0} : b->version());
  }
};

void addTexture(Digest& d, const textures::BitmapTexture* t, bool& uploads) {
  d.add(t);
  if (!t) return;
  d.add(t->bitmapData());
  if (t->changedSinceUpload()) uploads = true;
}

void addCube(Digest& d, const textures::CubeTexture* t, bool& uploads) {
  d.add(t);
  if (!t) return;
  for (const auto& f : t->faces()) d.add(f);
  if (t->changedSinceUpload()) uploads = true;
}

void addMaterial(Digest& d, const materials::Material* m, bool& uploads) {
  // The address goes in as well, so swapping in another material counts as a change even when its
  // values are equal.
  d.add(m);
  if (!m) return;
  d.add(m->alpha());
  if (const auto& diffuse = m->diffuseMethod()) {
    d.add(diffuse.get());
    d.add(std::uint64_t{diffuse->diffuseColor()});
    d.add(diffuse->diffuseAlpha());
  }
  addTexture(d, m->texture().get(), uploads);
  for (const auto& method : m->methods()) {
    d.add(method.get());
    // A method type with values of its own needs a branch here; without one only its address is
    // hashed, and a changed value goes unseen.
    if (auto* rim = dynamic_cast<const materials::RimLightMethod*>(method.get())) {
      d.add(std::uint64_t{rim->color()});
      d.add(rim->strength());
      d.add(rim->power());
    } else if (auto* ct = dynamic_cast<const materials::ColorTransformMethod*>(method.get())) {
      for (double v : {ct->redMultiplier, ct->greenMultiplier, ct->blueMultiplier, ct->alphaMultiplier, ct->redOffset,
                       ct->greenOffset, ct->blueOffset, ct->alphaOffset})
        d.add(v);
    } else if (auto* env = dynamic_cast<const materials::EnvMapMethod*>(method.get())) {
      d.add(env->alpha());
      addCube(d, env->envMap().get(), uploads);
      addTexture(d, env->mask().get(), uploads);
    } else if (auto* diffuse = dynamic_cast<const materials::DiffuseMethod*>(method.get())) {
      d.add(std::uint64_t{diffuse->diffuseColor()});
      d.add(diffuse->diffuseAlpha());
    }
  }
}

void addObject(Digest& d, const scene::Object3D& o, bool& uploads) {
  d.add(&o);
  d.add(std::uint64_t{o.visible()});
  // Children of a hidden object are left out too, so changes below it cause no redraw until it is
  // shown.
  if (!o.visible()) return;
  d.add(o.transform());
  if (auto* mesh = dynamic_cast<const scene::Mesh*>(&o)) {
    d.add(mesh->geometry().get());
    if (mesh->geometry()) d.add(mesh->geometry()->version());
    addMaterial(d, mesh->material().get(), uploads);
  } else if (auto* light = dynamic_cast<const scene::PointLight*>(&o)) {
    d.add(std::uint64_t{light->color});
    for (double v : {light->ambient, light->diffuse, light->specular, light->gloss}) d.add(v);
  } else if (auto* sky = dynamic_cast<const scene::SkyBox*>(&o)) {
    addCube(d, sky->cubeTexture().get(), uploads);
  }
  // The count keeps tree shapes apart: from the root, A holding B gives the counts 1, 1, 0, while
  // A and B side by side give 2, 0, 0.
  d.add(static_cast<std::uint64_t>(o.children().size()));
  for (const auto& child : o.children())
    if (child) addObject(d, *child, uploads);
}

}  // namespace

std::uint64_t View3D::stamp(bool& uploads) const {
  Digest d;
  d.add(static_cast<std::uint64_t>(width_));
  d.add(static_cast<std::uint64_t>(height_));
  d.add(static_cast<std::uint64_t>(antiAlias_));
  d.add(std::uint64_t{backgroundColor_});
  d.add(backgroundAlpha_);
  d.add(scene_.get());
  d.add(camera_.get());
  d.add(camera_->viewMatrix());
  d.add(camera_->projectionMatrix(static_cast<double>(width_) / height_));
  d.add(zoom_);
  addObject(d, *scene_->root(), uploads);
  // Never the "unknown" stamp of a picture drawn elsewhere.
  return d.h == 0 ? 1 : d.h;
}

void View3D::renderTo(bitmap::BitmapData& target) {
  if (target.width() != width_ || target.height() != height_) {
    throw std::invalid_argument("View3D::renderTo: target must have the view's size");
  }
  // Drawn into by hand, the view's own picture no longer shows a known state.
  if (&target == bitmap_.get()) stamp_ = 0;
  // Must precede the first GL call: it holds the shared context current until this function ends.
  context::ContextScope scope;
  target_->bind(width_, height_, antiAlias_);
  const float a = static_cast<float>(backgroundAlpha_);
  // The clear colour is premultiplied: 0xFF8000 at alpha 0.5 clears to about 0.5, 0.25, 0 and
  // alpha 0.5.
  glClearColor(((backgroundColor_ >> 16) & 0xFF) / 255.0f * a, ((backgroundColor_ >> 8) & 0xFF) / 255.0f * a,
               (backgroundColor_ & 0xFF) / 255.0f * a, a);
  // glClear obeys the depth mask, so with depth writes left off the old depth values would stay.
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  Renderer::shared().draw(*scene_, *camera_, width_, height_, zoom_);
  target_->readInto(target);
}

}  // namespace runtime::gl::view
