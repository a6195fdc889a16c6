#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/commands/sql/RecodeRecord.h"
#include "app/framework/models/Model.h"

namespace runtime::bitmap {
class BitmapData;
}
namespace vesk::media {
class VeskImageLoader;
}

namespace vesk::datas::custom {

// One saved design: its row of "recode", its folder in the projects folder and its my-design
// on the order service. Loads its thumbnail and deletes the design everywhere.
class CustomData : public framework::models::Model, public commands::sql::RecodeRecord {
 public:
  CustomData();
  ~CustomData() override;

  bool isLoading = false;
  bool isLoaded = false;

  // Loads "preview_01.png" of the design folder; "gallery_load_complete" when the load has
  // ended, later from the main loop, also when there is no picture (bitmapData stays null).
  void load();
  // The loaded thumbnail; null before.
  std::shared_ptr<runtime::bitmap::BitmapData> bitmapData() const;
  // Deletes the my-design, then the row and the folder (later, through a command list);
  // onComplete runs once the folder step has run. A directory that is not a plain folder
  // name of the projects folder deletes nothing: false, with an error line.
  bool deleteFile(std::function<void()> onComplete = nullptr);
  // Lets go of the loaded thumbnail; a later load() reads it again.
  void unload();
  void dispose();

  // <projects>/<directory>.
  std::filesystem::path folder() const;
  // A design folder's name: the creation time in milliseconds, decimal digits only.
  static bool isDesignFolderName(const std::string& name);

 private:
  void finish();

  std::shared_ptr<media::VeskImageLoader> _loader;
  framework::models::Handler _completeHandler;
  framework::models::Handler _errorHandler;
  // Dropped by dispose(), so an ending posted before it is not delivered.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace vesk::datas::custom
