#pragma once

#include <string>

#include "app/core/models/VeskModel.h"

namespace vesk::models::social {

// What is about to be shared, as the share buttons fill it before the share chooser opens.
// A share overwrites the fields its caller sets; the others keep the values of an earlier one.
class SocialModel : public core::models::VeskModel {
 public:
  static constexpr const char* SHARE_TYPE_MY_DESIGN = "mydesign";
  static constexpr const char* SHARE_TYPE_GALLERY = "gallery";

  std::string shareType;
  std::string mode;
  std::string sku;
  std::string paintBy;
  std::string userName;
  std::string iconUrl;
  std::string sharePreviewPathA;
  std::string sharePreviewPathB;
  std::string shareInnerLeftPath;
  std::string shareInnerRightPath;
  std::string shareOuterLeftPath;
  std::string shareOuterRightPath;
  std::string shareTexturePath;
  std::string shareLensPath;

  // Second names of the two preview fields.
  const std::string& previewPathA() const { return sharePreviewPathA; }
  void setPreviewPathA(std::string path) { sharePreviewPathA = std::move(path); }
  const std::string& previewPathB() const { return sharePreviewPathB; }
  void setPreviewPathB(std::string path) { sharePreviewPathB = std::move(path); }
};

}  // namespace vesk::models::social
