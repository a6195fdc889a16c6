#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "runtime/bitmap/BitmapData.h"
#include "runtime/display/Texture.h"
#include "runtime/display/TextureAtlas.h"

namespace vesk::assets {

// One packed picture sheet of the 2D layer and its region list, built on the first look-up:
// the full sheet "<name>.png" with "<name>.xml", or at the quarter setting the half-size
// "<name>_quart.png" with "<name>_quart.xml" at texture scale 0.5, so every region keeps its
// layout size. The static atlas classes each keep one of these.
class AtlasAsset {
 public:
  static constexpr const char* SIZE_DEFAULT = "size_default";
  static constexpr const char* SIZE_QUART = "size_quart";
  static constexpr const char* NO_INSTANCE = "このクラスのインスタンス化は行えません。";
  static constexpr const char* SIZE_LOCKED = "inited が true の時、このプロパティへの書き込みは行えません。";

  explicit AtlasAsset(std::string name) : _name(std::move(name)) {}

  // The folder of the sheets: as set, else $VESK_ASSETS_DIR/atlases, else "atlases" beside
  // the artwork folder.
  static void setFolder(std::optional<std::filesystem::path> folder);
  static std::filesystem::path folder();

  // Null for a name the sheet does not hold (names compare exactly). A sheet or list that is
  // missing or cannot be read is a programming error naming the file; the atlas then stays
  // unbuilt.
  std::shared_ptr<runtime::display::Texture> getTextureByName(const std::string& name);
  const std::string& size() const { return _size; }
  // Throws SIZE_LOCKED while built; the setting keeps its value.
  void setSize(const std::string& value);
  bool inited() const { return _inited; }
  const std::shared_ptr<runtime::display::TextureAtlas>& textureAtlas() const { return _atlas; }
  const std::shared_ptr<runtime::bitmap::BitmapData>& bitmapData() const { return _bitmap; }
  // Frees the sheet and its regions; the next look-up builds again.
  void destroy();
  const std::string& name() const { return _name; }

 private:
  void build();

  std::string _name;
  std::string _size = SIZE_DEFAULT;
  bool _inited = false;
  std::shared_ptr<runtime::bitmap::BitmapData> _bitmap;
  std::shared_ptr<runtime::display::TextureAtlas> _atlas;
};

}  // namespace vesk::assets
