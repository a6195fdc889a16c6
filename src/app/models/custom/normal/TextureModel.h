#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/core/models/VeskModel.h"
#include "runtime/artwork/ArtworkClip.h"
#include "runtime/bitmap/BitmapData.h"
#include "runtime/geom/Matrix.h"

namespace vesk::models::custom::normal {

// State of the texture tool: the texture, its four-colour set and how far the set is turned,
// the customer's placement of the band and the tile drawn from them. Every change of texture,
// set or turn redraws the tile and dispatches "pattern_update".
class TextureModel : public core::models::VeskModel {
 public:
  using Bitmap = std::shared_ptr<runtime::bitmap::BitmapData>;

  static constexpr const char* ID_PREFIX = "original_";

  TextureModel();

  const std::string& texturePattern() const { return _texturePattern; }
  // A new clip of the texture's artwork; the placement is dropped.
  void setTexturePattern(const std::string& name);
  const runtime::artwork::ArtworkClipPtr& artwork() const { return _artwork; }

  const std::string& colorPattern() const { return _colorPattern; }
  // Turn count back to 0.
  void setColorPattern(const std::string& name);

  // Read modulo 4; the count is kept as given.
  std::uint32_t angle() const { return _angle % 4; }
  std::uint32_t storedAngle() const { return _angle; }
  void setAngle(std::uint32_t value);

  const std::optional<runtime::geom::Matrix>& matrix() const { return _matrix; }
  void setMatrix(std::optional<runtime::geom::Matrix> value) { _matrix = std::move(value); }

  // The current tile: opaque, the texture in the current colours (transparent 1 x 1 at first).
  const Bitmap& bitmapData() const { return _bitmapData; }

  double colorPatternScrollY = 0;
  double texturePatternScrollY = 0;

  std::string getCollaborationId() const { return ID_PREFIX + _texturePattern; }

  // The first texture in the first set, unturned, with the default placement.
  void clear() override;

  // The set's colours moved on by the turn count: layer k takes colour (k - turn) mod 4.
  static std::array<std::uint32_t, 4> movedColors(const std::string& colorPattern, std::uint32_t angle);

 private:
  void redraw();

  std::string _texturePattern;
  runtime::artwork::ArtworkClipPtr _artwork;
  std::string _colorPattern;
  std::uint32_t _angle = 0;
  std::optional<runtime::geom::Matrix> _matrix;
  Bitmap _bitmapData;
};

}  // namespace vesk::models::custom::normal
