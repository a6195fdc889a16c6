#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "service/Json.h"

namespace service::ops {

// The numbered image keys of the design uploads: an eyeglass design sends images 1 to 7,
// a sunglass design 1, 2, 3 and 7.
class ImageKeys {
 public:
  static std::vector<int> numbers(bool sunglass);
  // prefix + n + "Path" for each number -> the path given; a missing one refuses the request.
  static std::map<std::string, std::filesystem::path> paths(const Json& request, const std::string& prefix,
                                                            bool sunglass);
  // The sunGlassFlag of a request: 0 when absent, 1 or 0 otherwise.
  static bool sunglassFlag(const Json& request);
};

}  // namespace service::ops
