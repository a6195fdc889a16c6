#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <vector>

#include "runtime/gl/library/Asset.h"

namespace runtime::gl::scene {

// A node of the 3D scene: position, rotation (a quaternion), scale and visibility relative to
// its parent; it owns its children, its parent link is not owning. The world is left-handed:
// x right, y up, z away from a camera that has not been turned.
class Object3D : public library::Asset {
 public:
  explicit Object3D(std::string name = {}) : library::Asset(std::move(name)) {}
  ~Object3D() override;
  library::AssetType assetType() const override { return library::AssetType::Container; }

  // Children: adding one that has a parent moves it here.
  void addChild(const std::shared_ptr<Object3D>& child);
  void removeChild(const std::shared_ptr<Object3D>& child);
  const std::vector<std::shared_ptr<Object3D>>& children() const { return children_; }
  Object3D* parent() const { return parent_; }
  // Takes it out of its parent, if any.
  void removeFromParent();

  glm::vec3 position() const { return position_; }
  void setPosition(const glm::vec3& p);
  glm::quat rotation() const { return rotation_; }
  void setRotation(const glm::quat& q);
  glm::vec3 scale() const { return scale_; }
  void setScale(const glm::vec3& s);
  void setScale(float uniform) { setScale(glm::vec3(uniform)); }
  bool visible() const { return visible_; }
  void setVisible(bool v) { visible_ = v; }

  // Local transform. setTransform replaces it whole; position() then reads its translation.
  const glm::mat4& transform() const { return transform_; }
  void setTransform(const glm::mat4& m);
  glm::mat4 sceneTransform() const;
  // Visible here and in every ancestor.
  bool visibleInScene() const;

  // Disposes the children's resources too, and leaves the parent.
  void dispose() override;

 private:
  void compose();

  Object3D* parent_ = nullptr;
  std::vector<std::shared_ptr<Object3D>> children_;
  glm::vec3 position_{0.0f};
  glm::quat rotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 scale_{1.0f};
  glm::mat4 transform_{1.0f};
  bool visible_ = true;
};

}  // namespace runtime::gl::scene
