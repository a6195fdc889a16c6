#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/casts/title/TitleCast.h"
#include "app/casts/title/UnslideContainer.h"
#include "app/framework/models/AbstractModel.h"

namespace vesk::casts::title {

// The sunglass title screen: the one sunglass model's ten colours, one fixed row each, in a
// list that scrolls vertically.
class SunglassTitleCast : public TitleCast {
 public:
  static const std::vector<std::string>& pictureNames();

  SunglassTitleCast();
  ~SunglassTitleCast() override;

  void create() override;
  void destroy() override;

  std::shared_ptr<UnslideContainer> row(std::size_t index) const;

 protected:
  std::vector<std::shared_ptr<framework::casts::CastSprite>> makeRows() override;
  void testStock(const std::string& sku, std::function<void(const Json&)> callback) override;
  const char* destination() const override { return "sunglass_custom/index"; }
  double backDelay() const override { return 0.8; }

 private:
  // Heard between create and destroy; nothing happens here on the tutorial's row demonstration.
  framework::models::Handler _scrollHandler;
};

}  // namespace vesk::casts::title
