#pragma once

#include <map>
#include <string>

#include "runtime/services/SoundPlayer.h"

struct Mix_Chunk;

namespace runtime::services {

// UI sounds through SDL2_mixer. The stream is an ordinary client of the desktop's sound
// server (an "event" stream, ambient on iOS), mixed with whatever else plays: it never takes
// the device for itself or pauses other audio. Without an audio device every play is
// refused with a warning, and the app goes on silently. One instance per run.
class MixerSoundPlayer : public SoundPlayer {
 public:
  MixerSoundPlayer();
  ~MixerSoundPlayer() override;
  MixerSoundPlayer(const MixerSoundPlayer&) = delete;
  MixerSoundPlayer& operator=(const MixerSoundPlayer&) = delete;

  bool play(const std::string& path) override;
  bool loaded(const std::string& path) const override { return chunks_.count(path) != 0; }

  bool available() const { return open_; }
  // Playbacks still sounding.
  int playing() const;

 private:
  bool open_ = false;
  bool warned_ = false;
  int channels_ = 0;
  std::map<std::string, Mix_Chunk*> chunks_;
};

}  // namespace runtime::services
