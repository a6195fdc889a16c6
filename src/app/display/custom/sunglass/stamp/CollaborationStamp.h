#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/drag/MultiDraggable.h"
#include "runtime/artwork/ArtworkClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/geom/Matrix.h"
#include "runtime/geom/Point.h"
#include "runtime/geom/Rectangle.h"
#include "runtime/tween/Tween.h"

namespace vesk::datas::custom::collaboration {
class StampData;
}

namespace vesk::display::custom::sunglass::stamp {

// One collaboration stamp on the lens canvas, drawn as wide as one lens. Its origin is the
// image's top-left corner; the shape inside is centred so that pop-in and delete turn and
// scale it about the image's centre. On release it snaps back by its rule.
class CollaborationStamp : public drag::MultiDraggable {
 public:
  static constexpr const char* DELETE = "delete";
  static constexpr const char* STAMP_DELETED = "stamp_deleted";
  // Print pixels of one lens and where the right lens starts.
  static constexpr double LENS_WIDTH = 615;
  static constexpr double RIGHT_LENS_X = 943;
  static constexpr double PRINT_WIDTH = 1558;
  static constexpr double CANVAS_WIDTH = 972;

  // The stamp's image must be loaded.
  explicit CollaborationStamp(std::shared_ptr<datas::custom::collaboration::StampData> data);
  ~CollaborationStamp() override;

  const std::shared_ptr<datas::custom::collaboration::StampData>& data() const { return _data; }
  const std::shared_ptr<runtime::display::Sprite>& shape() const { return _shape; }
  double minDeg() const { return _minDeg; }
  double maxDeg() const { return _maxDeg; }
  double minScale() const { return _minScale; }
  double maxScale() const { return _maxScale; }
  const std::string& userControlType() const { return _userControlType; }

  // Sets both area flags of the collaboration model from where the stamp is now.
  void updateAreaFlags();
  // The scale-in from 1.3 played once the stamp is placed; done follows its end.
  void popIn(std::function<void()> done = nullptr);
  bool isFitting() const { return _fitting && _fitting->isPlaying(); }
  void dispose() override;

  // Where a release lands, as pure rules (content units, stage pixels where said).
  static bool inDeleteZone(double centreStageY, double stageHeight, double contentScale, bool zoom);
  static bool isOutside(const runtime::geom::Rectangle& boxInContainer, double centreStageY, double stageHeight,
                        double contentScale, bool zoom);
  // Rule "00": the transform pulled into the limits about `centre`.
  static runtime::geom::Matrix limitTransform(const runtime::geom::Matrix& current, double scale, double rotation,
                                              const runtime::geom::Point& centre, double minScale, double maxScale,
                                              double minDeg, double maxDeg);
  // Rules "01" and "02": the x of the lens the box centre lies over.
  static double lensX(double boxCentreX);

 private:
  void began();
  void moved();
  void ended();
  void fit();
  void playDelete();
  void fitted();
  void stopFitting();
  // The burst clip over the stage where the shape vanished.
  void burst();

  std::shared_ptr<datas::custom::collaboration::StampData> _data;
  std::shared_ptr<runtime::display::Sprite> _shape;
  double _minDeg, _maxDeg, _minScale, _maxScale;
  std::string _userControlType;
  runtime::tween::TweenPtr _fitting;
  runtime::tween::TweenPtr _animation;
  runtime::artwork::ArtworkClipPtr _burst;
};

}  // namespace vesk::display::custom::sunglass::stamp
