/*
 * Checks the lens settings and builds the view and projection matrices afresh on each call, in a
 * left-handed space.
 */
#include "runtime/gl/scene/Camera.h"

#include <cmath>
#include <stdexcept>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace runtime::gl::scene {

void Camera::setFieldOfView(double degrees) {
  // Written as a negated range test so that NaN is refused too.
  if (!(degrees > 0.0 && degrees < 180.0)) throw std::invalid_argument("Camera::setFieldOfView: degrees out of (0, 180)");
  fieldOfView_ = degrees;
}

void Camera::setClipping(double nearPlane, double farPlane) {
  if (!(nearPlane > 0.0 && farPlane > nearPlane)) throw std::invalid_argument("Camera::setClipping: planes out of order");
  near_ = nearPlane;
  far_ = farPlane;
}

void Camera::lookAt(const glm::vec3& target, const glm::vec3& up) {
  const glm::vec3 dir = target - position();
  // A target at the camera's own position gives no direction to normalize, so the rotation stays
  // unchanged.
  if (glm::length(dir) <= 0.0f) return;
  setRotation(glm::quatLookAtLH(glm::normalize(dir), up));
}

glm::mat4 Camera::viewMatrix() const { return glm::inverse(sceneTransform()); }

glm::mat4 Camera::projectionMatrix(double aspect) const {
  // glm takes the angle in radians; NO means depth runs from -1 to 1, as OpenGL clips by default.
  return glm::perspectiveLH_NO(static_cast<float>(fieldOfView_ * M_PI / 180.0), static_cast<float>(aspect),
                               static_cast<float>(near_), static_cast<float>(far_));
}

}  // namespace runtime::gl::scene
