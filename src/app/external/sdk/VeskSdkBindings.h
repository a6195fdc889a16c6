#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "runtime/geom/Matrix.h"

namespace runtime::bitmap {
class BitmapData;
}

namespace vesk::external::sdk {

// What the order-service facade, its records and the storage helpers read of the app's
// globals and models (the global model's alerts, the design model's mode, the order model,
// the collaboration set, the 3D preview, the scene history). The application shell fills it
// in at start-up; tests fill in their own. An unset entry gives the neutral answer noted.
class VeskSdkBindings {
 public:
  using Json = nlohmann::ordered_json;
  // Shows a one-button alert; false when it could not be shown (another alert is open), in
  // which case onClose never runs.
  using AlertFunction =
      std::function<bool(const std::string& title, const std::string& message, std::function<void()> onClose)>;
  // A two-button alert; false when it could not be shown, in which case neither callback runs.
  using YesNoAlertFunction = std::function<bool(const std::string& title, const std::string& message,
                                                const std::string& positiveLabel, const std::string& negativeLabel,
                                                std::function<void()> onPositive, std::function<void()> onNegative)>;

  // The copyright image of the collaboration set committed to the design, with its placement
  // on a temple print of the current frame's print area.
  struct Copyright {
    std::shared_ptr<const runtime::bitmap::BitmapData> image;
    runtime::geom::Matrix placement;
  };

  VeskSdkBindings() = delete;

  // Unset: nothing is shown and false is returned.
  static void setAlert(AlertFunction f);
  static bool alert(const std::string& title, const std::string& message, std::function<void()> onClose = nullptr);
  static void setYesNoAlert(YesNoAlertFunction f);
  static bool yesNoAlert(const std::string& title, const std::string& message, const std::string& positiveLabel,
                         const std::string& negativeLabel, std::function<void()> onPositive,
                         std::function<void()> onNegative);

  // The design model's mode ("temple" or "sunglass"); unset: "temple".
  static void setModeProvider(std::function<std::string()> f);
  static std::string mode();
  static bool isSunglassMode() { return mode() == "sunglass"; }

  // The current frame's SKU; unset: "".
  static void setSkuProvider(std::function<std::string()> f);
  static std::string currentSku();

  // The folder of the saved designs; unset: "".
  static void setProjectDirProvider(std::function<std::filesystem::path()> f);
  static std::filesystem::path projectDir();

  // The selected set's copyright; unset or none: nullopt.
  static void setCopyrightProvider(std::function<std::optional<Copyright>()> f);
  static std::optional<Copyright> selectedCopyright();

  // Registers a downloaded model file for a model code; unset: ignored.
  static void setModelUrlFunction(std::function<void(const std::string& kataCd, const std::string& path)> f);
  static void setModelUrl(const std::string& kataCd, const std::string& path);

  // Goes back in the scene history; unset: the framework's scene manager, when there is one.
  static void setHistoryBackFunction(std::function<void()> f);
  static void historyBack();

  // Opens a link in a new browser window; unset: the host's link opener, when there is one.
  static void setOpenLinkFunction(std::function<void(const std::string& url)> f);
  static void openLink(const std::string& url);

  // Whether the app runs on iOS; unset: the host's device information, when there is one.
  static void setIsIosProvider(std::function<bool()> f);
  static bool isIos();

  // The order model: the lens option list (null when absent), the default lens option, the
  // domain and folder name of the current web-content copy. Unset: null, "", "", "".
  static void setLensListProvider(std::function<Json()> f);
  static Json lensList();
  static void setDefaultLensOptionProvider(std::function<std::string()> f);
  static std::string defaultLensOption();
  static void setWebContentsProvider(std::function<std::pair<std::string, std::string>()> f);
  static std::string domain();
  static std::string webviewDir();

  // The gallery model's `nextLoading`; unset: a flag kept here.
  static void setNextLoadingAccess(std::function<bool()> get, std::function<void(bool)> set);
  static bool nextLoading();
  static void setNextLoading(bool value);

  // Forgets every binding (tests).
  static void reset();
};

}  // namespace vesk::external::sdk
