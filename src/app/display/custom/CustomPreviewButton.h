#pragma once

#include <functional>
#include <memory>

#include "app/display/custom/CustomIconButton.h"
#include "app/framework/models/AbstractModel.h"
#include "runtime/bitmap/BitmapData.h"

namespace vesk::display::custom {

// Opens the 3D preview of the design: composes the working prints into the model's textures
// and shows it (loading the default frame first when none is loaded). Enabled only in
// "standby" outside preview mode.
class CustomPreviewButton : public CustomIconButton {
 public:
  using Bitmap = std::shared_ptr<runtime::bitmap::BitmapData>;

  CustomPreviewButton();
  ~CustomPreviewButton() override;

  static bool isEnabledFor(const std::string& state, bool previewMode);
  void tap() override;

  // What the button needs of the collaboration sets (bound by CollaborationBindings):
  // whether the set in use forbids layering while the current stamps overlap, and the
  // copyright image of the selected set (else the one in use), null for none.
  static std::function<bool()> layeringRefused;
  static std::function<Bitmap()> copyrightBitmap;

 protected:
  void updateEnabled() override;

 private:
  void showPreview();
  void stopWaiting();

  bool _waiting = false;
  framework::models::Handler _loadedHandler;
  framework::models::Handler _loadFailedHandler;
};

}  // namespace vesk::display::custom
