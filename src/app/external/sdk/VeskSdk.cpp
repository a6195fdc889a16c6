/*
 * Turns the app's calls into JSON requests to VESKCustomOrder and its replies into app data, with
 * false, empty text, null or nullopt standing for failure. Some operations answer in the call
 * itself, others later through a handler. Replies mostly pass testResult, which reads resultCode,
 * shows alerts and keeps isOnline_; an offline reply passes it too, so methods that need real data
 * also ask hasCode for 0. Handlers that need the object hold it weakly and drop a reply that
 * arrives after it is gone. The purchase and gallery lists keep the key of their next page between
 * calls.
 */
#include "app/external/sdk/VeskSdk.h"

#include <algorithm>
#include <sstream>

#include "app/VeskSettings.h"
#include "app/VeskStr.h"
#include "app/customorder/ane/ExtensionCall.h"
#include "app/customorder/ane/VESKCustomOrder.h"
#include "app/customorder/ane/VESKCustomOrderError.h"
#include "app/datas/custom/CustomData.h"
#include "app/datas/gallery/GalleryItemData.h"
#include "app/datas/sdk/OrderData.h"
#include "app/datas/sdk/OrderDesignOptionData.h"
#include "app/datas/sdk/PriceData.h"
#include "app/datas/sdk/PurchasesData.h"
#include "app/datas/sdk/PurchasesDetailData.h"
#include "app/datas/sdk/SdkValue.h"
#include "app/datas/sdk/SnsImageData.h"
#include "app/datas/sdk/UserData.h"
#include "app/external/sdk/CopyrightComposer.h"
#include "app/external/sdk/VeskSdkBindings.h"
#include "app/external/sdk/WireImageNumbering.h"
#include "app/framework/utils/Error.h"
#include "runtime/core/Log.h"
#include "runtime/core/MainLoop.h"
#include "runtime/services/OneShotTimer.h"

