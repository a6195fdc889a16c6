#include "runtime/services/MixerSoundPlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "runtime/core/Log.h"

namespace runtime::services {

MixerSoundPlayer::MixerSoundPlayer() {
  SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "vesk");
  SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_ROLE, "event");
  SDL_SetHint(SDL_HINT_AUDIO_CATEGORY, "ambient");
  // SDL's event start-up would catch SIGINT and SIGTERM for a quit event nobody reads; the
  // host ends the run on them instead.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    core::Log::warn(std::string("sounds off: no audio: ") + SDL_GetError());
    return;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    core::Log::warn(std::string("sounds off: audio device cannot be opened: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  channels_ = Mix_AllocateChannels(16);
  open_ = true;
}

MixerSoundPlayer::~MixerSoundPlayer() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  for (auto& [path, chunk] : chunks_) Mix_FreeChunk(chunk);
  chunks_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerSoundPlayer::play(const std::string& path) {
  if (!open_) {
    if (!warned_) core::Log::warn("sound not played: audio is off");
    warned_ = true;
    return false;
  }
  auto it = chunks_.find(path);
  if (it == chunks_.end()) {
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
      core::Log::warn("sound cannot be loaded: " + path + ": " + Mix_GetError());
      return false;
    }
    it = chunks_.emplace(path, chunk).first;
  }
  if (Mix_PlayChannel(-1, it->second, 0) >= 0) return true;
  // Every channel busy: more channels, since nothing is ever cut short or queued.
  channels_ = Mix_AllocateChannels(channels_ * 2);
  return Mix_PlayChannel(-1, it->second, 0) >= 0;
}

int MixerSoundPlayer::playing() const { return open_ ? Mix_Playing(-1) : 0; }

}  // namespace runtime::services
