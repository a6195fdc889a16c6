#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "service/OperationTable.h"
#include "service/ServiceContext.h"

namespace service::ops {

// Design uploads (orders, social posts, gallery), the customer's own designs and the public
// gallery with its likes. Uploaded images are copied into the service's folder.
class DesignOperations {
 public:
  explicit DesignOperations(ServiceContext& context) : ctx_(context) {}
  void registerInto(OperationTable& table);
  // Puts the fixture gallery into a new database once.
  void seedGalleries();

 private:
  Json saveForOrders(const Json& request);
  Json saveForSns(const Json& request);
  Json saveForGalleries(const Json& request);
  Json getMyDesigns(const Json& request);
  Json saveMyDesign(const Json& request);
  Json updateMyDesign(const Json& request);
  Json deleteMyDesign(const Json& request);
  Json getGalleries(const Json& request);
  Json deleteGallery(const Json& request);
  Json favorite(const Json& request, bool add);

  // A SKU of the catalogue of the given kind, else a refusal.
  void checkSku(const std::string& sku, bool sunglass) const;
  static Json urls(const store::FileStore& files, const std::map<std::string, std::filesystem::path>& copies,
                   const std::string& fromPrefix,
                   const std::string& toPrefix);

  ServiceContext& ctx_;
};

}  // namespace service::ops
