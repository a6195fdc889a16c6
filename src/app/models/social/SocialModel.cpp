/*
 * Holds the data of the share in progress and does the fetching, uploading and publishing that the
 * Facebook and Twitter flows have in common. A flow calls beginShare, for a gallery design
 * makePreviewsLocal, then the uploads it needs, and endShare when its screen is left. Every
 * asynchronous answer is checked against _run and _sharing, so one that belongs to an ended or
 * replaced share changes nothing. A step that cannot go on either reports to its callback or shows
 * an alert and goes back in the scene history, in which case the callback is not called.
 */
#include "app/models/social/SocialModel.h"

#include <set>

#include <glib.h>

#include "app/Vesk.h"
#include "app/VeskStr.h"
#include "app/datas/sdk/SnsImageData.h"
#include "app/external/sdk/VeskSdk.h"
#include "app/framework/command/net/LoadImage.h"
#include "app/framework/scenes/SceneManager.h"
#include "app/models/GlobalModel.h"
#include "app/models/social/FacebookModel.h"
#include "app/models/social/TwitterModel.h"
#include "app/net/VeskStorage.h"
#include "app/net/VeskStorageType.h"
#include "runtime/bitmap/PngCodec.h"
#include "runtime/core/Log.h"
#include "runtime/core/MainLoop.h"
#include "runtime/display/Bitmap.h"
#include "runtime/services/Files.h"
#include "runtime/services/HostServices.h"

namespace fs = std::filesystem;

