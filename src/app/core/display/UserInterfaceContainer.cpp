/*
 * Reads the content scale from the app bindings and applies it to both axes.
 */
#include "app/core/display/UserInterfaceContainer.h"

#include "app/core/AppBindings.h"

namespace vesk::core::display {

UserInterfaceContainer::UserInterfaceContainer() {
  const double scale = AppBindings::contentScale();
  setScaleX(scale);
  setScaleY(scale);
}

}  // namespace vesk::core::display
