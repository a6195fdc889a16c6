#pragma once

#include <memory>

#include "app/framework/casts/CastSprite.h"
#include "app/framework/display/FlexibleQuad.h"

namespace vesk::display::menu {

// The flash over a picked frame cell: a white glow that fades while red bars draw the cell's
// frame and then wipe it away; it removes itself after 2.1 s.
class GlassSelectEffectCast : public framework::casts::CastSprite {
 public:
  static constexpr double WIDTH = 850;
  static constexpr double HEIGHT = 425;
  static constexpr double BAR = 16;
  static constexpr double LIFE = 2.1;

  void create() override;
  framework::command::CommandPtr atAddedCommand() override;
  void destroy() override;

  const std::shared_ptr<framework::display::FlexibleQuad>& glow() const { return _glow; }
  const std::shared_ptr<runtime::display::Quad>& top() const { return _top; }
  const std::shared_ptr<runtime::display::Quad>& left() const { return _left; }
  const std::shared_ptr<runtime::display::Quad>& bottom() const { return _bottom; }
  const std::shared_ptr<runtime::display::Quad>& right() const { return _right; }

 private:
  std::shared_ptr<framework::display::FlexibleQuad> _glow;
  std::shared_ptr<runtime::display::Quad> _top, _left, _bottom, _right;
};

}  // namespace vesk::display::menu
