#include "app/display/tutorial/TextTutorial.h"

#include <filesystem>

#include "app/net/VeskStorage.h"
#include "app/net/VeskStorageType.h"
#include "runtime/core/Log.h"

namespace vesk::display::tutorial {

TextTutorial::TextTutorial() {
  try {
    net::VeskStorage flag(net::VeskStorageType::APPLICATIONE, std::string("tutorial_") + KEY);
    std::error_code ec;
    _completed = std::filesystem::exists(flag.file(), ec);
  } catch (const std::exception& e) {
    runtime::core::Log::warn(std::string("TextTutorial: ") + e.what());
  }
}

}  // namespace vesk::display::tutorial
