#include "main/VeskHostApp.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include <gio/gio.h>

#include "app/AndroidPrdDocument.h"
#include "app/Vesk.h"
#include "app/VeskSettings.h"
#include "app/VeskStr.h"
#include "app/customorder/ane/ExtensionContext.h"
#include "app/customorder/ane/VESKCustomOrder.h"
#include "app/assets/PngCustomAsset.h"
#include "app/assets/PngSunglassTitleAsset.h"
#include "app/assets/PngTitleAsset.h"
#include "app/display/ArtworkTextures.h"
#include "app/display/Loading.h"
#include "app/display/SaveOrSending.h"
#include "app/display/SharePanel.h"
#include "app/display/custom/normal/photo/PhotoCanvasSprite.h"
#include "app/display/custom/normal/text/TextCanvasSprite.h"
#include "app/display/VeskAlert.h"
#include "app/external/sdk/VeskSdk.h"
#include "app/framework/utils/EnterFrameUtil.h"
#include "app/media/VeskSound.h"
#include "app/models/custom/view3d/View3dModel.h"
#include "app/models/social/SocialModel.h"
#include "main/StandInPageFactory.h"
#include "main/WindowPageFactory.h"
#include "runtime/artwork/ArtworkLibrary.h"
#include "runtime/core/Log.h"
#include "runtime/host/HostContext.h"
#include "runtime/host/StartError.h"
#include "runtime/services/GtkCameraRoll.h"
#include "runtime/services/ScriptedCameraRoll.h"
#include "runtime/text/TextInputRouter.h"
#include "runtime/tween/TweenEngine.h"
#include "service/EmbeddedOrderService.h"

namespace vesk::main {

VeskHostApp::VeskHostApp() = default;

VeskHostApp::~VeskHostApp() { stop(); }

std::filesystem::path VeskHostApp::assetsDir() {
  if (const char* dir = std::getenv("VESK_ASSETS_DIR"); dir && *dir) return dir;
  return VESK_ASSETS_DIR;
}

void VeskHostApp::start(runtime::host::HostContext& host) {
  services_ = runtime::services::HostServices::forHost(host);
  // Headless, local pages still say they are ready, so the screens waiting for them go on.
  if (host.headless()) {
    pages_ = std::make_shared<StandInPageFactory>(host.loop());
    services_.webViews = pages_;
  } else if (services_.webViews) {
    windowPages_ = std::make_shared<WindowPageFactory>(services_.webViews);
    services_.webViews = windowPages_;
  }
  runtime::services::HostServices::setCurrent(&services_);
  started_ = true;
  // Each run reads its settings afresh (file and VESK_* variables).
  VeskSettings::setCurrent(VeskSettings::load(VeskSettings::defaultFile()));
  auto device = services_.device;
  VeskStr::setDeviceLanguageProvider([device] { return device ? device->language() : std::string("ja"); });

  // Without a storage folder nothing can start: one clear line, and the host ends the run.
  for (const auto& folder : {services_.storage->applicationStorage(), services_.storage->cache()}) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec)
      throw runtime::host::StartError(VeskStr::getStringById("001"), VeskStr::getStringById("146"),
                                      "storage folder cannot be used: " + folder.string() + ": " + ec.message());
  }

  const auto assets = assetsDir();
  runtime::artwork::ArtworkLibrary::instance().setFolder(assets / "artwork");
  media::VeskSound::setFolder(assets / "sounds");
  assets::AtlasAsset::setFolder(assets / "atlases");

  auto config = service::EmbeddedOrderServiceConfig::fromEnvironment(
      services_.storage->applicationStorage() / "order_service", assets);
  // A gallery share uploads only images of the service's own store and fixtures.
  models::social::SocialModel::setSharedImageFolders({config.storageDir, config.assetsDir / "service"});
  try {
    service_ = std::make_shared<service::EmbeddedOrderService>(config);
  } catch (const std::invalid_argument& e) {
    // Only the switches are checked this way: say where they came from.
    throw std::invalid_argument(std::string("VESK_SERVICE_FAULTS: ") + e.what());
  } catch (const std::exception& e) {
    // Its database cannot be made (a full disk): a storage fault like the folders' above.
    throw runtime::host::StartError(VeskStr::getStringById("001"), VeskStr::getStringById("146"),
                                    std::string("service database cannot be made: ") + e.what());
  }
  std::weak_ptr<service::EmbeddedOrderService> weak = service_;
  customorder::ane::ExtensionContext::setProvider(
      [weak](const std::string& id, const std::optional<std::string>&) -> std::shared_ptr<service::OrderServiceExtension> {
        if (id != customorder::ane::VESKCustomOrder::EXTENSION_ID) return nullptr;
        return weak.lock();
      });

  runtime::text::TextInputRouter::setSoftKeyboardHandler([&host](bool visible) { host.setSoftKeyboard(visible); });
  compositor_ = std::make_unique<runtime::compositor::Compositor>(host.width(), host.height());
  document_ = std::make_shared<AndroidPrdDocument>(*compositor_);
  compositor_->stage().addChild(document_);
}

