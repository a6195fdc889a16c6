#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "MeshBuilder.h"

namespace vesk::tools::models {

// Assembles one glTF 2.0 binary: JSON chunk plus one binary buffer holding every array and
// the embedded PNG images.
class GlbWriter {
 public:
  GlbWriter();

  int addImage(const std::string& name, const std::vector<std::uint8_t>& png);
  int addTexture(const std::string& name, int image, bool mipmaps = false);
  // kind "color" or "texture"; methods are names of entries of the shading-method list.
  int addMaterial(const std::string& name, const std::string& kind, std::uint32_t rgb, double alpha, int texture,
                  const std::vector<std::string>& methods);
  // Moves every mesh added afterwards (the model's pivot is where the origin ends up).
  void setOffset(const glm::vec3& offset) { offset_ = offset; }
  // A mesh with one node of the same name.
  void addMesh(const std::string& name, const MeshBuilder& mesh, int material);
  // One entry of the root extras' shading-method list.
  void addShadingMethod(nlohmann::ordered_json method);
  // A further key of the root extras.
  void setExtra(const std::string& key, nlohmann::ordered_json value) { doc_["extras"][key] = std::move(value); }

  std::vector<std::uint8_t> bytes() const;
  void writeFile(const std::filesystem::path& path) const;

 private:
  int addView(const void* data, std::size_t size, int target);
  int addAccessor(int view, int componentType, std::size_t count, const std::string& type);

  nlohmann::ordered_json doc_;
  glm::vec3 offset_{0.0f};
  std::vector<std::uint8_t> bin_;
};

}  // namespace vesk::tools::models
