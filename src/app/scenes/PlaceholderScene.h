#pragma once

#include <string>

#include "app/core/scenes/VeskSceneObject.h"

namespace vesk::scenes {

// A screen that stands in the scene tree under its real name and path until its own class
// is built: it sets its header title when created and otherwise shows an empty content.
// Web-view screens keep the page they will show.
class PlaceholderScene : public core::scenes::VeskSceneObject {
 public:
  struct Setup {
    std::string name;
    std::string className;
    std::string contentType = "sprite";
    // A string id ("135"), "-" for none, or the text itself.
    std::string title = "-";
    bool overlap = true;
    // Overlap turns off when the scene is first created.
    bool overlapOffOnceCreated = false;
    std::string page;
  };

  explicit PlaceholderScene(Setup setup);

  // The title's text: the string of an id, "" for "-", else the text as given.
  static std::string titleText(const std::string& title);

  void create() override;
  const std::string& className() const { return _setup.className; }
  const std::string& page() const { return _setup.page; }
  int createCount() const { return _creates; }

 private:
  Setup _setup;
  int _creates = 0;
};

}  // namespace vesk::scenes
