/*
 * Keeps a tree of nodes and the transform of each relative to its parent. A link lives in two
 * places, the child's raw parent pointer and the parent's owning list, and both must agree. The
 * setters rebuild the local matrix through compose(), while sceneTransform() multiplies up the
 * parent chain on each call, so no world matrix can go stale.
 */
#include "runtime/gl/scene/Object3D.h"

#include <algorithm>
#include <stdexcept>

#include <glm/gtc/matrix_transform.hpp>

namespace runtime::gl::scene {

Object3D::~Object3D() {
  for (auto& c : children_) c->parent_ = nullptr;
}

void Object3D::addChild(const std::shared_ptr<Object3D>& child) {
  if (!child) throw std::invalid_argument("Object3D::addChild: child is null");
  if (child.get() == this) throw std::invalid_argument("Object3D::addChild: child is the object itself");
  // Walking up from here keeps the tree free of cycles, which would make the parent loops below
  // endless.
  for (const Object3D* p = this; p != nullptr; p = p->parent_) {
    if (p == child.get()) throw std::invalid_argument("Object3D::addChild: child is an ancestor");
  }
  if (child->parent_ == this) return;
  auto keep = child;  // removeFromParent may drop the last other reference
  keep->removeFromParent();
  keep->parent_ = this;
  children_.push_back(keep);
}

void Object3D::removeChild(const std::shared_ptr<Object3D>& child) {
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it == children_.end()) return;
  (*it)->parent_ = nullptr;
  children_.erase(it);
}

void Object3D::removeFromParent() {
  if (parent_ == nullptr) return;
  Object3D* p = parent_;
  auto it = std::find_if(p->children_.begin(), p->children_.end(),
                         [this](const std::shared_ptr<Object3D>& c) { return c.get() == this; });
  parent_ = nullptr;
  if (it != p->children_.end()) p->children_.erase(it);
}

void Object3D::setPosition(const glm::vec3& p) {
  position_ = p;
  compose();
}

void Object3D::setRotation(const glm::quat& q) {
  rotation_ = glm::normalize(q);
  compose();
}

void Object3D::setScale(const glm::vec3& s) {
  scale_ = s;
  compose();
}

void Object3D::setTransform(const glm::mat4& m) {
  // Rotation and scale keep their old values, so the next call of one of the other setters
  // recomposes the matrix from them.
  transform_ = m;
  position_ = glm::vec3(m[3]);
}

glm::mat4 Object3D::sceneTransform() const {
  glm::mat4 m = transform_;
  for (const Object3D* p = parent_; p != nullptr; p = p->parent_) m = p->transform_ * m;
  return m;
}

bool Object3D::visibleInScene() const {
  for (const Object3D* p = this; p != nullptr; p = p->parent_) {
    if (!p->visible_) return false;
  }
  return true;
}

void Object3D::dispose() {
  // A child's dispose() leads to removeFromParent(), which erases from children_, so the loop runs
  // over a copy that also keeps the children alive.
  auto kids = children_;
  for (auto& c : kids) c->dispose();
  removeFromParent();
}

void Object3D::compose() {
  // Applied to a point from right to left: scale, then rotation, then translation.
  transform_ = glm::translate(glm::mat4(1.0f), position_) * glm::mat4_cast(rotation_) *
               glm::scale(glm::mat4(1.0f), scale_);
}

}  // namespace runtime::gl::scene
