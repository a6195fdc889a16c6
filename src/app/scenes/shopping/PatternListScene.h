#pragma once

#include <cstdint>

#include "app/scenes/shopping/AbstractWebViewScene.h"

namespace vesk::scenes::shopping {

// The list of published collaboration sets "shopping/pattern_list": a tapped set opens its
// detail, or the tool straight away when the design already works with a set.
class PatternListScene : public AbstractWebViewScene {
 public:
  PatternListScene(std::string name, std::string page, std::string title);

  void create() override;
  void destroy() override;

  // The object for the page: the enabled sets, the maker's own set id, the chosen set.
  static Json listObject();
  // Header flags and view port of the collaboration set screens.
  static void setCollaborationHeader();

 protected:
  void _readyHandler(const net::VeskWebViewEvent& event) override;
  void _dataHandler(const net::VeskWebViewEvent& event) override;

 private:
  std::uint64_t _visit = 0;
};

}  // namespace vesk::scenes::shopping
