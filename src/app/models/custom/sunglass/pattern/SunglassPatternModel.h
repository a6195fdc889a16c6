#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/core/models/VeskModel.h"
#include "runtime/artwork/ArtworkClip.h"
#include "runtime/bitmap/BitmapData.h"
#include "runtime/geom/Matrix.h"

namespace vesk::models::custom::sunglass::pattern {

// The texture state that the design model holds in sunglass mode. It draws one tile of the
// chosen texture in the chosen four colours and sends "pattern_update" after each drawing.
// The tables are those of the texture tool, shared.
class SunglassPatternModel : public core::models::VeskModel {
 public:
  static constexpr const char* PATTERN_UPDATE = "pattern_update";

  SunglassPatternModel();

  const std::string& texturePattern() const { return _texturePattern; }
  // An id not in the texture table throws ArgumentError naming it; nothing changes then.
  void setTexturePattern(const std::string& id);
  const std::string& colorPattern() const { return _colorPattern; }
  // Resets the angle. A name not in the colour table throws ArgumentError; nothing changes then.
  void setColorPattern(const std::string& name);
  unsigned angle() const { return _angle % 4; }
  void setAngle(unsigned quarterTurns);
  double scale() const { return 1; }
  double textureScale() const { return _textureScale; }
  void setTextureScale(double value);

  const std::optional<runtime::geom::Matrix>& matrix() const { return _matrix; }
  void setMatrix(const std::optional<runtime::geom::Matrix>& m) { _matrix = m; }
  const runtime::geom::Matrix& innerMatrix() const { return _innerMatrix; }
  void setInnerMatrix(const runtime::geom::Matrix& m) { _innerMatrix = m; }

  std::vector<int> colorShuffleArray;
  double colorPatternScrollY = 0;
  double texturePatternScrollY = 0;

  const runtime::artwork::ArtworkClipPtr& clip() const { return _clip; }
  const std::shared_ptr<runtime::bitmap::BitmapData>& bitmapData() const { return _bitmapData; }
  std::string getCollaborationId() const { return "original_" + _texturePattern; }

  // The four colours of the set turned by the angle: 1 gives c3, c0, c1, c2.
  static std::vector<std::uint32_t> turnColors(const std::vector<std::uint32_t>& colors, unsigned angle);

  void clear() override;

 private:
  void draw();

  std::string _texturePattern;
  std::string _colorPattern;
  unsigned _angle = 0;
  double _textureScale = 0.1;
  std::optional<runtime::geom::Matrix> _matrix;
  runtime::geom::Matrix _innerMatrix;
  runtime::artwork::ArtworkClipPtr _clip;
  std::shared_ptr<runtime::bitmap::BitmapData> _bitmapData;
};

}  // namespace vesk::models::custom::sunglass::pattern
