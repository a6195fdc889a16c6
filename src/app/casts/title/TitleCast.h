#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/core/casts/VeskCast.h"
#include "app/datas/custom/GlassesFrame.h"
#include "app/framework/casts/CastSprite.h"
#include "app/framework/casts/ScrollContainerCast.h"
#include "app/framework/command/Command.h"
#include "runtime/display/Quad.h"
#include "runtime/tween/Tween.h"

namespace vesk::casts::title {

// What the two title screens share: the white page with a vertical list of rows 420 units
// apart that slide in and out, the back button going back by history, and the road of a picked
// frame: stock test, then the loading overlay, the 3D model and the next screen.
class TitleCast : public core::casts::VeskCast {
 public:
  using Json = nlohmann::ordered_json;
  static constexpr double ROW_PITCH = 420;
  static constexpr double SLIDE = 600;

  ~TitleCast() override;

  void create() override;
  framework::command::CommandPtr atAddedCommand() override;
  framework::command::CommandPtr atRemovedCommand() override;
  void destroy() override;

  const std::vector<std::shared_ptr<framework::casts::CastSprite>>& rows() const { return _rows; }
  const std::shared_ptr<framework::casts::ScrollContainerCast>& list() const { return _list; }
  const std::shared_ptr<runtime::display::Quad>& background() const { return _background; }
  // The road of the last pick while it runs.
  const framework::command::CommandPtr& road() const { return _road; }

 protected:
  virtual std::vector<std::shared_ptr<framework::casts::CastSprite>> makeRows() = 0;
  virtual void testStock(const std::string& sku, std::function<void(const Json&)> callback) = 0;
  virtual const char* destination() const = 0;
  // A further wait before the rows slide in on a history back.
  virtual double backDelay() const { return 0; }

  // Steps after the latch and the flash: the sound and the stock test, then the road.
  void select(const std::shared_ptr<datas::custom::GlassesFrame>& frame,
              const std::shared_ptr<runtime::display::DisplayObject>& row);

 private:
  void go(const std::shared_ptr<datas::custom::GlassesFrame>& frame,
          const std::shared_ptr<runtime::display::DisplayObject>& row);

  std::shared_ptr<runtime::display::Quad> _background;
  std::shared_ptr<framework::casts::ScrollContainerCast> _list;
  std::vector<std::shared_ptr<framework::casts::CastSprite>> _rows;
  std::vector<runtime::tween::TweenPtr> _entrances;
  framework::command::CommandPtr _road;
  // Answers that come after the screen went do nothing.
  std::shared_ptr<int> _life;
};

}  // namespace vesk::casts::title
