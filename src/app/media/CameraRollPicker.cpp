#include "app/media/CameraRollPicker.h"

#include <algorithm>
#include <cmath>

#include "app/Vesk.h"
#include "app/media/VeskImageLoader.h"
#include "runtime/core/Log.h"
#include "runtime/services/HostServices.h"

namespace vesk::media {

namespace {
std::shared_ptr<runtime::services::CameraRoll> cameraRoll() {
  if (!runtime::services::HostServices::hasCurrent()) return nullptr;
  auto roll = runtime::services::HostServices::current().cameraRoll;
  return roll && roll->supportsBrowseForImage() ? roll : nullptr;
}

// A photo is fitted to the full width of a print (or of the lens print) and shown at the
// content width: decoding it wider than the larger of those is memory and time for nothing.
int fitWidth() {
  const double shown = std::ceil(Vesk::stageWidth() * Vesk::contentScale());
  return std::max({Vesk::OUTPUT_TEMPLE_WIDTH, Vesk::OUTPUT_LENS_WIDTH, static_cast<int>(shown)});
}
}  // namespace

CameraRollPicker::CameraRollPicker(Callbacks callbacks) : _callbacks(std::move(callbacks)) {
  _completeHandler = framework::models::makeHandler([this] {
    _browsing = false;
    Bitmap bitmap = _loader ? _loader->bitmapData() : nullptr;
    if (!bitmap) return fail();
    if (_callbacks.loaded) _callbacks.loaded(bitmap);
  });
  _errorHandler = framework::models::makeHandler([this] { fail(); });
}

CameraRollPicker::~CameraRollPicker() {
  if (_loader) _loader->removeAll();
}

bool CameraRollPicker::supportsBrowseForImage() { return cameraRoll() != nullptr; }

void CameraRollPicker::brows() {
  auto roll = cameraRoll();
  if (!roll || _browsing) return;
  _browsing = true;
  std::weak_ptr<CameraRollPicker> weak = weak_from_this();
  runtime::services::CameraRoll::Callbacks callbacks;
  callbacks.select = [weak](const runtime::services::MediaPick& pick) {
    if (auto self = weak.lock()) self->selected(pick.path, pick.mediaType);
  };
  callbacks.cancel = [weak] {
    auto self = weak.lock();
    if (!self) return;
    self->_browsing = false;
    restoreStatusBar();
    if (self->_callbacks.cancel) self->_callbacks.cancel();
  };
  callbacks.error = [weak](const std::string&) {
    if (auto self = weak.lock()) self->fail();
  };
  // A picker that refuses the browse gives no answer: nothing is running then.
  if (!roll->browseForImage(std::move(callbacks))) _browsing = false;
}

void CameraRollPicker::selected(const std::string& path, const std::string& mediaType) {
  if (mediaType != "image") return fail();
  restoreStatusBar();
  // A loader per pick: a failing pick must not dispose of the bitmap of the photo on show.
  if (_loader) _loader->removeAll();
  _loader = std::make_shared<VeskImageLoader>();
  _loader->add(VeskImageLoader::COMPLETE, _completeHandler);
  _loader->add(VeskImageLoader::ERROR, _errorHandler);
  _loader->setFitWidth(fitWidth());
  if (!_loader->loadFile(path)) fail();
}

void CameraRollPicker::fail() {
  _browsing = false;
  restoreStatusBar();
  if (_callbacks.error) _callbacks.error();
}

void CameraRollPicker::unload() {
  if (!_loader) return;
  try {
    _loader->unload();
  } catch (const std::exception&) {
    // Nothing to keep from a loader that cannot be unloaded.
  }
}

void CameraRollPicker::restoreStatusBar() {
  if (!Vesk::IS_IOS() || !runtime::services::HostServices::hasCurrent()) return;
  auto bar = runtime::services::HostServices::current().statusBar;
  if (!bar || !bar->isSupported()) return;
  try {
    bar->setStyle(LIGHT_CONTENT);
  } catch (const std::exception& e) {
    runtime::core::Log::warn(std::string("status bar: ") + e.what());
  }
}

}  // namespace vesk::media
