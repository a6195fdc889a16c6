/*
 * Declares a bar that builds its parts in create, is attached and detached through its two
 * commands, and acts on the entry selected at the moment of a tap.
 */
#pragma once

#include <memory>

#include "app/framework/casts/CastSprite.h"

namespace runtime::display {
class Quad;
}
namespace vesk::framework::display {
class CastButton;
}

namespace vesk::casts::gallery::preview {

// The like and share bar under the gallery's 3D preview, for the entry chosen last.
class MenuCast : public framework::casts::CastSprite {
 public:
  // PreviewCast also uses this to find the bar's resting place above the bottom edge.
  static constexpr double HEIGHT = 287;
  static constexpr double LIKE_X = 390;
  static constexpr double SHARE_X = 690;

  MenuCast();

  void create() override;
  void destroy() override;
  framework::command::CommandPtr atAddedCommand() override;
  framework::command::CommandPtr atRemovedCommand() override;

  const std::shared_ptr<framework::display::CastButton>& likeButton() const { return _like; }
  const std::shared_ptr<framework::display::CastButton>& shareButton() const { return _share; }

  void like();
  void share();

 private:
  // Needs the like button, so it may be called only between create and destroy.
  void showLiked(bool liked);

  std::shared_ptr<runtime::display::Quad> _background;
  std::shared_ptr<framework::display::CastButton> _like;
  std::shared_ptr<framework::display::CastButton> _share;
};

}  // namespace vesk::casts::gallery::preview