namespace vesk::models::social {

namespace {

// One list for the whole process, not one for each model.
std::vector<fs::path>& sharedFolders() {
  static std::vector<fs::path> folders;
  return folders;
}

std::shared_ptr<external::sdk::VeskSdk> sdk() {
  if (auto s = Vesk::sdk()) return s;
  return external::sdk::VeskSdk::shared();
}

// Both paths are resolved first, so ".." and symbolic links cannot make an outside file look like
// an inside one. They are then compared name by name, not as text: "/a/img2/x.png" is not inside
// "/a/img" because "img2" differs from "img". The folder itself does not count as inside, and a
// path that cannot be resolved is refused.
bool inside(const fs::path& file, const fs::path& folder) {
  std::error_code ec;
  const fs::path f = fs::weakly_canonical(file, ec);
  if (ec) return false;
  const fs::path d = fs::weakly_canonical(folder, ec);
  if (ec || d.empty()) return false;
  auto fi = f.begin();
  for (auto di = d.begin(); di != d.end(); ++di, ++fi) {
    if (di->empty()) continue;  // a trailing separator
    if (fi == f.end() || *fi != *di) return false;
  }
  return fi != f.end();
}

// A local gallery image as a native path: "file://" addresses are converted; "" for others.
std::string nativePath(const std::string& address) {
  if (address.rfind("file://", 0) != 0) return address;
  char* file = g_filename_from_uri(address.substr(0, address.find_first_of("?#")).c_str(), nullptr, nullptr);
  std::string out = file ? file : "";
  g_free(file);
  return out;
}

}  // namespace

// Both models get a reference to an object still under construction; their constructors may only
// store it.
SocialModel::SocialModel()
    : _twitter(std::make_shared<TwitterModel>(*this)), _facebook(std::make_shared<FacebookModel>(*this)) {}

SocialModel::~SocialModel() { *_alive = false; }

void SocialModel::beginShare() {
  // A new number, even when a share is still open, cuts off the answers of that earlier share.
  ++_run;
  _sharing = true;
}

void SocialModel::endShare() {
  ++_run;
  _sharing = false;
}

void SocialModel::setSharedImageFolders(std::vector<fs::path> folders) { sharedFolders() = std::move(folders); }

bool SocialModel::isSharedImagePath(const fs::path& path) {
  if (path.empty() || !path.is_absolute()) return false;
  // Works on a copy, so the temporary folder is looked up for each call and never added to the
  // registered list.
  std::vector<fs::path> folders = sharedFolders();
  if (auto temp = net::VeskStorage::getDirectoryByStorageType(net::VeskStorageType::TEMP)) folders.push_back(*temp);
  for (const auto& folder : folders)
    if (inside(path, folder)) return true;
  return false;
}

void SocialModel::uploadAlert(std::function<void()> then) {
  const int run = _run;
  std::weak_ptr<bool> alive = _alive;
  auto after = [this, alive, run, then] {
    if (alive.expired() || !current(run)) return;
    if (then) then();
  };
  // If the alert cannot be shown, nobody will close it, so the continuation runs at once and the
  // flow does not hang.
  if (!Vesk::model().alert(VeskStr::getStringById("076"), VeskStr::getStringById("077"), after)) after();
}

void SocialModel::stop() {
  uploadAlert([] {
    if (auto manager = Vesk::manager()) manager->gotoHistoryBack();
  });
}

// The previews are handled one after the other, and each field is overwritten with its local path
// as soon as that is known. If the second fails, the first therefore already points to the local
// copy.
void SocialModel::makePreviewsLocal(std::function<void()> callback) {
  const int run = _run;
  std::weak_ptr<bool> alive = _alive;
  auto localise = [this, alive, run](const std::string& address, std::function<void(const std::string&)> next) {
    net::VeskStorage::saveTempImagePathForGallery(address, [this, alive, run, next](const std::string& got) {
      if (alive.expired() || !current(run)) return;
      const std::string path = nativePath(got);
      if (path.empty() || !isSharedImagePath(path)) {
        runtime::core::Log::warn("share: a gallery image could not be had");
        stop();
        return;
      }
      next(path);
    });
  };
  localise(sharePreviewPathA, [this, localise, callback](const std::string& a) {
    setPreviewPathA(a);
    localise(sharePreviewPathB, [this, callback](const std::string& b) {
      setPreviewPathB(b);
      if (callback) callback();
    });
  });
}

// There are three ends: callback(true), callback(false) when the SDK is missing or returns no
// record, and no callback at all when a preview could not be prepared, since stop then leaves the
// screen. Callers must not wait for an answer in the last case.
void SocialModel::uploadToSns(std::function<void(bool)> callback) {
  const int run = _run;
  std::weak_ptr<bool> alive = _alive;
  net::VeskStorage::saveTempImagePathForSns(sharePreviewPathA, [this, alive, run, callback](const std::string& a) {
    if (alive.expired() || !current(run)) return;
    if (a.empty()) {
      stop();
      return;
    }
    net::VeskStorage::saveTempImagePathForSns(sharePreviewPathB, [this, alive, run, callback, a](const std::string& b) {
      if (alive.expired() || !current(run)) return;
      if (b.empty()) {
        stop();
        return;
      }
      auto s = sdk();
      if (!s) {
        if (callback) callback(false);
        return;
      }
      s->saveDesignsForSns(a, b, [this, alive, run, callback](std::shared_ptr<datas::sdk::SnsImageData> record) {
        if (alive.expired() || !current(run)) return;
        if (!record) {
          if (callback) callback(false);
          return;
        }
        // Set before the callback, because the next step reads it from there.
        _shareImageUrl = record->designImage0Url();
        if (callback) callback(true);
      });
    });
  });
}

// A gallery share is not published again: the image uploaded by uploadToSns is loaded back and
// turned into PNG bytes, so that call must have succeeded first. Any other share reads the first
// preview from its file and goes on to publish.
void SocialModel::uploadToGalleries(std::function<void()> callback) {
  const int run = _run;
  std::weak_ptr<bool> alive = _alive;
  if (shareType == SHARE_TYPE_GALLERY) {
    // Keeps the command alive while it loads; its own handler holds only a weak reference, as a
    // strong one would form a cycle.
    static std::set<std::shared_ptr<framework::command::net::LoadImage>> inflight;
    std::shared_ptr<runtime::services::HttpClient> http;
    if (runtime::services::HostServices::hasCurrent()) http = runtime::services::HostServices::current().http;
    auto load = std::make_shared<framework::command::net::LoadImage>(_shareImageUrl, http);
    inflight.insert(load);
    std::weak_ptr<framework::command::net::LoadImage> weak = load;
    load->onComplete = [this, alive, run, callback, weak] {
      auto cmd = weak.lock();
      if (!cmd) return;
      // Dropped from the loop, not here, because this handler belongs to the command and is still
      // running.
      runtime::core::MainLoop::current().post([cmd] { inflight.erase(cmd); });
      if (alive.expired() || !current(run)) return;
      std::string bytes;
      if (cmd->content() && cmd->content()->bitmapData()) {
        try {
          const auto png = runtime::bitmap::PngCodec::encode(*cmd->content()->bitmapData());
          bytes.assign(png.begin(), png.end());
        } catch (const std::exception&) {
          // A failed encoding is treated like a failed load: no bytes, then the alert, and the
          // flow continues after it.
          bytes.clear();
        }
      }
      _shareImageBytes = bytes;
      if (bytes.empty()) {
        uploadAlert(callback);
        return;
      }
      if (callback) callback();
    };
    load->execute();
    return;
  }
  // A saved design: the tweet carries the preview itself.
  const auto bytes = runtime::services::Files::read(sharePreviewPathA);
  if (!bytes || bytes->empty()) {
    // Emptied so that the image of an earlier share cannot be taken for this one.
    _shareImageBytes.clear();
    stop();
    return;
  }
  _shareImageBytes = *bytes;
  publish(std::move(callback));
}

void SocialModel::publish(std::function<void()> callback) {
  const int run = _run;
  std::weak_ptr<bool> alive = _alive;
  auto done = [this, alive, run, callback](const nlohmann::ordered_json& result) {
    if (alive.expired() || !current(run)) return;
    // Null or an empty object means failure. The missing SDK below uses the same way by passing
    // null, so the user sees the alert and the flow still continues.
    if (result.is_null() || (result.is_object() && result.empty())) {
      uploadAlert(callback);
      return;
    }
    if (callback) callback();
  };
  auto s = sdk();
  if (!s) {
    done(nlohmann::ordered_json());
    return;
  }
  if (mode == "sunglass") {
    s->saveSunglassDesignsForGalleries(sharePreviewPathA, sharePreviewPathB, shareLensPath, shareTexturePath, userName,
                                       iconUrl, sku, done);
  } else {
    // The paths are told apart by their position in this list, so its order must stay.
    s->saveDesignsForGalleries({sharePreviewPathA, sharePreviewPathB, shareInnerLeftPath, shareInnerRightPath,
                                shareOuterLeftPath, shareOuterRightPath, shareTexturePath},
                               userName, iconUrl, sku, done);
  }
}

}  // namespace vesk::models::social
