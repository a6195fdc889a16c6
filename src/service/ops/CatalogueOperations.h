#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "service/OperationTable.h"
#include "service/ServiceContext.h"

namespace service::ops {

// Products, stock per SKU and the downloads of 3D model and frame texture files.
class CatalogueOperations {
 public:
  explicit CatalogueOperations(ServiceContext& context) : ctx_(context) {}
  void registerInto(OperationTable& table);

  // The file of assets/models/ for a model code or SKU: "<code>.<ext>" first, else a file
  // whose name holds the code (letters and digits compared, case ignored).
  std::optional<std::filesystem::path> findAsset(const std::string& code, const std::string& extension) const;

 private:
  Json stock(const Json& request, const std::string& key, bool sunglass);
  std::vector<Json> downloadModels(const Json& request, const std::string& replyKey);
  std::vector<Json> downloadSunglassTextures(const Json& request);
  // Whether a file is newer than the updatedAt the app says it holds (absent: it holds none).
  static bool newerThan(const std::filesystem::path& file, const std::optional<std::string>& updatedAt);

  ServiceContext& ctx_;
};

}  // namespace service::ops
