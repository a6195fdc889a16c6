#pragma once

namespace runtime::tween {

// An easing curve: progress (0 at the start, 1 at the end) for a normalised time t in 0..1.
using Ease = double (*)(double t);

// The Penner easing curves, normalised. Back overshoots by 1.70158; elastic has amplitude 1
// and period 0.3 (0.45 for in-out).
struct Easing {
  static double linear(double t);
  static double quadIn(double t);
  static double quadOut(double t);
  static double quadInOut(double t);
  static double cubicIn(double t);
  static double cubicOut(double t);
  static double cubicInOut(double t);
  static double quartIn(double t);
  static double quartOut(double t);
  static double quartInOut(double t);
  static double quintIn(double t);
  static double quintOut(double t);
  static double quintInOut(double t);
  static double sineIn(double t);
  static double sineOut(double t);
  static double sineInOut(double t);
  static double expoIn(double t);
  static double expoOut(double t);
  static double expoInOut(double t);
  static double circIn(double t);
  static double circOut(double t);
  static double circInOut(double t);
  static double backIn(double t);
  static double backOut(double t);
  static double backInOut(double t);
  static double elasticIn(double t);
  static double elasticOut(double t);
  static double elasticInOut(double t);
  static double bounceIn(double t);
  static double bounceOut(double t);
  static double bounceInOut(double t);
};

}  // namespace runtime::tween
