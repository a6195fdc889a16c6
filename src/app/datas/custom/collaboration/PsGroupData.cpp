#include "app/datas/custom/collaboration/PsGroupData.h"

#include <cmath>
#include <limits>

#include "app/Vesk.h"
#include "app/VeskStr.h"
#include "app/datas/custom/collaboration/PatternData.h"
#include "app/datas/custom/collaboration/StampData.h"
#include "app/display/Loading.h"
#include "app/events/VeskEvent.h"
#include "app/external/sdk/VeskSdk.h"
#include "app/framework/command/Func.h"
#include "app/framework/command/list/SerialList.h"
#include "app/framework/command/net/LoadImage.h"
#include "app/framework/utils/Error.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/normal/CollaborationModel.h"
#include "runtime/core/Log.h"
#include "runtime/display/Bitmap.h"

namespace vesk::datas::custom::collaboration {

namespace {

using framework::command::Func;
using framework::command::list::SerialList;
using framework::command::net::LoadImage;

constexpr double kDayMs = 86'400'000.0;

std::shared_ptr<models::custom::normal::CollaborationModel> model() { return Vesk::model().collaboration(); }

// The range tests come before the cast because converting an out-of-range double to an unsigned
// integer is undefined. 12.9 becomes 12, -5 becomes 0, and 5,000,000,000 becomes 4294967295.
std::uint32_t priceOf(const nlohmann::ordered_json& object) {
  const auto it = object.find("price");
  if (it == object.end() || !it->is_number()) return 0;
  const double v = it->get<double>();
  if (!(v > 0)) return 0;  // negative, zero and NaN
  if (v >= static_cast<double>(std::numeric_limits<std::uint32_t>::max())) return std::numeric_limits<std::uint32_t>::max();
  return static_cast<std::uint32_t>(v);
}

// A stamp code as text, one character widened with a leading "0" (2 and "2" both read "02").
std::string stampCode(const nlohmann::ordered_json& v) {
  std::string s;
  if (v.is_string())
    s = v.get<std::string>();
  else if (v.is_number_integer())
    s = std::to_string(v.get<long long>());
  else if (v.is_number_unsigned())
    s = std::to_string(v.get<unsigned long long>());
  else
    return "";
  return s.size() == 1 ? "0" + s : s;
}

// The records of a reply with their thumbnails. A record naming a rule that is not there is
// left out (logged), so the set still opens with the others and the thumbnail event reaches
// whoever waits under the overlay.
template <typename Record>
std::vector<std::shared_ptr<Record>> buildRecords(const nlohmann::ordered_json& records,
                                                  const std::vector<std::shared_ptr<runtime::bitmap::BitmapData>>& thumbnails,
                                                  const nlohmann::ordered_json& rules) {
  // records[i] and thumbnails[i] belong together, so both lists need the same order and length.
  // The result may be shorter: if the second of three records is left out, the third ends up at
  // index 1.
  std::vector<std::shared_ptr<Record>> out;
  for (std::size_t i = 0; i < records.size(); ++i) {
    try {
      auto record = std::make_shared<Record>(records[i], rules);
      record->setIconBitmapData(thumbnails[i]);
      out.push_back(record);
    } catch (const framework::utils::Error& e) {
      runtime::core::Log::error(e.what());
    }
  }
  return out;
}

// The mode selects the SDK request, the key read from the reply and the validation rules, so these
// must agree on its names. Without a custom model it reads "temple".
std::string designMode() {
  auto custom = Vesk::model().custom();
  return custom ? custom->mode() : std::string("temple");
}

}  // namespace

PsGroupData::PsGroupData(Json object)
    : PsGroupData(std::move(object), runtime::core::IsoTime::fromClock(std::chrono::system_clock::now())) {}

PsGroupData::PsGroupData(Json object, TimePoint now) : _object(std::move(object)) {
  // Replaced before anything is read, so a payload that is no object behaves like an empty record:
  // empty texts and lists, price 0, not enabled.
  if (!_object.is_object()) _object = Json::object();
  _price = priceOf(_object);
  const auto start = runtime::core::IsoTime::parse(text("publicStaDate"));
  const auto end = runtime::core::IsoTime::parse(text("publicEndDate"));
  // Both ends are exclusive: a set whose start equals now is not enabled yet. The two optionals
  // are tested before they are dereferenced.
  _enabled = start && end && *start < now && *end > now;
  if (_enabled) {
    // The tick count has to be in milliseconds for this to give days. 432,000,000 / 86,400,000 is
    // 5.0 and no longer new; one millisecond less still is.
    const double age = static_cast<double>((now - *start).count()) / kDayMs;
    _isNew = age < 5;
  }
}

PsGroupData::~PsGroupData() = default;

// A missing key and a value of another type both read as empty text, so callers test for empty and
// cannot tell the two apart.
std::string PsGroupData::text(const char* key) const {
  const auto it = _object.find(key);
  return it != _object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

PsGroupData::Json PsGroupData::list(const char* key) const {
  const auto it = _object.find(key);
  return it != _object.end() && it->is_array() ? *it : Json::array();
}

std::string PsGroupData::psGroupId() const { return text("psGroupId"); }
std::string PsGroupData::name() const { return text("name"); }
std::string PsGroupData::contentBy() const { return text("contentBy"); }
std::string PsGroupData::thumbnailUrl() const { return text("thumbnailUrl"); }
std::string PsGroupData::copyrightUrl() const { return text("copyrightUrl"); }
PsGroupData::Json PsGroupData::patternIds() const { return list("patternIds"); }
PsGroupData::Json PsGroupData::stampIds() const { return list("stampIds"); }
PsGroupData::Json PsGroupData::patternRestrictions() const { return list("patternRestrictions"); }
PsGroupData::Json PsGroupData::stampRestrictions() const { return list("stampRestrictions"); }

// In the set's own record "patterns" is a number, unlike the array of that name which itemsArrived
// reads from a reply.
bool PsGroupData::hasPattern() const {
  const auto it = _object.find("patterns");
  return it != _object.end() && it->is_number() && it->get<double>() > 0;
}

bool PsGroupData::royaltyFlag() const {
  const auto it = _object.find("royaltyFlag");
  return it != _object.end() && it->is_number() && it->get<double>() == 1;
}

bool PsGroupData::patternHas(const char* code) const {
  for (const auto& v : patternRestrictions())
    if (v.is_string() && v.get<std::string>() == code) return true;
  return false;
}

bool PsGroupData::stampHas(const char* code) const {
  // Comparing through stampCode lets 2, "2" and "02" in the list all match "02".
  for (const auto& v : stampRestrictions())
    if (stampCode(v) == code) return true;
  return false;
}

bool PsGroupData::patternToolEnabled() const { return !patternHas("02"); }
bool PsGroupData::stampToolEnabled() const { return !stampHas("02"); }
bool PsGroupData::patternEffectEnabled() const { return !patternHas("03"); }
bool PsGroupData::stampEffectEnabled() const { return !stampHas("03"); }
// Sharing concerns the whole set, so the code in either list is enough to turn it off.
bool PsGroupData::shareEnabled() const { return !patternHas("04") && !stampHas("04"); }
bool PsGroupData::stampRefrectEnabled() const { return !stampHas("05"); }
bool PsGroupData::stampLayerEnabled() const { return !stampHas("06"); }

void PsGroupData::setIndex(int value) {
  if (_index == value) return;
  // Stored before the dispatch, so a listener that reads index() sees the new value. The range is
  // not checked here; getPatternAt and getStampAt return null for an index they do not have.
  _index = value;
  if (auto m = model()) m->dispatch(events::VeskEvent::COLLABORATION_PATTERN_SELECTED_INDEX);
}

std::shared_ptr<PatternData> PsGroupData::getPatternAt(int index) const {
  // -1 falls back to the first record. In an empty set the index is then 0, which is not below the
  // length 0, and the result is null.
  if (index == -1) index = 0;
  if (index < 0 || index >= getPatternLnegth()) return nullptr;
  return _patterns[static_cast<std::size_t>(index)];
}

std::shared_ptr<StampData> PsGroupData::getStampAt(int index) const {
  if (index == -1) index = 0;
  if (index < 0 || index >= getStampLnegth()) return nullptr;
  return _stamps[static_cast<std::size_t>(index)];
}

void PsGroupData::loadPatterns(std::function<void()> cancel) {
  // Kept in a member because a retry from the alert re-enters at loadItems, and a later Cancel
  // must still find it.
  _cancel = std::move(cancel);
  loadItems(true);
}
void PsGroupData::loadStamps(std::function<void()> cancel) {
  _cancel = std::move(cancel);
  loadItems(false);
}

void PsGroupData::loadItems(bool patterns) {
  auto sdk = Vesk::sdk();
  if (!sdk) return;
  // The SDK may hold the reply handler longer than the set lives, so the handler gets a weak
  // reference and does nothing once the set is gone.
  std::weak_ptr<PsGroupData> weak = weak_from_this();
  auto onReply = [weak, patterns](const Json& reply) {
    if (auto self = weak.lock()) self->itemsArrived(patterns, reply);
  };
  // The facade refuses the eyeglass list in sunglass mode, which would leave the entry waiting.
  if (patterns && designMode() == "sunglass")
    sdk->getSunglassesPatterns(patternIds(), onReply);
  else if (patterns)
    sdk->getPatterns(patternIds(), onReply);
  else
    sdk->getStamps(stampIds(), onReply);
}

void PsGroupData::itemsArrived(bool patterns, const Json& reply) {
  // Has to name the list that belongs to the request chosen in loadItems. Stamps use one key in
  // both modes.
  const char* key = !patterns ? "sunglassesStamps" : designMode() == "sunglass" ? "sunglassesPatterns" : "patterns";
  Json records = Json::array();
  if (reply.is_object() && reply.contains(key) && reply[key].is_array()) {
    records = reply[key];
  } else if (patterns) {
    // After this alert the method goes on with no records, so thumbnailsLoaded still sends its
    // event and the pattern list becomes empty. A stamp reply without its list does the same with
    // no alert.
    Vesk::model().alert(VeskStr::getStringById("125"), VeskStr::getStringById("134"));
  }
  // One thumbnail at a time, each with its own three attempts.
  auto list = std::make_shared<SerialList>();
  std::vector<std::shared_ptr<LoadImage>> loaders;
  for (const auto& record : records) {
    const auto it = record.is_object() ? record.find("thumbnailUrl") : record.end();
    // A record without a usable address still gets a loader, which keeps loader i lined up with
    // record i.
    const std::string url = record.is_object() && it != record.end() && it->is_string() ? it->get<std::string>() : "";
    loaders.push_back(std::make_shared<LoadImage>(url));
    list->addCommands(loaders.back());
  }
  std::weak_ptr<PsGroupData> weak = weak_from_this();
  // Added last, so it runs behind the image loads. It captures the loaders to read their bitmaps
  // and passes null for a load without content, which thumbnailsLoaded takes as missing.
  list->addCommands(std::make_shared<Func>([weak, patterns, records, loaders] {
    auto self = weak.lock();
    if (!self) return;
    std::vector<Bitmap> thumbnails;
    for (const auto& loader : loaders)
      thumbnails.push_back(loader->content() ? loader->content()->bitmapData() : nullptr);
    self->thumbnailsLoaded(patterns, records, thumbnails);
  }));
  // The member keeps the list alive after this method returns; the next load replaces it.
  _loading = list;
  list->execute();
}

void PsGroupData::thumbnailsLoaded(bool patterns, const Json& records, const std::vector<Bitmap>& thumbnails) {
  for (const auto& thumbnail : thumbnails) {
    // A single missing bitmap holds up the whole batch: no record is built and no event is sent
    // until the alert is answered.
    if (thumbnail) continue;
    std::weak_ptr<PsGroupData> weak = weak_from_this();
    Vesk::model().yesNoAlert(
        VeskStr::getStringById("059"), VeskStr::getStringById("132"), VeskStr::getStringById("131"),
        VeskStr::getStringById("018"),
        [weak, patterns] {
          if (auto self = weak.lock()) self->loadItems(patterns);
        },
        [weak, patterns] {
          auto self = weak.lock();
          if (!self) return;
          // Taken out before the dispatch, so a listener that starts a new load with its own
          // cancel does not have that one cleared or called here. The event goes first, the
          // callback second.
          auto cancel = std::move(self->_cancel);
          self->_cancel = nullptr;
          if (auto m = model())
            m->dispatch(patterns ? events::VeskEvent::COLLABORATION_PATTERN_THUMBS_LOAD_COMPLETE
                                 : events::VeskEvent::COLLABORATION_STAMP_THUMBS_LOAD_COMPLETE);
          if (cancel) cancel();
        });
    return;
  }
  auto m = model();
  // Without a collaboration model the records are built against an empty rule list and no event is
  // sent.
  const Json rules = m ? m->validations(designMode()) : Json::array();
  if (patterns) {
    _patterns = buildRecords<PatternData>(records, thumbnails, rules);
    if (m) m->dispatch(events::VeskEvent::COLLABORATION_PATTERN_THUMBS_LOAD_COMPLETE);
  } else {
    _stamps = buildRecords<StampData>(records, thumbnails, rules);
    if (m) m->dispatch(events::VeskEvent::COLLABORATION_STAMP_THUMBS_LOAD_COMPLETE);
  }
}

void PsGroupData::unloadPatterns() {
  while (!_patterns.empty()) {
    // Unloaded explicitly because someone else may still share the record; pop_back only gives up
    // this set's reference.
    _patterns.back()->unload();
    _patterns.pop_back();
  }
}

void PsGroupData::unloadStamps() {
  while (!_stamps.empty()) {
    _stamps.back()->unload();
    _stamps.pop_back();
  }
}

void PsGroupData::loadCopyright(std::function<void()> callback) {
  if (psGroupId() == VESK_ORIGINAL_GROUP_ID) {
    if (callback) callback();
    return;
  }
  // Used for a missing address and for a load that brought no bitmap, so both end with the overlay
  // closed and the same alert.
  auto failed = [] {
    display::Loading::setProgress(1);
    display::Loading::hide();
    Vesk::model().alert(VeskStr::getStringById("125"), VeskStr::getStringById("133"));
  };
  const std::string url = copyrightUrl();
  if (url.empty()) {
    failed();
    return;
  }
  auto loader = std::make_shared<LoadImage>(url);
  std::weak_ptr<PsGroupData> weak = weak_from_this();
  std::weak_ptr<LoadImage> weakLoader = loader;
  // Taken once: the finished load stays with the set, and a callback that names the set must
  // not keep it alive through it.
  auto pending = std::make_shared<std::function<void()>>(std::move(callback));
  auto list = std::make_shared<SerialList>(loader, std::make_shared<Func>([weak, weakLoader, pending, failed] {
    const auto callback = std::move(*pending);
    *pending = nullptr;
    // Both are held weakly: the set owns the list and the list owns this command, so a strong
    // reference to the set would form a cycle.
    auto self = weak.lock();
    auto l = weakLoader.lock();
    if (!self || !l) return;
    if (!l->content() || !l->content()->bitmapData()) {
      failed();
      return;
    }
    // A private copy, so the loaded image goes at once.
    self->_copyrightBitmapData = Bitmap(l->content()->bitmapData()->clone().release());
    l->unload();
    if (callback) callback();
  }));
  // Keeps the load alive after this method returns.
  _copyrightLoad = list;
  list->execute();
}

std::optional<runtime::geom::Matrix> PsGroupData::getCopyrightMatrix(const std::string& printArea) const {
  if (!_copyrightBitmapData) return std::nullopt;
  // For an image of 400 by 101 the first offset is (-400, -51), because the shift rounds an odd
  // height down.
  const int w = _copyrightBitmapData->width(), h = _copyrightBitmapData->height();
  // The right end of the image's middle line is the origin.
  runtime::geom::Matrix m(1, 0, 0, 1, -w, (-h) >> 1);
  // The order matters. With the anchor already at the origin, scaling and rotating leave it in
  // place, and the final translate puts it at exactly x, y.
  m.scale(0.45, 0.45);
  double degrees = 0, x = 0, y = 0;
  bool placed = true;
  if (printArea == "001") {
    // A strip more than five times as wide as high is turned one degree further: 600 by 100 gives
    // 31, 500 by 100 is exactly 5 and gives 30. The cast keeps the fraction of the ratio, and the
    // height test avoids dividing by zero.
    degrees = h > 0 && static_cast<double>(w) / h > 5 ? 31 : 30, x = 1516, y = 279;
  } else if (printArea == "002") {
    degrees = 27, x = 1528, y = 221;
  } else if (printArea == "003") {
    degrees = 27, x = 1528, y = 224;
  } else {
    // Another print area still yields a matrix, only shifted and scaled; nullopt is kept for a
    // missing image.
    placed = false;
  }
  if (placed) {
    m.rotate(degrees * M_PI / 180);
    m.translate(x, y);
  }
  return m;
}

// The tool flags are worked out from the restriction lists at each call, while price and isNew are
// the values fixed in the constructor.
PsGroupData::Json PsGroupData::toObject() const {
  return Json{{"psGroupId", psGroupId()},
              {"name", name()},
              {"contentBy", contentBy()},
              {"thumbnailUrl", thumbnailUrl()},
              {"price", _price},
              {"isNew", _isNew},
              {"patternToolEnabled", patternToolEnabled()},
              {"stampToolEnabled", stampToolEnabled()}};
}

// Has the same three keys as createVeskOriginalObject, so both kinds of set can be handled alike;
// usePatternStamp starts empty.
PsGroupData::Json PsGroupData::toSdkObject() const {
  return Json{{"psGroupId", psGroupId()}, {"psGroupPrice", _price}, {"usePatternStamp", Json::object()}};
}

PsGroupData::Json PsGroupData::createVeskOriginalObject() {
  return Json{{"psGroupId", VESK_ORIGINAL_GROUP_ID}, {"psGroupPrice", 0}, {"usePatternStamp", Json::object()}};
}

}  // namespace vesk::datas::custom::collaboration
