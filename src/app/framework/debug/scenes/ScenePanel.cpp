/*
 * Builds its rows when it comes onto the stage and disposes of them when it leaves, so each
 * showing reflects the scene tree of that moment. The manager is the root of the tree and gets the
 * first row. A row's own triggered event closes the panel, after the button has already asked for
 * the scene change.
 */
#include "app/framework/debug/scenes/ScenePanel.h"

#include "app/framework/debug/scenes/SceneButton.h"
#include "app/framework/scenes/SceneManager.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Stage.h"

namespace vesk::framework::debug::scenes {

using runtime::events::Event;

ScenePanel::ScenePanel(std::shared_ptr<framework::scenes::SceneManager> manager) : _manager(manager) {
  // Listeners on this panel itself: they go with it.
  _addedListener = runtime::events::makeListener([this](Event& e) {
    // The target test keeps the same event from a child from building the rows again.
    if (e.target() == this) addedToStage();
  });
  _removedListener = runtime::events::makeListener([this](Event& e) {
    if (e.target() == this) removedFromStage();
  });
  _triggeredListener = runtime::events::makeListener([this](Event& e) {
    if (!dynamic_cast<SceneButton*>(e.target())) return;
    // Removal can drop the last reference to the panel while its listener is still running.
    auto keep = sharedAs<ScenePanel>();
    removeFromParent(true);
  });
  addEventListener(Event::ADDED_TO_STAGE, _addedListener);
  addEventListener(Event::REMOVED_FROM_STAGE, _removedListener);
}

void ScenePanel::addedToStage() {
  auto* s = stage();
  auto shade = std::make_shared<runtime::display::Quad>(s ? s->stageWidth() : 0, s ? s->stageHeight() : 0, 0x000000);
  shade->setAlpha(SHADE_ALPHA);
  // Added first, so it lies behind the buttons.
  addChild(shade);
  auto manager = _manager.lock();
  if (!manager) return;
  int index = 0;
  addButtons(manager, manager->name(), 0, index);
}

// Walks the tree parent first. depth belongs to each branch, while index is shared by the whole
// walk and gives the row. For root > A > A1 and a second child B, A1 is row 2 at (52, 52) with
// path "root/A/A1", and B is row 3 at (26, 78).
void ScenePanel::addButtons(const std::shared_ptr<framework::scenes::SceneObject>& scene, const std::string& path,
                            int depth, int& index) {
  auto button = std::make_shared<SceneButton>(_manager.lock(), scene->name(), path);
  button->setPosition(INDENT * depth, ROW * index);
  button->addEventListener(Event::TRIGGERED, _triggeredListener);
  addChild(button);
  ++index;
  for (const auto& child : scene->getScenes()) addButtons(child, path + "/" + child->name(), depth + 1, index);
}

void ScenePanel::removedFromStage() {
  while (numChildren() > 0) removeChildAt(numChildren() - 1, true);
}

}  // namespace vesk::framework::debug::scenes
