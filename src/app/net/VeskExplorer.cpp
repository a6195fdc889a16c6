#include "app/net/VeskExplorer.h"

#include <array>
#include <chrono>
#include <exception>
#include <future>
#include <system_error>

#include "app/Vesk.h"
#include "app/VeskStr.h"
#include "app/commands/sql/SQLInsert.h"
#include "app/core/display/PrintArea.h"
#include "app/datas/custom/CustomData.h"
#include "app/datas/custom/GlassesFrame.h"
#include "app/display/Loading.h"
#include "app/display/SaveOrSending.h"
#include "app/events/View3dEvent.h"
#include "app/external/sdk/VeskSdk.h"
#include "app/framework/command/Func.h"
#include "app/framework/command/Goto.h"
#include "app/framework/command/InsertByFunc.h"
#include "app/framework/command/Listen.h"
#include "app/framework/command/Wait.h"
#include "app/framework/command/list/ParallelList.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/EditMode.h"
#include "app/models/custom/view3d/View3dModel.h"
#include "app/utils/DateUtil.h"
#include "runtime/bitmap/PngCodec.h"
#include "runtime/core/Log.h"
#include "runtime/services/Files.h"

namespace vesk::net {

using framework::command::CommandPtr;
using framework::command::Func;
using framework::command::Wait;
using framework::command::list::SerialList;
using runtime::bitmap::BitmapData;
using runtime::bitmap::PngCodec;
using runtime::geom::Matrix;
using runtime::services::Files;
namespace fs = std::filesystem;

namespace {

constexpr int WHITE_TEXTURE_SIZE = 1024;
constexpr int PREVIEW_WIDTH = 800;
constexpr int PREVIEW_HEIGHT = 334;

std::shared_ptr<external::sdk::VeskSdk> sdk() {
  if (auto s = Vesk::sdk()) return s;
  return external::sdk::VeskSdk::shared();
}

VeskExplorer::Bitmap decode(const std::optional<std::string>& bytes) {
  if (!bytes || bytes->empty()) return nullptr;
  try {
    return VeskExplorer::Bitmap(
        PngCodec::decode(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()).release());
  } catch (const std::exception& e) {
    runtime::core::Log::warn(std::string("design image not readable: ") + e.what());
    return nullptr;
  }
}

// Far above what a saved design writes; refused before it is read.
constexpr std::uintmax_t MAX_JSON_BYTES = 1 << 20;
constexpr std::uintmax_t MAX_PRINT_BYTES = 32 << 20;

// The file's bytes when it is a plain file of at most limit bytes.
std::optional<std::string> readUpTo(const fs::path& file, std::uintmax_t limit) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return std::nullopt;
  const auto size = fs::file_size(file, ec);
  if (ec || size > limit) {
    runtime::core::Log::warn("design file too large: " + file.filename().string());
    return std::nullopt;
  }
  return Files::read(file);
}

// A print file's image, only when it decodes whole at exactly its print size: the size is
// read from the PNG header first, so a huge image is never decoded.
VeskExplorer::Bitmap decodePrint(const fs::path& file, int width, int height) {
  const auto bytes = readUpTo(file, MAX_PRINT_BYTES);
  if (!bytes) return nullptr;
  static const char signature[] = "\x89PNG\r\n\x1a\n";
  auto be32 = [&](std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>((*bytes)[at + i]);
    return v;
  };
  if (bytes->size() < 24 || bytes->compare(0, 8, signature, 8) != 0 || bytes->compare(12, 4, "IHDR") != 0 ||
      be32(16) != static_cast<std::uint32_t>(width) || be32(20) != static_cast<std::uint32_t>(height)) {
    runtime::core::Log::warn("design print is not a " + std::to_string(width) + " x " + std::to_string(height) +
                             " PNG: " + file.filename().string());
    return nullptr;
  }
  return decode(bytes);
}

std::optional<nlohmann::ordered_json> readJson(const fs::path& file) {
  const auto text = readUpTo(file, MAX_JSON_BYTES);
  if (!text) return std::nullopt;
  auto json = nlohmann::ordered_json::parse(*text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) return std::nullopt;
  return json;
}

std::string textOf(const nlohmann::ordered_json& object, const char* key) {
  auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

Matrix mirrorMatrix(int width) { return Matrix(-1, 0, 0, 1, width, 0); }

// Files of the earlier save that this one does not write again are kept, then the new folder
// takes the old one's place.
void commitFolder(const fs::path& staging, const fs::path& folder) {
  for (const auto& old : Files::list(folder)) {
    const fs::path name = old.filename();
    if (name == VeskExplorer::COLLABORATION_JSON || Files::exists(staging / name)) continue;
    std::error_code ec;
    if (fs::is_regular_file(old, ec)) fs::copy_file(old, staging / name);
  }
  Files::replaceDirectory(staging, folder);
}

}  // namespace

struct VeskExplorer::SaveState {
  // A save that never got to put its folder in place (the run ended) leaves nothing behind.
  ~SaveState() {
    std::error_code ec;
    if (!staging.empty()) fs::remove_all(staging, ec);
  }
  std::function<void()> callback;
  std::shared_ptr<datas::custom::CustomData> data;
  fs::path folder;
  // Where the new files are written before they replace the folder.
  fs::path staging;
  bool sunglass = false;
  std::string texture, previewA, previewB;
  std::string lens, outerLeft, outerRight, innerLeft, innerRight;
  // The design's images, encoded side by side on worker threads while the steps go on.
  std::future<DesignImages> images;
  std::shared_ptr<framework::command::Command> insert;
  bool failed = false;
  bool registered = false;
};

struct VeskExplorer::OpenState {
  std::shared_ptr<datas::custom::CustomData> data;
  std::function<void()> cancelHandler;
  fs::path folder;
  std::string type, id, colorCode;
  // Outer left, outer right, inner left, inner right, lens: as read from the folder.
  std::array<Bitmap, 5> prints;
  bool stopped = false;
};

VeskExplorer::Collaboration VeskExplorer::collaboration;

VeskExplorer::VeskExplorer(models::custom::CustomModel& model) : _model(model) {}

VeskExplorer::~VeskExplorer() = default;

VeskExplorer::Bitmap VeskExplorer::composeFace(const Bitmap& print, bool mirrored, bool left) {
  auto out = std::make_shared<BitmapData>(Vesk::OUTPUT_TEMPLE_WIDTH, Vesk::OUTPUT_TEMPLE_HEIGHT, false, 0xFFFFFFFF);
  if (print) out->draw(*print, mirrored ? mirrorMatrix(out->width()) : Matrix(), false);
  auto margin = left ? core::display::PrintArea::createPaddingLeft() : core::display::PrintArea::createPaddingRight();
  if (margin) out->draw(*margin, Matrix(), false);
  return out;
}

VeskExplorer::Bitmap VeskExplorer::composeLens(const Bitmap& print) {
  auto out = std::make_shared<BitmapData>(Vesk::OUTPUT_LENS_WIDTH, Vesk::OUTPUT_LENS_HEIGHT, false, 0xFFFFFFFF);
  if (print) out->draw(*print, Matrix(), false);
  if (auto margin = core::display::PrintArea::createPadding()) out->draw(*margin, Matrix(), false);
  return out;
}

void VeskExplorer::save(std::function<void()> callback, const std::string& type) {
  auto data = _model.customData();
  if (!data) {
    const auto now = utils::DateUtil::getToDate();
    data = std::make_shared<datas::custom::CustomData>();
    data->directory = std::to_string(
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count());
    data->createDate = now;
    data->editDate = now;
    _model.setCustomData(data);
  }
  auto state = std::make_shared<SaveState>();
  state->callback = std::move(callback);
  state->data = data;
  state->folder = Vesk::projectDir() / data->directory;
  state->staging = Vesk::projectDir() / (data->directory + ".saving");
  state->sunglass = _model.isSunglass();
  runtime::core::Log::info("保存先＞" + state->folder.string());
  display::SaveOrSending::show(type);

  std::weak_ptr<VeskExplorer> weak = weak_from_this();
  auto& m = _model;
  // Each step does nothing once a step before it failed or the store is gone.
  auto step = [weak, state](std::function<void(VeskExplorer&)> body) -> CommandPtr {
    return std::make_shared<Func>([weak, state, body = std::move(body)] {
      auto self = weak.lock();
      if (!self || state->failed) return;
      try {
        body(*self);
      } catch (const std::exception& e) {
        state->failed = true;
        runtime::core::Log::error(std::string("design save failed: ") + e.what());
      }
    });
  };
  auto next = [] { return std::make_shared<Func>([] { display::SaveOrSending::next(); }); };

  auto list = std::make_shared<SerialList>();
  list->addCommands(std::make_shared<Wait>(0.4));
  if (state->sunglass) {
    list->addCommands(step([&m](VeskExplorer&) {
      if (!m.fixSunglassBitmapData) m.fixSunglassBitmapData = models::custom::CustomModel::createEmptySunglassPrintData();
    }));
  } else {
    list->addCommands(step([&m](VeskExplorer&) { m.drawEditDataToFixData(); }), std::make_shared<Wait>(0.05),
                      step([&m](VeskExplorer&) {
                        for (auto* print : {&m.fixOuterLeftBitmapData, &m.fixOuterRightBitmapData,
                                            &m.fixInnerLeftBitmapData, &m.fixInnerRightBitmapData})
                          if (!*print) *print = m.createEmptyPrintData();
                      }));
  }
  list->addCommands(next(), std::make_shared<Wait>(0.05));
  // Every image is composed here and encoded on worker threads; nothing of the folder is
  // written before all of them are done, so a failure leaves the earlier design as it was.
  list->addCommands(step([&m, state](VeskExplorer&) {
    auto images = composeDesignImages(m, state->sunglass);
    state->images = std::async(std::launch::async, [images = std::move(images)]() mutable {
      encodeDesignImages(images);
      return std::move(images);
    });
  }));
  list->addCommands(next());
  if (!state->sunglass) list->addCommands(next(), std::make_shared<Wait>(0.1));
  list->addCommands(step([state](VeskExplorer&) {
    DesignImages images = state->images.get();
    // The new files go into a folder of their own first, which replaces the design folder
    // in one step once it is complete: a run that ends half-way leaves the earlier save whole.
    Files::remove(state->staging);
    Files::createDirectory(state->staging);
    writeDesignImages(state->staging, images);
    for (const auto& image : images) {
      if (image.name == "texture.png") state->texture = image.bytes;
      else if (image.name == "preview_01.png") state->previewA = image.bytes;
      else if (image.name == "preview_02.png") state->previewB = image.bytes;
      else if (image.name == "sunglass_lens.png") state->lens = image.bytes;
      else if (image.name == "outer_left.png") state->outerLeft = image.bytes;
      else if (image.name == "outer_right.png") state->outerRight = image.bytes;
      else if (image.name == "inner_left.png") state->innerLeft = image.bytes;
      else if (image.name == "inner_right.png") state->innerRight = image.bytes;
    }
    state->data->editDate = utils::DateUtil::getToDate();
  }));
  // Register with the service, write the JSON files and give the row command to the list.
  list->addCommands(std::make_shared<framework::command::InsertByFunc>([weak, state, &m]() -> CommandPtr {
    auto self = weak.lock();
    if (!self || state->failed) return nullptr;
    try {
      auto glasses = m.view3d() && m.view3d()->glasses() ? m.view3d()->glasses()
                                                          : std::make_shared<datas::custom::GlassesFrame>();
      Json glassesObject = glasses->toObject();
      std::optional<Json> collaborationObject;
      if (collaboration.saveObject) collaborationObject = collaboration.saveObject();
      const auto path = [&](const char* name) { return (state->folder / name).string(); };
      auto service = sdk();
      auto& data = *state->data;
      glassesObject["myDesignId"] = data.designId;
      Files::write(state->staging / GLASSES_JSON, glassesObject.dump());
      // A set used by an earlier save and dropped since is not carried over: it must not
      // come back on open.
      if (collaborationObject) Files::write(state->staging / COLLABORATION_JSON, collaborationObject->dump());
      commitFolder(state->staging, state->folder);
      if (data.id && !data.designId.empty()) {
        // An update the service did not take is told as a failed registration is; the files
        // and the row are kept all the same.
        bool updated = true;
        if (service) {
          if (state->sunglass)
            updated = service->updateMyDesignsForSunglass(data.designId, glasses->sku(), path("preview_01.png"),
                                                          path("preview_02.png"), path("sunglass_lens.png"),
                                                          path("texture.png"));
          else
            updated = service->updateMyDesigns(data.designId, glasses->sku(),
                                               {path("preview_01.png"), path("preview_02.png"), path("inner_left.png"),
                                                path("inner_right.png"), path("outer_left.png"),
                                                path("outer_right.png"), path("texture.png")});
        }
        state->registered = updated;
      } else {
        std::string myDesignId;
        if (service) {
          myDesignId = state->sunglass
                           ? service->saveMyDesignsForSunglass(glasses->sku(), path("preview_01.png"),
                                                               path("preview_02.png"), path("sunglass_lens.png"),
                                                               path("texture.png"))
                           : service->saveMyDesigns(glasses->sku(),
                                                    {path("preview_01.png"), path("preview_02.png"),
                                                     path("inner_left.png"), path("inner_right.png"),
                                                     path("outer_left.png"), path("outer_right.png"),
                                                     path("texture.png")});
        }
        // Without an id the design is still kept (folder, files and row), so nothing the
        // customer made is lost; the next save registers it again.
        state->registered = !myDesignId.empty();
        data.designId = myDesignId;
      }
      if (glassesObject["myDesignId"] != data.designId) {
        glassesObject["myDesignId"] = data.designId;
        Files::write(state->folder / GLASSES_JSON, glassesObject.dump());
      }
      state->insert = std::make_shared<commands::sql::SQLInsert>(Vesk::sqlConnection(), state->data);
      return state->insert;
    } catch (const std::exception& e) {
      state->failed = true;
      runtime::core::Log::error(std::string("design save failed: ") + e.what());
      return nullptr;
    }
  }));
  list->addCommands(std::make_shared<Func>([state] {
                      if (state->insert && state->insert->failed()) state->failed = true;
                    }),
                    next(), std::make_shared<Wait>(0.05), std::make_shared<Func>([weak, state] {
                      if (auto self = weak.lock()) self->finishSave(state);
                    }));
  _saveList = list;
  list->execute();
}

VeskExplorer::DesignImages VeskExplorer::composeDesignImages(models::custom::CustomModel& m, bool sunglass) {
  DesignImages images;
  auto add = [&](const char* name, Bitmap bitmap) { images.push_back({name, std::move(bitmap), {}}); };
  auto view3d = m.view3d();
  Bitmap texture;
  if (sunglass) texture = m.fixSunglassBitmapData;
  else if (view3d) texture = view3d->textureBitmapData();
  // Copies: the workers read them while the app goes on.
  add("texture.png", texture ? Bitmap(texture->clone())
                             : std::make_shared<BitmapData>(WHITE_TEXTURE_SIZE, WHITE_TEXTURE_SIZE, false, 0xFFFFFFFF));
  // A preview not taken yet is kept white, so the folder is always complete.
  auto preview = [](const Bitmap& snapshot) {
    return snapshot ? Bitmap(snapshot->clone()) : std::make_shared<BitmapData>(PREVIEW_WIDTH, PREVIEW_HEIGHT, false, 0xFFFFFFFF);
  };
  add("preview_01.png", preview(view3d ? view3d->snapshotA : nullptr));
  add("preview_02.png", preview(view3d ? view3d->snapshotB : nullptr));
  if (sunglass) {
    add("sunglass_lens.png", composeLens(m.fixSunglassBitmapData));
  } else {
    add("outer_left.png", composeFace(m.fixOuterLeftBitmapData, false, true));
    add("outer_right.png", composeFace(m.fixOuterRightBitmapData, false, false));
    add("inner_left.png", composeFace(m.fixInnerLeftBitmapData, true, true));
    add("inner_right.png", composeFace(m.fixInnerRightBitmapData, true, false));
  }
  return images;
}

void VeskExplorer::encodeDesignImages(DesignImages& images) {
  std::vector<const BitmapData*> bitmaps;
  for (const auto& image : images) bitmaps.push_back(image.bitmap.get());
  auto encoded = PngCodec::encodeAll(bitmaps);
  for (std::size_t i = 0; i < images.size(); ++i) {
    images[i].bytes.assign(encoded[i].begin(), encoded[i].end());
    images[i].bitmap.reset();
  }
}

void VeskExplorer::writeDesignImages(const fs::path& folder, const DesignImages& images) {
  // Side by side: each file waits for the disk to take it (a flush per file and folder), and
  // waits that overlap end together. Every write is waited for, then the first failure passed on.
  Files::createDirectory(folder);
  std::vector<std::future<void>> writes;
  writes.reserve(images.size());
  for (const auto& image : images)
    writes.push_back(std::async(std::launch::async, [&folder, &image] { Files::write(folder / image.name, image.bytes); }));
  std::exception_ptr failure;
  for (auto& write : writes) {
    try {
      write.get();
    } catch (...) {
      if (!failure) failure = std::current_exception();
    }
  }
  if (failure) std::rethrow_exception(failure);
}

void VeskExplorer::finishSave(const std::shared_ptr<SaveState>& state) {
  // The finished list stays with the store until the next save: it must not keep what the
  // caller's callback holds (often the design model, which holds this store).
  auto callback = std::move(state->callback);
  state->callback = nullptr;
  display::SaveOrSending::hide();
  if (state->failed || !state->registered) {
    // Never "saved" for a design that is not kept or not registered: the caller's callback
    // (which marks it saved) does not run; the customer is told and may save again.
    runtime::core::Log::warn(state->failed ? "design save failed" : "design kept, registration failed");
    Vesk::model().alert(VeskStr::getStringById("076"), VeskStr::getStringById("016"));
    return;
  }
  runtime::core::Log::info("保存しました");
  if (callback) callback();
}

void VeskExplorer::cancelOpen(const std::shared_ptr<OpenState>& state, const char* messageId) {
  state->stopped = true;
  display::Loading::hide();
  Vesk::model().alert(VeskStr::getStringById("071"), VeskStr::getStringById(messageId));
  if (state->cancelHandler) state->cancelHandler();
}

void VeskExplorer::open(const std::shared_ptr<datas::custom::CustomData>& data, std::function<void()> cancelHandler) {
  auto state = std::make_shared<OpenState>();
  state->data = data;
  state->cancelHandler = std::move(cancelHandler);
  if (collaboration.clear) collaboration.clear();

  if (!data || !datas::custom::CustomData::isDesignFolderName(data->directory)) {
    cancelOpen(state, "120");
    return;
  }
  state->folder = Vesk::projectDir() / data->directory;
  const auto glasses = readJson(state->folder / GLASSES_JSON);
  if (!glasses) {
    cancelOpen(state, "120");
    return;
  }
  state->type = textOf(*glasses, "type");
  state->id = textOf(*glasses, "id");
  state->colorCode = textOf(*glasses, "colorCode");
  if (state->id.empty() || !datas::custom::GlassesFrame::getColorCodeListById(state->id)) {
    cancelOpen(state, "120");
    return;
  }
  // Every print must be whole before anything of the design is taken: a print opened blank
  // from a damaged file would be saved over that file for good.
  bool whole = true;
  if (state->type == datas::custom::GlassesFrame::TYPE_SUNGLASS) {
    state->prints[4] = decodePrint(state->folder / "sunglass_lens.png", Vesk::OUTPUT_LENS_WIDTH, Vesk::OUTPUT_LENS_HEIGHT);
    whole = state->prints[4] != nullptr;
  } else {
    const char* names[] = {"outer_left.png", "outer_right.png", "inner_left.png", "inner_right.png"};
    for (int i = 0; i < 4 && whole; ++i) {
      state->prints[i] = decodePrint(state->folder / names[i], Vesk::OUTPUT_TEMPLE_WIDTH, Vesk::OUTPUT_TEMPLE_HEIGHT);
      whole = state->prints[i] != nullptr;
    }
  }
  if (!whole) {
    cancelOpen(state, "120");
    return;
  }

  std::error_code ec;
  if (fs::exists(state->folder / COLLABORATION_JSON, ec)) {
    const auto object = readJson(state->folder / COLLABORATION_JSON);
    // A record that cannot be read is a damaged design, not a set out of its period.
    const bool readable = object && object->contains("psGroupId") && (*object)["psGroupId"].is_string() &&
                          object->contains("usePsData") && (*object)["usePsData"].is_object();
    if (!readable) {
      runtime::core::Log::warn("design open: collaboration record cannot be read");
      cancelOpen(state, "120");
      return;
    }
    if (!collaboration.restore) {
      cancelOpen(state, "121");
      return;
    }
    std::weak_ptr<VeskExplorer> weak = weak_from_this();
    collaboration.restore(state->type, *object, [weak, state](bool ok) {
      auto self = weak.lock();
      if (!self) return;
      if (!ok) {
        self->cancelOpen(state, "121");
        return;
      }
      display::Loading::hide();
      self->continueOpen(state);
    });
    return;
  }
  continueOpen(state);
}

void VeskExplorer::continueOpen(const std::shared_ptr<OpenState>& state) {
  const bool sunglass = state->type == datas::custom::GlassesFrame::TYPE_SUNGLASS;
  _model.setMode(sunglass ? models::custom::EditMode::SUNGLASS : models::custom::EditMode::TEMPLE);

  std::weak_ptr<VeskExplorer> weak = weak_from_this();
  auto& m = _model;
  auto progress = [](double value) -> std::vector<CommandPtr> {
    return {std::make_shared<Func>([value] { display::Loading::setProgress(value); }), std::make_shared<Wait>(0.1)};
  };
  auto list = std::make_shared<SerialList>();
  auto add = [&list](std::vector<CommandPtr> commands) {
    for (auto& c : commands) list->addCommands(c);
  };
  list->addCommands(std::make_shared<Func>([] { display::Loading::show(); }));
  add(progress(0.2));
  // The prints were decoded and checked by open().
  if (sunglass) {
    add(progress(0.3));
    add(progress(0.7));
    add(progress(0.8));
    add(progress(0.9));
    list->addCommands(std::make_shared<Func>([&m, state] {
      m.fixOuterLeftBitmapData = m.fixOuterRightBitmapData = m.fixInnerLeftBitmapData = m.fixInnerRightBitmapData =
          nullptr;
      m.fixSunglassBitmapData = models::custom::CustomModel::createEmptySunglassPrintData();
      if (state->prints[4]) m.fixSunglassBitmapData->draw(*state->prints[4], Matrix(), false);
      m.drawSubglassBitmapDataFromMyPage();
    }));
  } else {
    for (double value : {0.3, 0.4, 0.5, 0.6}) add(progress(value));
    add(progress(0.7));
    add(progress(0.8));
    add(progress(0.9));
    list->addCommands(std::make_shared<Func>([&m, state] {
      m.fixSunglassBitmapData = nullptr;
      Bitmap* prints[] = {&m.fixOuterLeftBitmapData, &m.fixOuterRightBitmapData, &m.fixInnerLeftBitmapData,
                          &m.fixInnerRightBitmapData};
      for (int i = 0; i < 4; ++i) {
        *prints[i] = m.createEmptyPrintData();
        const auto& image = state->prints[i];
        // The inner faces are stored mirrored: turned back here.
        if (image) (*prints[i])->draw(*image, i >= 2 ? mirrorMatrix((*prints[i])->width()) : Matrix(), false);
      }
      m.drawFixDataToEditData();
    }));
  }
  add(progress(1));

  // The frame: listened for before the load starts, so a fast load is not missed; a model
  // that cannot be loaded ends the open with the cancel handler instead of waiting forever.
  auto view3d = m.view3d();
  auto loadFailed = std::make_shared<bool>(false);
  std::weak_ptr<models::custom::view3d::View3dModel> weakView = view3d;
  auto loaded = std::make_shared<framework::command::Listen>(
      [weakView, loadFailed](std::function<void()> fire) -> framework::command::Listen::Unsubscribe {
        auto v = weakView.lock();
        if (!v) return [] {};
        auto ok = framework::models::makeHandler(fire);
        auto error = framework::models::makeHandler([fire, loadFailed] {
          *loadFailed = true;
          fire();
        });
        v->add(events::View3dEvent::LOAD_3D_OBJECT, ok);
        v->add(models::custom::view3d::View3dModel::LOAD_3D_OBJECT_ERROR, error);
        return [weakView, ok, error] {
          if (auto v2 = weakView.lock()) {
            v2->remove(events::View3dEvent::LOAD_3D_OBJECT, ok);
            v2->remove(models::custom::view3d::View3dModel::LOAD_3D_OBJECT_ERROR, error);
          }
        };
      },
      events::View3dEvent::LOAD_3D_OBJECT);
  auto startLoad = std::make_shared<Func>([state, weakView] {
    auto v = weakView.lock();
    if (!v) return;
    v->clear();
    v->load(std::make_shared<datas::custom::GlassesFrame>(state->type, state->id, state->colorCode));
  });
  list->addCommands(std::make_shared<framework::command::list::ParallelList>(loaded, startLoad));
  list->addCommands(std::make_shared<Wait>(0.2));
  list->addCommands(std::make_shared<framework::command::InsertByFunc>([weak, state, loadFailed, sunglass]() -> CommandPtr {
    auto self = weak.lock();
    if (!self) return nullptr;
    if (*loadFailed) {
      state->stopped = true;
      display::Loading::hide();
      if (state->cancelHandler) state->cancelHandler();
      return nullptr;
    }
    if (!(collaboration.loadCopyright && collaboration.loadCopyright([] { display::Loading::hide(); })))
      display::Loading::hide();
    return std::make_shared<framework::command::Goto>(Vesk::manager(),
                                                      sunglass ? "sunglass_custom/index" : "menu/part/index");
  }));
  _openList = list;
  list->execute();
}

}  // namespace vesk::net
