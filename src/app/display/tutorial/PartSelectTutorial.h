#pragma once

#include <string>

namespace vesk::display::tutorial {

// The side chooser's overlay tutorial (key "part2"), given the list's scroll position
// (content units) and the row ("outer" or "inner"). Its script is not part of the app yet:
// appending it to the stage shows nothing.
class PartSelectTutorial {
 public:
  static constexpr const char* KEY = "part2";

  PartSelectTutorial(double scrollPosition, std::string part)
      : _scrollPosition(scrollPosition), _part(std::move(part)) {}

  const std::string& key() const { return _key; }
  double scrollPosition() const { return _scrollPosition; }
  const std::string& part() const { return _part; }
  void appendToStage() {}

 private:
  std::string _key = KEY;
  double _scrollPosition;
  std::string _part;
};

}  // namespace vesk::display::tutorial
