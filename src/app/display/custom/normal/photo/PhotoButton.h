/*
 * Declares a button driven by two models and a click. The handlers are kept as members because the
 * same objects that were added must be given again for removal.
 */
#pragma once

#include <memory>

#include "app/core/display/DisposableSprite.h"
#include "app/framework/command/Command.h"
#include "app/framework/models/AbstractModel.h"
#include "runtime/artwork/ArtworkClip.h"
#include "runtime/events/EventDispatcher.h"

namespace vesk::display::custom::normal::photo {

// The photo screen's button that opens the camera roll. Hidden while the 3D view shows.
class PhotoButton : public core::display::DisposableSprite {
 public:
  PhotoButton();
  ~PhotoButton() override;

  void init() override;
  void dispose() override;
  framework::command::CommandPtr getHideTween();

  const runtime::artwork::ArtworkClipPtr& asset() const { return _asset; }
  void press();

 private:
  void onPhotoState();
  void onDesignState();
  void listen(bool on);

  runtime::artwork::ArtworkClipPtr _asset;
  runtime::events::Listener _clickListener;
  framework::models::Handler _photoStateHandler, _designStateHandler;
  // True while both model handlers are registered; it makes a repeated listen() call do nothing.
  bool _listening = false;
};

}  // namespace vesk::display::custom::normal::photo
