#pragma once

#include <functional>
#include <memory>

#include "app/core/display/DisposableSprite.h"
#include "app/framework/models/AbstractModel.h"
#include "runtime/artwork/ArtworkClip.h"
#include "runtime/bitmap/BitmapData.h"
#include "runtime/tween/Tween.h"

namespace vesk::display::custom {

// Opens the 3D preview of the design: composes the working prints into the model's textures
// and shows it (loading the default frame first when none is loaded). Enabled only in
// "standby" outside preview mode.
class CustomPreviewButton : public core::display::DisposableSprite {
 public:
  using Bitmap = std::shared_ptr<runtime::bitmap::BitmapData>;

  CustomPreviewButton();
  ~CustomPreviewButton() override;

  void init() override;
  void dispose() override;

  static bool isEnabledFor(const std::string& state, bool previewMode);
  bool enabled() const { return _enabled; }
  const std::shared_ptr<runtime::display::DisplayObject>& icon() const { return _icon; }
  void tap();

  // What the button needs of the collaboration sets until their model is part of the build:
  // whether the set in use forbids layering while the current stamps overlap, and the
  // copyright image of the selected set (else the one in use), null for none.
  static std::function<bool()> layeringRefused;
  static std::function<Bitmap()> copyrightBitmap;

 private:
  void updateEnabled();
  void showPreview();
  void stopWaiting();

  runtime::artwork::ArtworkClipPtr _asset;
  std::shared_ptr<runtime::display::DisplayObject> _icon;
  bool _enabled = false;
  bool _waiting = false;
  runtime::tween::TweenPtr _iconTween;
  framework::models::Handler _enabledHandler;
  framework::models::Handler _loadedHandler;
  framework::models::Handler _loadFailedHandler;
  runtime::events::Listener _clickListener;
};

}  // namespace vesk::display::custom
