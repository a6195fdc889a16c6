/*
 * Does the build's set-up inside the base class initialiser: prepare() fills the facade's static
 * id and key, registers the fonts and hands the same compositor back, so all of it is done before
 * VeskApp's constructor runs. A face whose files are missing or refused is logged and start-up
 * goes on.
 */
#include "app/AndroidPrdDocument.h"

#include <filesystem>
#include <vector>

#include "app/Vesk.h"
#include "app/VeskSettings.h"
#include "app/assets/fonts/EmbeddedFont.h"
#include "app/external/sdk/VeskSdk.h"
#include "runtime/core/Log.h"
#include "runtime/text/FontRegistry.h"

namespace vesk {

namespace {

// The embedded faces: the Noto Sans CJK files of the system's font folder.
void registerFont(const std::string& name, const std::vector<std::string>& files) {
  // The files are tried in order and the first that registers ends the loop: the Black face takes
  // the Bold file when the Black one is absent or throws.
  for (const auto& f : files) {
    std::error_code ec;
    if (!std::filesystem::exists(f, ec)) continue;
    try {
      runtime::text::FontRegistry::instance().registerFont(name, f);
      runtime::core::Log::info("font: " + name);
      return;
    } catch (const std::exception& e) {
      runtime::core::Log::warn(std::string("font not registered: ") + e.what());
    }
  }
  runtime::core::Log::warn("font not found: " + name);
}

}  // namespace

runtime::compositor::Compositor& AndroidPrdDocument::prepare(runtime::compositor::Compositor& compositor) {
  const auto& settings = VeskSettings::current();
  external::sdk::VeskSdk::applicationId = settings.applicationId;
  external::sdk::VeskSdk::applicationKey = settings.applicationKey;
  registerFont("Noto Sans CJK JP Regular", {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"});
  registerFont("Noto Sans CJK JP Black", {"/usr/share/fonts/opentype/noto/NotoSansCJK-Black.ttc",
                                          "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"});
  assets::fonts::EmbeddedFont::embedTextFonts();
  return compositor;
}

AndroidPrdDocument::AndroidPrdDocument(runtime::compositor::Compositor& compositor) : VeskApp(prepare(compositor)) {}

}  // namespace vesk
