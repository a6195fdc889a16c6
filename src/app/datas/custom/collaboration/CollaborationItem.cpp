/*
 * Binds a service record to its validation rule and loads its full images in sequence under the
 * loading overlay. load() queues the loaders, the progress steps and finishLoad() in one serial
 * list; finishLoad() then either hands the bitmaps to the subclass or asks the user whether to
 * retry. Subclasses supply the links, the progress values and the image storage through virtual
 * hooks. The item must be owned by a shared_ptr, because the deferred steps reach it through
 * weak_from_this().
 */
#include "app/datas/custom/collaboration/CollaborationItem.h"

#include "app/Vesk.h"
#include "app/VeskStr.h"
#include "app/display/Loading.h"
#include "app/framework/command/Func.h"
#include "app/framework/command/Wait.h"
#include "app/framework/command/list/SerialList.h"
#include "app/framework/command/net/LoadImage.h"
#include "app/framework/utils/Error.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/normal/CollaborationModel.h"
#include "runtime/display/Bitmap.h"

namespace vesk::datas::custom::collaboration {

namespace {
std::string textOf(const nlohmann::ordered_json& object, const char* key) {
  const auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}
}  // namespace

CollaborationItem::CollaborationItem(Json object, const Json& rules) : _object(std::move(object)) {
  // The value() call below throws on anything but an object, so other input is replaced by an
  // empty one.
  if (!_object.is_object()) _object = Json::object();
  _thumbnailUrl = textOf(_object, "thumbnailUrl");
  _copyrightUrl = textOf(_object, "copyrightUrl");
  _validationId = _object.value("validationId", Json());
  if (rules.is_array()) {
    for (const auto& rule : rules) {
      // contains() comes first because indexing a const JSON object with a missing key is
      // undefined. The string "5" does not match the number 5; among duplicates the first rule
      // wins.
      if (rule.is_object() && rule.contains("validationId") && rule["validationId"] == _validationId) {
        _rule = rule;
        break;
      }
    }
  }
  if (_rule.is_null()) throw framework::utils::Error(ruleMissingMessage(_validationId));
}

CollaborationItem::~CollaborationItem() {
  // Does not call unload(), since that reaches the pure virtual dropImages() after the derived
  // part is already destroyed.
  for (auto& loader : _loaders) loader->unload();
}

std::string CollaborationItem::ruleMissingMessage(const Json& validationId) {
  // A string id is used bare, because dump() would put quotes around it; other types use their
  // JSON text, such as 12 or null.
  const std::string id = validationId.is_string() ? validationId.get<std::string>() : validationId.dump();
  return "validationId >" + id + " が見つかりませんでした。";
}

std::string CollaborationItem::textAt(const char* key) const { return textOf(_object, key); }

std::string CollaborationItem::userControlType() const { return textOf(_rule, "userControlType"); }

double CollaborationItem::ruleValue(const char* key, double withoutRule, double withoutValues) const {
  if (!_rule.is_object()) return withoutRule;
  const auto it = _rule.find("validationRule");
  if (it == _rule.end() || !it->is_object()) return withoutValues;
  const auto v = it->find(key);
  return v != it->end() && v->is_number() ? v->get<double>() : withoutValues;
}

double CollaborationItem::minDeg() const { return ruleValue("minDeg", 0, 0); }
double CollaborationItem::maxDeg() const { return ruleValue("maxDeg", 0, 0); }
double CollaborationItem::minScale() const { return ruleValue("minScale", 0, 0); }
double CollaborationItem::maxScale() const { return ruleValue("maxScale", 1, 1); }

bool CollaborationItem::loaded() const { return _hasImages; }

void CollaborationItem::dispatchComplete() const {
  if (auto model = Vesk::model().collaboration()) model->dispatch(completeEvent());
}

void CollaborationItem::load(Callback error, Callback success) {
  using framework::command::Func;
  _error = std::move(error);
  _success = std::move(success);
  // Images already held skip the overlay and the list, and success runs before load() returns.
  if (_hasImages) {
    if (_success) _success();
    dispatchComplete();
    return;
  }
  for (auto& loader : _loaders) loader->unload();
  _loaders.clear();
  display::Loading::setProgress(0);
  display::Loading::show();

  const auto urls = imageUrls();
  const auto steps = progressAfterImages();
  auto list = std::make_shared<framework::command::list::SerialList>();
  list->addCommands(std::make_shared<framework::command::Wait>(0.2));
  for (std::size_t i = 0; i < urls.size(); ++i) {
    auto loader = std::make_shared<framework::command::net::LoadImage>(urls[i]);
    _loaders.push_back(loader);
    list->addCommands(loader);
    // Copied into the lambda so that the step does not depend on the local vector. steps[i] is
    // unchecked, so progressAfterImages() must return at least one value per link.
    const double value = steps[i];
    list->addCommands(std::make_shared<Func>([value] { display::Loading::setProgress(value); }));
  }
  auto hide = std::make_shared<Func>([] { display::Loading::hide(); });
  auto last = std::make_shared<Func>([] { display::Loading::setProgress(1); });
  if (hideBeforeLastProgress())
    list->addCommands(hide, last);
  else
    list->addCommands(last, hide);
  // The item owns the list and the list owns this step, so a strong pointer here would form a
  // cycle. If the item is gone by then, the step does nothing.
  std::weak_ptr<CollaborationItem> weak = weak_from_this();
  list->addCommands(std::make_shared<Func>([weak] {
    if (auto self = weak.lock()) self->finishLoad();
  }));
  _list = list;
  list->execute();
}

void CollaborationItem::finishLoad() {
  std::vector<Bitmap> images;
  for (const auto& loader : _loaders) {
    const auto& content = loader->content();
    images.push_back(content ? content->bitmapData() : nullptr);
  }
  // An empty link list counts as a failure, as does a single missing bitmap; takeImages() never
  // receives a partial set.
  bool all = !images.empty();
  for (const auto& image : images) all = all && image;
  if (all) {
    takeImages(images);
    _hasImages = true;
    if (_success) _success();
    dispatchComplete();
    return;
  }
  std::weak_ptr<CollaborationItem> weak = weak_from_this();
  Vesk::model().yesNoAlert(
      VeskStr::getStringById("059"), VeskStr::getStringById("132"), VeskStr::getStringById("131"),
      VeskStr::getStringById("018"),
      [weak] {
        // load() takes its callbacks by value, so the stored ones are copied before being
        // overwritten, and the retry starts with fresh loaders.
        if (auto self = weak.lock()) self->load(self->_error, self->_success);
      },
      [weak] {
        auto self = weak.lock();
        if (!self) return;
        if (self->_error) self->_error();
        self->dispatchComplete();
      });
}

void CollaborationItem::unload() {
  for (auto& loader : _loaders) loader->unload();
  _loaders.clear();
  // Cleared so that the next load() fetches the images again instead of reporting success at once.
  _hasImages = false;
  dropImages();
}

}  // namespace vesk::datas::custom::collaboration
