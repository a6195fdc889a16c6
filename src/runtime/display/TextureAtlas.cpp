/*
 * Cuts one texture into named parts, listed in XML or added by hand. The XML is scanned as text
 * for SubTexture tags rather than parsed as a tree, and each tag goes through addRegion, which
 * builds the part's texture at once. Lookups then hand out those shared textures by name or
 * prefix.
 */
#include "runtime/display/TextureAtlas.h"

#include <stdexcept>

namespace runtime::display {

namespace {

// The value of attribute `name` inside one tag's text, or empty.
std::optional<std::string> attribute(std::string_view tag, std::string_view name) {
  std::size_t pos = 0;
  while ((pos = tag.find(name, pos)) != std::string_view::npos) {
    // The name must follow white space, so a search for "x" passes over the x in "<SubTexture"
    // itself.
    bool startOk = pos > 0 && (tag[pos - 1] == ' ' || tag[pos - 1] == '\t' || tag[pos - 1] == '\n' || tag[pos - 1] == '\r');
    std::size_t eq = pos + name.size();
    while (eq < tag.size() && tag[eq] == ' ') ++eq;
    // Without an equals sign the match is no attribute, such as the x in name="a x"; the search
    // then goes on behind it.
    if (startOk && eq < tag.size() && tag[eq] == '=') {
      std::size_t q = eq + 1;
      while (q < tag.size() && tag[q] == ' ') ++q;
      if (q < tag.size() && (tag[q] == '"' || tag[q] == '\'')) {
        // The value ends at the same kind of quote that opened it, so the other kind may appear
        // inside.
        char quote = tag[q];
        std::size_t end = tag.find(quote, q + 1);
        if (end == std::string_view::npos) return std::nullopt;
        return std::string(tag.substr(q + 1, end - q - 1));
      }
    }
    pos += name.size();
  }
  return std::nullopt;
}

double number(std::string_view tag, std::string_view name, double fallback) {
  // Only a missing attribute gives the fallback. One that is present but empty, not numeric or out
  // of range for a double throws invalid_argument.
  auto v = attribute(tag, name);
  if (!v) return fallback;
  try {
    return std::stod(*v);
  } catch (const std::exception&) {
    throw std::invalid_argument("TextureAtlas: attribute " + std::string(name) + " is not a number");
  }
}

}  // namespace

TextureAtlas::TextureAtlas(std::shared_ptr<Texture> texture, std::string_view xml) : texture_(std::move(texture)) {
  if (!texture_) throw std::invalid_argument("TextureAtlas: texture is null");
  if (!xml.empty()) parse(xml);
}

void TextureAtlas::parse(std::string_view xml) {
  std::size_t pos = 0;
  while ((pos = xml.find("<SubTexture", pos)) != std::string_view::npos) {
    std::size_t end = xml.find('>', pos);
    if (end == std::string_view::npos) throw std::invalid_argument("TextureAtlas: unterminated SubTexture");
    std::string_view tag = xml.substr(pos, end - pos);
    auto name = attribute(tag, "name");
    if (!name) throw std::invalid_argument("TextureAtlas: SubTexture without a name");
    geom::Rectangle r{number(tag, "x", 0), number(tag, "y", 0), number(tag, "width", 0), number(tag, "height", 0)};
    std::optional<geom::Rectangle> frame;
    // frameWidth alone decides whether there is a frame; other missing frame values count as 0.
    // With width 14, frameX -3 and frameWidth 20, the picture sits 3 pixels into a logical width
    // of 20.
    if (attribute(tag, "frameWidth"))
      frame = geom::Rectangle{number(tag, "frameX", 0), number(tag, "frameY", 0), number(tag, "frameWidth", 0),
                              number(tag, "frameHeight", 0)};
    addRegion(*name, r, frame);
    pos = end;
  }
}

void TextureAtlas::addRegion(const std::string& name, const geom::Rectangle& region,
                             std::optional<geom::Rectangle> frame) {
  // A name used again replaces the earlier region; textures already handed out keep the old one.
  regions_[name] = {region, frame, Texture::fromTexture(texture_, region, frame)};
}

void TextureAtlas::removeRegion(const std::string& name) {
  auto it = regions_.find(name);
  // Unknown names are ignored, and a removed texture lives on while someone holds it.
  if (it != regions_.end()) regions_.erase(it);
}

std::shared_ptr<Texture> TextureAtlas::getTexture(const std::string& name) const {
  auto it = regions_.find(name);
  return it == regions_.end() ? nullptr : it->second.texture;
}

std::vector<std::shared_ptr<Texture>> TextureAtlas::getTextures(std::string_view prefix) const {
  std::vector<std::shared_ptr<Texture>> out;
  // An empty prefix matches every name.
  for (const auto& [name, r] : regions_)
    if (name.starts_with(prefix)) out.push_back(r.texture);
  return out;
}

std::vector<std::string> TextureAtlas::getNames(std::string_view prefix) const {
  std::vector<std::string> out;
  for (const auto& [name, r] : regions_)
    if (name.starts_with(prefix)) out.push_back(name);
  return out;
}

std::optional<geom::Rectangle> TextureAtlas::getRegion(const std::string& name) const {
  auto it = regions_.find(name);
  if (it == regions_.end()) return std::nullopt;
  // The region as it was added, counted from the atlas texture's corner, whereas the part's own
  // region() counts from the bitmap's.
  return it->second.region;
}

}  // namespace runtime::display
