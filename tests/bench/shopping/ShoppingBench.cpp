// The synchronous order-service calls that an order screen makes inside one frame (the
// postcode lookup, the settlement form and the prescription rules), through the app's facade
// and the bridge to the embedded service. Each must stay well inside a frame (20 ms).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/customorder/ane/ExtensionContext.h"
#include "app/customorder/ane/VESKCustomOrder.h"
#include "app/external/sdk/VeskSdk.h"
#include "runtime/core/Log.h"
#include "runtime/core/VirtualMainLoop.h"
#include "service/EmbeddedOrderService.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using vesk::external::sdk::VeskSdk;

// The embedded service with one order in it, reached through the facade.
class Service {
 public:
  Service() {
    runtime::core::Log::setMinimumLevel(runtime::core::Log::Level::Error);
    runtime::core::MainLoop::setCurrent(&loop_);
    root_ = fs::temp_directory_path() / ("vesk-bench-shopping-" + std::to_string(::getpid()));
    service::EmbeddedOrderServiceConfig config;
    config.storageDir = root_ / "service";
    config.assetsDir = fs::path(VESK_SOURCE_DIR) / "assets";
    service_ = std::make_shared<service::EmbeddedOrderService>(config);
    auto listener = std::make_shared<std::function<void(const service::StatusEvent&)>>(
        [this](const service::StatusEvent& e) { last_ = Json::parse(e.level); });
    service_->addStatusListener(listener);
    listener_ = listener;
    std::weak_ptr<service::EmbeddedOrderService> weak = service_;
    vesk::customorder::ane::ExtensionContext::setProvider(
        [weak](const std::string&, const std::optional<std::string>&) -> std::shared_ptr<service::OrderServiceExtension> {
          return weak.lock();
        });
    VeskSdk::applicationId = "SKD8UXN4PHT7YGMF2JZA";
    VeskSdk::applicationKey = "k3Y-s3cr3t-0123456789abcdefghijklmnopqrst";

    Json upload{{"sku", "PVA-21B-847-84"}, {"designTag", ""}};
    for (int n = 1; n <= 7; ++n) {
      const fs::path image = root_ / ("image" + std::to_string(n) + ".png");
      std::ofstream(image, std::ios::binary) << "\x89PNG image";
      upload["designImage" + std::to_string(n) + "Path"] = image.string();
    }
    const std::string designId = async("saveDesignsForOrders", upload).value("designId", "");
    Json design{{"sku", "PVA-21B-847-84"}, {"designId", designId}, {"count", 2}, {"option", Json::object()},
                {"myDesignId", nullptr}, {"psGroup", nullptr}};
    orderId_ = async("saveOrders", Json{{"order", {{"designs", Json::array({design})}}}})["order"].value("orderId", "");
  }
  ~Service() {
    VeskSdk::resetShared();
    vesk::customorder::ane::VESKCustomOrder::reset();
    vesk::customorder::ane::ExtensionContext::setProvider(nullptr);
    service_.reset();
    std::error_code ec;
    fs::remove_all(root_, ec);
    runtime::core::MainLoop::setCurrent(nullptr);
  }
  const std::string& orderId() const { return orderId_; }

 private:
  Json async(const std::string& name, const Json& request) {
    last_ = nullptr;
    service_->call(name, request.dump(), name);
    loop_.runPending();
    return last_;
  }

  runtime::core::VirtualMainLoop loop_;
  fs::path root_;
  std::shared_ptr<service::EmbeddedOrderService> service_;
  std::shared_ptr<std::function<void(const service::StatusEvent&)>> listener_;
  Json last_;
  std::string orderId_;
};

void BM_GetAddress(benchmark::State& state) {
  Service s;
  auto sdk = VeskSdk::shared();
  for (auto _ : state) benchmark::DoNotOptimize(sdk->getAddress("530", "0001"));
}

void BM_GetSettlementsUrl(benchmark::State& state) {
  Service s;
  if (s.orderId().empty()) {
    state.SkipWithError("no order");
    return;
  }
  auto sdk = VeskSdk::shared();
  for (auto _ : state) benchmark::DoNotOptimize(sdk->getSettlementsUrl(s.orderId(), "01"));
}

void BM_GetValidationRules(benchmark::State& state) {
  Service s;
  auto sdk = VeskSdk::shared();
  for (auto _ : state) benchmark::DoNotOptimize(sdk->getValidationRules());
}

BENCHMARK(BM_GetAddress)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetSettlementsUrl)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetValidationRules)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
