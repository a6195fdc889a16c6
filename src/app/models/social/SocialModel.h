#pragma once

#include <string>

#include "app/core/models/VeskModel.h"

namespace vesk::models::social {

// What the share screens send: the files of one design folder (native paths), its frame and
// whose design it is ("mydesign" for the customer's own).
class SocialModel : public core::models::VeskModel {
 public:
  static constexpr const char* SHARE_TYPE_MYDESIGN = "mydesign";

  std::string mode;
  std::string shareLensPath;
  std::string shareOuterLeftPath;
  std::string shareOuterRightPath;
  std::string shareInnerLeftPath;
  std::string shareInnerRightPath;
  std::string sharePreviewPathA;
  std::string sharePreviewPathB;
  std::string shareTexturePath;
  std::string sku;
  std::string shareType;
};

}  // namespace vesk::models::social
