/*
 * Builds the service configuration from two given folders and lets environment variables override
 * the assets folder and supply fault switches.
 */
#include "service/EmbeddedOrderServiceConfig.h"

#include <cstdlib>

namespace service {

EmbeddedOrderServiceConfig EmbeddedOrderServiceConfig::fromEnvironment(std::filesystem::path storageDir,
                                                                       std::filesystem::path assetsDir) {
  EmbeddedOrderServiceConfig config;
  config.storageDir = std::move(storageDir);
  config.assetsDir = std::move(assetsDir);
  // A variable that is set but empty counts as unset, so it cannot blank out the given folder.
  if (const char* assets = std::getenv("VESK_SERVICE_ASSETS"); assets && *assets) config.assetsDir = assets;
  if (const char* faults = std::getenv("VESK_SERVICE_FAULTS"); faults && *faults) config.faults = faults;
  return config;
}

}  // namespace service
