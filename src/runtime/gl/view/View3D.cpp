#include "runtime/gl/view/View3D.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/gl/context/GlContext.h"
#include "runtime/gl/view/Renderer.h"

namespace runtime::gl::view {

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

void View3D::setSize(int width, int height) {
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
    throw std::invalid_argument("View3D::setSize: width and height must lie in 1..8192");
  }
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  bitmap_.reset();
}

void View3D::setBackgroundAlpha(double alpha) { backgroundAlpha_ = std::clamp(alpha, 0.0, 1.0); }

void View3D::render() {
  const bool transparent = backgroundAlpha_ < 1.0;
  if (!bitmap_ || bitmap_->transparent() != transparent) {
    bitmap_ = std::make_shared<bitmap::BitmapData>(width_, height_, transparent, 0);
  }
  renderTo(*bitmap_);
}

void View3D::renderTo(bitmap::BitmapData& target) {
  if (target.width() != width_ || target.height() != height_) {
    throw std::invalid_argument("View3D::renderTo: target must have the view's size");
  }
  context::ContextScope scope;
  target_->bind(width_, height_, antiAlias_);
  const float a = static_cast<float>(backgroundAlpha_);
  glClearColor(((backgroundColor_ >> 16) & 0xFF) / 255.0f * a, ((backgroundColor_ >> 8) & 0xFF) / 255.0f * a,
               (backgroundColor_ & 0xFF) / 255.0f * a, a);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  Renderer::shared().draw(*scene_, *camera_, width_, height_);
  target_->readInto(target);
}

}  // namespace runtime::gl::view
