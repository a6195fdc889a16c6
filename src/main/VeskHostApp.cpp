#include "main/VeskHostApp.h"

#include <cstdlib>

#include "app/AndroidPrdDocument.h"
#include "app/Vesk.h"
#include "app/VeskStr.h"
#include "app/customorder/ane/ExtensionContext.h"
#include "app/customorder/ane/VESKCustomOrder.h"
#include "app/display/ArtworkTextures.h"
#include "app/display/Loading.h"
#include "app/display/SaveOrSending.h"
#include "app/display/SharePanel.h"
#include "app/display/VeskAlert.h"
#include "app/external/sdk/VeskSdk.h"
#include "app/framework/utils/EnterFrameUtil.h"
#include "app/media/VeskSound.h"
#include "app/models/custom/view3d/View3dModel.h"
#include "main/StandInPageFactory.h"
#include "runtime/artwork/ArtworkLibrary.h"
#include "runtime/core/Log.h"
#include "runtime/host/HostContext.h"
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
  if (host.headless()) services_.webViews = std::make_shared<StandInPageFactory>(host.loop());
  runtime::services::HostServices::setCurrent(&services_);
  started_ = true;
  auto device = services_.device;
  VeskStr::setDeviceLanguageProvider([device] { return device ? device->language() : std::string("ja"); });

  const auto assets = assetsDir();
  runtime::artwork::ArtworkLibrary::instance().setFolder(assets / "artwork");
  media::VeskSound::setFolder(assets / "sounds");

  auto config = service::EmbeddedOrderServiceConfig::fromEnvironment(
      services_.storage->applicationStorage() / "order_service", assets);
  service_ = std::make_shared<service::EmbeddedOrderService>(config);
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
  // The 3D view listens on the preview models: it goes before them.
  Vesk::setView3dDocument(nullptr);
  Vesk::reset();
  external::sdk::VeskSdk::resetShared();
  customorder::ane::VESKCustomOrder::reset();
  customorder::ane::ExtensionContext::setProvider(nullptr);
  models::custom::view3d::View3dModel::clearRegistries();
  display::ArtworkTextures::clear();
  runtime::text::TextInputRouter::reset();
  compositor_.reset();
  service_.reset();
  runtime::services::HostServices::setCurrent(nullptr);
}

}  // namespace vesk::main
