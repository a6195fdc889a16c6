#pragma once

#include <memory>

#include "app/casts/title/TitleCast.h"
#include "app/core/scenes/VeskSceneObject.h"

namespace vesk::scenes::title {

// A frame choice screen's scene: the title "フレーム選択", the menu button, and its cast, made
// anew on every visit. The scene before it finishes leaving first.
class TitleScene : public core::scenes::VeskSceneObject {
 public:
  void create() override;
  void destroy() override;
  framework::command::CommandPtr atSceneLoadCommand() override;
  framework::command::CommandPtr atSceneUnloadCommand() override;

  const std::shared_ptr<casts::title::TitleCast>& cast() const { return _cast; }

 protected:
  explicit TitleScene(std::string name);
  virtual std::shared_ptr<casts::title::TitleCast> makeCast() = 0;

 private:
  std::shared_ptr<casts::title::TitleCast> _cast;
};

}  // namespace vesk::scenes::title
