#pragma once

#include <cstdint>

#include "app/scenes/shopping/AbstractWebViewScene.h"

namespace vesk::scenes::shopping {

// The detail of the set being looked at "shopping/pattern_detail": its restrictions, and the
// way into its pattern tool once its copyright image is in.
class PatternDetailScene : public AbstractWebViewScene {
 public:
  PatternDetailScene(std::string name, std::string page, std::string title);

  void create() override;
  void destroy() override;

 protected:
  void _readyHandler(const net::VeskWebViewEvent& event) override;
  void _dataHandler(const net::VeskWebViewEvent& event) override;

 private:
  std::uint64_t _visit = 0;
};

}  // namespace vesk::scenes::shopping
