#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/external/sdk/VeskSdkBindings.h"

namespace vesk::datas::sdk {
class OrderData;
class OrderDesignOptionData;
class PriceData;
class PurchasesData;
class PurchasesDetailData;
class SnsImageData;
}  // namespace vesk::datas::sdk

namespace vesk::datas::gallery {
class GalleryItemData;
}
namespace vesk::datas::custom {
class CustomData;
}

namespace vesk::external::sdk {

// The app's facade over the order-service extension: every server operation the app uses,
// each judging the result code and showing the alerts of the string table. One instance for
// the run (shared()); making it initialises the native side.
class VeskSdk : public std::enable_shared_from_this<VeskSdk> {
 public:
  using Json = nlohmann::ordered_json;
  using Images = std::array<std::string, 7>;  // app numbering: [0] is image 1 ... [6] image 7

  static constexpr const char* APPLICATION_VERSION = "7";
  static constexpr int GALLERY_PAGE_SIZE = 10;
  static constexpr int PURCHASE_PAGE_SIZE = 5;
  // A model download the service has not finished by then ends as offline.
  static constexpr double MODEL_TIMEOUT_MS = 30000;

  // Set by the document class before the first access; empty: the build's settings.
  static std::string applicationId;
  static std::string applicationKey;
  static bool debugMode;

  // The run's instance, made on first use.
  static std::shared_ptr<VeskSdk> shared();
  // Forgets the run's instance (tests starting a new run).
  static void resetShared();
  static std::shared_ptr<VeskSdk> create();

  bool isOnline() const { return isOnline_; }
  bool isPrdVersion() const;

  // Start-up checks.
  bool getUuid();
  bool testAndAlertAplicationVersion(const std::string& version);
  std::string getStaticContents();

  // The common result-code test; offline counts as passing (isOnline turns false).
  bool testResult(const Json& object, bool alertErrorMessage);
  // -1, 0 or 1 as version a is older than, the same as or newer than b; parts compare as
  // numbers ("7.10" is newer than "7.9"), missing parts as 0.
  static int compareVersions(const std::string& a, const std::string& b);

  // Design uploads. A design folder is customData.directory under the project folder.
  void saveDesignsForOrders(const std::string& designDirectory, std::function<void(const std::string&)> callback);
  void saveDesignsForOrdersForSunglass(const std::string& designDirectory,
                                       std::function<void(const std::string&)> callback);
  // The same for the folder of a saved-design record; without a record the callback gets "".
  void saveDesignsForOrders(const std::shared_ptr<datas::custom::CustomData>& customData,
                            std::function<void(const std::string&)> callback);
  void saveDesignsForOrdersForSunglass(const std::shared_ptr<datas::custom::CustomData>& customData,
                                       std::function<void(const std::string&)> callback);
  void saveDesignsForSns(const std::string& pathA, const std::string& pathB,
                         std::function<void(std::shared_ptr<datas::sdk::SnsImageData>)> callback);
  // The inner-right (or lens) image carries the copyright mark of the design being edited's set.
  void saveDesignsForGalleries(const Images& images, const std::string& userName, const std::string& userImageUrl,
                               const std::string& sku, std::function<void(const Json&)> callback);
  void saveSunglassDesignsForGalleries(const std::string& image1, const std::string& image2, const std::string& lens,
                                       const std::string& texture, const std::string& userName,
                                       const std::string& userImageUrl, const std::string& sku,
                                       std::function<void(const Json&)> callback);
  // The same with the mark given (none: no mark), for a design other than the one being edited.
  void saveDesignsForGalleries(const Images& images, const std::string& userName, const std::string& userImageUrl,
                               const std::string& sku, const std::optional<VeskSdkBindings::Copyright>& copyright,
                               std::function<void(const Json&)> callback);
  void saveSunglassDesignsForGalleries(const std::string& image1, const std::string& image2, const std::string& lens,
                                       const std::string& texture, const std::string& userName,
                                       const std::string& userImageUrl, const std::string& sku,
                                       const std::optional<VeskSdkBindings::Copyright>& copyright,
                                       std::function<void(const Json&)> callback);
  std::string saveMyDesigns(const std::string& sku, const Images& images);
  std::string saveMyDesignsForSunglass(const std::string& sku, const std::string& image1, const std::string& image2,
                                       const std::string& lens, const std::string& texture);
  // Whether the service took the update (an offline service did not).
  bool updateMyDesigns(const std::string& myDesignId, const std::string& sku, const Images& images);
  bool updateMyDesignsForSunglass(const std::string& myDesignId, const std::string& sku, const std::string& image1,
                                  const std::string& image2, const std::string& lens, const std::string& texture);
  // Whether the service deleted its copy (an offline service did not).
  bool deleteMyDesigns(const std::string& myDesignId);

