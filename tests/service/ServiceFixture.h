#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/MainLoop.h"
#include "runtime/core/VirtualMainLoop.h"
#include "service/EmbeddedOrderService.h"
#include "service/IsoTime.h"
#include "service/Json.h"
#include "support/TempDir.h"

namespace service::testing {

// A service over a temporary storage folder and an assets folder made of the source tree's
// fixtures and web contents with a models folder of the test's own, on a virtual loop.
class ServiceFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    runtime::core::MainLoop::setCurrent(&loop);
    assets = temp.path() / "assets";
    storage = temp.path() / "storage";
    std::filesystem::create_directories(assets / "models");
    std::filesystem::create_directory_symlink(std::filesystem::path(VESK_SOURCE_DIR) / "assets" / "service",
                                              assets / "service");
    std::filesystem::create_directory_symlink(std::filesystem::path(VESK_SOURCE_DIR) / "assets" / "webcontents",
                                              assets / "webcontents");
    listener = std::make_shared<std::function<void(const StatusEvent&)>>(
        [this](const StatusEvent& e) { events.push_back(e); });
    open();
  }

  void TearDown() override {
    service.reset();
    runtime::core::MainLoop::setCurrent(nullptr);
  }

  void open() {
    EmbeddedOrderServiceConfig config;
    config.storageDir = storage;
    config.assetsDir = assets;
    config.clock = [this] {
      return std::chrono::time_point_cast<std::chrono::system_clock::duration>(*IsoTime::parse(now));
    };
    service = std::make_unique<EmbeddedOrderService>(config);
    service->addStatusListener(listener);
  }

  void reopen() {
    service.reset();
    open();
  }

  // A synchronous call; the result parsed.
  Json sync(const std::string& name, const std::optional<Json>& request = std::nullopt) {
    auto text = service->call(name, request ? std::optional<std::string>(request->dump()) : std::nullopt, std::nullopt);
    EXPECT_TRUE(text.has_value()) << name;
    return text ? Json::parse(*text) : Json();
  }

  // An asynchronous call; runs the loop and gives the replies that arrived for its id.
  std::vector<Json> replies(const std::string& name, const std::optional<Json>& request = std::nullopt) {
    const std::string id = name + std::to_string(++counter);
    service->call(name, request ? std::optional<std::string>(request->dump()) : std::nullopt, id);
    loop.runPending();
    std::vector<Json> out;
    for (const auto& e : events)
      if (e.code == id) out.push_back(Json::parse(e.level));
    return out;
  }

  // The one reply of an ordinary asynchronous call.
  Json async(const std::string& name, const std::optional<Json>& request = std::nullopt) {
    auto all = replies(name, request);
    EXPECT_EQ(all.size(), 1u) << name;
    return all.empty() ? Json() : all.front();
  }

  // A small file standing for an image of the app.
  std::string image(const std::string& name) {
    auto p = temp.path() / "app" / name;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << "\x89PNG image " << name;
    return p.string();
  }

  // Image keys prefix + n + "Path" for an eyeglass (1..7) or sunglass (1, 2, 3, 7) design.
  Json images(const std::string& prefix, bool sunglass) {
    Json out = Json::object();
    for (int n : sunglass ? std::vector<int>{1, 2, 3, 7} : std::vector<int>{1, 2, 3, 4, 5, 6, 7})
      out[prefix + std::to_string(n) + "Path"] = image(prefix + std::to_string(n) + ".png");
    return out;
  }

  static int code(const Json& reply) { return reply.value("resultCode", -1); }

  // The service's clock.
  std::string now = "2026-06-01T00:00:00Z";
  vesk::testing::TempDir temp;
  std::filesystem::path assets, storage;
  runtime::core::VirtualMainLoop loop;
  std::unique_ptr<EmbeddedOrderService> service;
  OrderServiceExtension::StatusListener listener;
  std::vector<StatusEvent> events;
  int counter = 0;
};

}  // namespace service::testing
