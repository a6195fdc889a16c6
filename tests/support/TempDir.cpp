/*
 * Makes a randomly named directory; create_directory returns false for an existing one, so a name
 * clash draws another number.
 */
#include "support/TempDir.h"

#include <random>
#include <string>

namespace vesk::testing {

TempDir::TempDir() {
  std::random_device rd;
  for (;;) {
    path_ = std::filesystem::temp_directory_path() / ("vesk-test-" + std::to_string(rd()));
    if (std::filesystem::create_directory(path_)) break;
  }
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

}  // namespace vesk::testing
