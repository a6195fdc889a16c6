// The synchronous order-service calls that an order screen makes inside one frame (the
// postcode lookup, the settlement form and the prescription rules), through the app's facade
// and the bridge to the embedded service. Each must stay well inside a frame (20 ms).
// A page of the purchase history (its fetch, five image loads and five PNG files written into
// the web-content folder) must stay under 150 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/customorder/ane/ExtensionContext.h"
#include "app/customorder/ane/VESKCustomOrder.h"
#include "app/datas/sdk/PurchasesData.h"
#include "app/external/sdk/VeskSdk.h"
#include "app/external/sdk/VeskSdkBindings.h"
#include "app/framework/command/list/SerialList.h"
#include "app/scenes/shopping/PurchaseImageLoads.h"
#include "runtime/bitmap/BitmapData.h"
#include "runtime/bitmap/PngCodec.h"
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
    // Design images of a preview's size, as the history shows them.
    const runtime::bitmap::BitmapData preview(800, 450, true, 0xFF3366AA);
    for (int n = 1; n <= 7; ++n) {
      const fs::path image = root_ / ("image" + std::to_string(n) + ".png");
      runtime::bitmap::PngCodec::writeFile(preview, image);
      upload["designImage" + std::to_string(n) + "Path"] = image.string();
    }
    const std::string designId = async("saveDesignsForOrders", upload).value("designId", "");
    design_ = Json{{"sku", "PVA-21B-847-84"}, {"designId", designId}, {"count", 2}, {"option", Json::object()},
                   {"myDesignId", nullptr}, {"psGroup", nullptr}};
    orderId_ = async("saveOrders", Json{{"order", {{"designs", Json::array({design_})}}}})["order"].value("orderId", "");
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
  const fs::path& root() const { return root_; }

  // n more orders of the design, confirmed: n purchases.
  void purchases(int n) {
    for (int i = 0; i < n; ++i) {
      Json made = async("saveOrders", Json{{"order", {{"designs", Json::array({design_})}}}});
      Json destination{{"lastName", "山田"}, {"firstName", "花子"}, {"zipCode1", "150"}, {"zipCode2", "0002"},
                       {"province", "東京都"}, {"locality", "渋谷区"},   {"tel1", "090"},     {"tel2", "5555"},
                       {"tel3", "1212"}};
      async("updateOrders", Json{{"order",
                                  {{"orderId", made["order"].value("orderId", "")},
                                   {"payment", "03"},
                                   {"destination", destination},
                                   {"action", "04"}}}});
    }
  }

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
  Json design_;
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

// One history page as its screen builds it: the fetch, then the five image loads and cache
// writes in one serial list; each round writes into an empty web-content folder.
void BM_PurchaseHistoryPage(benchmark::State& state) {
  Service s;
  s.purchases(5);
  auto sdk = VeskSdk::shared();
  const fs::path copy = s.root() / "webview" / "copy";
  vesk::external::sdk::VeskSdkBindings::setWebContentsProvider(
      [&s] { return std::make_pair((s.root() / "webview").string(), std::string("copy")); });
  std::size_t files = 0;
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(copy);
    fs::create_directories(copy);
    state.ResumeTiming();
    auto rows = sdk->getPurchases();
    std::vector<vesk::scenes::shopping::PurchaseImageLoads::Row> images;
    if (rows)
      for (const auto& row : *rows) images.push_back({row->designImage1Url, row->orderNo});
    std::vector<std::string> names;
    auto list = vesk::scenes::shopping::PurchaseImageLoads::build(
        images, [](double) {}, [&names](const std::vector<std::string>& n) { names = n; }, [] { return true; });
    list->execute();
    files = static_cast<std::size_t>(std::count_if(names.begin(), names.end(), [&copy](const std::string& n) { return !n.empty() && fs::exists(copy / n); }));
  }
  vesk::external::sdk::VeskSdkBindings::setWebContentsProvider(nullptr);
  if (files != 5) state.SkipWithError("the page did not have five rows with images");
}

BENCHMARK(BM_PurchaseHistoryPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetAddress)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetSettlementsUrl)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetValidationRules)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
