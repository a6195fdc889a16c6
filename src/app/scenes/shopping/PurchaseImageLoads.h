#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vesk::framework::command::list {
class SerialList;
}
namespace vesk::framework::command::net {
class LoadImage;
}

namespace vesk::scenes::shopping {

// The first design images of purchases, loaded one after another and cached in the current
// web-content folder under their order numbers, so the pages show them by plain file names.
// A row without an image address gets no load; an image that fails gives the file an earlier
// load left, else "".
class PurchaseImageLoads {
 public:
  struct Row {
    std::string url;
    std::string orderNo;
  };
  using Step = std::function<void(double progress)>;
  using Done = std::function<void(const std::vector<std::string>& fileNames)>;

  // progress(i / n * 0.9 + 0.1) follows each row's load; done receives the file names in row
  // order. Both are called only while `alive` answers true.
  static std::shared_ptr<framework::command::list::SerialList> build(const std::vector<Row>& rows, Step progress,
                                                                     Done done, std::function<bool()> alive);
  // The cached file name for a finished load (null or without an image: the earlier file or "").
  static std::string cache(const framework::command::net::LoadImage* load, const std::string& orderNo);
};

}  // namespace vesk::scenes::shopping
