#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/framework/command/list/SerialList.h"
#include "app/framework/models/Model.h"
#include "app/models/custom/ICustomExplorer.h"
#include "runtime/bitmap/BitmapData.h"

namespace vesk::models::custom {
class CustomModel;
}

namespace vesk::net {

// Keeps saved designs as folders of the projects folder ("projects/<creation ms>/") with a
// row of "recode", registered with the order service as a my-design; opens them back into
// the editor. Every file is replaced atomically, so a save that stops half-way leaves each
// file of the earlier save whole.
class VeskExplorer : public framework::models::Model,
                     public models::custom::ICustomExplorer,
                     public std::enable_shared_from_this<VeskExplorer> {
 public:
  using Json = nlohmann::ordered_json;
  using Bitmap = std::shared_ptr<runtime::bitmap::BitmapData>;

  static constexpr const char* GLASSES_JSON = "glasses.json";
  static constexpr const char* COLLABORATION_JSON = "collaboration.json";

  // What the store needs of the collaboration sets; empty members mean no set is in use.
  struct Collaboration {
    // {psGroupId, usePsData} when the design uses any pattern or stamp id, else none.
    std::function<std::optional<Json>()> saveObject;
    // Forgets the sets of the design (before an open).
    std::function<void()> clear;
    // Finds the saved set in the loaded list of that glasses type and restores the used ids;
    // done(false) when the set is gone or outside its window.
    std::function<void(const std::string& type, const Json& object, std::function<void(bool)> done)> restore;
    // Loads the committed set's copyright image and then calls done; false when no set is
    // committed (nothing is called).
    std::function<bool(std::function<void()> done)> loadCopyright;
  };

  explicit VeskExplorer(models::custom::CustomModel& model);
  ~VeskExplorer() override;

  void save(std::function<void()> callback, const std::string& type) override;
  void open(const std::shared_ptr<datas::custom::CustomData>& data, std::function<void()> cancelHandler) override;

  // Set by the collaboration sets' side for the run (the store is reached through the design
  // model only).
  static Collaboration collaboration;

  // The folder images: the print on opaque white (mirrored for an inner face), margin over it.
  static Bitmap composeFace(const Bitmap& print, bool mirrored, bool left);
  // The PNG files of a design: named images, composed on the main thread, then encoded.
  struct DesignImage {
    std::string name;
    Bitmap bitmap;
    std::string bytes;
  };
  using DesignImages = std::vector<DesignImage>;
  // The texture, the two previews and the prints (four faces, or the lens) of the model's design.
  static DesignImages composeDesignImages(models::custom::CustomModel& model, bool sunglass);
  // Encodes them side by side on worker threads (the bitmaps are let go after).
  static void encodeDesignImages(DesignImages& images);
  // Each file replaced whole (atomically).
  static void writeDesignImages(const std::filesystem::path& folder, const DesignImages& images);
  static Bitmap composeLens(const Bitmap& print);

 private:
  struct SaveState;
  struct OpenState;
  void finishSave(const std::shared_ptr<SaveState>& state);
  void continueOpen(const std::shared_ptr<OpenState>& state);
  void cancelOpen(const std::shared_ptr<OpenState>& state, const char* messageId);

  models::custom::CustomModel& _model;
  std::shared_ptr<framework::command::list::SerialList> _saveList;
  std::shared_ptr<framework::command::list::SerialList> _openList;
};

}  // namespace vesk::net
