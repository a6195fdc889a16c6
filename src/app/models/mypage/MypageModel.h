#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/core/models/VeskModel.h"

namespace vesk::datas::custom {
class CustomData;
}
namespace vesk::models::social {
class SocialModel;
}

namespace vesk::models::mypage {

// The designs saved on this device as my page lists them, with the list's scroll state, and
// what a share of one of them needs from its folder.
class MypageModel : public core::models::VeskModel {
 public:
  using Record = std::shared_ptr<datas::custom::CustomData>;

  static constexpr int ITEM_MAX = 5;
  static constexpr double SPACE = 596;
  static constexpr double HEIGHT = 2980;
  static constexpr const char* DELETE = "delete";
  // Rows either side of the shown ones whose records keep their thumbnails.
  static constexpr int KEEP_LOADED = 12;

  // A collaboration set as the share check sees it.
  struct SetState {
    bool enabled = false;
    bool shareEnabled = false;
  };
  // The set of an id among those the collaboration model holds now, or none.
  using SetLookup = std::function<std::optional<SetState>(const std::string& psGroupId)>;

  // What a design folder gives a share: its frame type ("normal" or "sunglass") and SKU.
  struct Design {
    std::string type = "normal";
    std::string sku;
  };

  ~MypageModel() override;

  const std::vector<Record>& dataList() const { return _dataList; }
  void setDataList(std::vector<Record> list);
  // Takes that very record out of the list, searching from its end; false when absent.
  bool removeData(const Record& record);
  double positionMax() const { return static_cast<double>(_dataList.size()) * SPACE - viewHeight; }
  void clear() override;
  // Records far from the shown ones (`first` .. `first + ITEM_MAX - 1`) let go of their
  // thumbnails, so many designs hold a bounded number of pictures.
  void releaseFarFrom(long first) const;

  double position = 0;
  double viewHeight = 0;
  double v = 0;
  bool isTouch = false;

  // The collaboration model's set of that id, or none while no loaded set has it.
  static std::optional<SetState> collaborationSet(const std::string& psGroupId);
  // Whether the design in the folder may be shared: one without "collaboration.json" may; one
  // whose file cannot be read or names no set, or whose set is unknown, outside its window or
  // restricted from sharing, may not.
  static bool isShareable(const std::filesystem::path& folder, const SetLookup& lookup = collaborationSet);
  // Calls `ready` once the collaboration model holds what the share check of the folder needs:
  // at once for a design that names no set or whose set is held, else after the set list of
  // the design's frame type has been fetched (whatever the fetch gave). Right after a start no
  // list is held, and the check would refuse a design the preview shares.
  static void whenShareCheckable(const std::filesystem::path& folder, std::function<void()> ready);
  // "type" and "sku" of the folder's "glasses.json"; an unreadable file is an eyeglass design
  // without SKU.
  static Design readDesign(const std::filesystem::path& folder);
  // Fills the sharing model for a share of the design in the folder.
  static void fillShare(social::SocialModel& social, const std::filesystem::path& folder);

 private:
  std::vector<Record> _dataList;
};

}  // namespace vesk::models::mypage
