#include "app/datas/custom/CustomData.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "app/Vesk.h"
#include "app/VeskStr.h"
#include "app/commands/sql/SQLDelete.h"
#include "app/events/GalleryEvent.h"
#include "app/external/sdk/VeskSdk.h"
#include "app/framework/command/Func.h"
#include "app/framework/command/list/SerialList.h"
#include "app/media/VeskImageLoader.h"
#include "app/models/GlobalModel.h"
#include "runtime/core/Log.h"
#include "runtime/core/MainLoop.h"

namespace vesk::datas::custom {

namespace {
std::shared_ptr<external::sdk::VeskSdk> sdk() {
  if (auto s = Vesk::sdk()) return s;
  return external::sdk::VeskSdk::shared();
}
}  // namespace

CustomData::CustomData() : _loader(std::make_shared<media::VeskImageLoader>()) {
  _completeHandler = framework::models::makeHandler([this] { finish(); });
  _errorHandler = framework::models::makeHandler([this] { finish(); });
  _loader->add(media::VeskImageLoader::COMPLETE, _completeHandler);
  _loader->add(media::VeskImageLoader::ERROR, _errorHandler);
}

CustomData::~CustomData() {
  if (_loader) {
    _loader->remove(media::VeskImageLoader::COMPLETE, _completeHandler);
    _loader->remove(media::VeskImageLoader::ERROR, _errorHandler);
  }
}

void CustomData::finish() {
  isLoaded = true;
  isLoading = false;
  dispatch(events::GalleryEvent::LOAD_COMPLETE);
}

bool CustomData::isDesignFolderName(const std::string& name) {
  return !name.empty() && name.size() <= 20 &&
         std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

std::filesystem::path CustomData::folder() const { return Vesk::projectDir() / directory; }

void CustomData::load() {
  if (!_loader) return;
  isLoading = true;
  if (isDesignFolderName(directory) && _loader->loadFile(folder() / "preview_01.png")) return;
  // Nothing to load: the load still ends, from the loop as a real load does, so a list item
  // waiting for it is never left waiting.
  std::weak_ptr<bool> alive = _alive;
  runtime::core::MainLoop::current().post([this, alive] {
    if (!alive.expired()) finish();
  });
}

std::shared_ptr<runtime::bitmap::BitmapData> CustomData::bitmapData() const {
  return _loader ? _loader->bitmapData() : nullptr;
}

bool CustomData::deleteFile(std::function<void()> onComplete) {
  // The name comes from a table row; anything but a plain millisecond name could reach
  // outside the design's own folder, so nothing is deleted for it.
  if (!isDesignFolderName(directory)) {
    runtime::core::Log::error("CustomData.deleteFile: refused, not a design folder name: \"" + directory + "\"");
    return false;
  }
  // A design whose registration failed has no my-design to delete. One the service keeps is
  // still deleted here, and the customer is told that the service's copy stays.
  bool serviceKept = false;
  if (!designId.empty())
    if (auto s = sdk()) serviceKept = !s->deleteMyDesigns(designId);

  auto list = std::make_shared<framework::command::list::SerialList>();
  if (id) list->addCommands(std::make_shared<commands::sql::SQLDelete>(Vesk::sqlConnection(), *id));
  const std::string name = directory;
  list->addCommands(std::make_shared<framework::command::Func>([name] {
    const auto dir = Vesk::projectDir() / name;
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::symlink_status(dir, ec))) return;
    std::filesystem::remove_all(dir, ec);
    if (ec) runtime::core::Log::error("CustomData.deleteFile: " + ec.message());
  }));
  if (onComplete) list->addCommands(std::make_shared<framework::command::Func>(std::move(onComplete)));
  if (serviceKept)
    list->addCommands(std::make_shared<framework::command::Func>([] {
      runtime::core::Log::warn("CustomData.deleteFile: the service kept its my-design");
      Vesk::model().alert(VeskStr::getStringById("059"), VeskStr::getStringById("060"));
    }));
  list->execute();
  return true;
}

void CustomData::unload() {
  if (_loader) _loader->unload();
  isLoaded = false;
  isLoading = false;
}

void CustomData::dispose() {
  _alive.reset();
  if (_loader) {
    _loader->remove(media::VeskImageLoader::COMPLETE, _completeHandler);
    _loader->remove(media::VeskImageLoader::ERROR, _errorHandler);
    _loader->dispose();
    _loader.reset();
  }
  removeAll();
}

}  // namespace vesk::datas::custom
