#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Sprite.h"

namespace runtime::display {

// A timeline of frames (numbered from 1), each with an optional label, the children it shows
// (the same object in several frames stays the same instance) and an optional script run on
// entering it. While playing it advances one frame per stage frame and wraps to frame 1.
// Artwork loaders fill the frames; children added by code (not by frames) are left alone.
class MovieClip : public Sprite {
 public:
  MovieClip();

  // Appends a frame; returns its number.
  int addFrame(std::vector<std::shared_ptr<DisplayObject>> children = {}, std::string label = {});
  void setFrameChildren(int frame, std::vector<std::shared_ptr<DisplayObject>> children);
  void setFrameLabel(int frame, std::string label);
  void addFrameScript(int frame, std::function<void()> script);

  int currentFrame() const { return current_; }
  int totalFrames() const { return static_cast<int>(frames_.size()); }
  // The label of the current frame or of the nearest labelled frame before it ("" if none).
  std::string currentLabel() const;
  // The label of the current frame itself ("" if none).
  std::string currentFrameLabel() const;
  // (label, frame) in frame order.
  std::vector<std::pair<std::string, int>> labels() const;
  bool isPlaying() const { return playing_; }

  // Frame numbers are clamped to 1..totalFrames; an unknown label throws std::invalid_argument.
  void gotoAndStop(int frame);
  void gotoAndStop(const std::string& label);
  void gotoAndPlay(int frame);
  void gotoAndPlay(const std::string& label);
  void play();
  void stop();
  void nextFrame();
  void prevFrame();

  // "frame" (tweenable: the nearest whole frame is shown) besides the display properties.
  void setProperty(std::string_view name, double value) override;
  double getProperty(std::string_view name) const override;
  void dispose() override;

 private:
  struct Frame {
    std::string label;
    std::vector<std::shared_ptr<DisplayObject>> children;
    std::function<void()> script;
  };
  int frameOf(const std::string& label, const char* where) const;
  void checkFrame(int frame, const char* where) const;
  void show(int frame);
  void step();

  std::vector<Frame> frames_;
  std::vector<std::weak_ptr<DisplayObject>> shown_;
  int current_ = 0;
  bool playing_ = false;
  events::Listener onFrame_;
};

using MovieClipPtr = std::shared_ptr<MovieClip>;

}  // namespace runtime::display
