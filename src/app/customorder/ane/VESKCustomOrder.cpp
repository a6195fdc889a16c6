/*
 * Forwards each order-service operation to a native extension through ExtensionCall::call, using
 * one shared context that is created on demand. A wrapper adds little of its own: it supplies the
 * operation name, places the request and handler in the right argument positions, and hands back
 * the reply. Some operations insist on a handler and check it before the context is touched. The
 * context is process-wide state, so reset() affects every later call, and the next wrapper to run
 * creates a new one.
 */
#include "app/customorder/ane/VESKCustomOrder.h"

#include "app/customorder/ane/ExtensionContext.h"
#include "app/customorder/ane/VESKCustomOrderError.h"
#include "app/framework/utils/ArgumentError.h"

namespace vesk::customorder::ane {

namespace {
// Holds the one shared context in a function-local static, built on first use and so independent
// of the initialisation order of other source files. It returns a reference because context() and
// reset() replace the pointer in place.
std::shared_ptr<ExtensionContext>& current() {
  static std::shared_ptr<ExtensionContext> c;
  return c;
}

// Rejects an empty handler with ArgumentError, not VESKCustomOrderError, so a caller can tell a
// wrong argument from a failure of the bridge. Wrappers call it first: a rejected call neither
// creates the context nor reaches the extension.
void requireHandler(const ExtensionCall::Handler& handler) {
  if (!handler) throw framework::utils::ArgumentError("パラメータ handler が無効です。");
}
}  // namespace

std::shared_ptr<ExtensionContext> VESKCustomOrder::context() {
  if (!current()) {
    // A null result is stored as it is, so a failed creation leaves the slot empty and the next
    // call tries again; only a successful creation is kept.
    current() = ExtensionContext::createExtensionContext(EXTENSION_ID, std::nullopt);
    if (!current()) throw VESKCustomOrderError("extension " + std::string(EXTENSION_ID) + " is not available");
  }
  return current();
}

// Dispose comes before the release because context() hands out shared pointers: dropping this one
// alone would not end a context that a caller still holds. The callback counter restarts as well,
// so the next run numbers its callbacks afresh. Without a context, only the counter is affected.
void VESKCustomOrder::reset() {
  if (current()) current()->dispose();
  current().reset();
  ExtensionCall::resetCounter();
}

// Lists the 43 operation names in the order in which the wrappers below are defined. The wrappers
// do not read this list but repeat their name as a literal, so an added or renamed operation has
// to be changed in both places.
const std::vector<std::string>& VESKCustomOrder::operationNames() {
  static const std::vector<std::string> names = {
      "initialize",
      "getUuid",
      "getAplicationVersion",
      "getValidationRules",
      "getProducts",
      "saveDesignsForOrders",
      "saveDesignsForSns",
      "saveDesignsForGalleries",
      "getMyDesigns",
      "saveMyDesigns",
      "updateMyDesigns",
      "deleteMyDesigns",
      "getGalleries",
      "deleteGalleries",
      "saveMyFavoriteGallery",
      "deleteMyFavoriteGallery",
      "saveOrders",
      "getOrders",
      "deleteOrders",
      "updateOrders",
      "getSettlementsUrl",
      "getPurchases",
      "deletePurchases",
      "getPurchasesDetail",
      "getUser",
      "saveUser",
      "getPrice",
      "getStaticContents",
      "getAddress",
      "getPsGroups",
      "getPatterns",
      "getStamps",
      "getPatternStampValidations",
      "getProductsStock",
      "getLensOptions",
      "getModels",
      "getSunglasses",
      "getSunglassesModels",
      "getSunglassesPsGroups",
      "getSunglassesPatterns",
      "getSunglassesStamps",
      "getSunglassesPatternStampValidations",
      "getSunglassesProductsStock",
  };
  return names;
}

// The reply is dropped, so a caller learns of trouble here only through an exception.
void VESKCustomOrder::initialize(const Json& initInfo) { ExtensionCall::call(context(), "initialize", initInfo); }

VESKCustomOrder::Json VESKCustomOrder::getUuid() { return ExtensionCall::call(context(), "getUuid"); }

// The spelling of this name is what the extension receives, and it also stands in
// operationNames(); changing one of them alone would make them disagree.
VESKCustomOrder::Json VESKCustomOrder::getAplicationVersion() { return ExtensionCall::call(context(), "getAplicationVersion"); }

VESKCustomOrder::Json VESKCustomOrder::getValidationRules() { return ExtensionCall::call(context(), "getValidationRules"); }

VESKCustomOrder::Json VESKCustomOrder::getProducts() { return ExtensionCall::call(context(), "getProducts"); }

// The handler is optional here and defaults to null in the header. It goes on unchecked, unlike in
// the wrappers that call requireHandler. It is taken by value and moved, which spares a second
// copy of the callable.
VESKCustomOrder::Json VESKCustomOrder::saveDesignsForOrders(const Json& designImagePath, Handler handler) {
  return ExtensionCall::call(context(), "saveDesignsForOrders", designImagePath, std::move(handler));
}

VESKCustomOrder::Json VESKCustomOrder::saveDesignsForSns(const Json& designImagePath, Handler handler) {
  return ExtensionCall::call(context(), "saveDesignsForSns", designImagePath, std::move(handler));
}

VESKCustomOrder::Json VESKCustomOrder::saveDesignsForGalleries(const Json& designInfo, Handler handler) {
  return ExtensionCall::call(context(), "saveDesignsForGalleries", designInfo, std::move(handler));
}

// This operation has no handler parameter, so the caller gets nothing but the returned Json.
VESKCustomOrder::Json VESKCustomOrder::getMyDesigns(const Json& pageInfo) {
  return ExtensionCall::call(context(), "getMyDesigns", pageInfo);
}

VESKCustomOrder::Json VESKCustomOrder::saveMyDesigns(const Json& designInfo) {
  return ExtensionCall::call(context(), "saveMyDesigns", designInfo);
}

VESKCustomOrder::Json VESKCustomOrder::updateMyDesigns(const Json& designInfo) {
  return ExtensionCall::call(context(), "updateMyDesigns", designInfo);
}

VESKCustomOrder::Json VESKCustomOrder::deleteMyDesigns(const Json& designInfo) {
  return ExtensionCall::call(context(), "deleteMyDesigns", designInfo);
}

VESKCustomOrder::Json VESKCustomOrder::getGalleries(const Json& pageInfo) {
  return ExtensionCall::call(context(), "getGalleries", pageInfo);
}

VESKCustomOrder::Json VESKCustomOrder::deleteGalleries(const Json& galleryInfo) {
  return ExtensionCall::call(context(), "deleteGalleries", galleryInfo);
}

VESKCustomOrder::Json VESKCustomOrder::saveMyFavoriteGallery(const Json& galleryInfo, Handler handler) {
  return ExtensionCall::call(context(), "saveMyFavoriteGallery", galleryInfo, std::move(handler));
}

VESKCustomOrder::Json VESKCustomOrder::deleteMyFavoriteGallery(const Json& galleryInfo, Handler handler) {
  return ExtensionCall::call(context(), "deleteMyFavoriteGallery", galleryInfo, std::move(handler));
}

VESKCustomOrder::Json VESKCustomOrder::saveOrders(const Json& orderInfo, Handler handler) {
  return ExtensionCall::call(context(), "saveOrders", orderInfo, std::move(handler));
}

VESKCustomOrder::Json VESKCustomOrder::getOrders(const Json& orderInfo) {
  return ExtensionCall::call(context(), "getOrders", orderInfo);
}

VESKCustomOrder::Json VESKCustomOrder::deleteOrders(const Json& orderInfo) {
  return ExtensionCall::call(context(), "deleteOrders", orderInfo);
}

// Alone among the get, delete and update order wrappers, this one accepts a handler, and it may be
// left out.
VESKCustomOrder::Json VESKCustomOrder::updateOrders(const Json& orderInfo, Handler handler) {
  return ExtensionCall::call(context(), "updateOrders", orderInfo, std::move(handler));
}

VESKCustomOrder::Json VESKCustomOrder::getSettlementsUrl(const Json& orderInfo) {
  return ExtensionCall::call(context(), "getSettlementsUrl", orderInfo);
}

VESKCustomOrder::Json VESKCustomOrder::getPurchases(const Json& pageInfo) {
  return ExtensionCall::call(context(), "getPurchases", pageInfo);
}

VESKCustomOrder::Json VESKCustomOrder::deletePurchases(const Json& purchaseInfo) {
  return ExtensionCall::call(context(), "deletePurchases", purchaseInfo);
}

VESKCustomOrder::Json VESKCustomOrder::getPurchasesDetail(const Json& purchaseInfo) {
  return ExtensionCall::call(context(), "getPurchasesDetail", purchaseInfo);
}

VESKCustomOrder::Json VESKCustomOrder::getUser() { return ExtensionCall::call(context(), "getUser"); }

VESKCustomOrder::Json VESKCustomOrder::saveUser(const Json& userInfo) {
  return ExtensionCall::call(context(), "saveUser", userInfo);
}

// A handler is mandatory from here on for the catalogue, stock and price queries. The check has to
// stand before std::move, since the handler is given away in the call that follows.
VESKCustomOrder::Json VESKCustomOrder::getPrice(const Json& orderInfo, Handler handler) {
  requireHandler(handler);
  return ExtensionCall::call(context(), "getPrice", orderInfo, std::move(handler));
}

VESKCustomOrder::Json VESKCustomOrder::getStaticContents() { return ExtensionCall::call(context(), "getStaticContents"); }

VESKCustomOrder::Json VESKCustomOrder::getAddress(const Json& postcodeInfo) {
  return ExtensionCall::call(context(), "getAddress", postcodeInfo);
}

VESKCustomOrder::Json VESKCustomOrder::getPsGroups(const Json& pageInfo, Handler handler) {
  requireHandler(handler);
  return ExtensionCall::call(context(), "getPsGroups", pageInfo, std::move(handler));
}

VESKCustomOrder::Json VESKCustomOrder::getPatterns(const Json& patternInfo, Handler handler) {
  requireHandler(handler);
  return ExtensionCall::call(context(), "getPatterns", patternInfo, std::move(handler));
}

VESKCustomOrder::Json VESKCustomOrder::getStamps(const Json& stampInfo, Handler handler) {
  requireHandler(handler);
  return ExtensionCall::call(context(), "getStamps", stampInfo, std::move(handler));
}

// There is no request object, but the handler is the fourth argument of the call, so nullptr has
// to fill the request position.
VESKCustomOrder::Json VESKCustomOrder::getPatternStampValidations(Handler handler) {
  requireHandler(handler);
  return ExtensionCall::call(context(), "getPatternStampValidations", nullptr, std::move(handler));
}

VESKCustomOrder::Json VESKCustomOrder::getProductsStock(const Json& productInfo, Handler handler) {
  requireHandler(handler);
  return ExtensionCall::call(context(), "getProductsStock", productInfo, std::move(handler));
}

VESKCustomOrder::Json VESKCustomOrder::getLensOptions(Handler handler) {
  requireHandler(handler);
  return ExtensionCall::call(context(), "getLensOptions", nullptr, std::move(handler));
}

VESKCustomOrder::Json VESKCustomOrder::getModels(const Json& kataCdInfo, Handler handler) {
  requireHandler(handler);
  return ExtensionCall::call(context(), "getModels", kataCdInfo, std::move(handler));
}

// This and the wrappers below form the sunglasses family. They go out under operation names of
// their own, and a missing handler is refused in the same way.
VESKCustomOrder::Json VESKCustomOrder::getSunglasses(const Json& includeFileInfo, Handler handler) {
  requireHandler(handler);
  return ExtensionCall::call(context(), "getSunglasses", includeFileInfo, std::move(handler));
}

VESKCustomOrder::Json VESKCustomOrder::getSunglassesModels(const Json& kataCdInfo, Handler handler) {
  requireHandler(handler);
  return ExtensionCall::call(context(), "getSunglassesModels", kataCdInfo, std::move(handler));
}

VESKCustomOrder::Json VESKCustomOrder::getSunglassesPsGroups(const Json& pageInfo, Handler handler) {
  requireHandler(handler);
  return ExtensionCall::call(context(), "getSunglassesPsGroups", pageInfo, std::move(handler));
}

VESKCustomOrder::Json VESKCustomOrder::getSunglassesPatterns(const Json& patternInfo, Handler handler) {
  requireHandler(handler);
  return ExtensionCall::call(context(), "getSunglassesPatterns", patternInfo, std::move(handler));
}

VESKCustomOrder::Json VESKCustomOrder::getSunglassesStamps(const Json& stampInfo, Handler handler) {
  requireHandler(handler);
  return ExtensionCall::call(context(), "getSunglassesStamps", stampInfo, std::move(handler));
}

// Like getPatternStampValidations, it passes nullptr as the request to keep the handler in its
// position.
VESKCustomOrder::Json VESKCustomOrder::getSunglassesPatternStampValidations(Handler handler) {
  requireHandler(handler);
  return ExtensionCall::call(context(), "getSunglassesPatternStampValidations", nullptr, std::move(handler));
}

VESKCustomOrder::Json VESKCustomOrder::getSunglassesProductsStock(const Json& productInfo, Handler handler) {
  requireHandler(handler);
  return ExtensionCall::call(context(), "getSunglassesProductsStock", productInfo, std::move(handler));
}

}  // namespace vesk::customorder::ane
