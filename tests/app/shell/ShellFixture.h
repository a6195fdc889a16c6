#pragma once

#include <cmath>
#include <string>

#include "support/AppGlobalsFixture.h"

namespace vesk::testing {

// The shell's globals with debug log lines kept; the storage root is the test's folder.
class ShellFixture : public AppGlobalsFixture {
 protected:
  explicit ShellFixture(int width = 540, int height = 960, bool ios = false)
      : AppGlobalsFixture(width, height, ios, {}) {
    runtime::core::Log::setMinimumLevel(runtime::core::Log::Level::Debug);
  }

  // Runs frames (tweens and frame broadcasts) for the given seconds, then composes once.
  void run(double seconds) {
    const int frames = static_cast<int>(std::ceil(seconds * 60 - 1e-9));
    for (int i = 0; i < frames; ++i) compositor_.advance();
    compositor_.compose();
  }

  using AppGlobalsFixture::count;
  // Counts the global model's events of one type from now on.
  int* count(const std::string& type) { return AppGlobalsFixture::count(Vesk::model(), type); }
};

}  // namespace vesk::testing
