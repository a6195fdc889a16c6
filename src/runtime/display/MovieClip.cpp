/*
 * Runs a frame timeline on top of a sprite's child list. Jumps, single steps and playback all go
 * through show(), which swaps the frame's children and then runs its script. play() and stop()
 * switch playing_ and the ENTER_FRAME listener together, and step() advances the clip on each
 * event. current_ counts from 1 and is 0 until a frame is added.
 */
#include "runtime/display/MovieClip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace runtime::display {

MovieClip::MovieClip() {
  // Kept as a member because stop() must pass removeEventListener the same listener that play()
  // added.
  onFrame_ = events::makeListener([this](events::Event&) { step(); });
}

int MovieClip::addFrame(std::vector<std::shared_ptr<DisplayObject>> children, std::string label) {
  frames_.push_back({std::move(label), std::move(children), nullptr});
  // The first frame shows at once, before it can have a script; one added later runs only when the
  // clip enters this frame again from another.
  if (current_ == 0) show(1);
  return totalFrames();
}

void MovieClip::checkFrame(int frame, const char* where) const {
  if (frame < 1 || frame > totalFrames())
    throw std::out_of_range(std::string("MovieClip::") + where + ": frame " + std::to_string(frame) + " out of 1.." +
                            std::to_string(totalFrames()));
}

void MovieClip::setFrameChildren(int frame, std::vector<std::shared_ptr<DisplayObject>> children) {
  checkFrame(frame, "setFrameChildren");
  frames_[frame - 1].children = std::move(children);
  // shown_ still lists the old children, so show() can take out those the new list drops. The
  // script does not run again.
  if (frame == current_) show(frame);
}

void MovieClip::setFrameLabel(int frame, std::string label) {
  checkFrame(frame, "setFrameLabel");
  frames_[frame - 1].label = std::move(label);
}

void MovieClip::addFrameScript(int frame, std::function<void()> script) {
  checkFrame(frame, "addFrameScript");
  frames_[frame - 1].script = std::move(script);
}

std::string MovieClip::currentLabel() const {
  for (int f = current_; f >= 1; --f)
    if (!frames_[f - 1].label.empty()) return frames_[f - 1].label;
  return {};
}

std::string MovieClip::currentFrameLabel() const { return current_ >= 1 ? frames_[current_ - 1].label : std::string(); }

std::vector<std::pair<std::string, int>> MovieClip::labels() const {
  std::vector<std::pair<std::string, int>> out;
  for (int i = 0; i < totalFrames(); ++i)
    if (!frames_[i].label.empty()) out.emplace_back(frames_[i].label, i + 1);
  return out;
}

int MovieClip::frameOf(const std::string& label, const char* where) const {
  for (int i = 0; i < totalFrames(); ++i)
    if (frames_[i].label == label) return i + 1;
  throw std::invalid_argument(std::string("MovieClip::") + where + ": frame label \"" + label + "\" not found");
}

void MovieClip::show(int frame) {
  if (frames_.empty()) return;
  frame = std::clamp(frame, 1, totalFrames());
  const auto& want = frames_[frame - 1].children;
  // Leave the frame children that the new frame does not show.
  for (auto& w : shown_) {
    // A child destroyed or moved to another parent in the meantime is passed over.
    auto c = w.lock();
    if (c && c->parent() == this && std::find(want.begin(), want.end(), c) == want.end()) removeChild(c.get());
  }
  shown_.clear();
  // Frame children take indexes 0, 1, 2 and so on, below any children added by code. Null entries
  // use up no index.
  int index = 0;
  for (const auto& c : want) {
    if (!c) continue;
    if (c->parent() != this || getChildIndex(c) != index) addChildAt(c, index);
    shown_.push_back(c);
    ++index;
  }
  bool entered = frame != current_;
  // Set before the script runs, so a jump made inside the script is not overwritten afterwards.
  current_ = frame;
  if (entered && frames_[frame - 1].script) frames_[frame - 1].script();
}

void MovieClip::gotoAndStop(int frame) {
  stop();
  show(frame);
}

void MovieClip::gotoAndStop(const std::string& label) { gotoAndStop(frameOf(label, "gotoAndStop")); }

void MovieClip::gotoAndPlay(int frame) {
  // The frame's script runs before play(), so a stop() in it does not last; gotoAndStop() stops
  // first, so a play() in the script holds.
  show(frame);
  play();
}

void MovieClip::gotoAndPlay(const std::string& label) { gotoAndPlay(frameOf(label, "gotoAndPlay")); }

void MovieClip::play() {
  // With one frame or none the clip stays stopped; when already playing, no second listener is
  // added.
  if (playing_ || totalFrames() <= 1) {
    playing_ = playing_ || totalFrames() > 1;
    return;
  }
  playing_ = true;
  addEventListener(events::Event::ENTER_FRAME, onFrame_);
}

void MovieClip::stop() {
  playing_ = false;
  removeEventListener(events::Event::ENTER_FRAME, onFrame_);
}

void MovieClip::nextFrame() {
  stop();
  // On the last frame the clamp in show() keeps the clip there, whereas step() wraps to 1.
  show(current_ + 1);
}

void MovieClip::prevFrame() {
  stop();
  show(current_ - 1);
}

void MovieClip::step() {
  if (!playing_) return;
  show(current_ >= totalFrames() ? 1 : current_ + 1);
}

void MovieClip::setProperty(std::string_view name, double value) {
  if (name == "frame" || name == "currentFrame") {
    // Halves round away from zero: 2.4 shows frame 2, 2.5 shows frame 3. Playback stops too.
    gotoAndStop(static_cast<int>(std::lround(value)));
    return;
  }
  Sprite::setProperty(name, value);
}

double MovieClip::getProperty(std::string_view name) const {
  if (name == "frame" || name == "currentFrame") return current_;
  if (name == "totalFrames") return totalFrames();
  return Sprite::getProperty(name);
}

void MovieClip::dispose() {
  stop();
  Sprite::dispose();
}

}  // namespace runtime::display
