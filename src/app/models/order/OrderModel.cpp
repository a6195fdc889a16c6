/*
 * Resets the order state and installs a fresh copy of the web pages in the cache workspace.
 * setStaticContentDirectory() copies into a new time-named folder, records that name in the
 * storage file and only then deletes the other folders. webviewDir() and currentCopyPath() lead
 * the web screens to the recorded copy, also after a restart.
 */
#include "app/models/order/OrderModel.h"

#include "app/datas/sdk/OrderData.h"

#include <chrono>
#include <functional>
#include <system_error>

#include "runtime/core/Log.h"
#include "runtime/services/Files.h"
#include "runtime/services/HostServices.h"
#include "runtime/services/StorageFile.h"


namespace vesk::models::order {

namespace fs = std::filesystem;
using runtime::core::Log;
using runtime::services::Files;
using runtime::services::HostServices;

namespace {

// The function-local static is built on first use, so the setter works however early it is called.
// An empty function counts as debug mode off.
std::function<bool()>& debugModeFunction() {
  static std::function<bool()> f;
  return f;
}

std::int64_t nowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace

void OrderModel::setDebugModeFunction(std::function<bool()> debugMode) { debugModeFunction() = std::move(debugMode); }

void OrderModel::clear() {
  VeskModel::clear();
  // A new order must not act on the settlement links of an earlier payment.
  successUrl.clear();
  errorUrl.clear();
  setOrderData(std::make_shared<datas::sdk::OrderData>());
}

void OrderModel::setOrderData(std::shared_ptr<datas::sdk::OrderData> data) {
  Log::debug("set orderData");
  _orderData = std::move(data);
}

std::string OrderModel::getWebviewWorkspacePath() const {
  return (HostServices::current().storage->cache() / WORKSPACE_NAME).string();
}

const std::string& OrderModel::domain() {
  // Kept after the first call, so a later change of the cache location is not picked up here.
  if (_domain.empty()) _domain = getWebviewWorkspacePath();
  return _domain;
}

fs::path OrderModel::storageFile() const {
  return HostServices::current().storage->applicationStorage() / STORAGE_NAME;
}

std::string OrderModel::webviewDir() {
  // Only a non-empty name is kept; while none is known, each call reads the storage file again.
  if (!_webviewDir.empty()) return _webviewDir;
  auto data = runtime::services::StorageFile(storageFile()).read();
  if (data.contains("webviewDir") && data["webviewDir"].is_string()) _webviewDir = data["webviewDir"].get<std::string>();
  return _webviewDir;
}

std::optional<fs::path> OrderModel::currentCopyPath() {
  const std::string dir = webviewDir();
  if (dir.empty()) return std::nullopt;
  return fs::path(domain()) / dir;
}

std::optional<std::string> OrderModel::wholePreviousCopy(const fs::path& source) {
  const auto data = runtime::services::StorageFile(storageFile()).read();
  if (!data.contains("webviewDir") || !data["webviewDir"].is_string()) return std::nullopt;
  const std::string name = data["webviewDir"].get<std::string>();
  // The name is joined to the workspace path, so it must be a single folder name: "." would mean
  // the workspace itself, and ".." or a slash could lead out of it.
  if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..") return std::nullopt;
  const fs::path copy = fs::path(domain()) / name;
  std::error_code ec;
  if (!fs::is_directory(copy, ec)) return std::nullopt;
  for (auto it = fs::recursive_directory_iterator(source, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    const fs::path there = copy / fs::relative(it->path(), source, ec);
    std::error_code sizeEc;
    // A file absent from the copy sets sizeEc and rejects the copy. Sizes are compared, not
    // contents, and extra files in the copy do not matter. The first test of ec must come before
    // file_size(ec), which resets it.
    if (ec || fs::file_size(there, sizeEc) != it->file_size(ec) || sizeEc || ec) return std::nullopt;
  }
  // An error while walking the source also ends the loop, so this test keeps an unfinished walk
  // from passing as a whole copy.
  if (ec) return std::nullopt;
  return name;
}

bool OrderModel::setStaticContentDirectory(const std::string& rootPath) {
  // Reset first, so that the early failures below, caused by the delivered path, are not reported
  // as a local storage fault.
  _storageFault = false;
  if (debugModeFunction() && debugModeFunction()()) return true;
  if (rootPath.empty()) return false;
  const fs::path source = fs::path(rootPath) / WORKSPACE_NAME;
  if (!Files::isDirectory(source)) return false;

  const fs::path workspace = domain();
  // The stamp is raised until no folder has that name: if 1000 and 1001 exist, the copy goes to
  // 1002.
  std::int64_t stamp = nowMs();
  while (Files::exists(workspace / std::to_string(stamp))) ++stamp;
  const std::string name = std::to_string(stamp);
  const fs::path target = workspace / name;
  try {
    Files::createDirectory(workspace);
    Files::copy(source, target, true);
    runtime::services::StorageFile file(storageFile());
    // Read, changed and written back, so that other keys in the storage file survive. Writing
    // after the copy means a failed copy is never the one named.
    auto data = file.read();
    data["webviewDir"] = name;
    file.write(data);
  } catch (const std::exception& e) {
    Log::error(std::string("web contents copy failed: ") + e.what());
    std::error_code ec;
    // Removes the partial copy; the error code form keeps a failing cleanup from throwing out of
    // this handler.
    fs::remove_all(target, ec);
    // The storage file still names the copy made by an earlier start.
    if (auto previous = wholePreviousCopy(source)) {
      Log::warn("web contents: going on with the previous copy " + *previous);
      _webviewDir = *previous;
      return true;
    }
    _storageFault = true;
    return false;
  }
  _webviewDir = name;
  // Only now that the new copy is complete and named do the earlier ones go.
  for (const auto& entry : Files::list(workspace)) {
    // Everything else in the workspace is deleted, so nothing that must last may be stored there.
    // A folder that cannot be removed only causes a warning, and the next successful refresh tries
    // it again.
    if (entry.filename() == name) continue;
    std::error_code ec;
    fs::remove_all(entry, ec);
    if (ec) Log::warn("old web contents copy not removed: " + entry.filename().string());
  }
  return true;
}

}  // namespace vesk::models::order
