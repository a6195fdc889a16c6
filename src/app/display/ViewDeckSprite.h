#pragma once

#include <memory>
#include <vector>

#include "app/display/ViewDeckFooter.h"
#include "runtime/artwork/ArtworkClip.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/tween/Tween.h"

namespace vesk::display {

// The app's main menu on the overlay layer: a white sheet with six entries and the footer.
// Its contents are built each time it is put on the stage and dropped when it leaves; the
// open state lives in the view-deck model.
class ViewDeckSprite : public runtime::display::Sprite {
 public:
  static constexpr int ENTRY_COUNT = 6;
  // Content units kept free between the entry column and the footer.
  static constexpr double COLUMN_GAP = 24;
  // Scene paths of the entries that go to a scene (empty for settings and the tutorial).
  static const char* entryPath(int index);

  ViewDeckSprite();
  ~ViewDeckSprite() override;

  // Closes the deck when it is on a stage, with no entry chosen.
  void hide();
  // As a tap on the entry.
  void selectEntry(int index);

  const std::vector<std::shared_ptr<runtime::artwork::ArtworkClip>>& entries() const { return _entries; }
  const std::shared_ptr<runtime::display::Sprite>& container() const { return _container; }
  const std::shared_ptr<runtime::display::Shape>& background() const { return _background; }
  const std::shared_ptr<ViewDeckFooter>& footer() const { return _footer; }
  bool closing() const { return _closing; }

 private:
  void setUp();
  void release();
  void close();
  void play(runtime::tween::TweenPtr tween);

  std::vector<std::shared_ptr<runtime::artwork::ArtworkClip>> _entries;
  std::vector<double> _places;
  std::vector<runtime::events::Listener> _entryListeners;
  std::shared_ptr<runtime::display::Sprite> _container;
  std::shared_ptr<runtime::display::Shape> _background;
  std::shared_ptr<ViewDeckFooter> _footer;
  runtime::events::Listener _addedListener, _removedListener;
  std::vector<runtime::tween::TweenPtr> _tweens;
  bool _closing = false;
  std::shared_ptr<int> _life = std::make_shared<int>(0);
};

}  // namespace vesk::display
