#pragma once

#include "app/scenes/shopping/AbstractWebViewScene.h"

namespace vesk::scenes::shopping {

// The quantity page "shopping/1_1": count, gift and lens choices; its confirmation replaces
// any order held by a new one created with the service.
class Buy1_1Scene : public AbstractWebViewScene {
 public:
  static constexpr const char* PAGE = "B-1_20150511.html";
  static constexpr const char* SUNGLASS_PAGE = "B-1-2.html";

  Buy1_1Scene(std::string name, std::string page, std::string title);

  void create() override;

 protected:
  void _readyHandler(const net::VeskWebViewEvent& event) override;
  void _dataHandler(const net::VeskWebViewEvent& event) override;

 private:
  void confirm(const Json& message, const std::string& href);
};

}  // namespace vesk::scenes::shopping
