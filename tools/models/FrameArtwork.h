#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "FrameModels.h"

namespace vesk::tools::models {

// How a frame colour looks: a flat colour, a see-through frame, or a tortoiseshell pattern of
// dark spots on a base colour.
struct FrameLook {
  enum class Kind { Flat, Clear, Tortoise };
  std::string colorCode;
  Kind kind = Kind::Flat;
  std::string base;  // #rrggbb
  std::string spot;  // #rrggbb, tortoiseshell only
};

// The pictures of the catalogue's frames, drawn from the same outlines as their model files:
// the title atlases' artwork and the gallery fixtures' previews.
class FrameArtwork {
 public:
  // The colours of a model in its catalogue order, as its title pictures show them.
  static std::vector<FrameLook> looks(const CatalogueModel& model);
  // Title picture of a model at the given size. A flat look's colour is left as "#TINT" for
  // the atlas packer; the other looks carry their colours.
  static std::string titleSvg(const CatalogueModel& model, const FrameLook& look, int width, int height);
  // The title picture in one colour (no "#TINT" left).
  static std::string coloredSvg(const CatalogueModel& model, const FrameLook& look, int width, int height);
  // An 800 x 334 front view, as a design's first preview shows it, with the text chunks
  // "frameShape" and "sku".
  static std::vector<std::uint8_t> galleryPicture(const CatalogueModel& model, const FrameLook& look);
};

}  // namespace vesk::tools::models
