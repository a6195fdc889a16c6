#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/core/models/VeskModel.h"

namespace vesk::datas::sdk {
class OrderData;
}

namespace vesk::net {
class VeskWebView;
}

namespace vesk::models::order {

// The order state of the run and the place of the local web pages: the static web contents
// the order service delivers are copied into a time-named folder of the cache's "webview"
// workspace, and every web screen loads its page from there.
class OrderModel : public core::models::VeskModel {
 public:
  static constexpr const char* STORAGE_NAME = "static_contents";
  static constexpr const char* WORKSPACE_NAME = "webview";

  // Starts a new, empty order (the settlement links of the last one are forgotten).
  void clear() override;

  const std::shared_ptr<datas::sdk::OrderData>& orderData() const { return _orderData; }
  void setOrderData(std::shared_ptr<datas::sdk::OrderData> data);

  std::string designId;
  // No flow sets it; the order creation sends it unset.
  std::optional<std::string> myDesignId;
  nlohmann::ordered_json lensList = nlohmann::ordered_json::array();
  std::string defaultLensOption;
  // The chosen lens option, or the default one while none is chosen.
  const std::string& lensOption() const { return _lensOption.empty() ? defaultLensOption : _lensOption; }
  void setLensOption(std::string id) { _lensOption = std::move(id); }
  std::string successUrl;
  std::string errorUrl;
  std::string purchasesDetail;
  // The web view of the order screens, made and dropped with the scene "shopping".
  std::shared_ptr<net::VeskWebView> webView;

  // The workspace folder (worked out on first use and kept).
  const std::string& domain();
  // The current copy's folder name inside the workspace: known in memory, else from the
  // storage file, else "".
  std::string webviewDir();
  // The workspace folder, worked out anew.
  std::string getWebviewWorkspacePath() const;
  // domain/webviewDir, or nothing while no copy is known.
  std::optional<std::filesystem::path> currentCopyPath();

  // Refreshes the copy from <rootPath>/webview. The new copy is made beside the old one and
  // the old copies are removed only once it is complete, so a failed copy leaves the pages and
  // the storage file as they were. When this device cannot make the copy (full disk, something
  // in the way) and the copy the storage file names is still whole, that one is used; else the
  // failure is reported as false, with storageFault() telling a local cause from the service's.
  bool setStaticContentDirectory(const std::string& rootPath);
  bool storageFault() const { return _storageFault; }

  // Skips the copy (the facade's debug mode answers true at once). Set by the bridge.
  static void setDebugModeFunction(std::function<bool()> debugMode);

 private:
  std::filesystem::path storageFile() const;
  // The copy the storage file names, when it holds every file of source at its size.
  std::optional<std::string> wholePreviousCopy(const std::filesystem::path& source);

  std::shared_ptr<datas::sdk::OrderData> _orderData;
  std::string _lensOption;
  std::string _domain;
  std::string _webviewDir;
  bool _storageFault = false;
};

}  // namespace vesk::models::order
