#pragma once

#include <memory>
#include <string>

#include "app/framework/display/CastButton.h"
#include "runtime/display/Image.h"

namespace vesk::display {

// The full-width red button at the bottom of a 2D screen, with the centred label of its type.
// The up and down textures are shared by every instance and live for the run.
class FooterButton : public framework::display::CastButton {
 public:
  static constexpr const char* TERMS = "terms";
  static constexpr const char* NEXT = "next";
  static constexpr const char* SHOP_CART = "shop_cart";
  static constexpr const char* OK = "ok";
  static constexpr const char* FIX = "fix";
  static constexpr double height = 328;
  static constexpr double WIDTH = 1080;

  explicit FooterButton(std::string type);

  static void createTexture();
  static void disposeTexture() {}
  static const std::shared_ptr<runtime::display::Texture>& upTexture();
  static const std::shared_ptr<runtime::display::Texture>& downTexture();
  // The label picture's name for a type.
  static std::string labelName(const std::string& type);

  const std::string& type() const { return _type; }
  const std::shared_ptr<runtime::display::Image>& labelImage() const { return _label; }

  void create() override;
  framework::command::CommandPtr atAddedCommand() override;
  framework::command::CommandPtr atRemovedCommand() override;
  void destroy() override;

 private:
  std::string _type;
  std::shared_ptr<runtime::display::Image> _label;
};

}  // namespace vesk::display
