#pragma once

#include "app/scenes/shopping/SimpleWebViewScene.h"

namespace vesk::scenes::shopping {

// A fixed document of the app (terms, privacy, design guide and layout). Its page is told on
// ready where to scroll: the anchor after "#" of the path gone to, when there is one.
class WritingScene : public SimpleWebViewScene {
 public:
  WritingScene(std::string name, std::string page, std::string title);

 protected:
  void _readyHandler(const net::VeskWebViewEvent& event) override;
  // The object sent on ready; null sends nothing.
  virtual Json readyObject(const std::string& anchor) const;
  // {scrollTo: anchor} with an anchor, else null.
  static Json anchorObject(const std::string& anchor);
};

}  // namespace vesk::scenes::shopping
