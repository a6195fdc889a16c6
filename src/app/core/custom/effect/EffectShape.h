#pragma once

#include <array>
#include <memory>
#include <string>

#include "app/impl/IDisposable.h"
#include "app/impl/IEffector.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"

namespace vesk::core::custom::effect {

// A drawing surface in four layers (plain, red, green, blue) whose colour layers blend by its
// type.
class EffectShape : public runtime::display::Sprite, public impl::IDisposable {
 public:
  explicit EffectShape(const std::string& type = "default");

  const std::string& type() const { return _type; }
  // The same type only clears; another one replaces the four layers. An unknown name throws
  // an argument error once the layers are replaced.
  void setType(const std::string& type);
  runtime::display::Graphics& graphics() { return _layers[0]->graphics(); }
  runtime::display::Graphics& rGraphics() { return _layers[1]->graphics(); }
  runtime::display::Graphics& gGraphics() { return _layers[2]->graphics(); }
  runtime::display::Graphics& bGraphics() { return _layers[3]->graphics(); }
  const std::shared_ptr<impl::IEffector>& effector() const { return _effector; }
  void setEffector(std::shared_ptr<impl::IEffector> effector) { _effector = std::move(effector); }

  void clear();
  void dispose() override;
  bool disposed() const { return !_layers[0]; }

 private:
  void replaceLayers();

  std::string _type;
  std::array<std::shared_ptr<runtime::display::Shape>, 4> _layers;
  std::shared_ptr<impl::IEffector> _effector;
};

}  // namespace vesk::core::custom::effect
