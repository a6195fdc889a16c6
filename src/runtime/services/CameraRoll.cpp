/*
 * Sorts content types by a case-sensitive prefix: "image/png" gives "image", "audio/mpeg" gives
 * "unknown".
 */
#include "runtime/services/CameraRoll.h"

namespace runtime::services {

std::string CameraRoll::mediaTypeOf(const std::string& contentType) {
  if (contentType.rfind("image/", 0) == 0) return "image";
  if (contentType.rfind("video/", 0) == 0) return "video";
  return "unknown";
}

}  // namespace runtime::services
