#pragma once

#include <memory>

#include "runtime/gl/materials/Material.h"
#include "runtime/gl/scene/Geometry.h"
#include "runtime/gl/scene/Object3D.h"

namespace runtime::gl::scene {

// Geometry drawn with a material. A mesh without a material is not drawn.
class Mesh : public Object3D {
 public:
  Mesh(std::shared_ptr<Geometry> geometry, std::shared_ptr<materials::Material> material, std::string name = {});
  library::AssetType assetType() const override { return library::AssetType::Mesh; }

  const std::shared_ptr<Geometry>& geometry() const { return geometry_; }
  const std::shared_ptr<materials::Material>& material() const { return material_; }
  void setMaterial(std::shared_ptr<materials::Material> material) { material_ = std::move(material); }
  // Frees the GPU buffers of the geometry as well.
  void dispose() override;

 private:
  std::shared_ptr<Geometry> geometry_;
  std::shared_ptr<materials::Material> material_;
};

}  // namespace runtime::gl::scene
