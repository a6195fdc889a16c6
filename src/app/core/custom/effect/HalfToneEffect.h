#pragma once

#include <array>
#include <memory>

#include "app/core/custom/effect/AbstructEffect.h"
#include "app/framework/utils/EnterFrameUtil.h"
#include "runtime/display/Shape.h"

namespace vesk::core::custom::effect {

// Four-ink dot screen: each ink is swept in rows at its screen angle over several frames under
// the loading overlay, then the four ink drawings are multiplied into the result.
class HalfToneEffect : public AbstructEffect {
 public:
  static constexpr int STEPS_PER_FRAME = 599;
  struct Inks {
    double c, m, y, k;
  };
  static Inks rgb2cmyk(int r, int g, int b);

  HalfToneEffect() = default;
  ~HalfToneEffect() override;

  std::shared_ptr<impl::IEffector> clone() const override;
  // Shows the ink drawings on the editor canvas while they are drawn.
  void appendToCanvas();
  // Ends a sweep that is under way, with its overlay; the result is left as it is.
  void stop();
  bool running() const { return _frame != nullptr && _running; }
  // The ink drawings, C, M, Y, K (empty until the first computation).
  const std::array<std::shared_ptr<runtime::display::Shape>, 4>& inks() const { return _inks; }

 protected:
  void $update(runtime::bitmap::BitmapData& source, runtime::bitmap::BitmapData& result) override;

 private:
  void step();
  void startInk(int ink);
  void finish();
  void tidy();

  std::array<std::shared_ptr<runtime::display::Shape>, 4> _inks;
  framework::utils::FrameFunction _frame;
  bool _running = false;
  runtime::bitmap::BitmapData* _source = nullptr;
  runtime::bitmap::BitmapData* _result = nullptr;
  int _ink = 0;
  int _phase = 1;
  bool _forward = true;
  double _s = 0;
  double _px = 0, _py = 0, _dx = 0, _dy = 0, _nx = 0, _ny = 0;
};

}  // namespace vesk::core::custom::effect
