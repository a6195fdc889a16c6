#pragma once

#include <string>

namespace runtime::services {

// Short UI sounds. Each play starts a new playback at once, on top of any still playing
// (the same sound included); a sound file is loaded on its first play and kept.
class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  // Returns false when the sound cannot be played (no audio device, unreadable file).
  virtual bool play(const std::string& path) = 0;
  virtual bool loaded(const std::string& path) const = 0;
};

}  // namespace runtime::services