  // Catalogue, stock, collaboration sets and models.
  void hasProductsStockBySku(const std::string& sku, std::function<void(const Json&)> callback, bool retry = true);
  void hasSunglassProductsStockBySku(const std::string& sku, std::function<void(const Json&)> callback,
                                     bool retry = true);
  void getPsGroups(std::function<void(const Json&)> callback);
  void getSunglassesPsGroups(std::function<void(const Json&)> callback);
  void getPatterns(const Json& patternIds, std::function<void(const Json&)> callback);
  // The lens patterns of the ids, newest first like getPatterns, under "sunglassesPatterns".
  void getSunglassesPatterns(const Json& patternIds, std::function<void(const Json&)> callback);
  void getStamps(const Json& stampIds, std::function<void(const Json&)> callback);
  void getPatternStampValidations(std::function<void(const Json&)> callback);
  void getSunglassesPatternStampValidations(std::function<void(const Json&)> callback);
  void getLensOptions(std::function<void(const Json&)> callback);
  // progress gets {loaded, total, progress}. Every attempt ends in complete or error.
  void getModel(std::function<void()> complete, std::function<void(const Json&)> progress,
                std::function<void()> error);
  void getSunglassModel(std::function<void()> complete, std::function<void(const Json&)> progress,
                        std::function<void()> error);

  // Orders and settlement.
  void saveOrders(const std::string& sku, const std::string& designId, const std::optional<std::string>& myDesignId,
                  std::uint32_t count, const std::shared_ptr<datas::sdk::OrderDesignOptionData>& option,
                  const Json& psGroup, std::function<void(std::shared_ptr<datas::sdk::OrderData>)> callback);
  void deleteOrder(const std::string& orderId);
  void updateOrders(const datas::sdk::OrderData& orderData, const std::string& action,
                    std::function<void(bool)> callback);
  void getPrice(const std::string& orderId, std::uint32_t totalPrice, std::uint32_t totalTax, std::uint32_t postage,
                std::uint32_t commission, std::uint32_t totalPriceIncludingTax, const std::string& payment,
                std::function<void(std::shared_ptr<datas::sdk::PriceData>)> callback);
  Json getSettlementsUrl(const std::string& orderId, const std::string& payment);

  // Purchases.
  std::optional<std::vector<std::shared_ptr<datas::sdk::PurchasesData>>> getPurchases();
  std::optional<std::vector<std::shared_ptr<datas::sdk::PurchasesData>>> nextPurchases();
  bool hasNextPurchases() const;
  std::shared_ptr<datas::sdk::PurchasesDetailData> getPurchasesDetail(const std::string& purchaseId);

  // User and settings pages.
  void sendUserFromStorage();
  Json getAddress(const std::string& zipCode1, const std::string& zipCode2);
  Json getValidationRules();

  // Gallery and likes.
  std::optional<std::vector<std::shared_ptr<datas::gallery::GalleryItemData>>> getGalleries();
  std::optional<std::vector<std::shared_ptr<datas::gallery::GalleryItemData>>> nextGalleries();
  void saveMyFavoriteGallery(const std::string& galleryId, std::function<void(bool)> callback);
  void deleteMyFavoriteGallery(const std::string& galleryId, std::function<void(bool)> callback);

 private:
  VeskSdk();

  void logName(const std::string& name) const;
  // A one-button alert of two string ids; false when it could not be shown.
  bool alertById(const std::string& titleId, const std::string& messageId, std::function<void()> onClose = nullptr);
  bool alertText(const std::string& title, const std::string& message, std::function<void()> onClose = nullptr);
  static bool hasCode(const Json& object, int code);
  static bool isOfflineMessage(const Json& object);

  void stockTest(const std::string& operation, const std::string& key, const std::string& sku,
                 std::function<void(const Json&)> callback, bool retry);
  void modelRefresh(bool sunglass, std::function<void()> complete, std::function<void(const Json&)> progress,
                    std::function<void()> error);
  void orderUpload(const Json& request, std::function<void(const std::string&)> callback);
  void galleryUpload(const Json& request, std::function<void(const Json&)> callback);
  std::optional<std::vector<std::shared_ptr<datas::sdk::PurchasesData>>> purchasesFrom(const Json& result,
                                                                                          bool firstPage);
  std::optional<std::vector<std::shared_ptr<datas::gallery::GalleryItemData>>> galleriesFrom(const Json& result);
  void favorite(const std::string& operation, const std::string& galleryId, std::function<void(bool)> callback);

  bool isOnline_ = false;
  Json purchasesNextKey_;
  Json galleriesNextKey_;
};

}  // namespace vesk::external::sdk
