/*
 * Checks how OrderModel copies a folder of web pages into the cache, remembers which copy is in
 * use and gets through a failed refresh, and how it keeps lens and settlement values. The tests
 * work on real files under a temporary root, with the fixture's services installed as the current
 * ones before a model is made. A refresh goes from `source`/webview to a newly named folder in the
 * cache, and that name goes into the storage file, where a later model finds it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>

#include "app/models/order/OrderModel.h"
#include "runtime/core/VirtualMainLoop.h"
#include "runtime/services/Files.h"
#include "runtime/services/StorageFile.h"
#include "runtime/services/TestServices.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using runtime::services::Files;
using vesk::models::order::OrderModel;

namespace {

// Members are destroyed in reverse order, so `services` and `test` go before the `loop` and `root`
// that they were built on.
class OrderModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test = std::make_unique<runtime::services::TestServices>(loop, root.path() / "storage");
    services = test->services();
    runtime::services::HostServices::setCurrent(&services);
    source = root.path() / "contents";
    Files::write(source / "webview" / "terms.html", "<p>terms</p>");
    Files::write(source / "webview" / "js" / "vesk.js", "// page side");
  }
  // Clears the global pointer while `services` still exists, since it points into the fixture.
  void TearDown() override { runtime::services::HostServices::setCurrent(nullptr); }

  fs::path storageFile() const { return test->storage->applicationStorage() / "static_contents"; }

  runtime::core::VirtualMainLoop loop;
  vesk::testing::TempDir root;
  std::unique_ptr<runtime::services::TestServices> test;
  runtime::services::HostServices services;
  fs::path source;
};

TEST_F(OrderModelTest, TwoRefreshesLeaveOneCopyNamedInTheStorageFile) {
  OrderModel model;
  EXPECT_EQ(model.webviewDir(), "");
  ASSERT_TRUE(model.setStaticContentDirectory(source.string()));
  const std::string first = model.webviewDir();
  ASSERT_TRUE(model.setStaticContentDirectory(source.string()));
  const std::string second = model.webviewDir();
  // Unchanged contents still get a new name, and the single entry below shows that the earlier
  // copy is deleted.
  EXPECT_NE(first, second);
  const fs::path workspace = model.domain();
  EXPECT_EQ(workspace, test->storage->cache() / "webview");
  auto entries = Files::list(workspace);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].filename().string(), second);
  EXPECT_TRUE(Files::exists(workspace / second / "js" / "vesk.js"));
  EXPECT_EQ(runtime::services::StorageFile(storageFile()).read()["webviewDir"], second);

  // A new run without a refresh knows the copy from the file.
  OrderModel next;
  EXPECT_EQ(next.webviewDir(), second);
  EXPECT_EQ(*next.currentCopyPath(), workspace / second);
}

TEST_F(OrderModelTest, MissingRootOrFolderChangesNothing) {
  OrderModel model;
  ASSERT_TRUE(model.setStaticContentDirectory(source.string()));
  const std::string kept = model.webviewDir();
  EXPECT_FALSE(model.setStaticContentDirectory(""));
  EXPECT_FALSE(model.setStaticContentDirectory((root.path() / "nowhere").string()));
  // Neither refusal may disturb the name or delete the copy made before.
  EXPECT_EQ(model.webviewDir(), kept);
  EXPECT_EQ(Files::list(model.domain()).size(), 1u);
}

TEST_F(OrderModelTest, FailedCopyGoesOnWithTheWholePreviousCopyElseReportsAStorageFault) {
  OrderModel model;
  ASSERT_TRUE(model.setStaticContentDirectory(source.string()));
  const std::string kept = model.webviewDir();
  // A special file that cannot be copied makes the copy fail half-way.
  const fs::path fifo = source / "webview" / "zz_pipe";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // True here means that a usable copy exists: the failed one is dropped and the previous one,
  // still whole, stays in use.
  EXPECT_TRUE(model.setStaticContentDirectory(source.string()));
  EXPECT_FALSE(model.storageFault());
  EXPECT_EQ(model.webviewDir(), kept);
  auto entries = Files::list(model.domain());
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].filename().string(), kept);
  EXPECT_TRUE(Files::exists(model.domain() + "/" + kept + "/terms.html"));
  EXPECT_EQ(runtime::services::StorageFile(storageFile()).read()["webviewDir"], kept);

  // A previous copy that lost a page is not used.
  fs::remove(fs::path(model.domain()) / kept / "terms.html");
  OrderModel again;
  // The pipe is still in `source`, so copying fails again, and now there is no whole copy to fall
  // back on. The stored name stays as it was.
  EXPECT_FALSE(again.setStaticContentDirectory(source.string()));
  EXPECT_TRUE(again.storageFault());
  EXPECT_EQ(runtime::services::StorageFile(storageFile()).read()["webviewDir"], kept);
}

TEST_F(OrderModelTest, LensOptionFallsBackAndClearForgetsTheSettlementLinks) {
  OrderModel model;
  model.defaultLensOption = "L01";
  EXPECT_EQ(model.lensOption(), "L01");
  model.setLensOption("L03");
  EXPECT_EQ(model.lensOption(), "L03");
  model.successUrl = "https://pay.example/ok";
  model.errorUrl = "https://pay.example/ng";
  EXPECT_EQ(model.orderData(), nullptr);
  // clear() puts an order object where there was none and empties both links.
  model.clear();
  EXPECT_NE(model.orderData(), nullptr);
  EXPECT_EQ(model.successUrl, "");
  EXPECT_EQ(model.errorUrl, "");
}

}  // namespace
