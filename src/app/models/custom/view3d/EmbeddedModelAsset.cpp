/*
 * Maps asset names to .glb files in one folder and hands out their bytes. data() looks in the
 * cache first, then reads the whole file and keeps it, so a file is read once until the folder is
 * set again. The folder and the cache are function-local statics, made on first use and shared by
 * the whole program.
 */
#include "app/models/custom/view3d/EmbeddedModelAsset.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>

namespace vesk::models::custom::view3d {

namespace {

// $VESK_MODEL_ASSETS, else assets/models beside the working folder, else beside the
// executable or its parent (the executable lands in the build folder of the source tree).
std::filesystem::path defaultFolder() {
  if (const char* env = std::getenv("VESK_MODEL_ASSETS"); env && *env) return env;
  std::error_code ec;
  const std::filesystem::path relative = "assets/models";
  if (std::filesystem::is_directory(relative, ec)) return relative;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    // Climbs from the executable's folder towards the root, which itself is not tried: for
    // /a/b/app it looks under /a/b and then /a.
    for (auto dir = exe.parent_path(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path()) {
      if (std::filesystem::is_directory(dir / relative, ec)) return dir / relative;
      if (dir.parent_path() == dir) break;
    }
  }
  // Nothing found: the relative path is returned anyway, and the failure shows when data() opens a
  // file.
  return relative;
}

std::filesystem::path& folderRef() {
  static std::filesystem::path folder = defaultFolder();
  return folder;
}

std::map<std::string, std::vector<std::uint8_t>>& cache() {
  static std::map<std::string, std::vector<std::uint8_t>> c;
  return c;
}

}  // namespace

void EmbeddedModelAsset::setFolder(const std::filesystem::path& folder) {
  folderRef() = folder;
  // Bytes from the old folder must not answer for the new one. This also ends every reference that
  // data() has returned.
  cache().clear();
}

const std::filesystem::path& EmbeddedModelAsset::folder() { return folderRef(); }

std::string EmbeddedModelAsset::fileName(const std::string& assetName) {
  static const std::map<std::string, std::string> files = {
      {"_3D_KVA_21B_605", "KVA-21B-731.glb"},     {"_3D_KVA_21B_606", "KVA-21B-732.glb"},
      {"_3D_VESK_PVA_21_964", "PVA-21B-847.glb"}, {"_3D_VESK_PVA_21_965", "PVA-21B-848.glb"},
      {"_3D_VESK_SUNGLASS", "TVA-22B-390.glb"},
  };
  auto it = files.find(assetName);
  return it == files.end() ? std::string() : it->second;
}

const std::vector<std::uint8_t>& EmbeddedModelAsset::data(const std::string& assetName) {
  auto& c = cache();
  if (auto it = c.find(assetName); it != c.end()) return it->second;
  const std::string file = fileName(assetName);
  if (file.empty()) throw std::runtime_error("no embedded model asset " + assetName);
  std::ifstream in(folderRef() / file, std::ios::binary);
  if (!in) throw std::runtime_error("embedded model asset " + assetName + " cannot be read");
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Map entries do not move, so the returned reference stays valid when others are added. A failed
  // read throws before this point and is tried again on the next call.
  return c.emplace(assetName, std::move(bytes)).first->second;
}

}  // namespace vesk::models::custom::view3d
