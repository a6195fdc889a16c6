#pragma once

#include <memory>
#include <vector>

#include "app/casts/title/HorizonSlideContainer.h"
#include "app/casts/title/TitleCast.h"
#include "app/framework/models/AbstractModel.h"

namespace vesk::casts::title {

// The eyeglass title screen: four frame models, one sliding colour row each. The title
// tutorial's demonstration runs the first row from its fourth colour back to its first.
class NormalTitleCast : public TitleCast {
 public:
  static constexpr const char* TITLE_HORIZON_SCROLL = "title_horizon_scroll";
  static const std::vector<std::string>& modelCodes();

  NormalTitleCast();
  ~NormalTitleCast() override;

  void create() override;
  void destroy() override;

  std::shared_ptr<HorizonSlideContainer> row(std::size_t index) const;

 protected:
  std::vector<std::shared_ptr<framework::casts::CastSprite>> makeRows() override;
  void testStock(const std::string& sku, std::function<void(const Json&)> callback) override;
  const char* destination() const override { return "menu/part/index"; }

 private:
  void horizonScroll();

  framework::models::Handler _scrollHandler;
  runtime::tween::TweenPtr _demo;
};

}  // namespace vesk::casts::title
