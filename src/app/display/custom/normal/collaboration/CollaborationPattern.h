#pragma once

#include <memory>
#include <string>

#include "app/drag/MultiDraggable.h"
#include "runtime/geom/Matrix.h"
#include "runtime/tween/Tween.h"

namespace vesk::datas::custom::collaboration {
class PatternData;
}

namespace vesk::display::custom::normal::collaboration {

// One collaboration pattern on a temple face: the face's image exactly as wide as the face,
// moved, turned and pinched by the fingers and fitted back within its rule on release.
class CollaborationPattern : public drag::MultiDraggable {
 public:
  using PatternDataPtr = std::shared_ptr<datas::custom::collaboration::PatternData>;

  // The image for the part (the mirror image flipped, for a mirror pattern); throws for a part
  // that is not a temple face.
  CollaborationPattern(PatternDataPtr data, std::string editPart, bool mirror = false);
  ~CollaborationPattern() override;

  // Whether the part is one of the six temple parts an image is chosen for.
  static bool servesPart(const std::string& part);

  const PatternDataPtr& data() const { return _data; }
  const std::string& editPart() const { return _editPart; }
  bool mirror() const { return _mirror; }
  double drawnWidth() const { return _width; }
  double drawnHeight() const { return _height; }

  double minDeg, maxDeg, minScale, maxScale;
  std::string userControlType;

  // A mirror pattern of the same record at the same place, scale and rotation.
  std::shared_ptr<CollaborationPattern> createMirror() const;

  // Where the fitting puts the pattern released now, none for a type without fitting.
  std::optional<runtime::geom::Matrix> fittingTarget() const;
  bool fitting() const { return _fitting && _fitting->isPlaying(); }
  // Ends a running fitting at its target.
  void finishFitting();
  void dispose() override;

 private:
  void began();
  void updated();
  void ended();
  void _fittingStart();
  runtime::geom::Point fittingCentre() const;

  PatternDataPtr _data;
  std::string _editPart;
  bool _mirror;
  double _width = 0, _height = 0;
  runtime::tween::TweenPtr _fitting;
  std::optional<runtime::geom::Matrix> _fittingTo;
};

}  // namespace vesk::display::custom::normal::collaboration
