#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/customorder/ane/ExtensionCall.h"

namespace vesk::customorder::ane {

class ExtensionContext;

// The static bridge to the order-service extension "VESKCustomOrderSDK": one wrapper per
// operation, each passing its one request object (or none) and, where it has one, the handler.
// The context is made on first use and lives for the run.
class VESKCustomOrder {
 public:
  using Json = ExtensionCall::Json;
  using Handler = ExtensionCall::Handler;

  static constexpr const char* EXTENSION_ID = "VESKCustomOrderSDK";

  VESKCustomOrder() = delete;

  // The run's context; raises VESKCustomOrderError when the host offers no extension.
  static std::shared_ptr<ExtensionContext> context();
  // Ends the run's context and callback counter (a test starting a new run).
  static void reset();
  static const std::vector<std::string>& operationNames();

  static void initialize(const Json& initInfo);
  static Json getUuid();
  static Json getAplicationVersion();
  static Json getValidationRules();
  static Json getProducts();
  static Json saveDesignsForOrders(const Json& designImagePath, Handler handler = nullptr);
  static Json saveDesignsForSns(const Json& designImagePath, Handler handler = nullptr);
  static Json saveDesignsForGalleries(const Json& designInfo, Handler handler = nullptr);
  static Json getMyDesigns(const Json& pageInfo);
  static Json saveMyDesigns(const Json& designInfo);
  static Json updateMyDesigns(const Json& designInfo);
  static Json deleteMyDesigns(const Json& designInfo);
  static Json getGalleries(const Json& pageInfo);
  static Json deleteGalleries(const Json& galleryInfo);
  static Json saveMyFavoriteGallery(const Json& galleryInfo, Handler handler = nullptr);
  static Json deleteMyFavoriteGallery(const Json& galleryInfo, Handler handler = nullptr);
  static Json saveOrders(const Json& orderInfo, Handler handler = nullptr);
  static Json getOrders(const Json& orderInfo);
  static Json deleteOrders(const Json& orderInfo);
  static Json updateOrders(const Json& orderInfo, Handler handler = nullptr);
  static Json getSettlementsUrl(const Json& orderInfo);
  static Json getPurchases(const Json& pageInfo);
  static Json deletePurchases(const Json& purchaseInfo);
  static Json getPurchasesDetail(const Json& purchaseInfo);
  static Json getUser();
  static Json saveUser(const Json& userInfo);
  static Json getPrice(const Json& orderInfo, Handler handler);
  static Json getStaticContents();
  static Json getAddress(const Json& postcodeInfo);
  static Json getPsGroups(const Json& pageInfo, Handler handler);
  static Json getPatterns(const Json& patternInfo, Handler handler);
  static Json getStamps(const Json& stampInfo, Handler handler);
  static Json getPatternStampValidations(Handler handler);
  static Json getProductsStock(const Json& productInfo, Handler handler);
  static Json getLensOptions(Handler handler);
  static Json getModels(const Json& kataCdInfo, Handler handler);
  static Json getSunglasses(const Json& includeFileInfo, Handler handler);
  static Json getSunglassesModels(const Json& kataCdInfo, Handler handler);
  static Json getSunglassesPsGroups(const Json& pageInfo, Handler handler);
  static Json getSunglassesPatterns(const Json& patternInfo, Handler handler);
  static Json getSunglassesStamps(const Json& stampInfo, Handler handler);
  static Json getSunglassesPatternStampValidations(Handler handler);
  static Json getSunglassesProductsStock(const Json& productInfo, Handler handler);
};

}  // namespace vesk::customorder::ane
