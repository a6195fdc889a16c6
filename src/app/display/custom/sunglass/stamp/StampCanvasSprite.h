#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/framework/models/AbstractModel.h"
#include "runtime/artwork/ArtworkClip.h"
#include "runtime/bitmap/BitmapData.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/events/EventDispatcher.h"

namespace vesk::datas::custom::collaboration {
class StampData;
}

namespace vesk::display::custom::sunglass::stamp {

class CollaborationStamp;
class StampContainer;
}  // namespace vesk::display::custom::sunglass::stamp
namespace vesk::display::custom {
class DragFrame;
}
namespace vesk::display::custom::sunglass::stamp {

// The lens stamp canvas: the committed lens print under its veil, the collaboration temp layer,
// the live stamps, and the red boxes over stamps that overlap where the set forbids it. It
// records the id of every stamp placed for the design.
class StampCanvasSprite : public runtime::display::Sprite {
 public:
  static std::shared_ptr<StampCanvasSprite> getInstance();
  StampCanvasSprite();
  ~StampCanvasSprite() override;

  // A stamp made from a loaded record, on the left lens (the right one while zoomed on the
  // right half), popped in and recorded. None for a record without its image.
  std::shared_ptr<CollaborationStamp> addStamp(const std::shared_ptr<datas::custom::collaboration::StampData>& data);
  // Every live stamp out; the used-stamp list stays.
  void clear();
  // Only the temp layer and the live stamps (not one being thrown away) stay visible.
  void hidePadding();
  void showPadding();
  // The temp layer and the live stamps drawn into a print-sized bitmap at print resolution.
  void drawInto(runtime::bitmap::BitmapData& target);
  // The live stamps alone, at print resolution (what a copy flattens into the temp layer).
  void drawStampsInto(runtime::bitmap::BitmapData& target);

  std::vector<std::string> getUsePatterns() const { return _usePatterns; }
  void clearUsePatterns() { _usePatterns.clear(); }

  const std::shared_ptr<StampContainer>& container() const { return _container; }
  const std::shared_ptr<runtime::display::Shape>& marks() const { return _marks; }
  const std::shared_ptr<DragFrame>& dragFrame() const { return _dragFrame; }
  int markCount() const { return _markCount; }
  // The "cannot be stacked" message below the print.
  bool layerErrorShowing() const { return _layerErrorShowing; }
  const runtime::artwork::ArtworkClipPtr& layerError() const { return _layerError; }
  // Boxes overlapping stamps when the set in work forbids layering.
  void testLayer();

 private:
  void enter();
  void leave();
  void clearMarks();
  void showLayerError(bool value);
  void removeStamp(CollaborationStamp* stamp);
  void listenToModel(bool on);

  std::shared_ptr<runtime::display::Shape> _backdrop;
  std::shared_ptr<runtime::display::Shape> _temp;
  std::shared_ptr<StampContainer> _container;
  std::shared_ptr<runtime::display::Shape> _marks;
  std::shared_ptr<DragFrame> _dragFrame;
  std::shared_ptr<runtime::display::DisplayObject> _padding;
  std::shared_ptr<runtime::display::Shape> _copyright;
  runtime::artwork::ArtworkClipPtr _layerError;
  std::vector<std::string> _usePatterns;
  int _markCount = 0;
  bool _layerErrorShowing = false;
  runtime::events::Listener _added, _removed, _stampDelete;
  std::map<std::string, framework::models::Handler> _handlers;
  framework::models::Handler _stateChanged;
};

}  // namespace vesk::display::custom::sunglass::stamp
