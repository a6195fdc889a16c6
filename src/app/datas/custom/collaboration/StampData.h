/*
 * Gives the stamp-specific answers a collaboration item needs: rotation and scale bounds, the
 * single image address, and where the loaded bitmap is kept.
 */
#pragma once

#include "app/datas/custom/collaboration/CollaborationItem.h"

namespace vesk::datas::custom::collaboration {

// One stamp of a collaboration set, with its one full image. A rule without values bounds it
// to 0..360 degrees and 0.5..2 times.
class StampData : public CollaborationItem {
 public:
  StampData(Json object, const Json& rules);

  const std::string& stampId() const { return _stampId; }
  const std::string& imageUrl() const { return _imageUrl; }
  // Null until takeImages stores the image, and again after dropImages.
  const Bitmap& bitmapData() const { return _image; }

  double minDeg() const override { return ruleValue("minDeg", 0, 0); }
  double maxDeg() const override { return ruleValue("maxDeg", 0, 360); }
  double minScale() const override { return ruleValue("minScale", 0, 0.5); }
  double maxScale() const override { return ruleValue("maxScale", 1, 2); }

 protected:
  std::vector<std::string> imageUrls() const override { return {_imageUrl}; }
  // One value for the one address in imageUrls, as the two-image pattern returns two.
  std::vector<double> progressAfterImages() const override { return {0.9}; }
  const char* completeEvent() const override;
  bool hideBeforeLastProgress() const override { return true; }
  // at(0) throws on an empty vector, so an entry has to be passed.
  void takeImages(const std::vector<Bitmap>& images) override { _image = images.at(0); }
  void dropImages() override { _image.reset(); }

 private:
  std::string _stampId, _imageUrl;
  Bitmap _image;
};

}  // namespace vesk::datas::custom::collaboration
