#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/framework/casts/CastSprite.h"
#include "app/framework/display/CastButton.h"
#include "app/framework/display/FlexibleQuad.h"
#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"
#include "runtime/geom/Point.h"
#include "runtime/tween/Tween.h"

namespace vesk::casts::menu::part::index {

// The red panel over a part-index row that unfolds into three zones (both, left, right) by
// moving the corners of four quads, two per hinge. A zone choice folds it away and, once the
// fold reaches the chosen zone, sets the edit part and goes to the tool-type menu. At most one
// panel is open in the app: a newer one folds the open one away first.
class PartSelectPanelCast : public framework::casts::CastSprite {
 public:
  static constexpr const char* OUTER = "outer";
  static constexpr const char* INNER = "inner";
  static constexpr const char* BOTH = "both";
  static constexpr const char* LEFT = "left";
  static constexpr const char* RIGHT = "right";
  static constexpr double WIDTH = 1080;
  static constexpr double HEIGHT = 320;

  using Callback = std::function<void(const std::string&)>;
  using Corners = std::array<runtime::geom::Point, 4>;

  PartSelectPanelCast(std::string type, Callback callback);
  ~PartSelectPanelCast() override;

  void create() override;
  void destroy() override;
  framework::command::CommandPtr atAddedCommand() override;
  framework::command::CommandPtr atRemovedCommand() override;

  const std::string& type() const { return _type; }
  const std::optional<std::string>& value() const { return _value; }
  // The edit part a zone of a row stands for ("outer_left" ...).
  static std::string editPartFor(const std::string& type, const std::string& zone);
  // The panel now open, if any.
  static std::shared_ptr<PartSelectPanelCast> openPanel();
  // The closed, open and folded corners of quad 0 to 3 (both-left, both-right, left, right).
  static const Corners& closedCorners(int quad);
  static const Corners& openCorners(int quad);
  static const Corners& foldedCorners(int quad);

  bool zonesLive() const { return _zonesLive; }
  const std::shared_ptr<framework::display::FlexibleQuad>& quad(int i) const { return _quads[i]; }
  const std::shared_ptr<framework::display::CastButton>& zone(int i) const { return _zones[i]; }
  const std::shared_ptr<runtime::display::Image>& label(int i) const { return _labels[i]; }

  // Zone taps, 0 both, 1 left, 2 right (the buttons' own trigger calls this).
  void choose(int zone);

  // Points by name, "p<quad*4+corner>x" / "...y", so the corner moves are plain tweens.
  void setProperty(std::string_view name, double value) override;
  double getProperty(std::string_view name) const override;

 private:
  static int pointIndex(std::string_view name, bool& isX);
  void copyPoints();
  runtime::tween::TweenPtr moveCorners(int quad, std::initializer_list<int> corners, const Corners& to, double seconds,
                                       double delay, bool fold);
  runtime::tween::TweenPtr fold(int quad, double delay);
  runtime::tween::TweenPtr fade(const std::shared_ptr<runtime::display::DisplayObject>& target, double delay);
  framework::command::CommandPtr removeOpenPanelCommand();
  void addZones();

  std::string _type;
  Callback _callback;
  std::optional<std::string> _value;
  std::array<runtime::geom::Point, 16> _points;
  std::array<std::shared_ptr<framework::display::FlexibleQuad>, 4> _quads;
  std::array<std::shared_ptr<runtime::display::Quad>, 2> _rules;
  std::array<std::shared_ptr<runtime::display::Image>, 3> _labels;
  std::array<std::shared_ptr<framework::display::CastButton>, 3> _zones;
  runtime::tween::TweenPtr _unfold;
  framework::command::CommandPtr _removal;
  std::vector<std::function<void()>> _whenGone;
  bool _removing = false;
  bool _zonesLive = false;
};

}  // namespace vesk::casts::menu::part::index
