/*
 * Turns a bitmap into a four-ink dot pattern over several frames. $update() prepares the sweep and
 * registers step(), which samples the source along slanted rows, one ink after another, and draws
 * a dot per sample; finish() then multiplies the drawings into the result. Both bitmaps are held
 * by plain pointer until stop(), so they must outlive the sweep. Finished, aborted and restarted
 * sweeps all end through stop().
 */
#include "app/core/custom/effect/HalfToneEffect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/Vesk.h"
#include "app/core/display/CustomContainer.h"
#include "app/display/Loading.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "runtime/bitmap/BitmapData.h"

namespace vesk::core::custom::effect {

namespace {

constexpr std::uint32_t INK_COLOURS[4] = {0x00FFFF, 0xFF00FF, 0xFFFF00, 0x000000};
constexpr double INK_ANGLES[4] = {15, 75, 0, 45};
constexpr double INK_DONE_PROGRESS[3] = {0.2, 0.4, 0.6};

double inkOf(const HalfToneEffect::Inks& inks, int ink) {
  switch (ink) {
    case 0: return inks.c;
    case 1: return inks.m;
    case 2: return inks.y;
    default: return inks.k;
  }
}

}  // namespace

HalfToneEffect::~HalfToneEffect() {
  // The frame function captures this, so it mustn't stay registered past the object.
  if (_frame) framework::utils::EnterFrameUtil::removeEnterFrameFunction(_frame);
}

HalfToneEffect::Inks HalfToneEffect::rgb2cmyk(int r, int g, int b) {
  // Pure black would make k 1 and divide by zero below. Otherwise k takes the share common to the
  // three inks: (0, 0, 51) has c = m = 1 and y = 0.8, so k is 0.8 and the result is 1, 1, 0, 0.8.
  if (r == 0 && g == 0 && b == 0) return {0, 0, 0, 1};
  const double c = 1 - r / 255.0, m = 1 - g / 255.0, y = 1 - b / 255.0;
  const double k = std::min({c, m, y});
  return {(c - k) / (1 - k), (m - k) / (1 - k), (y - k) / (1 - k), k};
}

std::shared_ptr<impl::IEffector> HalfToneEffect::clone() const {
  auto copy = std::make_shared<HalfToneEffect>();
  copy->setValue(value());
  return copy;
}

void HalfToneEffect::appendToCanvas() {
  auto container = Vesk::customContainer();
  if (!container) return;
  for (auto& ink : _inks)
    if (ink) container->addChild(ink);
}

void HalfToneEffect::$update(runtime::bitmap::BitmapData& source, runtime::bitmap::BitmapData& result) {
  if (!_inks[0]) {
    auto custom = Vesk::modelPtr() ? Vesk::model().custom() : nullptr;
    const double scale = custom ? custom->outputToContentScale() : 1;
    for (auto& ink : _inks) {
      ink = std::make_shared<runtime::display::Shape>();
      ink->setBlendMode(runtime::bitmap::BlendMode::Multiply);
      ink->setScale(scale);
    }
  }
  if (value() < MIN_VALUE) {
    copySource(source, result);
    return;
  }
  // Ends a sweep still under way before its pointers are overwritten, and wipes its dots so they
  // don't mix with the new ones.
  stop();
  vesk::display::Loading::show();
  vesk::display::Loading::setProgress(0);
  result.fillRect(result.rect(), 0);
  vesk::display::Loading::setProgress(0.1);
  _source = &source;
  _result = &result;
  _running = true;
  startInk(0);
  if (!_frame) _frame = framework::utils::makeFrameFunction([this] { step(); });
  framework::utils::EnterFrameUtil::addEnterFrameFunction(_frame);
}

void HalfToneEffect::startInk(int ink) {
  _ink = ink;
  _phase = 1;
  _forward = true;
  // The dot spacing in source pixels: 6.5 at strength 0.1, 12.5 at 0.5, 20 at 1. (_dx, _dy) leads
  // along a row and (_nx, _ny), at right angles, to the next row.
  _s = (value() * 0.75 + 0.25) * 20;
  const double theta = INK_ANGLES[ink] * std::numbers::pi / 180;
  _dx = std::cos(theta) * _s;
  _dy = std::sin(theta) * _s;
  _nx = std::cos(theta + std::numbers::pi / 2) * _s;
  _ny = std::sin(theta + std::numbers::pi / 2) * _s;
  _px = _dx;
  _py = _dy;
}

void HalfToneEffect::step() {
  if (!_running) return;
  const int w = _source->width(), h = _source->height();
  auto& g = _inks[_ink]->graphics();
  for (int i = 0; i < STEPS_PER_FRAME; ++i) {
    _px += _dx;
    _py += _dy;
    const int x = static_cast<int>(_px), y = static_cast<int>(_py);
    if (0 < _px && _px < w && 0 < _py && _py < h) {
      const std::uint32_t argb = _source->getPixel32(x, y);
      const std::uint32_t a = argb >> 24;
      if (a != 0) {
        const auto inks = rgb2cmyk((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF);
        // Full ink gives half the spacing, so neighbouring dots just touch; at spacing 20 an ink
        // share of 0.5 gives radius 5.
        const double radius = _s / 2 * inkOf(inks, _ink);
        if (radius > 0) {
          g.beginFill(INK_COLOURS[_ink], a / 255.0);
          g.drawCircle(_px, _py, radius);
          g.endFill();
        }
      }
    }
    const double sign = _phase == 1 ? 1 : -1;
    if (_forward && _px > w) {
      _dx = -_dx, _dy = -_dy;
      _forward = false;
      _px += sign * _nx, _py += sign * _ny;
      // Every ink angle makes rows level or falling to the right, so the right end is a row's
      // lowest point. Once that is above the bitmap, no further row can reach it.
      if (_phase == 2 && _py < 0) {
        if (_ink == 3) {
          finish();
          return;
        }
        vesk::display::Loading::setProgress(INK_DONE_PROGRESS[_ink]);
        startInk(_ink + 1);
        return;
      }
    } else if (!_forward && _px < 0) {
      _dx = -_dx, _dy = -_dy;
      _forward = true;
      _px += sign * _nx, _py += sign * _ny;
      // The left end is a row's highest point, so below the bottom edge phase 1 is done. Phase 2
      // restarts one row above the first and works upwards.
      if (_phase == 1 && _py > h) {
        // The rows on the other side of the first one.
        const double theta = INK_ANGLES[_ink] * std::numbers::pi / 180;
        _phase = 2;
        _forward = true;
        _dx = std::cos(theta) * _s;
        _dy = std::sin(theta) * _s;
        _px = _dx - _nx;
        _py = _dy - _ny;
      }
    }
  }
}

void HalfToneEffect::finish() {
  runtime::bitmap::DrawOptions options;
  options.blendMode = runtime::bitmap::BlendMode::Multiply;
  const double progress[4] = {0.7, 0.8, 0.9, 1};
  for (int i = 0; i < 4; ++i) {
    _result->draw(*_inks[i], options);
    vesk::display::Loading::setProgress(progress[i]);
  }
  // Comes last, since it clears the drawings and drops both bitmap pointers.
  stop();
}

void HalfToneEffect::stop() {
  if (!_running) return;
  _running = false;
  if (_frame) framework::utils::EnterFrameUtil::removeEnterFrameFunction(_frame);
  vesk::display::Loading::hide();
  tidy();
}

void HalfToneEffect::tidy() {
  // The shapes are kept for the next run but leave their parent, so appendToCanvas() is needed
  // again to show them.
  for (auto& ink : _inks) {
    if (!ink) continue;
    ink->graphics().clear();
    ink->removeFromParent();
  }
  _source = nullptr;
  _result = nullptr;
}

}  // namespace vesk::core::custom::effect
