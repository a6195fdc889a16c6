/*
 * Computes easing curves as stateless functions of t, so they can be called in any order. The
 * polynomial in-out curves double t, play the ease-in at half height below 1, then shift t and
 * play the mirrored ease-out. The other two bounce curves are built from bounceOut.
 */
#include "runtime/tween/Easing.h"

#include <cmath>

namespace runtime::tween {

namespace {
constexpr double kBack = 1.70158;
constexpr double kTwoPi = 2 * M_PI;
}  // namespace

double Easing::linear(double t) { return t; }
double Easing::quadIn(double t) { return t * t; }
double Easing::quadOut(double t) { return -t * (t - 2); }
// At t = 0.75, t doubles to 1.5 and drops to 0.5, giving -0.5 * (0.5 * -1.5 - 1) = 0.875.
double Easing::quadInOut(double t) {
  t *= 2;
  if (t < 1) return 0.5 * t * t;
  --t;
  return -0.5 * (t * (t - 2) - 1);
}
double Easing::cubicIn(double t) { return t * t * t; }
double Easing::cubicOut(double t) {
  t -= 1;
  return t * t * t + 1;
}
double Easing::cubicInOut(double t) {
  t *= 2;
  if (t < 1) return 0.5 * t * t * t;
  t -= 2;
  return 0.5 * (t * t * t + 2);
}
double Easing::quartIn(double t) { return t * t * t * t; }
// An even power stays positive for the shifted, negative t, so the sign is flipped here; the cubic
// and quintic versions simply add 1.
double Easing::quartOut(double t) {
  t -= 1;
  return -(t * t * t * t - 1);
}
double Easing::quartInOut(double t) {
  t *= 2;
  if (t < 1) return 0.5 * t * t * t * t;
  t -= 2;
  return -0.5 * (t * t * t * t - 2);
}
double Easing::quintIn(double t) { return t * t * t * t * t; }
double Easing::quintOut(double t) {
  t -= 1;
  return t * t * t * t * t + 1;
}
double Easing::quintInOut(double t) {
  t *= 2;
  if (t < 1) return 0.5 * t * t * t * t * t;
  t -= 2;
  return 0.5 * (t * t * t * t * t + 2);
}
// In floating point cos(M_PI / 2) is not exactly 0, so the end is returned as an exact 1.
double Easing::sineIn(double t) { return t >= 1 ? 1 : -std::cos(t * M_PI / 2) + 1; }
double Easing::sineOut(double t) { return std::sin(t * M_PI / 2); }
double Easing::sineInOut(double t) { return -0.5 * (std::cos(M_PI * t) - 1); }
// The power alone would give 2^-10, about 0.001, at t = 0; the test makes the curve start at
// exactly 0.
double Easing::expoIn(double t) { return t == 0 ? 0 : std::pow(2, 10 * (t - 1)); }
double Easing::expoOut(double t) { return t == 1 ? 1 : -std::pow(2, -10 * t) + 1; }
double Easing::expoInOut(double t) {
  if (t == 0) return 0;
  if (t == 1) return 1;
  t *= 2;
  if (t < 1) return 0.5 * std::pow(2, 10 * (t - 1));
  return 0.5 * (-std::pow(2, -10 * (t - 1)) + 2);
}
// Needs t within -1..1, as the square root of a negative number is NaN.
double Easing::circIn(double t) { return -(std::sqrt(1 - t * t) - 1); }
double Easing::circOut(double t) {
  t -= 1;
  return std::sqrt(1 - t * t);
}
double Easing::circInOut(double t) {
  t *= 2;
  if (t < 1) return -0.5 * (std::sqrt(1 - t * t) - 1);
  t -= 2;
  return 0.5 * (std::sqrt(1 - t * t) + 1);
}
// Dips to about -0.1 near t = 0.42 before rising to 1.
double Easing::backIn(double t) { return t * t * ((kBack + 1) * t - kBack); }
double Easing::backOut(double t) {
  t -= 1;
  return t * t * ((kBack + 1) * t + kBack) + 1;
}
double Easing::backInOut(double t) {
  // Each half is drawn at half height, so the larger factor keeps the dip near 0.1.
  double s = kBack * 1.525;
  t *= 2;
  if (t < 1) return 0.5 * (t * t * ((s + 1) * t - s));
  t -= 2;
  return 0.5 * (t * t * ((s + 1) * t + s) + 2);
}
double Easing::elasticIn(double t) {
  if (t == 0 || t == 1) return t;
  // A quarter-period shift puts the sine at -1 when the shifted t is 0, so the curve meets 1
  // there.
  double p = 0.3, s = p / 4;
  t -= 1;
  return -(std::pow(2, 10 * t) * std::sin((t - s) * kTwoPi / p));
}
double Easing::elasticOut(double t) {
  if (t == 0 || t == 1) return t;
  double p = 0.3, s = p / 4;
  return std::pow(2, -10 * t) * std::sin((t - s) * kTwoPi / p) + 1;
}
double Easing::elasticInOut(double t) {
  if (t == 0 || t == 1) return t;
  double p = 0.45, s = p / 4;
  // Both halves reach 0.5 where t becomes 0, so they join without a jump.
  t = t * 2 - 1;
  if (t < 0) return -0.5 * (std::pow(2, 10 * t) * std::sin((t - s) * kTwoPi / p));
  return std::pow(2, -10 * t) * std::sin((t - s) * kTwoPi / p) * 0.5 + 1;
}
// Four arcs of one parabola, each later one shifted to its own centre and raised. At t = 0.5 the
// second applies: t becomes about -0.045, giving 0.015625 + 0.75 = 0.765625.
double Easing::bounceOut(double t) {
  if (t < 1 / 2.75) return 7.5625 * t * t;
  if (t < 2 / 2.75) {
    t -= 1.5 / 2.75;
    return 7.5625 * t * t + 0.75;
  }
  if (t < 2.5 / 2.75) {
    t -= 2.25 / 2.75;
    return 7.5625 * t * t + 0.9375;
  }
  t -= 2.625 / 2.75;
  return 7.5625 * t * t + 0.984375;
}
double Easing::bounceIn(double t) { return 1 - bounceOut(1 - t); }
double Easing::bounceInOut(double t) {
  if (t < 0.5) return bounceIn(t * 2) * 0.5;
  return bounceOut(t * 2 - 1) * 0.5 + 0.5;
}

}  // namespace runtime::tween