void VeskHostApp::tick() {
  if (!document_) return;
  document_->enterFrame();
  compositor_->compose(document_->layer3d());
}

const runtime::bitmap::BitmapData* VeskHostApp::frame() const { return compositor_ ? compositor_->frame() : nullptr; }

bool VeskHostApp::frameChanged() const { return !compositor_ || compositor_->changed(); }

void VeskHostApp::pointer(const runtime::host::PointerInput& input) {
  if (compositor_) compositor_->pointer(input);
}

void VeskHostApp::key(const runtime::host::KeyInput& input) {
  if (compositor_) compositor_->key(input);
}

void VeskHostApp::text(const std::string& utf8) { runtime::text::TextInputRouter::text(utf8); }

void VeskHostApp::stop() {
  if (!started_) return;
  started_ = false;
  // The run's globals go with it, so a next run in the same process starts afresh.
  runtime::tween::TweenEngine::instance().stopAll();
  if (document_) document_->removeFromParent();
  document_.reset();
  display::VeskAlert::resetInstance();
  display::Loading::resetInstance();
  display::SaveOrSending::resetInstance();
  display::SharePanel::resetInstance();
  // The text and photo canvases hold text layouts and photos: they go with the run.
  display::custom::normal::text::TextCanvasSprite::resetInstance();
  display::custom::normal::photo::PhotoCanvasSprite::resetInstance();
  // The 3D view listens on the preview models: it goes before them.
  Vesk::setView3dDocument(nullptr);
  Vesk::reset();
  external::sdk::VeskSdk::resetShared();
  customorder::ane::VESKCustomOrder::reset();
  customorder::ane::ExtensionContext::setProvider(nullptr);
  models::custom::view3d::View3dModel::clearRegistries();
  display::ArtworkTextures::clear();
  assets::PngCustomAsset::destroy();
  assets::PngTitleAsset::destroy();
  assets::PngSunglassTitleAsset::destroy();
  assets::AtlasAsset::setFolder(std::nullopt);
  runtime::text::TextInputRouter::reset();
  compositor_.reset();
  service_.reset();
  pages_.reset();
  windowPages_.reset();
  runtime::services::HostServices::setCurrent(nullptr);
}

bool VeskHostApp::pageMessage(const std::string& json) {
  if (windowPages_) return windowPages_->sendPageMessage(json);
  if (!pages_) return false;
  auto view = pages_->shownLocalPage();
  // The message takes a real page's way in: the app's own checks decide whether it counts.
  if (!view) return false;
  // A real page adds a token of its own to every message, so two equal messages stay two; a
  // script line gets one the same way (put last, so it wins over one the line gives).
  std::string sent = json;
  const auto open = sent.find('{');
  const auto close = sent.rfind('}');
  if (open != std::string::npos && close != std::string::npos && close > open) {
    const bool empty = sent.find_first_not_of(" \t\r\n", open + 1) == close;
    sent.insert(close, std::string(empty ? "" : ",") + "\"token\":\"script-" + std::to_string(++pageTokens_) + "\"");
  }
  view->sendPageMessage(sent);
  return true;
}

bool VeskHostApp::localPageShown() const {
  if (windowPages_) return windowPages_->shownLocalPage() != nullptr;
  return pages_ && pages_->shownLocalPage() != nullptr;
}

bool VeskHostApp::pick(const runtime::host::PickInput& pick) {
  auto roll = std::dynamic_pointer_cast<runtime::services::ScriptedCameraRoll>(services_.cameraRoll);
  if (!roll) return false;
  switch (pick.kind) {
    case runtime::host::PickInput::Kind::File: {
      // Described as the desktop's chooser describes a chosen file.
      runtime::services::MediaPick media;
      std::string error;
      GFile* file = g_file_new_for_path(pick.path.c_str());
      const bool ok = runtime::services::GtkCameraRoll::describe(file, media, error);
      g_object_unref(file);
      if (ok)
        roll->queueSelect(media);
      else
        roll->queueError(error);
      break;
    }
    case runtime::host::PickInput::Kind::Cancel:
      roll->queueCancel();
      break;
    case runtime::host::PickInput::Kind::Error:
      roll->queueError("the picture could not be read");
      break;
  }
  return true;
}

int VeskHostApp::picksWaiting() const {
  auto roll = std::dynamic_pointer_cast<runtime::services::ScriptedCameraRoll>(services_.cameraRoll);
  return roll ? roll->queued() : 0;
}

}  // namespace vesk::main
