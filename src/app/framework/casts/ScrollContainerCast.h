#pragma once

#include <memory>
#include <optional>

#include "app/framework/casts/CastSprite.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Sprite.h"
#include "runtime/events/TouchEvent.h"

namespace vesk::framework::casts {

// A clipped list dragged vertically. Pulled past an end it follows the finger at half speed
// and springs back after the release; it does not coast.
class ScrollContainerCast : public CastSprite {
 public:
  static constexpr double DEFAULT_SIZE = 100;
  // The spring-back runs at most this many frames after the last one.
  static constexpr int SPRING_FRAMES = 60;

  ScrollContainerCast();
  ~ScrollContainerCast() override;

  void create() override;
  void destroy() override;

  // The visible size as set (not the content's).
  double width() const override { return _width.value_or(DEFAULT_SIZE); }
  double height() const override { return _height.value_or(DEFAULT_SIZE); }
  void setWidth(double w) override;
  void setHeight(double h) override;

  const std::shared_ptr<runtime::display::Sprite>& container() const { return _container; }
  void addChildToContainer(const std::shared_ptr<runtime::display::DisplayObject>& child);
  void removeChildFromContainer(const std::shared_ptr<runtime::display::DisplayObject>& child);

  bool isTouching() const { return _touching; }
  bool isSpringing() const { return _springing; }

 private:
  void onTouch(runtime::events::TouchEvent& event);
  void onFrame();
  void startSpring();
  void stopSpring();
  void updateClip();
  double bottomLimit() const;

  std::optional<double> _width;
  std::optional<double> _height;
  std::shared_ptr<runtime::display::Quad> _background;
  std::shared_ptr<runtime::display::Sprite> _container = std::make_shared<runtime::display::Sprite>();
  bool _touching = false;
  bool _springing = false;
  int _frameCount = 0;
  runtime::events::Listener _touchListener;
  runtime::events::Listener _frameListener;
};

}  // namespace vesk::framework::casts
