#pragma once

#include "runtime/gl/scene/Object3D.h"

namespace runtime::gl::scene {

// A perspective camera. Unturned it looks along +z with y up; fieldOfView is vertical, in
// degrees.
class Camera : public Object3D {
 public:
  explicit Camera(std::string name = {}) : Object3D(std::move(name)) {}

  double fieldOfView() const { return fieldOfView_; }
  void setFieldOfView(double degrees);
  double nearPlane() const { return near_; }
  double farPlane() const { return far_; }
  void setClipping(double nearPlane, double farPlane);

  // Turns the camera to look at a point of its parent's space.
  void lookAt(const glm::vec3& target, const glm::vec3& up = glm::vec3(0.0f, 1.0f, 0.0f));

  glm::mat4 viewMatrix() const;
  glm::mat4 projectionMatrix(double aspect) const;

 private:
  double fieldOfView_ = 60.0;
  double near_ = 10.0;
  double far_ = 5000.0;
};

}  // namespace runtime::gl::scene
