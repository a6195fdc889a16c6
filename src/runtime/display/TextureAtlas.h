#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/display/Texture.h"

namespace runtime::display {

// Named regions of one texture. The definition text is the usual atlas XML:
// <TextureAtlas><SubTexture name="a" x="0" y="0" width="10" height="10"
//   [frameX frameY frameWidth frameHeight]/>...</TextureAtlas>.
class TextureAtlas {
 public:
  explicit TextureAtlas(std::shared_ptr<Texture> texture, std::string_view xml = {});

  void addRegion(const std::string& name, const geom::Rectangle& region,
                 std::optional<geom::Rectangle> frame = std::nullopt);
  void removeRegion(const std::string& name);
  // Null when there is no region of that name.
  std::shared_ptr<Texture> getTexture(const std::string& name) const;
  // Every texture whose name starts with the prefix, in name order.
  std::vector<std::shared_ptr<Texture>> getTextures(std::string_view prefix = {}) const;
  std::vector<std::string> getNames(std::string_view prefix = {}) const;
  std::optional<geom::Rectangle> getRegion(const std::string& name) const;
  const std::shared_ptr<Texture>& texture() const { return texture_; }

 private:
  void parse(std::string_view xml);
  struct Region {
    geom::Rectangle region;
    std::optional<geom::Rectangle> frame;
    std::shared_ptr<Texture> texture;
  };
  std::shared_ptr<Texture> texture_;
  std::map<std::string, Region, std::less<>> regions_;
};

}  // namespace runtime::display
