#pragma once

#include <sqlite3.h>
#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/datas/sdk/OrderData.h"
#include "app/datas/sdk/UserData.h"
#include "app/display/Loading.h"
#include "app/display/VeskAlert.h"
#include "app/editor/EditorFixture.h"
#include "app/events/VeskEvent.h"
#include "app/external/sdk/VeskSdkBindings.h"
#include "app/models/common/ViewDeckModel.h"
#include "app/models/order/OrderModel.h"
#include "app/net/VeskWebView.h"
#include "runtime/services/Files.h"
#include "runtime/services/StorageFile.h"
#include "runtime/services/RecordingWebView.h"

namespace vesk::testing {

// The editor's globals and the real embedded service, with the order set up as the finished
// design's cart does it: a saved design sent for ordering, the lens options fetched, the
// order model reset, the web contents copied anew with the two previews in the copy. The
// shared web view is the recording one, played as the pages would.
class ShoppingFixture : public EditorFixture {
 protected:
  using Json = nlohmann::ordered_json;
  using Bindings = external::sdk::VeskSdkBindings;

  ShoppingFixture() {
    datas::sdk::UserData::resetSharedStorage();
    // What the app's document gives the order-service facade.
    Bindings::setLensListProvider([] { return Vesk::model().order()->lensList; });
    Bindings::setDefaultLensOptionProvider([] { return Vesk::model().order()->defaultLensOption; });
    Bindings::setModeProvider([] { return Vesk::model().custom()->mode(); });
    Bindings::setAlert([](const std::string& title, const std::string& message, std::function<void()> onClose) {
      return Vesk::model().alert(title, message, std::move(onClose));
    });
    Bindings::setProjectDirProvider([] { return Vesk::projectDir(); });
    Bindings::setSkuProvider([] {
      auto glasses = Vesk::model().custom()->view3d()->glasses();
      return glasses ? glasses->sku() : std::string();
    });
  }

  ~ShoppingFixture() override { datas::sdk::UserData::resetSharedStorage(); }

  // The design saved and sent, the order reset and the contents copied; stays on "mode".
  void cart(bool sunglass = false) {
    goTo("mode");
    if (sunglass) {
      custom_->setMode("sunglass");
      custom_->view3d()->setGlasses(std::make_shared<datas::custom::GlassesFrame>("sunglass", "TVA-22B-390", "94"));
      custom_->fixSunglassBitmapData = models::custom::CustomModel::createEmptySunglassPrintData();
      custom_->fixSunglassBitmapData->fillRect({100, 200, 300, 100}, 0xFF123456);
    } else {
      custom_->setMode("temple");
      custom_->view3d()->setGlasses(std::make_shared<datas::custom::GlassesFrame>("normal", "PVA-21B-847", "84"));
      custom_->fixOuterLeftBitmapData = std::make_shared<runtime::bitmap::BitmapData>(1573, 312, true, 0xFF00FF00);
      custom_->drawFixDataToEditData();
    }
    auto order = Vesk::model().order();
    order->clear();
    ASSERT_TRUE(saveAndWait("send"));
    ASSERT_TRUE(order->setStaticContentDirectory((std::filesystem::path(VESK_SOURCE_DIR) / "assets" / "webcontents").string()));
    const auto design = folderOf(*custom_->customData());
    const auto copy = *order->currentCopyPath();
    for (const char* png : {"preview_01.png", "preview_02.png"})
      std::filesystem::copy_file(design / png, copy / png, std::filesystem::copy_options::overwrite_existing);
    std::string designId;
    auto sdk = external::sdk::VeskSdk::shared();
    auto done = [&designId](const std::string& id) { designId = id.empty() ? "-" : id; };
    if (sunglass)
      sdk->saveDesignsForOrdersForSunglass(custom_->customData(), done);
    else
      sdk->saveDesignsForOrders(custom_->customData(), done);
    for (int i = 0; i < 600 && designId.empty(); ++i) run(1.0 / 60);
    ASSERT_FALSE(designId.empty() || designId == "-");
    order->designId = designId;
    if (!sunglass) {
      Json lens;
      sdk->getLensOptions([&lens](const Json& reply) { lens = reply; });
      for (int i = 0; i < 120 && lens.is_null(); ++i) run(1.0 / 60);
      ASSERT_TRUE(lens.is_object());
      Json list = lens["lensList"];
      std::sort(list.begin(), list.end(),
                [](const Json& a, const Json& b) { return a["displayOrder"].get<int>() < b["displayOrder"].get<int>(); });
      order->lensList = list;
      order->defaultLensOption = lens["defaultId"].get<std::string>();
    }
  }

