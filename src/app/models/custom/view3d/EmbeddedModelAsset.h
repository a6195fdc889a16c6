#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace vesk::models::custom::view3d {

// The 3D model files that ship with the app, by the asset name the frame catalogue gives
// ("_3D_KVA_21B_605" ...). They are the .glb files of the models folder, read once.
class EmbeddedModelAsset {
 public:
  EmbeddedModelAsset() = delete;

  // Where the files are; by default $VESK_MODEL_ASSETS, else the first "assets/models" found
  // in the working folder or beside the executable and its parent folders.
  static void setFolder(const std::filesystem::path& folder);
  static const std::filesystem::path& folder();
  // The file of an asset name; empty for a name that is not embedded.
  static std::string fileName(const std::string& assetName);
  // The file's bytes. Throws std::runtime_error when the name is unknown or the file cannot
  // be read.
  static const std::vector<std::uint8_t>& data(const std::string& assetName);
};

}  // namespace vesk::models::custom::view3d
