#pragma once

#include <memory>
#include <string>

#include "app/display/custom/CollaborationTouchFrame.h"
#include "app/framework/models/Model.h"
#include "app/framework/models/Subscriptions.h"
#include "app/models/custom/ICollaborationCanvas.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"

namespace vesk::display::custom {
class DragFrame;
}

namespace vesk::display::custom::normal::collaboration {

class CollaborationContainer;
class CollaborationPattern;

// The collaboration pattern tool's canvas, in content units: the committed print of the edit
// part masked to the print area, the part's pattern container, the margin artwork, the drag
// frame and, on the right inner face, the set's copyright. It keeps the four faces' containers
// for the run and rebuilds its layers each time it comes on stage.
class CollaborationCanvasSprite : public runtime::display::Sprite, public models::custom::ICollaborationCanvas {
 public:
  static std::shared_ptr<CollaborationCanvasSprite> getInstance();
  static void resetInstance();

  CollaborationCanvasSprite();
  ~CollaborationCanvasSprite() override;

  // The edit part's container, and the twin face's.
  const runtime::bitmap::IBitmapDrawable& getContainer() const override;
  const runtime::bitmap::IBitmapDrawable& getMirrorContainer() const override;
  std::shared_ptr<CollaborationContainer> container() const;
  std::shared_ptr<CollaborationContainer> mirrorContainer() const;
  std::shared_ptr<CollaborationContainer> containerFor(const std::string& face) const;
  // Puts the live pattern into the edit part's container and, for a both-side part, its
  // mirror into the twin face's.
  void fix() override;
  // Drops the live pattern and clears all four containers.
  void clear();

  const std::shared_ptr<CollaborationPattern>& pattern() const { return _pattern; }
  const std::shared_ptr<runtime::display::Shape>& backdrop() const { return _backdrop; }
  const std::shared_ptr<runtime::display::DisplayObject>& padding() const { return _padding; }
  const std::shared_ptr<DragFrame>& dragFrame() const { return _touch.frame(); }
  const std::shared_ptr<runtime::display::Bitmap>& copyright() const { return _copyright; }

  // Shows the set's chosen pattern at its initial fit once its images are there.
  void showPattern();

 private:
  void onAdded();
  void onRemoved();
  void listen(bool on);
  static std::string faceOf(const std::string& part, bool mirror);

  std::shared_ptr<CollaborationContainer> _innerLeft, _innerRight, _outerLeft, _outerRight;
  std::shared_ptr<CollaborationPattern> _pattern;
  std::shared_ptr<runtime::display::Shape> _backdrop;
  std::shared_ptr<runtime::display::DisplayObject> _padding;
  CollaborationTouchFrame _touch;
  std::shared_ptr<runtime::display::Bitmap> _copyright;
  std::shared_ptr<CollaborationContainer> _shown;
  runtime::events::Listener _addedListener, _removedListener;
  framework::models::Handler _loadHandler;
  framework::models::Subscriptions _subscriptions;
  bool _onStage = false;
};

}  // namespace vesk::display::custom::normal::collaboration
