/*
 * Turns the numbered image fields of a design request into file paths, with the sunglass flag
 * choosing which numbers are demanded.
 */
#include "service/ops/ImageKeys.h"

#include "service/Request.h"

namespace service::ops {

std::vector<int> ImageKeys::numbers(bool sunglass) {
  if (sunglass) return {1, 2, 3, 7};
  return {1, 2, 3, 4, 5, 6, 7};
}

std::map<std::string, std::filesystem::path> ImageKeys::paths(const Json& request, const std::string& prefix,
                                                              bool sunglass) {
  std::map<std::string, std::filesystem::path> out;
  for (int n : numbers(sunglass)) {
    const std::string key = prefix + std::to_string(n) + "Path";
    std::string path = Request::text(request, key);
    if (path.rfind("file://", 0) == 0) path = path.substr(7);
    out[key] = path;
  }
  return out;
}

bool ImageKeys::sunglassFlag(const Json& request) {
  const auto flag = Request::integerOr(request, "sunGlassFlag", 0);
  if (flag != 0 && flag != 1) Request::refuse("sunGlassFlag は 0 か 1 です。");
  return flag == 1;
}

}  // namespace service::ops