namespace vesk::external::sdk {

using customorder::ane::ExtensionCall;
using customorder::ane::VESKCustomOrder;
using customorder::ane::VESKCustomOrderError;
using datas::sdk::SdkValue;
using Json = VeskSdk::Json;

// Shared by all instances. A value set before the object is made is kept; the constructor fills in
// the settings' value just where the text is still empty.
std::string VeskSdk::applicationId;
std::string VeskSdk::applicationKey;
bool VeskSdk::debugMode = false;

namespace {

// A static inside a function is built at its first use, so it does not depend on the order in
// which source files are initialised. The reference lets shared and resetShared replace the
// pointer itself.
std::shared_ptr<VeskSdk>& instance() {
  static std::shared_ptr<VeskSdk> s;
  return s;
}

void log(const std::string& line) { runtime::core::Log::debug(line); }

std::string str(const std::string& id) { return VeskStr::getStringById(id); }

// Reads a field as text and gives "" when the value is no object, the key is absent or the field
// has no text form, so a caller cannot tell a missing field from an empty one. The contains test
// must come first: operator[] on a const object needs the key to exist.
std::string textAt(const Json& o, const char* key) {
  if (!o.is_object() || !o.contains(key)) return "";
  return SdkValue::textOf(o[key]).value_or("");
}

// A missing field reads as 0, the same as a real zero. The stock check and the sorting by
// displayOrder rest on this.
double realAt(const Json& o, const char* key) {
  return o.is_object() && o.contains(key) ? SdkValue::realOf(o[key]) : 0.0;
}

// The reply's message, or else its error.message.
std::string messageOf(const Json& o) {
  // An empty top-level message counts as missing: {"message": "", "error": {"message": "x"}} gives
  // "x".
  if (o.is_object() && o.contains("message") && o["message"].is_string() && !o["message"].get<std::string>().empty())
    return o["message"].get<std::string>();
  if (o.is_object() && o.contains("error") && o["error"].is_object() && o["error"].contains("message") &&
      o["error"]["message"].is_string())
    return o["error"]["message"].get<std::string>();
  return "";
}

std::string withoutS3(std::string text) {
  // The search starts from the front again after each removal, so a pair that closes up is removed
  // too: "SS33" becomes "S3" and then "". The text gets shorter each time, so the loop ends.
  for (auto at = text.find("S3"); at != std::string::npos; at = text.find("S3")) text.erase(at, 2);
  return text;
}

// Splits at the dots into numbers, so that 10 ranks above 9, which a text comparison would get
// wrong: "1.10.2" gives 1, 10, 2. Empty text gives no parts.
std::vector<long long> versionParts(const std::string& text) {
  std::vector<long long> parts;
  std::stringstream in(text);
  std::string part;
  while (std::getline(in, part, '.')) parts.push_back(SdkValue::integerOf(part));
  return parts;
}

// The number the version is logged as: the first part, ".", and the further parts joined.
std::string versionNumberText(const std::string& text) {
  // "1.2.3" becomes "1.23" and "2" becomes "2." and then "2". This form is for the log; the
  // decision between versions is made by compareVersions.
  std::stringstream in(text);
  std::string part, out;
  bool first = true;
  while (std::getline(in, part, '.')) {
    out += part;
    if (first) out += ".";
    first = false;
  }
  if (!out.empty() && out.back() == '.') out.pop_back();
  return out;
}

// Joins without looking at the name. An absolute path on the right would replace the projects
// folder altogether, which is why the uploads check isDesignFolderName before they come here.
std::filesystem::path designFolder(const std::string& directory) {
  return VeskSdkBindings::projectDir() / directory;
}

VeskSdk::Images designImages(const std::filesystem::path& dir) {
  return {(dir / "preview_01.png").string(), (dir / "preview_02.png").string(), (dir / "inner_left.png").string(),
          (dir / "inner_right.png").string(), (dir / "outer_left.png").string(),  (dir / "outer_right.png").string(),
          (dir / "texture.png").string()};
}

// Appends the keys of more to target, in their order.
void merge(Json& target, const Json& more) {
  // A key that target already holds takes the value from more.
  for (auto it = more.begin(); it != more.end(); ++it) target[it.key()] = *it;
}

// Takes the list by value, so the caller's reply keeps its order. Entries with equal values stay
// in the order the service sent them. An entry without the key counts as 0: displayOrder 2, none,
// 1 comes out as none, 1, 2.
Json listSortedBy(Json list, const char* key, bool ascending) {
  std::stable_sort(list.begin(), list.end(), [key, ascending](const Json& a, const Json& b) {
    const double x = realAt(a, key), y = realAt(b, key);
    // The comparison must stay strict; with <= or >= equal entries would each rank before the
    // other, which std::stable_sort does not allow.
    return ascending ? x < y : x > y;
  });
  return list;
}

}  // namespace

// The first call makes the object, and making it initialises the extension. After resetShared the
// next call makes a new one and so initialises again.
std::shared_ptr<VeskSdk> VeskSdk::shared() {
  if (!instance()) instance() = create();
  return instance();
}

// Gives up this one reference. Someone who still holds the pointer keeps the object alive;
// otherwise replies under way find their weak pointer empty and the callbacks behind it are not
// called.
void VeskSdk::resetShared() { instance().reset(); }

// The object has to be owned by a shared_ptr: weak_from_this in the asynchronous methods gives an
// empty pointer for an object without such an owner, and their replies would then be dropped.
std::shared_ptr<VeskSdk> VeskSdk::create() { return std::shared_ptr<VeskSdk>(new VeskSdk()); }

VeskSdk::VeskSdk() {
  if (applicationId.empty()) applicationId = VeskSettings::current().applicationId;
  if (applicationKey.empty()) applicationKey = VeskSettings::current().applicationKey;
  const std::string rule(40, '=');
  log(rule);
  log(isPrdVersion() ? "本環境用のアプリケーションキーです。" : "ステージング環境用のアプリケーションキーです。");
  log(rule);
  // A failed initialisation is logged and goes no further, so the object exists either way and
  // later calls report failure through their own paths. The specific error is caught ahead of
  // std::exception so that its number reaches the log.
  try {
    VESKCustomOrder::initialize(Json{{"applicationId", applicationId},
                                     {"applicationKey", applicationKey},
                                     {"applicationVersion", APPLICATION_VERSION}});
  } catch (const VESKCustomOrderError& e) {
    log("[VeskSdk] " + std::to_string(e.errorID()) + " VESKCustomOrderError " + e.what());
  } catch (const std::exception& e) {
    log(std::string("[VeskSdk] 0 Error ") + e.what());
  }
}

// Decided by the first letter of the id as it is now, not as it was at construction. The empty
// test guards the access to that letter.
bool VeskSdk::isPrdVersion() const { return !applicationId.empty() && applicationId[0] == 'R'; }

void VeskSdk::logName(const std::string& name) const { log("[VeskSdk]>" + name + "()"); }

// The result tells whether the alert came up. When it did not, do not count on onClose being run;
// modelRefresh shows how to go on in that case.
bool VeskSdk::alertText(const std::string& title, const std::string& message, std::function<void()> onClose) {
  return VeskSdkBindings::alert(title, message, std::move(onClose));
}

bool VeskSdk::alertById(const std::string& titleId, const std::string& messageId, std::function<void()> onClose) {
  // An empty messageId means an alert without a body, so no text is looked up for it.
  return alertText(str(titleId), messageId.empty() ? "" : str(messageId), std::move(onClose));
}

bool VeskSdk::hasCode(const Json& object, int code) {
  // Accepts null or a reply without a code and answers false. Numbers are compared as double, so 0
  // and 0.0 are equal, while the text "0" does not match.
  return object.is_object() && object.contains("resultCode") && object["resultCode"].is_number() &&
         object["resultCode"].get<double>() == code;
}

bool VeskSdk::isOfflineMessage(const Json& object) {
  // Looks just at error.message and leaves resultCode aside. The word sought is shorter than the
  // one in testResult, so a message that makes testResult report offline is found here as well.
  return object.is_object() && object.contains("error") && object["error"].is_object() &&
         textAt(object["error"], "message").find("オフライン") != std::string::npos;
}

// ---- start-up checks ----

bool VeskSdk::getUuid() {
  logName("getUuid");
  Json result;
  try {
    result = VESKCustomOrder::getUuid();
  } catch (const std::exception&) {
    result = nullptr;
  }
  // A thrown error was turned into null above, so it ends in the same alert as a code other than
  // 0. testResult is not used: an offline reply counts as a failure here and isOnline_ stays as it
  // was.
  if (hasCode(result, 0)) return true;
  log("[Alert]>" + str("001") + ", " + str("002"));
  alertById("001", "002");
  return false;
}

// Returns -1, 0 or 1 for a older than, equal to or newer than b. The shorter version is filled up
// with zeros, so "1.2" equals "1.2.0", and "1.10" is newer than "1.9".
int VeskSdk::compareVersions(const std::string& a, const std::string& b) {
  auto x = versionParts(a), y = versionParts(b);
  const std::size_t n = std::max(x.size(), y.size());
  x.resize(n, 0);
  y.resize(n, 0);
  for (std::size_t i = 0; i < n; ++i) {
    if (x[i] < y[i]) return -1;
    if (x[i] > y[i]) return 1;
  }
  return 0;
}

bool VeskSdk::testAndAlertAplicationVersion(const std::string& version) {
  logName("testAndAlertAplicationVersion");
  Json result;
  try {
    result = VESKCustomOrder::getAplicationVersion();
  } catch (const std::exception&) {
    log("[Alert]>" + str("001") + ", " + str("002"));
    alertById("001", "002");
    return false;
  }
  // Offline passes testResult, so the code is asked for separately. A reply without a version is
  // refused with the same alert as an unreachable service: when the version cannot be compared,
  // the answer is false.
  if (!testResult(result, false) || !hasCode(result, 0) || !result.contains("aplicationVersion")) {
    log("[Alert]>" + str("001") + ", " + str("002"));
    alertById("001", "002");
    return false;
  }
  const std::string server = SdkValue::textOf(result["aplicationVersion"]).value_or("");
  log("アプリのバージョン " + versionNumberText(version));
  log("サーバーのバージョン " + versionNumberText(server));
  // Just an older app is turned away; the same or a newer version passes. With app "1.9" and
  // server "1.10" the second parts 9 and 10 decide, and the alert comes up.
  if (compareVersions(version, server) < 0) {
    log("[Alert]>" + str("069") + ", " + str("070"));
    // The link opens when the alert is closed, after this method has already returned false.
    alertById("069", "070", [] { VeskSdkBindings::openLink(str(VeskSdkBindings::isIos() ? "128" : "129")); });
    return false;
  }
  return true;
}

std::string VeskSdk::getStaticContents() {
  logName("getStaticContents");
  Json result;
  try {
    result = VESKCustomOrder::getStaticContents();
  } catch (const std::exception&) {
    return "";
  }
  // Offline passes the test but names no folder.
  if (!testResult(result, false) || !hasCode(result, 0)) return "";
  return textAt(result, "contentsRootPath");
}

// ---- the common test ----

bool VeskSdk::testResult(const Json& object, bool alertErrorMessage) {
  // True means the caller may go on, which covers success and offline alike. A reply without a
  // numeric resultCode fails silently, with neither alert nor log. alertErrorMessage lets callers
  // that have their own way of reporting keep this one quiet.
  if (!object.is_object() || !object.contains("resultCode")) return false;
  const Json& rc = object["resultCode"];
  if (!rc.is_number()) return false;
  const double code = rc.get<double>();
  const std::string message = messageOf(object);
  if (code == 0) {
    // isOnline_ changes in two places of this method, here and in the offline case below. Other
    // error codes leave it as it was.
    isOnline_ = true;
    return true;
  }
  // Code 1 covers two cases told apart by the message text. Offline returns true, so a caller that
  // needs data must also check hasCode(reply, 0); another message is an ordinary failure.
  if (code == 1) {
    // The default object covers a reply without an error field; textAt covers an error that is not
    // an object.
    if (textAt(object.value("error", Json::object()), "message").find("オフラインです") != std::string::npos) {
      log(message);
      isOnline_ = false;
      return true;
    }
    if (alertErrorMessage)
      alertText(str("102"), withoutS3(message));
    else
      log("エラーを出さない");
    return false;
  }
  if (code == 2) {
    log(message);
    return false;
  }
  if (code == 3) {
    if (alertErrorMessage) alertText(str("059"), "");
    return false;
  }
  // The one code that raises its alert even when alertErrorMessage is false, so a quiet caller can
  // still cause an alert here.
  if (code == 4) {
    alertById("118", "119");
    return false;
  }
  // For a model download this code can concern a single item, so modelRefresh looks for it before
  // it calls this method.
  if (code == 5) {
    log(message);
    if (alertErrorMessage) alertText(str("120"), "");
    return false;
  }
  if (code == 6 || code == 7) {
    if (alertErrorMessage) log(message);
    return false;
  }
  if (code == 8) {
    if (alertErrorMessage) {
      log(message);
      alertById("063", "064");
    }
    return false;
  }
  if (code == 9) {
    if (alertErrorMessage) {
      log(message);
      alertById("061", "062");
    }
    return false;
  }
  // Codes not listed above fail without alert or log.
  return false;
}

// ---- design uploads ----

void VeskSdk::orderUpload(const Json& request, std::function<void(const std::string&)> callback) {
  // The common end of both order uploads. The callback receives the design id, or "" on failure.
  // It is not called when this object is gone by the time the reply comes.
  std::weak_ptr<VeskSdk> self = weak_from_this();
  try {
    VESKCustomOrder::saveDesignsForOrders(request, [self, callback](const Json& reply) {
      auto sdk = self.lock();
      if (!sdk) return;
      // Only a real success hands back an id; offline passes the test without one.
      if (sdk->testResult(reply, true) && hasCode(reply, 0) && !textAt(reply, "designId").empty()) {
        if (callback) callback(textAt(reply, "designId"));
      } else if (callback) {
        callback("");
      }
    });
  } catch (const std::exception&) {
    // When the call itself throws, the callback runs before orderUpload returns, so callers must
    // be ready to hear the answer inside their own call.
    if (callback) callback("");
  }
}

void VeskSdk::saveDesignsForOrders(const std::string& designDirectory,
                                   std::function<void(const std::string&)> callback) {
  logName("saveDesignsForOrders");
  // The wrong mode is a mistake of the caller and throws; problems with the design or the service
  // are reported through the callback as "".
  if (VeskSdkBindings::isSunglassMode()) throw framework::utils::Error();
  // The name comes from the design table: only a design folder inside the projects folder is read.
  if (!datas::custom::CustomData::isDesignFolderName(designDirectory)) {
    runtime::core::Log::warn("[VeskSdk] saveDesignsForOrders: not a design folder name");
    if (callback) callback("");
    return;
  }
  Images images = designImages(designFolder(designDirectory));
  try {
    if (auto copyright = VeskSdkBindings::selectedCopyright())
      images[3] = CopyrightComposer::composeInnerRight(images[3], *copyright).string();
  } catch (const std::exception& e) {
    runtime::core::Log::warn(std::string("[VeskSdk] copyright image could not be made: ") + e.what());
    if (callback) callback("");
    return;
  }
  Json request = Json::object();
  request["sku"] = VeskSdkBindings::currentSku();
  merge(request, WireImageNumbering::eyeglassPaths("designImage", images));
  request["designTag"] = "";
  orderUpload(request, std::move(callback));
}

void VeskSdk::saveDesignsForOrdersForSunglass(const std::string& designDirectory,
                                              std::function<void(const std::string&)> callback) {
  logName("saveDesignsForOrdersForSunglass");
  if (!datas::custom::CustomData::isDesignFolderName(designDirectory)) {
    runtime::core::Log::warn("[VeskSdk] saveDesignsForOrdersForSunglass: not a design folder name");
    if (callback) callback("");
    return;
  }
  const auto dir = designFolder(designDirectory);
  std::string lens;
  try {
    lens = CopyrightComposer::composeLens(dir / "sunglass_lens.png", VeskSdkBindings::selectedCopyright()).string();
  } catch (const std::exception& e) {
    runtime::core::Log::warn(std::string("[VeskSdk] lens sheet could not be made: ") + e.what());
    if (callback) callback("");
    return;
  }
  Json request = Json::object();
  request["sku"] = VeskSdkBindings::currentSku();
  merge(request, WireImageNumbering::sunglassPaths("designImage", (dir / "preview_01.png").string(),
                                                       (dir / "preview_02.png").string(), lens,
                                                       (dir / "texture.png").string()));
  request["designTag"] = "";
  request["sunGlassFlag"] = 1;
  orderUpload(request, std::move(callback));
}

void VeskSdk::saveDesignsForOrders(const std::shared_ptr<datas::custom::CustomData>& customData,
                                   std::function<void(const std::string&)> callback) {
  // Tested ahead of the data, so the wrong mode throws even when there is no design to upload. The
  // overload called below repeats the test for callers that bring a folder name.
  if (VeskSdkBindings::isSunglassMode()) throw framework::utils::Error();
  if (!customData || customData->directory.empty()) {
    runtime::core::Log::warn("[VeskSdk] saveDesignsForOrders: no saved design to upload");
    if (callback) callback("");
    return;
  }
  saveDesignsForOrders(customData->directory, std::move(callback));
}

void VeskSdk::saveDesignsForOrdersForSunglass(const std::shared_ptr<datas::custom::CustomData>& customData,
                                              std::function<void(const std::string&)> callback) {
  // A design without a directory has no image files to read, so it ends here with "" before a path
  // is built.
  if (!customData || customData->directory.empty()) {
    runtime::core::Log::warn("[VeskSdk] saveDesignsForOrdersForSunglass: no saved design to upload");
    if (callback) callback("");
    return;
  }
  saveDesignsForOrdersForSunglass(customData->directory, std::move(callback));
}

void VeskSdk::saveDesignsForSns(const std::string& pathA, const std::string& pathB,
                                std::function<void(std::shared_ptr<datas::sdk::SnsImageData>)> callback) {
  logName("saveDesignsForSns");
  std::weak_ptr<VeskSdk> self = weak_from_this();
  try {
    // The app and the service number the two pictures the other way round: pathA is sent as image
    // 2 and pathB as image 1.
    VESKCustomOrder::saveDesignsForSns(Json{{"designImage1Path", pathB}, {"designImage2Path", pathA}},
                                       [self, callback](const Json& reply) {
                                         auto sdk = self.lock();
                                         if (!sdk) return;
                                         std::shared_ptr<datas::sdk::SnsImageData> data;
                                         if (sdk->testResult(reply, false)) {
                                           // The swap is undone here, so the first address in
                                           // SnsImageData belongs to pathA. An offline reply
                                           // passes the test without addresses, and the callback
                                           // then receives null, as it does when one of the two is
                                           // missing.
                                           const std::string a = textAt(reply, "designImage2Url");
                                           const std::string b = textAt(reply, "designImage1Url");
                                           if (!a.empty() && !b.empty())
                                             data = std::make_shared<datas::sdk::SnsImageData>(a, b);
                                         }
                                         if (callback) callback(data);
                                       });
  } catch (const std::exception&) {
    if (callback) callback(nullptr);
  }
}

void VeskSdk::galleryUpload(const Json& request, std::function<void(const Json&)> callback) {
  std::weak_ptr<VeskSdk> self = weak_from_this();
  try {
    VESKCustomOrder::saveDesignsForGalleries(request, [self, callback](const Json& reply) {
      auto sdk = self.lock();
      if (!sdk) return;
      // The callback gets the whole reply on success and a null value otherwise, offline included.
      const bool ok = sdk->testResult(reply, false) && hasCode(reply, 0);
      if (callback) callback(ok ? reply : Json());
    });
  } catch (const std::exception&) {
    if (callback) callback(Json());
  }
}

void VeskSdk::saveDesignsForGalleries(const Images& images, const std::string& userName,
                                      const std::string& userImageUrl, const std::string& sku,
                                      std::function<void(const Json&)> callback) {
  saveDesignsForGalleries(images, userName, userImageUrl, sku, VeskSdkBindings::selectedCopyright(), std::move(callback));
}

void VeskSdk::saveDesignsForGalleries(const Images& images, const std::string& userName,
                                      const std::string& userImageUrl, const std::string& sku,
                                      const std::optional<VeskSdkBindings::Copyright>& copyright,
                                      std::function<void(const Json&)> callback) {
  logName("saveDesignsForGalleries");
  // A copy, because the path at index 3 may be exchanged while the caller's list must stay as it
  // is.
  Images sent = images;
  try {
    if (copyright) sent[3] = CopyrightComposer::composeInnerRight(sent[3], *copyright).string();
  } catch (const std::exception&) {
    if (callback) callback(Json());
    return;
  }
  Json request = WireImageNumbering::eyeglassPaths("designImage", sent);
  request["userName"] = userName;
  request["userImageUrl"] = userImageUrl;
  request["designTag"] = "";
  request["sku"] = sku;
  galleryUpload(request, std::move(callback));
}

void VeskSdk::saveSunglassDesignsForGalleries(const std::string& image1, const std::string& image2,
                                              const std::string& lens, const std::string& texture,
                                              const std::string& userName, const std::string& userImageUrl,
                                              const std::string& sku, std::function<void(const Json&)> callback) {
  saveSunglassDesignsForGalleries(image1, image2, lens, texture, userName, userImageUrl, sku,
                                  VeskSdkBindings::selectedCopyright(), std::move(callback));
}

void VeskSdk::saveSunglassDesignsForGalleries(const std::string& image1, const std::string& image2,
                                              const std::string& lens, const std::string& texture,
                                              const std::string& userName, const std::string& userImageUrl,
                                              const std::string& sku,
                                              const std::optional<VeskSdkBindings::Copyright>& copyright,
                                              std::function<void(const Json&)> callback) {
  logName("saveSunglassDesignsForGalleries");
  std::string lensSent = lens;
  try {
    if (copyright) lensSent = CopyrightComposer::composeInnerRight(lens, *copyright).string();
  } catch (const std::exception&) {
    if (callback) callback(Json());
    return;
  }
  Json request = WireImageNumbering::sunglassPaths("designImage", image1, image2, lensSent, texture);
  request["userName"] = userName;
  request["userImageUrl"] = userImageUrl;
  request["designTag"] = "";
  request["sku"] = sku;
  request["sunGlassFlag"] = 1;
  galleryUpload(request, std::move(callback));
}

// Waits for the reply and returns the new design's id, or "" for failure of whatever kind. The
// image keys start with myDesignImage here and with designImage in the order and gallery uploads.
std::string VeskSdk::saveMyDesigns(const std::string& sku, const Images& images) {
  logName("saveMyDesigns");
  Json myDesign = Json::object();
  myDesign["sku"] = sku;
  myDesign["designTag"] = "";
  merge(myDesign, WireImageNumbering::eyeglassPaths("myDesignImage", images));
  try {
    Json result = VESKCustomOrder::saveMyDesigns(Json{{"myDesign", myDesign}});
    // The id is required as well as the code: without it the design could not be updated or
    // deleted later, so a reply lacking it counts as failed. contains must come before the access,
    // since operator[] on a non-const object would insert the key.
    if (testResult(result, false) && hasCode(result, 0) && result.contains("myDesign") &&
        !textAt(result["myDesign"], "myDesignId").empty())
      return textAt(result["myDesign"], "myDesignId");
  } catch (const std::exception&) {
  }
  log("error");
  return "";
}

std::string VeskSdk::saveMyDesignsForSunglass(const std::string& sku, const std::string& image1,
                                              const std::string& image2, const std::string& lens,
                                              const std::string& texture) {
  logName("saveMyDesigns");
  Json myDesign = Json::object();
  myDesign["sku"] = sku;
  myDesign["designTag"] = "";
  // Sunglasses send four images, two previews, the lens and the texture, where the eyeglass form
  // sends seven.
  merge(myDesign, WireImageNumbering::sunglassPaths("myDesignImage", image1, image2, lens, texture));
  myDesign["sunGlassFlag"] = 1;
  try {
    Json result = VESKCustomOrder::saveMyDesigns(Json{{"myDesign", myDesign}});
    if (testResult(result, false) && hasCode(result, 0) && result.contains("myDesign") &&
        !textAt(result["myDesign"], "myDesignId").empty())
      return textAt(result["myDesign"], "myDesignId");
  } catch (const std::exception&) {
  }
  log("error");
  return "";
}

bool VeskSdk::updateMyDesigns(const std::string& myDesignId, const std::string& sku, const Images& images) {
  logName("updateMyDesigns");
  Json myDesign = Json::object();
  // The id selects the stored design to change; unlike saveMyDesigns, the answer is just whether
  // it worked.
  myDesign["myDesignId"] = myDesignId;
  myDesign["sku"] = sku;
  myDesign["sunGlassFlag"] = VeskSdkBindings::isSunglassMode() ? 1 : 0;
  merge(myDesign, WireImageNumbering::eyeglassPaths("myDesignImage", images));
  try {
    const Json result = VESKCustomOrder::updateMyDesigns(Json{{"myDesign", myDesign}});
    if (testResult(result, false) && hasCode(result, 0)) return true;
  } catch (const std::exception&) {
  }
  log("error");
  return false;
}

bool VeskSdk::updateMyDesignsForSunglass(const std::string& myDesignId, const std::string& sku,
                                         const std::string& image1, const std::string& image2,
                                         const std::string& lens, const std::string& texture) {
  logName("updateMyDesignsForSunglass");
  Json myDesign = Json::object();
  myDesign["myDesignId"] = myDesignId;
  myDesign["sku"] = sku;
  // Fixed at 1, since this method sends sunglass images whatever mode the editor is in.
  myDesign["sunGlassFlag"] = 1;
  merge(myDesign, WireImageNumbering::sunglassPaths("myDesignImage", image1, image2, lens, texture));
  try {
    const Json result = VESKCustomOrder::updateMyDesigns(Json{{"myDesign", myDesign}});
    if (testResult(result, false) && hasCode(result, 0)) return true;
  } catch (const std::exception&) {
  }
  log("error");
  return false;
}

bool VeskSdk::deleteMyDesigns(const std::string& myDesignId) {
  logName("deleteMyDesigns");
  try {
    // The doubled inner braces make {"myDesignId": ...} an object, because its elements are pairs
    // of text and value. With single braces the library would build an array of two texts.
    const Json result = VESKCustomOrder::deleteMyDesigns(Json{{"myDesign", {{"myDesignId", myDesignId}}}});
    if (testResult(result, false) && hasCode(result, 0)) return true;
  } catch (const std::exception&) {
  }
  log("error");
  return false;
}

// ---- catalogue, stock, sets and models ----

void VeskSdk::stockTest(const std::string& operation, const std::string& key, const std::string& sku,
                        std::function<void(const Json&)> callback, bool retry) {
  std::weak_ptr<VeskSdk> self = weak_from_this();
  // One failure path for a bad reply and for a thrown error. It holds copies of the arguments
  // because it can run long after stockTest has returned.
  auto failed = [self, operation, key, sku, callback, retry] {
    auto sdk = self.lock();
    if (!sdk) return;
    // retry says whether the user may be asked to try again. Without it the callback hears null at
    // once. With it, a yes starts the same test again, again with retry set, so the question can
    // come back until the user says no.
    if (!retry) {
      if (callback) callback(Json());
      return;
    }
    const bool shown = VeskSdkBindings::yesNoAlert(
        "", str("132"), str("131"), str("018"),
        [self, operation, key, sku, callback] {
          // The object is looked up once more, as it may have gone while the question was on the
          // screen.
          if (auto s = self.lock()) s->stockTest(operation, key, sku, callback, true);
        },
        [callback] {
          if (callback) callback(Json());
        });
    // A question that cannot be asked must not leave the caller waiting.
    if (!shown && callback) callback(Json());
  };
  try {
    // key names the object in the request and in the reply alike: with "product" the request is
    // {"product": {"sku": ...}}.
    ExtensionCall::call(VESKCustomOrder::context(), operation, Json{{key, {{"sku", sku}}}},
                        [self, key, callback, failed](const Json& reply) {
                          auto sdk = self.lock();
                          if (!sdk) return;
                          // An offline reply passes testResult but has no object under key, so it
                          // goes down the failure path and is not mistaken for an empty stock.
                          if (sdk->testResult(reply, false) && reply.contains(key) && reply[key].is_object()) {
                            // The number is reduced to yes or no: 3 gives {"stock": true}, 0 or a
                            // missing number gives {"stock": false}. Null stays reserved for an
                            // unknown stock.
                            if (callback) callback(Json{{"stock", realAt(reply[key], "number") > 0}});
                          } else {
                            failed();
                          }
                        });
  } catch (const std::exception&) {
    failed();
  }
}

void VeskSdk::hasProductsStockBySku(const std::string& sku, std::function<void(const Json&)> callback, bool retry) {
  logName("hasProductsStockBySku");
  stockTest("getProductsStock", "product", sku, std::move(callback), retry);
}

void VeskSdk::hasSunglassProductsStockBySku(const std::string& sku, std::function<void(const Json&)> callback,
                                            bool retry) {
  logName("hasSunglassProductsStockBySku");
  stockTest("getSunglassesProductsStock", "sunglass", sku, std::move(callback), retry);
}

namespace {
// An unreachable extension throws; the caller then hears a null reply, as from an offline one.
template <typename Call>
void nullIfThrown(const std::function<void(const Json&)>& handler, Call&& call) {
  try {
    call();
  } catch (const std::exception&) {
    // The null goes through the same handler as a real reply and is shaped by it: the group lists
    // turn it into an object with an empty list, while patterns and stamps stay null.
    handler(Json());
  }
}

// The list under `key` sorted by displayOrder; an empty list when the reply has none.
Json withSortedList(const Json& reply, const char* key) {
  // Starts from a new object when the reply is none, so the receiver can go through the list
  // without a test. It also means that a failure and an empty catalogue look the same to it.
  Json out = reply.is_object() ? reply : Json::object();
  out[key] = listSortedBy(out.contains(key) && out[key].is_array() ? out[key] : Json::array(), "displayOrder", true);
  return out;
}
}  // namespace

void VeskSdk::getPsGroups(std::function<void(const Json&)> callback) {
  logName("getPsGroups");
  auto handler = [callback](const Json& reply) {
    if (callback) callback(withSortedList(reply, "psGroups"));
  };
  // The lambda may capture by reference because nullIfThrown runs it before this method returns.
  // The reply handler outlives the method and therefore holds its own copy of callback.
  nullIfThrown(handler, [&] { VESKCustomOrder::getPsGroups(Json{{"contentType", "01"}, {"limit", 9999}}, handler); });
}

void VeskSdk::getSunglassesPsGroups(std::function<void(const Json&)> callback) {
  logName("getSunglassesPsGroups");
  auto handler = [callback](const Json& reply) {
    if (callback) callback(withSortedList(reply, "sunglassesPsGroups"));
  };
  nullIfThrown(handler, [&] { VESKCustomOrder::getSunglassesPsGroups(Json{{"contentType", "02"}, {"limit", 9999}}, handler); });
}

namespace {
// Newest first by updatedAt, then by id, both compared as text; null when there is no list.
Json newestFirst(const Json& reply, const char* list, const char* idKey) {
  // Unlike withSortedList, a missing list gives null, so the receiver can tell a failed reply from
  // one with no entries.
  if (!reply.is_object() || !reply.contains(list) || !reply[list].is_array()) return Json();
  Json out = reply;
  std::stable_sort(out[list].begin(), out[list].end(), [idKey](const Json& a, const Json& b) {
    // Text order equals time order as long as the stamps share one fixed-width form, such as
    // 2012-06-20T03:00:00Z. An entry without updatedAt has "" and goes to the end.
    const std::string ua = textAt(a, "updatedAt"), ub = textAt(b, "updatedAt");
    if (ua != ub) return ua > ub;
    return textAt(a, idKey) > textAt(b, idKey);
  });
  return out;
}
}  // namespace

void VeskSdk::getPatterns(const Json& patternIds, std::function<void(const Json&)> callback) {
  logName("getPatterns");
  // Stands outside nullIfThrown on purpose of effect: this error reaches the caller, while errors
  // of the extension become a null reply.
  if (VeskSdkBindings::isSunglassMode()) throw framework::utils::Error();
  auto handler = [callback](const Json& reply) {
    if (callback) callback(newestFirst(reply, "patterns", "patternId"));
  };
  nullIfThrown(handler, [&] { VESKCustomOrder::getPatterns(Json{{"patternIds", patternIds}}, handler); });
}

void VeskSdk::getSunglassesPatterns(const Json& patternIds, std::function<void(const Json&)> callback) {
  logName("getSunglassesPatterns");
  auto handler = [callback](const Json& reply) {
    if (callback) callback(newestFirst(reply, "sunglassesPatterns", "patternId"));
  };
  nullIfThrown(handler,
               [&] { VESKCustomOrder::getSunglassesPatterns(Json{{"patternIds", patternIds}}, handler); });
}

void VeskSdk::getStamps(const Json& stampIds, std::function<void(const Json&)> callback) {
  logName("getStamps");
  // Read once, so the operation and the list key looked for in its reply belong together even if
  // the mode changes while the reply is under way. The captured pointer refers to a string
  // literal, which lasts as long as the program.
  const bool sunglass = VeskSdkBindings::isSunglassMode();
  const char* list = sunglass ? "sunglassesStamps" : "stamps";
  auto handler = [callback, list](const Json& reply) {
    if (callback) callback(newestFirst(reply, list, "stampId"));
  };
  nullIfThrown(handler, [&] {
      if (sunglass)
        VESKCustomOrder::getSunglassesStamps(Json{{"stampIds", stampIds}}, handler);
      else
        VESKCustomOrder::getStamps(Json{{"stampIds", stampIds}}, handler);
  });
}

void VeskSdk::getPatternStampValidations(std::function<void(const Json&)> callback) {
  logName("getPatternStampValidations");
  auto handler = [callback](const Json& reply) {
    // Handed on as it came, without testResult, so the receiver must be ready for null, offline
    // and error replies.
    if (callback) callback(reply);
  };
  nullIfThrown(handler, [&] { VESKCustomOrder::getPatternStampValidations(handler); });
}

void VeskSdk::getSunglassesPatternStampValidations(std::function<void(const Json&)> callback) {
  logName("getSunglassesPatternStampValidations");
  auto handler = [callback](const Json& reply) {
    if (callback) callback(reply);
  };
  nullIfThrown(handler, [&] { VESKCustomOrder::getSunglassesPatternStampValidations(handler); });
}

void VeskSdk::getLensOptions(std::function<void(const Json&)> callback) {
  logName("getLensOptions");
  auto handler = [callback](const Json& reply) {
    Json out = reply;
    // A reply without a lens list is passed on unchanged; no empty list is put in its place as the
    // group lists do. The copy is needed because the reply is const.
    if (out.is_object() && out.contains("lensList") && out["lensList"].is_array())
      out["lensList"] = listSortedBy(out["lensList"], "displayOrder", true);
    if (callback) callback(out);
  };
  nullIfThrown(handler, [&] { VESKCustomOrder::getLensOptions(handler); });
}

void VeskSdk::getModel(std::function<void()> complete, std::function<void(const Json&)> progress,
                       std::function<void()> error) {
  logName("getModel");
  modelRefresh(false, std::move(complete), std::move(progress), std::move(error));
}

void VeskSdk::getSunglassModel(std::function<void()> complete, std::function<void(const Json&)> progress,
                               std::function<void()> error) {
  logName("getSunglassModel");
  modelRefresh(true, std::move(complete), std::move(progress), std::move(error));
}

void VeskSdk::modelRefresh(bool sunglass, std::function<void()> complete, std::function<void(const Json&)> progress,
                           std::function<void()> error) {
  static const char* kBuiltInAt = "2012-06-20T03:00:00Z";
  Json request = Json::object();
  // Sunglasses ask for one model and the other branch for eight. includeFiles names a subset with
  // a time for each entry: the one sunglass code, or the first four of the eight.
  if (sunglass) {
    request["kataCds"] = Json::array({"TVA-22B-390"});
    request["includeFiles"] = Json::array({Json{{"kataCd", "TVA-22B-390"}, {"updatedAt", kBuiltInAt}}});
  } else {
    request["kataCds"] = Json::array({"KVA-21B-731", "KVA-21B-732", "PVA-21B-847", "PVA-21B-848", "KVA-22B-418",
                                      "KVA-22B-419", "PVA-22B-253", "PVA-22B-254"});
    Json include = Json::array();
    for (const char* code : {"KVA-21B-731", "KVA-21B-732", "PVA-21B-847", "PVA-21B-848"})
      include.push_back(Json{{"kataCd", code}, {"updatedAt", kBuiltInAt}});
    request["includeFiles"] = include;
  }
  const char* itemKey = sunglass ? "sunglassesModel" : "model";

  // The state of one download run. It is shared because the reply handler, the timer and the
  // failure path outlive this function. downloads stays 0 until the service has said how many
  // items follow, and ended turns whatever comes later into nothing.
  struct Attempt {
    long long downloads = 0;
    long long count = 0;
    bool ended = false;
    std::string callbackId;
    runtime::core::MainLoop::TimerId timeout = 0;
  };
  auto attempt = std::make_shared<Attempt>();
  std::weak_ptr<VeskSdk> self = weak_from_this();

  // Ends the attempt through its failure path: the listener goes, so a retry starts alone, and
  // error runs even when the alert cannot be shown (another one is open, e.g. maintenance).
  auto fail = [attempt, error] {
    // Failure can be reported from a reply, the timer and the catch below. The flag lets the first
    // one through, and it is set before the alert so that a call arriving meanwhile does nothing.
    if (attempt->ended) return;
    attempt->ended = true;
    if (attempt->timeout) runtime::services::OneShotTimer::cancel(attempt->timeout);
    try {
      // An error while releasing is dropped, because the alert and the error callback must still
      // follow.
      ExtensionCall::release(VESKCustomOrder::context(), attempt->callbackId);
    } catch (const std::exception&) {
    }
    // error runs once: on closing the alert, or directly below when the alert did not come up.
    const bool shown = VeskSdkBindings::alert(str("125"), str("126"), [error] {
      if (error) error();
    });
    if (!shown && error) error();
  };
  auto count = [attempt, complete, progress] {
    // Called for an item that arrived and for one that failed. With 4 downloads the first call
    // reports 0.25 and the fourth 1.0, and complete follows that last report.
    attempt->count += 1;
    if (attempt->downloads != 0 && progress)
      progress(Json{{"loaded", attempt->count},
                    {"total", attempt->downloads},
                    {"progress", static_cast<double>(attempt->count) / static_cast<double>(attempt->downloads)}});
    if (attempt->count == attempt->downloads) {
      // Set ahead of complete, so later replies and the timer are ignored, also while complete is
      // running.
      attempt->ended = true;
      if (attempt->timeout) runtime::services::OneShotTimer::cancel(attempt->timeout);
      if (complete) complete();
    }
  };
  auto handler = [self, attempt, itemKey, fail, count](const Json& reply) {
    auto sdk = self.lock();
    if (!sdk || attempt->ended) return;
    // Has to come before testResult, which treats 5 as a failure and would end the whole run
    // because of one item.
    if (hasCode(reply, 5)) {
      // Before any count reply a 5 is the whole call failing: no item replies follow.
      if (attempt->downloads == 0) {
        fail();
        return;
      }
      // The failed item counts as done, otherwise the total would not be reached and the run would
      // wait for the timeout. Its model address stays as it was.
      count();
      return;
    }
    // Offline passes testResult, so the code is checked too; an offline reply ends the run through
    // the failure path.
    if (!sdk->testResult(reply, false) || !hasCode(reply, 0)) {
      fail();
      return;
    }
    // The reply with the total comes ahead of the items. It sets the number to reach and is not an
    // item itself, so it is not counted.
    if (reply.contains("downloads") && reply["downloads"].is_number() && reply["downloads"].get<double>() != 0) {
      attempt->downloads = static_cast<long long>(reply["downloads"].get<double>());
      return;
    }
    if (reply.contains(itemKey) && reply[itemKey].is_object()) {
      const std::string path = textAt(reply[itemKey], "3dmodelDataPath");
      // An item without a path still counts towards the total, but the address in use is left
      // alone.
      if (!path.empty()) VeskSdkBindings::setModelUrl(textAt(reply[itemKey], "kataCd"), path);
      count();
      return;
    }
    // A count of 0, or a reply that is neither count nor item: nothing more will come.
    fail();
  };
  // A service that never answers ends the attempt as offline, so start-up never waits for ever.
  if (runtime::core::MainLoop::hasCurrent())
    attempt->timeout = runtime::services::OneShotTimer::after(MODEL_TIMEOUT_MS, [self, attempt, fail] {
      // Cleared first because this timer has just fired; fail would otherwise cancel it.
      attempt->timeout = 0;
      if (attempt->ended) return;
      runtime::core::Log::warn("[VeskSdk] model download timed out");
      if (auto sdk = self.lock()) sdk->isOnline_ = false;
      fail();
    });
  try {
    if (sunglass)
      VESKCustomOrder::getSunglassesModels(request, handler);
    else
      VESKCustomOrder::getModels(request, handler);
    // Read straight after the call, before another call to the extension can take its place. fail
    // needs it to release this run's listener.
    attempt->callbackId = ExtensionCall::lastCallbackId();
  } catch (const std::exception&) {
    fail();
  }
}

// ---- orders and settlement ----

void VeskSdk::saveOrders(const std::string& sku, const std::string& designId,
                         const std::optional<std::string>& myDesignId, std::uint32_t count,
                         const std::shared_ptr<datas::sdk::OrderDesignOptionData>& option, const Json& psGroup,
                         std::function<void(std::shared_ptr<datas::sdk::OrderData>)> callback) {
  logName("saveOrders");
  Json design = Json::object();
  design["sku"] = sku;
  design["designId"] = designId;
  design["count"] = count;
  // Without options or a saved design the keys are still sent, with null as their value, whereas
  // sunGlassFlag is left out altogether outside sunglass mode.
  design["option"] = option ? option->toObjectForSdk() : Json();
  design["myDesignId"] = SdkValue::textOrNull(myDesignId);
  design["psGroup"] = psGroup;
  if (VeskSdkBindings::isSunglassMode()) design["sunGlassFlag"] = 1;
  std::weak_ptr<VeskSdk> self = weak_from_this();
  try {
    VESKCustomOrder::saveOrders(Json{{"order", {{"designs", Json::array({design})}}}}, [self, callback](
                                                                                            const Json& reply) {
      auto sdk = self.lock();
      if (!sdk) return;
      // Offline passes the test and has no order, so code and content are both checked before an
      // order is built.
      if (sdk->testResult(reply, true) && hasCode(reply, 0) && reply.contains("order") && reply["order"].is_object()) {
        const Json& o = reply["order"];
        auto order = std::make_shared<datas::sdk::OrderData>();
        // A field of the wrong form throws somewhere in this block. The half-filled order is then
        // discarded and the callback hears null, so a caller does not see wrong amounts.
        try {
          order->orderId = SdkValue::textOf(o.value("orderId", Json()));
          order->totalPrice = SdkValue::amountOf(o.value("totalPrice", Json()));
          order->totalTax = SdkValue::amountOf(o.value("totalTax", Json()));
          order->postage = SdkValue::amountOf(o.value("postage", Json()));
          order->totalPriceIncludingTax = SdkValue::amountOf(o.value("totalPriceIncludingTax", Json()));
          order->commission = SdkValue::amountOf(o.value("commission", Json()));
          const Json designs = o.value("designs", Json::array());
          for (std::size_t i = 0; i < designs.size(); ++i) {
            const Json& d = designs[i];
            auto line = std::make_shared<datas::sdk::OrderDesignData>();
            line->setDesignId(textAt(d, "designId"));
            // A line without the flag is taken as 0.
            line->sunGlassFlag = SdkValue::amountOf(d.value("sunGlassFlag", Json(0)));
            line->setSku(textAt(d, "sku"));
            line->designImage1Url = SdkValue::textOf(d.value("designImage1Url", Json()));
            line->designImage2Url = SdkValue::textOf(d.value("designImage2Url", Json()));
            line->count = SdkValue::amountOf(d.value("count", Json()));
            line->price = SdkValue::amountOf(d.value("price", Json()));
            line->tax = SdkValue::amountOf(d.value("tax", Json()));
            order->setDesignAt(line, i);
          }
        } catch (const std::exception&) {
          runtime::core::Log::warn("[VeskSdk] saveOrders: the order in the reply is incomplete");
          if (callback) callback(nullptr);
          return;
        }
        // An order without an id is useless to the later steps, which address it by that id;
        // updateOrders throws for one.
        if (!order->orderId || order->orderId->empty()) {
          if (callback) callback(nullptr);
          return;
        }
        if (callback) callback(order);
        return;
      }
      // Reached by failed and by offline replies. testResult says nothing to the user about
      // offline, so the alert for it is raised here; the callback hears null in either case.
      if (isOfflineMessage(reply)) sdk->alertById("059", "068");
      if (callback) callback(nullptr);
    });
  } catch (const std::exception&) {
    if (callback) callback(nullptr);
  }
}

void VeskSdk::deleteOrder(const std::string& orderId) {
  logName("deleteOrder");
  // Nothing is reported back: neither the result nor an error reaches the caller, who cannot learn
  // from this call whether the order is gone.
  try {
    VESKCustomOrder::deleteOrders(Json{{"order", {{"orderId", orderId}}}});
  } catch (const std::exception&) {
  }
}

void VeskSdk::updateOrders(const datas::sdk::OrderData& orderData, const std::string& action,
                           std::function<void(bool)> callback) {
  logName("updateOrders");
  // An order id and a first design with a sku are required. Without them this throws before
  // anything is sent, and the callback is not called.
  auto line = orderData.getDesignAt(0);
  if (!orderData.orderId || orderData.orderId->empty() || !line || !line->sku() || line->sku()->empty())
    throw framework::utils::Error();
  Json order = orderData.toObjectForSdk();
  if (!action.empty()) order["action"] = action;
  std::weak_ptr<VeskSdk> self = weak_from_this();
  try {
    VESKCustomOrder::updateOrders(Json{{"order", order}}, [self, callback](const Json& reply) {
      auto sdk = self.lock();
      if (!sdk) return;
      if (sdk->testResult(reply, true)) {
        // Three outcomes: code 0 gives true; a reply that passed as offline gets its alert here
        // and gives false; a failed test gives false below, with the alerts left to testResult.
        if (isOfflineMessage(reply) || !hasCode(reply, 0)) {
          sdk->alertById("059", "068");
          if (callback) callback(false);
        } else if (callback) {
          callback(true);
        }
      } else if (callback) {
        callback(false);
      }
    });
  } catch (const std::exception&) {
    if (callback) callback(false);
  }
}

void VeskSdk::getPrice(const std::string& orderId, std::uint32_t totalPrice, std::uint32_t totalTax,
                       std::uint32_t postage, std::uint32_t commission, std::uint32_t totalPriceIncludingTax,
                       const std::string& payment, std::function<void(std::shared_ptr<datas::sdk::PriceData>)> callback) {
  logName("getPrice");
  Json order = Json::object();
  order["orderId"] = orderId;
  order["totalPrice"] = totalPrice;
  order["totalTax"] = totalTax;
  order["postage"] = postage;
  order["commission"] = commission;
  order["totalPriceIncludingTax"] = totalPriceIncludingTax;
  // Left out while no way of payment has been chosen, instead of being sent as empty text.
  if (!payment.empty()) order["payment"] = payment;
  std::weak_ptr<VeskSdk> self = weak_from_this();
  try {
    VESKCustomOrder::getPrice(Json{{"order", order}}, [self, callback](const Json& reply) {
      auto sdk = self.lock();
      if (!sdk) return;
      // Offline passes the test but carries no price.
      if (sdk->testResult(reply, false) && hasCode(reply, 0) && reply.contains("order") && reply["order"].is_object()) {
        // Amounts missing from the reply become 0. The five amounts passed on are all numbers, so
        // exchanging two of them would still compile; keep their order in step with PriceData.
        const Json& o = reply["order"];
        if (callback)
          callback(std::make_shared<datas::sdk::PriceData>(textAt(o, "orderId"), realAt(o, "totalPrice"),
                                                           realAt(o, "totalTax"), realAt(o, "postage"),
                                                           realAt(o, "commission"), realAt(o, "totalPriceIncludingTax")));
      } else if (callback) {
        callback(nullptr);
      }
    });
  } catch (const std::exception&) {
    if (callback) callback(nullptr);
  }
}

Json VeskSdk::getSettlementsUrl(const std::string& orderId, const std::string& payment) {
  logName("getSettlementsUrl");
  // A settlement page depends on the way of payment, so a call without one throws, while failures
  // of the service return null.
  if (payment.empty()) throw framework::utils::Error();
  try {
    Json result = VESKCustomOrder::getSettlementsUrl(Json{{"order", {{"orderId", orderId}, {"payment", payment}}}});
    // An offline result passes the test but holds no settlement address.
    if (testResult(result, false) && hasCode(result, 0) && !textAt(result, "settlementsUrl").empty()) return result;
  } catch (const std::exception&) {
  }
  // Becomes a JSON null, so test the result with is_null. On success the caller gets the whole
  // reply and takes settlementsUrl from it.
  return nullptr;
}

// ---- purchases ----

std::optional<std::vector<std::shared_ptr<datas::sdk::PurchasesData>>> VeskSdk::purchasesFrom(const Json& result,
                                                                                                bool firstPage) {
  // Shared by the first and the later pages. nullopt means failure, an empty list means there are
  // no purchases. Both failure cases raise an alert that leads back in the history when it is
  // closed, with different texts for offline and for a failed test.
  if (testResult(result, false)) {
    if (isOfflineMessage(result) || !hasCode(result, 0)) {
      alertById("059", "068", [] { VeskSdkBindings::historyBack(); });
      return std::nullopt;
    }
    std::vector<std::shared_ptr<datas::sdk::PurchasesData>> list;
    const Json purchases = result.value("purchases", Json::array());
    for (const Json& p : purchases) {
      auto row = std::make_shared<datas::sdk::PurchasesData>();
      row->purchaseId = textAt(p, "purchaseId");
      row->totalPriceIncludingTax = realAt(p, "totalPriceIncludingTax");
      row->postage = realAt(p, "postage");
      row->totalTax = realAt(p, "totalTax");
      row->updateAt = textAt(p, "updateAt");
      row->orderNo = textAt(p, "orderNo");
      row->orderAt = textAt(p, "orderAt");
      row->createdAt = textAt(p, "createdAt");
      const Json designs = p.value("designs", Json::array());
      // The row shows the first design alone. A purchase without designs still gets a row, with
      // the design fields at their defaults.
      if (designs.is_array() && !designs.empty()) {
        const Json& d = designs[0];
        row->sku = textAt(d, "sku");
        row->tax = realAt(d, "tax");
        row->count = realAt(d, "count");
        row->price = realAt(d, "price");
        row->totalPrice = realAt(d, "totalPrice");
        // The two pictures change places, as in saveDesignsForSns: the app's image 1 is the
        // service's image 2.
        row->designImage1Url = textAt(d, "designImage2Url");
        row->designImage2Url = textAt(d, "designImage1Url");
      }
      list.push_back(row);
    }
    const Json key = result.value("nextKey", Json());
    if (firstPage) {
      // An empty first page drops the key, even if the service sent one, so hasNextPurchases
      // answers no. Later pages take the key as it comes, and a missing key becomes null.
      purchasesNextKey_ = list.empty() ? Json() : key;
    } else {
      purchasesNextKey_ = key;
    }
    return list;
  }
  alertById("059", "067", [] { VeskSdkBindings::historyBack(); });
  return std::nullopt;
}

std::optional<std::vector<std::shared_ptr<datas::sdk::PurchasesData>>> VeskSdk::getPurchases() {
  logName("getPurchases");
  // Cleared before the request, so a first page that fails does not leave an old key behind for
  // nextPurchases.
  purchasesNextKey_ = nullptr;
  Json result;
  try {
    result = VESKCustomOrder::getPurchases(Json{{"limit", PURCHASE_PAGE_SIZE}});
  } catch (const std::exception&) {
    return std::nullopt;
  }
  return purchasesFrom(result, true);
}

std::optional<std::vector<std::shared_ptr<datas::sdk::PurchasesData>>> VeskSdk::nextPurchases() {
  logName("nextPurchases");
  Json result;
  try {
    // The key is sent without a test, so ask hasNextPurchases first. If the call throws, the key
    // is kept and the same page can be asked for again.
    result = VESKCustomOrder::getPurchases(Json{{"limit", PURCHASE_PAGE_SIZE}, {"nextKey", purchasesNextKey_}});
  } catch (const std::exception&) {
    return std::nullopt;
  }
  return purchasesFrom(result, false);
}

bool VeskSdk::hasNextPurchases() const {
  // Null and empty text both mean that no page follows. A key of another type counts as present.
  return !purchasesNextKey_.is_null() && !(purchasesNextKey_.is_string() && purchasesNextKey_.get<std::string>().empty());
}

std::shared_ptr<datas::sdk::PurchasesDetailData> VeskSdk::getPurchasesDetail(const std::string& purchaseId) {
  logName("getPurchasesDetail");
  Json result;
  try {
    result = VESKCustomOrder::getPurchasesDetail(Json{{"purchase", {{"purchaseId", purchaseId}}}});
  } catch (const std::exception&) {
    return nullptr;
  }
  // A failed test and a passed reply without a purchase have different alert texts, but both end
  // with null and lead back in the history. An extension error returns null above without an
  // alert.
  if (!testResult(result, false)) {
    alertById("059", "066", [] { VeskSdkBindings::historyBack(); });
    return nullptr;
  }
  if (isOfflineMessage(result) || !hasCode(result, 0) || !result.contains("purchase") ||
      !result["purchase"].is_object()) {
    alertById("059", "060", [] { VeskSdkBindings::historyBack(); });
    return nullptr;
  }
  const Json& p = result["purchase"];
  auto detail = std::make_shared<datas::sdk::PurchasesDetailData>();
  detail->orderId = textAt(p, "orderId");
  // The detail page addresses a purchase by its order id.
  detail->purchaseId = textAt(p, "orderId");
  const Json designs = p.value("designs", Json::array());
  // Falls back to an empty object, so the fields below become empty or 0 and the detail still
  // opens with the totals of the purchase.
  const Json d = designs.is_array() && !designs.empty() ? designs[0] : Json::object();
  detail->sku = textAt(d, "sku");
  detail->productName = textAt(d, "productName");
  detail->designName = textAt(d, "designName");
  // Brings the service's picture numbers into the app's order, so index 0 to 6 go to image 1 to 7
  // without a further swap.
  const auto images = WireImageNumbering::appImagesOf(d, "designImage");
  detail->designImage1Url = images[0];
  detail->designImage2Url = images[1];
  detail->designImage3Url = images[2];
  detail->designImage4Url = images[3];
  detail->designImage5Url = images[4];
  detail->designImage6Url = images[5];
  detail->designImage7Url = images[6];
  detail->count = realAt(d, "count");
  detail->price = realAt(d, "price");
  detail->tax = realAt(d, "tax");
  detail->totalPriceIncludingTax = realAt(p, "totalPriceIncludingTax");
  detail->totalPrice = realAt(p, "totalPrice");
  detail->totalTax = realAt(p, "totalTax");
  detail->postage = realAt(p, "postage");
  detail->commission = realAt(p, "commission");
  detail->orderAt = textAt(p, "orderAt");
  detail->orderNo = textAt(p, "orderNo");
  return detail;
}

// ---- user and settings pages ----

void VeskSdk::sendUserFromStorage() {
  logName("setUser");
  datas::sdk::UserData user;
  user.readFromStorage();
  datas::sdk::OrderDesignOptionData lens;
  lens.readLensPropertyFromStorage();
  Json request = user.toObject();
  // The stored lens options travel inside the user object as a list with one entry, so toObject
  // must run before this line.
  request["user"]["option"] = Json::array({lens.toObjectForSdk()});
  try {
    // The result is not returned. The test still matters, as it updates isOnline_ and can raise
    // the alert for code 4.
    testResult(VESKCustomOrder::saveUser(request), false);
  } catch (const std::exception&) {
  }
}

Json VeskSdk::getAddress(const std::string& zipCode1, const std::string& zipCode2) {
  logName("getAddress");
  try {
    Json result = VESKCustomOrder::getAddress(Json{{"zipCode1", zipCode1}, {"zipCode2", zipCode2}});
    // Offline passes the test but finds no address.
    if (testResult(result, false) && hasCode(result, 0) && result.contains("address")) return result["address"];
  } catch (const std::exception&) {
  }
  return nullptr;
}

Json VeskSdk::getValidationRules() {
  logName("getValidationRules");
  try {
    Json result = VESKCustomOrder::getValidationRules();
    // Read without testResult, so isOnline_ is not touched and no alert appears; a reply without
    // rules gives null, as a thrown error does.
    return result.is_object() ? result.value("validationRules", Json()) : Json();
  } catch (const std::exception&) {
    return nullptr;
  }
}

// ---- gallery and likes ----

std::optional<std::vector<std::shared_ptr<datas::gallery::GalleryItemData>>> VeskSdk::galleriesFrom(
    const Json& result) {
  // An offline reply passes the test and is a page of whatever it holds.
  if (!testResult(result, false)) return std::nullopt;
  // Replaces the key of the page before, so a missing key ends the list. Empty text is turned into
  // null as well, which leaves nextGalleries with a single test for the end.
  galleriesNextKey_ = result.value("nextKey", Json());
  if (galleriesNextKey_.is_string() && galleriesNextKey_.get_ref<const std::string&>().empty())
    galleriesNextKey_ = nullptr;
  std::vector<std::shared_ptr<datas::gallery::GalleryItemData>> list;
  const Json galleries = result.value("galleries", Json::array());
  for (const Json& g : galleries) {
    auto item = std::make_shared<datas::gallery::GalleryItemData>();
    item->sku = textAt(g, "sku");
    item->galleryId = textAt(g, "galleryId");
    const auto images = WireImageNumbering::appImagesOf(g, "galleryImage");
    item->galleryImage1Url = images[0];
    item->galleryImage2Url = images[1];
    item->galleryImage3Url = images[2];
    item->galleryImage4Url = images[3];
    item->galleryImage5Url = images[4];
    item->galleryImage6Url = images[5];
    item->galleryImage7Url = images[6];
    item->userName = textAt(g, "userName");
    item->userImageUrl = textAt(g, "userImageUrl");
    // The user's own like is kept apart from the count: likes 5 with like 1 is stored as 4 and
    // marked, likes 5 with like 0 is stored as 5. Changing one without the other would count the
    // own like twice or lose it.
    const bool fav = realAt(g, "like") == 1;
    item->setFav(fav);
    item->setFavCount(static_cast<long long>(realAt(g, "likes")) - (fav ? 1 : 0));
    item->purchasableFlag = static_cast<std::int32_t>(realAt(g, "purchasableFlag"));
    list.push_back(item);
  }
  return list;
}

std::optional<std::vector<std::shared_ptr<datas::gallery::GalleryItemData>>> VeskSdk::getGalleries() {
  logName("getGalleries");
  // As with purchases, the old key goes before the request, so a failure leaves nothing to page on
  // from.
  galleriesNextKey_ = nullptr;
  try {
    return galleriesFrom(VESKCustomOrder::getGalleries(Json{{"limit", GALLERY_PAGE_SIZE}}));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::optional<std::vector<std::shared_ptr<datas::gallery::GalleryItemData>>> VeskSdk::nextGalleries() {
  logName("nextGalleries");
  // nullopt here can also mean that there is nothing to do: no further page, or another page still
  // loading. Treat it as no new items and not as an error to show.
  if (galleriesNextKey_.is_null() || VeskSdkBindings::nextLoading()) return std::nullopt;
  // The flag lies outside this object and blocks further calls while it is set, so both ways out
  // of the request, the thrown error and the normal return, have to clear it.
  VeskSdkBindings::setNextLoading(true);
  Json result;
  try {
    result = VESKCustomOrder::getGalleries(Json{{"limit", GALLERY_PAGE_SIZE}, {"nextKey", galleriesNextKey_}});
  } catch (const std::exception&) {
    VeskSdkBindings::setNextLoading(false);
    return std::nullopt;
  }
  VeskSdkBindings::setNextLoading(false);
  if (!testResult(result, false)) return std::nullopt;
  if (!result.contains("galleries") || !result["galleries"].is_array()) {
    // A page without a list still moves the key on, so the next call does not ask for the same
    // page again.
    galleriesNextKey_ = result.value("nextKey", Json());
    return std::nullopt;
  }
  return galleriesFrom(result);
}

void VeskSdk::favorite(const std::string& operation, const std::string& galleryId,
                       std::function<void(bool)> callback) {
  // operation is the log name and also the switch: text other than "saveMyFavoriteGallery" removes
  // the like.
  logName(operation);
  std::weak_ptr<VeskSdk> self = weak_from_this();
  // Shared between this call and the handler: the result is stored after the call returns and read
  // when the reply arrives. It starts as false, so a like counts as refused until the result has
  // been seen.
  auto passed = std::make_shared<bool>(false);
  auto handler = [self, passed, callback](const Json&) {
    if (!self.lock()) return;
    if (callback) callback(*passed);
  };
  const Json request = Json{{"gallery", {{"galleryId", galleryId}}}};
  try {
    // The like is judged by the synchronous result; the reply only says when.
    const Json result = operation == "saveMyFavoriteGallery" ? VESKCustomOrder::saveMyFavoriteGallery(request, handler)
                                                             : VESKCustomOrder::deleteMyFavoriteGallery(request, handler);
    // Offline passes the common test but took no like.
    *passed = testResult(result, false) && hasCode(result, 0);
  } catch (const std::exception&) {
    if (callback) callback(false);
  }
}

void VeskSdk::saveMyFavoriteGallery(const std::string& galleryId, std::function<void(bool)> callback) {
  favorite("saveMyFavoriteGallery", galleryId, std::move(callback));
}

void VeskSdk::deleteMyFavoriteGallery(const std::string& galleryId, std::function<void(bool)> callback) {
  favorite("deleteMyFavoriteGallery", galleryId, std::move(callback));
}

}  // namespace vesk::external::sdk
