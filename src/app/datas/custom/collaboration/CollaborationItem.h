#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/bitmap/BitmapData.h"

namespace vesk::framework::command::net {
class LoadImage;
}
namespace vesk::framework::command::list {
class SerialList;
}

namespace vesk::datas::custom::collaboration {

// What a pattern and a stamp of a collaboration set share: the service's record, its
// thumbnail, the validation rule it names, and the load of its full images under the loading
// overlay with a retry.
class CollaborationItem : public std::enable_shared_from_this<CollaborationItem> {
 public:
  using Json = nlohmann::ordered_json;
  using Bitmap = std::shared_ptr<runtime::bitmap::BitmapData>;
  using Callback = std::function<void()>;

  virtual ~CollaborationItem();

  const Json& object() const { return _object; }
  const std::string& thumbnailUrl() const { return _thumbnailUrl; }
  const std::string& copyrightUrl() const { return _copyrightUrl; }
  const Json& validationId() const { return _validationId; }
  // The rule object found when the record was built (null: none).
  const Json& rule() const { return _rule; }
  std::string userControlType() const;

  virtual double minDeg() const;
  virtual double maxDeg() const;
  virtual double minScale() const;
  virtual double maxScale() const;

  const Bitmap& iconBitmapData() const { return _iconBitmapData; }
  void setIconBitmapData(Bitmap bitmap) { _iconBitmapData = std::move(bitmap); }

  bool loaded() const;
  // Loads the full images (at once when they are there): success and then the completion
  // event; a failure offers a retry with the same callbacks, whose cancel calls error and
  // then sends the completion event.
  void load(Callback error = nullptr, Callback success = nullptr);
  // Releases the full images.
  void unload();

  // "validationId >" + the id + " が見つかりませんでした。"
  static std::string ruleMissingMessage(const Json& validationId);

 protected:
  // Finds the record's rule among the rules of the design's mode (an array of rule objects,
  // compared by "validationId", type included); throws the rule-missing error without one.
  CollaborationItem(Json object, const Json& rules);

  // A text of the record, "" when absent or not text.
  std::string textAt(const char* key) const;
  // A rule value, the fallback when the record has no rule or the rule lacks the value.
  double ruleValue(const char* key, double withoutRule, double withoutValues) const;

  // The links of the full images in load order, the overlay progress after each, and the event.
  virtual std::vector<std::string> imageUrls() const = 0;
  virtual std::vector<double> progressAfterImages() const = 0;
  virtual const char* completeEvent() const = 0;
  // Whether the overlay is hidden before the last progress step (stamps) or after it (patterns).
  virtual bool hideBeforeLastProgress() const = 0;
  virtual void takeImages(const std::vector<Bitmap>& images) = 0;
  virtual void dropImages() = 0;

 private:
  void finishLoad();
  void dispatchComplete() const;

  Json _object;
  std::string _thumbnailUrl, _copyrightUrl;
  Json _validationId;
  Json _rule;
  Bitmap _iconBitmapData;
  bool _hasImages = false;
  Callback _error, _success;
  std::vector<std::shared_ptr<framework::command::net::LoadImage>> _loaders;
  std::shared_ptr<framework::command::list::SerialList> _list;
};

}  // namespace vesk::datas::custom::collaboration
