/*
 * Stands in for a sound player by bookkeeping alone: a set remembers the distinct paths, a list
 * keeps repeats.
 */
#pragma once

#include <set>
#include <string>
#include <vector>

#include "runtime/services/SoundPlayer.h"

namespace runtime::services {

// Plays nothing; keeps each play (in order) and each sound loaded.
class RecordingSoundPlayer : public SoundPlayer {
 public:
  bool play(const std::string& path) override {
    // insert reports whether the path was new: playing a, b, a gives loadCount() 2 and three
    // entries in played().
    if (loaded_.insert(path).second) ++loads_;
    played_.push_back(path);
    return true;
  }
  bool loaded(const std::string& path) const override { return loaded_.count(path) != 0; }

  const std::vector<std::string>& played() const { return played_; }
  int loadCount() const { return loads_; }

 private:
  std::set<std::string> loaded_;
  std::vector<std::string> played_;
  int loads_ = 0;
};

}  // namespace runtime::services
