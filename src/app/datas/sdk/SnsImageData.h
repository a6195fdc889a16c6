#pragma once

#include <string>

namespace vesk::datas::sdk {

// The two uploaded share images.
class SnsImageData {
 public:
  // Either address empty is refused with an error.
  SnsImageData(std::string urlA, std::string urlB);

  const std::string& designImage0Url() const { return urlA_; }
  const std::string& designImage1Url() const { return urlB_; }

 private:
  std::string urlA_, urlB_;
};

}  // namespace vesk::datas::sdk
