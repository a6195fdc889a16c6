#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace runtime::display {
class Stage;
}

namespace vesk::framework::utils {

// A function called once per frame; identity is the pointer.
using FrameFunction = std::shared_ptr<const std::function<void()>>;

inline FrameFunction makeFrameFunction(std::function<void()> f) {
  return std::make_shared<const std::function<void()>>(std::move(f));
}

// The registry of per-frame functions, driven by the frame event of the classic stage (the
// registry listens on it only while some function is registered). Without a stage, tests
// call tick() to advance frames exactly.
class EnterFrameUtil {
 public:
  EnterFrameUtil() = delete;

  // Resets the registry on the stage, at the stage's frame rate.
  static void init(const std::shared_ptr<runtime::display::Stage>& stage);
  // Resets the registry without a stage; frameRate is frames per second.
  static void init(double frameRate = 60);
  static bool inited();
  static double frameRate();
  static std::shared_ptr<runtime::display::Stage> stage();
  static std::size_t length();
  // Whether the frame listener is installed (some function is registered).
  static bool listening();

  static void addEnterFrameFunction(const FrameFunction& func);
  static bool hasEnterFrameFunction(const FrameFunction& func);
  static void removeEnterFrameFunction(const FrameFunction& func);
  static void removeEnterFrameFunctionAll();

  // One frame: every function registered for the whole tick is called once, in order;
  // a function added during the tick is called in it too.
  static void tick();
};

}  // namespace vesk::framework::utils
