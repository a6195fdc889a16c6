#pragma once

#include "app/datas/custom/collaboration/CollaborationItem.h"

namespace vesk::datas::custom::collaboration {

// One pattern of a collaboration set: a right and a left full image (the right one serves the
// right outer and the left inner face, the left one the other two).
class PatternData : public CollaborationItem {
 public:
  PatternData(Json object, const Json& rules);

  const std::string& patternId() const { return _patternId; }
  const std::string& rightImageUrl() const { return _rightImageUrl; }
  const std::string& leftImageUrl() const { return _leftImageUrl; }
  const Bitmap& rightImageBitmapData() const { return _right; }
  const Bitmap& leftImageBitmapData() const { return _left; }

 protected:
  std::vector<std::string> imageUrls() const override { return {_rightImageUrl, _leftImageUrl}; }
  std::vector<double> progressAfterImages() const override { return {0.6, 0.9}; }
  const char* completeEvent() const override;
  bool hideBeforeLastProgress() const override { return false; }
  void takeImages(const std::vector<Bitmap>& images) override;
  void dropImages() override;

 private:
  std::string _patternId, _rightImageUrl, _leftImageUrl;
  Bitmap _right, _left;
};

}  // namespace vesk::datas::custom::collaboration
