#pragma once

#include <map>
#include <memory>

#include "app/framework/models/AbstractModel.h"
#include "app/framework/utils/EnterFrameUtil.h"
#include "app/impl/IDraw.h"
#include "runtime/artwork/ArtworkClip.h"
#include "runtime/bitmap/BitmapData.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/geom/Matrix.h"

namespace vesk::display::custom::normal::paint {

// The stamp brush: the paint model's stamp shape tinted to the paint colour, imprinted once
// per move at a size that grows with the move's length, stepping through the shape's frames.
// Positions are print pixels. Each frame of the shape is rasterised once (for the shape and
// colour in use) and imprints scale that raster, clipped to the imprint and the layer, so an
// imprint costs no more than the layer however large it is.
class Stamp : public runtime::display::Sprite, public impl::IDraw {
 public:
  // Raster pixels per drawn unit of the shape.
  static constexpr double RASTER_SCALE = 2;
  static constexpr const char* STAMP_SELECTED = "stamp_selected";
  static constexpr double DEMO_SECONDS = 3.2;

  // `canvas` shows the demonstration's disc (content units).
  explicit Stamp(std::weak_ptr<runtime::display::Sprite> canvas = {});
  ~Stamp() override;

  void downTo(double x, double y) override;
  void drawTo(double x, double y) override;
  void clear() override;
  void destroy();

  runtime::geom::Matrix matrix;
  const runtime::artwork::ArtworkClipPtr& clip() const { return _clip; }
  // Rasters made of shape frames since the brush was made.
  int rasterCount() const { return _rasterCount; }
  bool demoRunning() const { return static_cast<bool>(_demoFrame); }

  void drawInto(runtime::bitmap::BitmapData& target, const runtime::bitmap::DrawOptions& options) const override;

 private:
  void onShape();
  void onColor();
  void startDemo();
  void stopDemo();
  const runtime::bitmap::BitmapData& raster() const;

  std::weak_ptr<runtime::display::Sprite> _canvas;
  runtime::artwork::ArtworkClipPtr _clip;
  std::uint32_t _color = 0;
  double _x = 0;
  double _y = 0;
  runtime::geom::Rectangle _bounds;
  mutable std::map<int, std::shared_ptr<runtime::bitmap::BitmapData>> _raw;
  mutable std::map<int, std::shared_ptr<runtime::bitmap::BitmapData>> _tinted;
  mutable int _rasterCount = 0;
  framework::models::Handler _shapeHandler;
  framework::models::Handler _colorHandler;
  framework::models::Handler _demoHandler;
  framework::utils::FrameFunction _demoFrame;
  std::shared_ptr<runtime::display::Shape> _disc;
  int _demoStep = 0;
  bool _destroyed = false;
};

}  // namespace vesk::display::custom::normal::paint
