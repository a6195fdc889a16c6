/*
 * Shared geometry is held with an optional material; a null geometry is rejected on construction,
 * so dispose() can free its buffers without a check.
 */
#include "runtime/gl/scene/Mesh.h"

#include <stdexcept>

namespace runtime::gl::scene {

Mesh::Mesh(std::shared_ptr<Geometry> geometry, std::shared_ptr<materials::Material> material, std::string name)
    : Object3D(std::move(name)), geometry_(std::move(geometry)), material_(std::move(material)) {
  if (!geometry_) throw std::invalid_argument("Mesh: geometry is null");
}

void Mesh::dispose() {
  geometry_->release();
  Object3D::dispose();
}

}  // namespace runtime::gl::scene
