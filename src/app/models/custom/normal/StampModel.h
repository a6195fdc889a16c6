#pragma once

#include <memory>
#include <string>

#include "app/core/models/VeskModel.h"
#include "runtime/bitmap/BitmapData.h"

namespace vesk::models::custom::normal {

class PaletModel;

// State of the stand-alone stamp screen: its mode, its own stamp name and colour. It draws
// into the paint model's layer.
class StampModel : public core::models::VeskModel {
 public:
  static constexpr const char* MODE_ERASER = "eraser";
  static constexpr const char* MODE_STAMP = "stamp";

  StampModel();
  ~StampModel() override;

  const std::string& mode() const { return _mode; }
  void setMode(const std::string& mode);
  const std::string& stamp() const { return _stamp; }
  // Dispatches "palet_update_stamp" on every set.
  void setStamp(const std::string& stamp);
  const std::shared_ptr<PaletModel>& palet() const { return _palet; }
  // The paint model's layer.
  std::shared_ptr<runtime::bitmap::BitmapData> bitmapData() const;

  // Back to the first stamp; the mode stays.
  void clear() override;

 private:
  std::string _mode = MODE_STAMP;
  std::string _stamp;
  std::shared_ptr<PaletModel> _palet;
};

}  // namespace vesk::models::custom::normal
