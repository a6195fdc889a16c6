#pragma once

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>

namespace vesk::testing {

// Flags of tutorials seen on an earlier run, written into a storage root before a headless
// run so that its taps reach the screens under them: both swipe tutorials visited and the
// spotlight tutorials of these keys completed.
inline void markTutorialsSeen(const std::filesystem::path& storage, std::initializer_list<const char*> keys) {
  const auto folder = storage / "application_storage";
  std::filesystem::create_directories(folder);
  for (const char* swipe : {"glasses_tutorial", "sunglasses_tutorial"})
    std::ofstream(folder / swipe) << R"({"visited":true})";
  for (const char* key : keys) std::ofstream(folder / (std::string("tutorial_") + key)) << R"({"completed":true})";
}

}  // namespace vesk::testing
