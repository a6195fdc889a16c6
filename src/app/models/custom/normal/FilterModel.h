#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/core/models/VeskModel.h"
#include "app/impl/IEffector.h"
#include "runtime/bitmap/BitmapData.h"

namespace vesk::models::custom::normal {

// The effect chosen after a tool, with the print-size bitmaps the effect reads and writes.
class FilterModel : public core::models::VeskModel {
 public:
  static constexpr const char* MESH = "mesh";
  static constexpr const char* BLUR = "blur";
  static constexpr const char* MOSAIC = "mosaic";
  static constexpr const char* HALF_TONE = "half_tone";

  FilterModel();

  const std::optional<std::string>& effectorType() const { return _effectorType; }
  // One of the four names makes a new effector of that kind at strength 0, even when the
  // name is the current one; another name is only stored.
  void setEffectorType(const std::string& type);
  const std::shared_ptr<impl::IEffector>& effector() const { return _effector; }

  // Transparent print-size bitmaps, made on the first read and kept for the run: the result
  // the strength screen shows and commits, and the source the effect reads.
  const std::shared_ptr<runtime::bitmap::BitmapData>& bitmapData();
  const std::shared_ptr<runtime::bitmap::BitmapData>& baseBitmapData();
  // The mirror-reading copy of a text layer on a both-side part; made by each computation
  // that needs them, dropped at the start of every computation.
  std::shared_ptr<runtime::bitmap::BitmapData> textRefrectBaseBitmapData;
  std::shared_ptr<runtime::bitmap::BitmapData> textRefrectBitmapData;

  // Clears the result and the source; the effector stays.
  void clear() override;

 private:
  static std::shared_ptr<runtime::bitmap::BitmapData> makePrint();

  std::optional<std::string> _effectorType;
  std::shared_ptr<impl::IEffector> _effector;
  std::shared_ptr<runtime::bitmap::BitmapData> _bitmapData;
  std::shared_ptr<runtime::bitmap::BitmapData> _baseBitmapData;
};

}  // namespace vesk::models::custom::normal
