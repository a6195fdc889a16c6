/*
 * Maps each UI sound to a file name and hands its full path to the host's sound player. The public
 * methods pass a fixed asset name to play(), which resolves the file through fileOf() and folder()
 * on every call, so a changed folder applies from the next sound on.
 */
#include "app/media/VeskSound.h"

#include <cstdlib>
#include <map>
#include <optional>
#include <stdexcept>

#include "runtime/artwork/ArtworkLibrary.h"
#include "runtime/core/Log.h"
#include "runtime/services/HostServices.h"

namespace vesk::media {

namespace {

// Created on first use. Unset differs from an empty path: once setFolder() has run, even an empty
// folder overrides the other choices.
std::optional<std::filesystem::path>& folderSetting() {
  static std::optional<std::filesystem::path> folder;
  return folder;
}

// The keys must match the names passed to play() letter for letter, odd spellings included.
const std::map<std::string, std::string>& files() {
  static const std::map<std::string, std::string> table = {
      {"ClickHighSoundAsset", "click_high.wav"},       {"ClickLowSoundAsset", "click_low.wav"},
      {"SineHighSoundAsset", "sine_high.wav"},         {"SineMiddiumSoundAsset", "sine_middium.wav"},
      {"SineLowSoundAsset", "sine_low.wav"},           {"CompleteHighSoundAsset", "complete_high.wav"},
      {"CompleteMidiumSoundAsset", "complete_midium.wav"},
  };
  return table;
}

}  // namespace

void VeskSound::setFolder(const std::filesystem::path& folder) { folderSetting() = folder; }

std::filesystem::path VeskSound::folder() {
  if (folderSetting()) return *folderSetting();
  // A variable that is set but empty counts as not set.
  if (const char* assets = std::getenv("VESK_ASSETS_DIR"); assets && *assets)
    return std::filesystem::path(assets) / "sounds";
  // The sounds lie beside the artwork in the app's assets.
  const auto& artwork = runtime::artwork::ArtworkLibrary::instance().folders();
  // Takes the sibling of the first artwork folder: assets/artwork gives assets/sounds.
  if (!artwork.empty()) return artwork.front().parent_path() / "sounds";
  return std::filesystem::path("assets") / "sounds";
}

std::filesystem::path VeskSound::fileOf(const std::string& assetName) {
  auto it = files().find(assetName);
  if (it == files().end()) throw std::invalid_argument("VeskSound: no sound asset " + assetName);
  return folder() / it->second;
}

// Without host services or a player the call is silent. A playback the player refuses is just
// logged, while an unknown name throws from fileOf().
void VeskSound::play(const char* assetName) {
  if (!runtime::services::HostServices::hasCurrent()) return;
  const auto& sounds = runtime::services::HostServices::current().sounds;
  if (!sounds) return;
  // The player loads a file on its first play and keeps it for the run.
  if (!sounds->play(fileOf(assetName).string())) runtime::core::Log::debug(std::string("sound not played: ") + assetName);
}

void VeskSound::clcikHigh() { play("ClickHighSoundAsset"); }
void VeskSound::clcikLow() { play("ClickLowSoundAsset"); }
void VeskSound::sineHigh() { play("SineHighSoundAsset"); }
void VeskSound::sineMiddium() { play("SineMiddiumSoundAsset"); }
void VeskSound::sineLow() { play("SineLowSoundAsset"); }
void VeskSound::completeHigh() { play("CompleteHighSoundAsset"); }
void VeskSound::completeMidium() { play("CompleteMidiumSoundAsset"); }

}  // namespace vesk::media
