#pragma once

#include <filesystem>
#include <string>

namespace vesk::media {

// The seven UI sounds. Each is loaded on its first request and kept; every request starts a
// new playback at once, over any that still plays. Never instantiated.
class VeskSound {
 public:
  VeskSound() = delete;

  static void clcikHigh();
  static void clcikLow();
  static void sineHigh();
  static void sineMiddium();
  static void sineLow();
  static void completeHigh();
  static void completeMidium();

  // The folder of the sound files: as set, else $VESK_ASSETS_DIR/sounds, else "sounds" beside
  // the artwork folder, else assets/sounds below the working folder.
  static void setFolder(const std::filesystem::path& folder);
  static std::filesystem::path folder();
  // The file of a sound asset ("ClickLowSoundAsset" -> <folder>/click_low.wav).
  static std::filesystem::path fileOf(const std::string& assetName);

 private:
  static void play(const char* assetName);
};

}  // namespace vesk::media
