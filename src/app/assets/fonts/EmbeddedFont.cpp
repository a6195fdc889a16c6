/*
 * Registers font files with the shared font registry and turns a failure into a log line and a
 * false result.
 */
#include "app/assets/fonts/EmbeddedFont.h"

#include "app/assets/fonts/Journal.h"
#include "app/assets/fonts/Libertine.h"
#include "app/assets/fonts/VESK_Next_Regular.h"
#include "runtime/core/Log.h"
#include "runtime/text/FontRegistry.h"

namespace vesk::assets::fonts {

bool EmbeddedFont::embed() const {
  auto& registry = runtime::text::FontRegistry::instance();
  // Checks the name only: if another file already holds it, that file stays and the result is
  // still true.
  if (registry.isRegistered(_name)) return true;
  try {
    registry.registerFont(_name, _file);
    return true;
  } catch (const std::exception& e) {
    runtime::core::Log::warn(std::string("font not registered: ") + e.what());
    return false;
  }
}

void EmbeddedFont::embedTextFonts() {
  VESK_Next_Regular().embed();
  Libertine().embed();
  Journal().embed();
}

}  // namespace vesk::assets::fonts
