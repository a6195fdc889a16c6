#pragma once

#include <memory>

#include "runtime/gl/scene/Object3D.h"

namespace runtime::gl::scene {

// What a view renders: one root that holds the objects, lights and sky boxes.
class Scene3D {
 public:
  Scene3D() : root_(std::make_shared<Object3D>("scene")) {}
  void addChild(const std::shared_ptr<Object3D>& child) { root_->addChild(child); }
  void removeChild(const std::shared_ptr<Object3D>& child) { root_->removeChild(child); }
  const std::shared_ptr<Object3D>& root() const { return root_; }

 private:
  std::shared_ptr<Object3D> root_;
};

}  // namespace runtime::gl::scene
