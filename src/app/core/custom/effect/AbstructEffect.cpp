/*
 * Runs an effect's computation at once or after a delay on the main loop. update() holds at most
 * one pending run, replaces it on each request and ends in $update(), which subclasses fill in.
 * Setting the strength only announces the change and starts no computation here.
 */
#include "app/core/custom/effect/AbstructEffect.h"

#include <algorithm>

#include "app/events/FilterEvent.h"
#include "runtime/bitmap/BitmapData.h"

namespace vesk::core::custom::effect {

AbstructEffect::AbstructEffect() = default;

AbstructEffect::~AbstructEffect() {
  *_alive = false;
  if (_pending && runtime::core::MainLoop::hasCurrent()) runtime::core::MainLoop::current().cancel(_pending);
}

void AbstructEffect::setValue(double value) {
  _value = std::clamp(value, 0.0, 1.0);
  dispatch(events::FilterEvent::UPDATE);
}

void AbstructEffect::add(const std::string& type, const framework::models::Handler& handler) {
  Model::add(type, handler);
}

void AbstructEffect::remove(const std::string& type, const framework::models::Handler& handler) {
  Model::remove(type, handler);
}

void AbstructEffect::update(runtime::bitmap::BitmapData& source, runtime::bitmap::BitmapData& result) {
  // Cancelled even when the delay is now 0, or an older timer would compute again after the
  // immediate run.
  if (_pending) {
    runtime::core::MainLoop::current().cancel(_pending);
    _pending = 0;
  }
  if (_delay == 0) {
    $update(source, result);
    return;
  }
  // The caller keeps both bitmaps for the run (the effect model owns them).
  std::weak_ptr<bool> alive = _alive;
  _pending = runtime::core::MainLoop::current().setTimeout(_delay, [this, alive, &source, &result] {
    if (alive.expired()) return;
    // Cleared before the computation, so an update() made from inside $update() doesn't cancel a
    // timer that has already fired.
    _pending = 0;
    $update(source, result);
  });
}

void AbstructEffect::$update(runtime::bitmap::BitmapData&, runtime::bitmap::BitmapData&) {}

void AbstructEffect::copySource(const runtime::bitmap::BitmapData& source, runtime::bitmap::BitmapData& result) {
  result.copyPixels(source, source.rect(), {0, 0});
}

}  // namespace vesk::core::custom::effect
