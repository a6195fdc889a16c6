#pragma once

#include <filesystem>
#include <memory>

#include "runtime/compositor/Compositor.h"
#include "runtime/host/Application.h"
#include "runtime/services/HostServices.h"

namespace service {
class EmbeddedOrderService;
}
namespace vesk {
class AndroidPrdDocument;
}

namespace vesk::main {

class StandInPageFactory;
class WindowPageFactory;

// The app as a host runs it: the host's services, the embedded order service as the order
// extension, the compositor of the three layers and the document on its classic stage.
class VeskHostApp : public runtime::host::Application {
 public:
  VeskHostApp();
  ~VeskHostApp() override;

  // The source tree's assets unless VESK_ASSETS_DIR names another folder.
  static std::filesystem::path assetsDir();

  void start(runtime::host::HostContext& host) override;
  void tick() override;
  const runtime::bitmap::BitmapData* frame() const override;
  bool frameChanged() const override;
  void pointer(const runtime::host::PointerInput& input) override;
  void key(const runtime::host::KeyInput& input) override;
  void text(const std::string& utf8) override;
  void stop() override;
  bool pageMessage(const std::string& json) override;
  bool localPageShown() const override;
  bool pick(const runtime::host::PickInput& pick) override;
  int picksWaiting() const override;

  const std::shared_ptr<AndroidPrdDocument>& document() const { return document_; }
  const std::shared_ptr<service::EmbeddedOrderService>& service() const { return service_; }

 private:
  runtime::services::HostServices services_;
  std::shared_ptr<StandInPageFactory> pages_;  // headless only
  std::shared_ptr<WindowPageFactory> windowPages_;  // window only
  std::unique_ptr<runtime::compositor::Compositor> compositor_;
  std::shared_ptr<service::EmbeddedOrderService> service_;
  std::shared_ptr<AndroidPrdDocument> document_;
  std::uint64_t pageTokens_ = 0;  // the tokens given to script page lines
  bool started_ = false;
};

}  // namespace vesk::main
