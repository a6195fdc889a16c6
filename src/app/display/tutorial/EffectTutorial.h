#pragma once

#include <string>

namespace vesk::display::tutorial {

// The strength dial's overlay tutorial (key "custom_effect"), given the dial's y and scale.
// Its script is not part of the app yet: appending it to the stage shows nothing.
class EffectTutorial {
 public:
  static constexpr const char* KEY = "custom_effect";

  EffectTutorial(double y, double scale) : _y(y), _scale(scale) {}

  const std::string& key() const { return _key; }
  double y() const { return _y; }
  double scale() const { return _scale; }
  void appendToStage() {}

 private:
  std::string _key = KEY;
  double _y;
  double _scale;
};

}  // namespace vesk::display::tutorial