  // The recording view of the shared web view (null without one).
  std::shared_ptr<runtime::services::RecordingWebView> page() {
    auto view = Vesk::model().order()->webView;
    return view ? std::dynamic_pointer_cast<runtime::services::RecordingWebView>(view->native()) : nullptr;
  }
  // The page file last loaded ("B-0.html").
  std::string pageFile() {
    auto p = page();
    if (!p || p->loads().empty()) return "";
    std::string url = p->loads().back().text;
    url = url.substr(0, url.find('?'));
    return url.substr(url.rfind('/') + 1);
  }
  // One frame of the app: its tweens, frame functions and main loop. A window test also lets
  // its web engine work.
  virtual void pump() { frames(1); }
  void run(double seconds) {
    const int n = static_cast<int>(std::ceil(seconds * 60 - 1e-9));
    for (int i = 0; i < n; ++i) pump();
  }

  // Goes to a path and lets the transition finish.
  void goTo(const std::string& path) {
    auto manager = Vesk::manager();
    manager->gotoScene(path);
    for (int i = 0; i < 300 && manager->isTransition(); ++i) run(1.0 / 60);
  }
  // Plays a page message (each with its own token, as the page script sends them).
  void send(const Json& data) {
    Json message{{"data", data}, {"token", std::to_string(++token_)}};
    ASSERT_TRUE(page());
    page()->sendPageMessage(message.dump());
    run(0.1);
  }
  void ready() { send(Json{{"type", "ready"}}); }
  // Goes to a path, then plays its page's ready.
  void open(const std::string& path) {
    goTo(path);
    ready();
  }
  // Follows a link and lets the transition end.
  void link(const Json& data) {
    send(data);
    for (int i = 0; i < 300 && Vesk::manager()->isTransition(); ++i) run(1.0 / 60);
  }
  // The objects the app handed the page since the view was made.
  std::vector<Json> objects() {
    std::vector<Json> out;
    if (auto p = page())
      for (const auto& c : p->calls()) out.push_back(Json::parse(net::VeskWebView::decodeUriComponent(c.argument)));
    return out;
  }
  Json lastObject() {
    auto all = objects();
    return all.empty() ? Json() : all.back();
  }
  std::size_t objectCount() { return objects().size(); }

  std::string path() { return Vesk::manager()->path(); }
  // Whether the loading overlay is still up once its fade-out would have ended.
  bool loadingShown() {
    run(0.5);
    return display::Loading::getInstance()->stage() != nullptr;
  }
  std::shared_ptr<datas::sdk::OrderData> held() { return Vesk::model().order()->orderData(); }

  // The title and message of the open alert ("" when none), and closing it by its button.
  std::string alertText() {
    auto a = display::VeskAlert::getInstance();
    if (!Vesk::model().isAlertShowing) return "";
    return a->titleField()->text() + "/" + a->messageField()->text();
  }
  void closeAlert() {
    run(0.6);  // its opening animation
    compositor_.compose();
    auto b = display::VeskAlert::getInstance()->singleArea()->getBounds(nullptr);
    tap(b.x + b.width / 2, b.y + b.height / 2);
    run(1.5);
    EXPECT_FALSE(Vesk::model().isAlertShowing) << "the alert did not close";
  }
  static std::string alertOf(const char* title, const char* message) {
    return VeskStr::getStringById(title) + "/" + VeskStr::getStringById(message);
  }

  // Rows of the service's SQLite file: (status, record) of every order; the purchases.
  std::vector<std::pair<std::string, Json>> serviceOrders() { return rowsOf("SELECT status, record FROM orders"); }
  std::vector<std::pair<std::string, Json>> servicePurchases() {
    return rowsOf("SELECT order_id, record FROM purchases");
  }
  std::vector<std::pair<std::string, Json>> rowsOf(const char* sql) {
    std::vector<std::pair<std::string, Json>> out;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(serviceDatabase().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
      sqlite3_stmt* st = nullptr;
      if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK) {
        while (sqlite3_step(st) == SQLITE_ROW)
          out.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)),
                           Json::parse(reinterpret_cast<const char*>(sqlite3_column_text(st, 1))));
      }
      sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return out;
  }

  static unsigned mode(const std::filesystem::path& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) return 0;
    return st.st_mode & 0777;
  }
  std::filesystem::path storageFile(const std::string& name) {
    return services_.storage->applicationStorage() / name;
  }
  std::filesystem::path serviceDatabase() {
    return dir_.path() / "service" / service::EmbeddedOrderService::kDatabaseName;
  }

  int token_ = 0;
};

}  // namespace vesk::testing
