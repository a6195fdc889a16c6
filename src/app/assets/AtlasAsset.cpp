/*
 * Loads a texture atlas, a PNG sheet with its region list, when a texture is first requested, and
 * keeps it until destroy(). The size variant must be chosen before that request; destroy() unlocks
 * it, and the next request builds again. The folder override is shared by all atlases and is read
 * at build time, so changing it leaves a built atlas as it is.
 */
#include "app/assets/AtlasAsset.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "runtime/artwork/ArtworkLibrary.h"
#include "runtime/bitmap/PngCodec.h"
#include "runtime/core/Log.h"

namespace vesk::assets {

namespace {

std::optional<std::filesystem::path>& folderSetting() {
  static std::optional<std::filesystem::path> folder;
  return folder;
}

std::string readList(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::logic_error("atlas region list cannot be read: " + path.string());
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace

void AtlasAsset::setFolder(std::optional<std::filesystem::path> folder) { folderSetting() = std::move(folder); }

// Without an override or the variable, the folder is a sibling of the first artwork folder:
// "data/artwork" gives "data/atlases". The last resort is relative to the working directory.
std::filesystem::path AtlasAsset::folder() {
  if (folderSetting()) return *folderSetting();
  if (const char* assets = std::getenv("VESK_ASSETS_DIR"); assets && *assets)
    return std::filesystem::path(assets) / "atlases";
  const auto& artwork = runtime::artwork::ArtworkLibrary::instance().folders();
  if (!artwork.empty()) return artwork.front().parent_path() / "atlases";
  return std::filesystem::path("assets") / "atlases";
}

std::shared_ptr<runtime::display::Texture> AtlasAsset::getTextureByName(const std::string& name) {
  if (!_inited) build();
  return _atlas->getTexture(name);
}

void AtlasAsset::setSize(const std::string& value) {
  if (_inited) throw std::logic_error(SIZE_LOCKED);
  _size = value;
}

// Members are assigned only once both files have loaded, so a throw leaves the atlas unbuilt and
// the next request tries again. For the quart size, "icons" reads icons_quart.png and
// icons_quart.xml at scale 0.5; any other size value reads the plain names at 1.0.
void AtlasAsset::build() {
  runtime::core::Log::debug(_name + " init " + _size);
  const bool quart = _size == SIZE_QUART;
  const std::string base = quart ? _name + "_quart" : _name;
  const auto dir = folder();
  const auto png = dir / (base + ".png");
  std::shared_ptr<runtime::bitmap::BitmapData> bitmap;
  try {
    bitmap = runtime::bitmap::PngCodec::readFile(png);
  } catch (const std::exception& e) {
    throw std::logic_error("atlas image cannot be decoded: " + png.string() + " (" + e.what() + ")");
  }
  if (!bitmap) throw std::logic_error("atlas image cannot be decoded: " + png.string());
  const std::string list = readList(dir / (base + ".xml"));
  // The one decoded sheet backs the texture and every region.
  auto atlas = std::make_shared<runtime::display::TextureAtlas>(
      runtime::display::Texture::fromBitmapData(bitmap, quart ? 0.5 : 1.0), list);
  _bitmap = std::move(bitmap);
  _atlas = std::move(atlas);
  _inited = true;
}

// Releases the regions before the sheet texture and bitmap they share. The null checks allow a
// call on an atlas that was never built.
void AtlasAsset::destroy() {
  if (_atlas) {
    for (const auto& t : _atlas->getTextures()) t->dispose();
    _atlas->texture()->dispose();
  }
  _atlas.reset();
  if (_bitmap) _bitmap->dispose();
  _bitmap.reset();
  _inited = false;
  runtime::core::Log::debug(_name + " destroy");
}

}  // namespace vesk::assets
