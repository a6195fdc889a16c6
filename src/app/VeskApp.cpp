/*
 * Carries start-up as a chain of steps and then runs the frames, with _phase telling where it
 * stands. Being added to the stage draws the splash and starts a timer; its checks lead to the
 * eyeglass and sunglass downloads, the database, and a posted step that builds the 2D and 3D
 * layers. A step that cannot go on calls fail(); a failed download can be taken up again from its
 * alert. Once running, enterFrame() goes through frameHandler(), which renders the active preview
 * before the 2D layer and takes queued snapshots.
 */
#include "app/VeskApp.h"

#include <algorithm>
#include <cmath>

#include "app/Document2dSprite.h"
#include "app/Vesk.h"
#include "app/VeskStr.h"
#include "app/datas/custom/GlassesFrame.h"
#include "app/commands/sql/SQLConnectionOpen.h"
#include "app/commands/sql/SQLRepairTable.h"
#include "app/core/AppBindings.h"
#include "app/display/ArtworkTextures.h"
#include "app/display/HyperExtreamProgressBar.h"
#include "app/external/sdk/VeskSdk.h"
#include "app/external/sdk/VeskSdkBindings.h"
#include "app/framework/command/Func.h"
#include "app/framework/command/Listen.h"
#include "app/framework/command/Wait.h"
#include "app/framework/command/list/ParallelList.h"
#include "app/framework/command/list/SerialList.h"
#include "app/framework/scenes/SceneManager.h"
#include "app/framework/utils/EnterFrameUtil.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/view3d/View3dModel.h"
#include "app/models/gallery/GalleryModel.h"
#include "app/models/order/OrderModel.h"
#include "app/view3d/View3dDocument.h"
#include "runtime/artwork/ArtworkLibrary.h"
#include "runtime/core/Guard.h"
#include "runtime/core/Log.h"
#include "runtime/core/MainLoop.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/events/KeyboardEvent.h"
#include "runtime/gl/scene/Camera.h"
#include "runtime/gl/scene/Mesh.h"
#include "runtime/services/HostServices.h"
#include "runtime/tween/Tweens.h"

namespace vesk {

using framework::command::Func;
using framework::command::Listen;
using framework::command::Wait;
using framework::command::list::ParallelList;
using framework::command::list::SerialList;
using models::custom::view3d::View3dModel;
using runtime::bitmap::BitmapData;
using runtime::core::Log;
using runtime::services::HostServices;

namespace {

double fullScreenWidth(const runtime::display::Stage& stage) {
  if (HostServices::hasCurrent() && HostServices::current().device)
    return HostServices::current().device->fullScreenWidth();
  return stage.stageWidth();
}

double fullScreenHeight(const runtime::display::Stage& stage) {
  if (HostServices::hasCurrent() && HostServices::current().device)
    return HostServices::current().device->fullScreenHeight();
  return stage.stageHeight();
}

std::shared_ptr<View3dModel> designPreview() {
  auto custom = Vesk::model().custom();
  return custom ? custom->view3d() : nullptr;
}

std::shared_ptr<View3dModel> galleryPreview() {
  auto gallery = Vesk::model().galleryModel();
  return gallery ? gallery->view3d() : nullptr;
}

// The order-service facade's view of the order model.
void bindOrderModel() {
  using external::sdk::VeskSdkBindings;
  // The providers look the model up at call time and capture nothing, so they follow a model set
  // later. A missing order, design or gallery gives an empty or default value.
  VeskSdkBindings::setLensListProvider([] {
    auto order = Vesk::model().order();
    return order ? order->lensList : nlohmann::ordered_json();
  });
  VeskSdkBindings::setDefaultLensOptionProvider([] {
    auto order = Vesk::model().order();
    return order ? order->defaultLensOption : std::string();
  });
  VeskSdkBindings::setWebContentsProvider([] {
    auto order = Vesk::model().order();
    if (!order) return std::pair<std::string, std::string>();
    return std::pair<std::string, std::string>(order->domain(), order->webviewDir());
  });
  VeskSdkBindings::setModeProvider([] {
    auto custom = Vesk::model().custom();
    return custom ? custom->mode() : std::string("temple");
  });
  VeskSdkBindings::setSkuProvider([] {
    auto preview = designPreview();
    return preview && preview->glasses() ? preview->glasses()->sku() : std::string();
  });
  VeskSdkBindings::setModelUrlFunction(
      [](const std::string& kataCd, const std::string& path) { View3dModel::setModelUrl(kataCd, path); });
  VeskSdkBindings::setHistoryBackFunction([] {
    if (auto manager = Vesk::manager()) manager->gotoHistoryBack();
  });
  VeskSdkBindings::setNextLoadingAccess(
      [] {
        auto gallery = Vesk::model().galleryModel();
        return gallery && gallery->nextLoading;
      },
      [](bool value) {
        if (auto gallery = Vesk::model().galleryModel()) gallery->nextLoading = value;
      });
  models::order::OrderModel::setDebugModeFunction([] { return external::sdk::VeskSdk::debugMode; });
}

}  // namespace

VeskApp::VeskApp(runtime::compositor::Compositor& compositor) : _compositor(compositor) {
  // Sounds play over other audio: the desktop mixer has no session category to set.
  // Uncaught errors: every entry from the host is guarded, logged and swallowed.
  bindOrderModel();
  // Timer, stage and model can call back after the app is gone; the callbacks test this token
  // first and touch the app while it lives.
  std::weak_ptr<int> life = _life;
  _addedListener = runtime::events::makeListener([this, life](runtime::events::Event& e) {
    if (!life.expired() && e.target() == this) onAddedToStage();
  });
  addEventListener(runtime::events::Event::ADDED_TO_STAGE, _addedListener);
}

VeskApp::~VeskApp() {
  if (_timer) _timer->stop();
  if (_touchHandler) Vesk::model().remove("update_touch_enabled", _touchHandler);
  // The sprite's waiting commands hold it as their parent, and it holds them: dispose() breaks
  // that circle, without which neither would be freed.
  if (_document2d) _document2d->dispose();
}

// Records the step and stops the dots, but does not leave the caller's function: a caller that
// must stop returns by itself. Commands already waiting are not cancelled either.
void VeskApp::fail(const std::string& step) {
  _phase = Phase::Failed;
  _failure = step;
  Log::warn("start-up ended at: " + step);
  // Nothing is loading any more: the dots stand still.
  if (auto clip = std::dynamic_pointer_cast<runtime::display::MovieClip>(_indicator)) clip->stop();
}

void VeskApp::onAddedToStage() {
  if (_phase != Phase::Launched) return;
  _phase = Phase::OnStage;
  auto stagePtr = stage()->sharedAs<runtime::display::Stage>();
  auto& stage = *stagePtr;
  stage.setFrameRate(60);
  _keyListener = runtime::events::listenerFor<runtime::events::KeyboardEvent>([](runtime::events::KeyboardEvent& e) {
    if (e.keyCode() == runtime::events::Keyboard::BACK) e.preventDefault();
  });
  stage.addEventListener(runtime::events::KeyboardEvent::KEY_DOWN, _keyListener);
  // From here Vesk::stage() is valid, which runChecks() relies on without a null test; the call
  // also binds the alerts that later steps show.
  Vesk::setStage(stagePtr);
  framework::utils::EnterFrameUtil::init(stagePtr);

  const double fullW = fullScreenWidth(stage);
  const double fullH = fullScreenHeight(stage);
  if (Vesk::IS_IOS()) {
    auto sdk = Vesk::sdk();
    _statusBar = std::make_shared<runtime::display::Shape>();
    _statusBar->graphics().beginFill(sdk && sdk->isPrdVersion() ? 0xDA0024 : 0x6D6D6D);
    // Drawn in units of a 1080-wide screen and scaled afterwards: the 69 units of a phone become
    // 103.5 pixels on a screen 1620 wide.
    _statusBar->graphics().drawRect(0, 0, 1080, Vesk::statusBarHeight());
    _statusBar->graphics().endFill();
    _statusBar->setScale(fullW / 1080);
    stage.addChild(_statusBar);
    runtime::core::guard("status bar style", [] {
      if (HostServices::hasCurrent() && HostServices::current().statusBar &&
          HostServices::current().statusBar->isSupported())
        HostServices::current().statusBar->setStyle(2);
    });
  }

  auto texture = display::ArtworkTextures::getTextureByName("SplashAsset");
  // Held as a member for as long as the splash is filled with it; onContextCreated() removes the
  // splash before letting it go.
  _splashBitmap = texture->bitmapData();
  _splash = std::make_shared<runtime::display::Shape>();
  _splash->graphics().beginBitmapFill(_splashBitmap, std::nullopt, false, true);
  _splash->graphics().drawRect(0, 0, _splashBitmap->width(), _splashBitmap->height());
  _splash->graphics().endFill();
  _splash->setScale(fullW / 1080);
  _splash->setX(std::floor((fullW - _splash->width()) / 2));
  // Centred, and negative when the picture is taller than the screen: 2400 on a screen of 1920
  // gives -240, so top and bottom are cut alike. Kept because the progress bar is placed from it.
  _splashY = std::floor((fullH - _splash->height()) / 2);
  _splash->setY(_splashY);
  addChild(_splash);

  if (HostServices::hasCurrent() && HostServices::current().storage)
    Log::info("application storage: " + HostServices::current().storage->applicationStorage().string());
  std::weak_ptr<int> life = _life;
  // The checks start from the timer and not from here, so this handler returns first and the
  // splash can be shown. The guard keeps an error in them from reaching the timer.
  _timer = std::make_shared<runtime::services::OneShotTimer>(CHECK_DELAY_MS, [this, life] {
    if (!life.expired()) runtime::core::guard("start-up checks", [this] { runChecks(); });
  });
  _timer->start();
}

void VeskApp::runChecks() {
  _phase = Phase::Checking;
  auto& stage = *Vesk::stage();
  // A first scale, needed below to place the progress bar; setEngine2d() sets it again when the 2D
  // layer starts.
  Vesk::setContentScale(stage.stageWidth() / 1080);
  const double fullW = fullScreenWidth(stage);
  _indicator = runtime::artwork::ArtworkLibrary::instance().create("NowLoadingAsset");
  _indicator->setScale(fullW / 1080);
  _indicator->setX(std::floor(fullW / 2));
  _indicator->setY(stage.stageHeight() - 100 * _indicator->scaleY());
  addChild(_indicator);

  auto sdk = Vesk::sdk();
  if (!sdk || !sdk->getUuid()) {
    _indicator->removeFromParent();
    Log::info("uuid が取得できませんでした。");
    fail("uuid");
    return;
  }
  if (!sdk->testAndAlertAplicationVersion(Vesk::APP_VER)) {
    _indicator->removeFromParent();
    fail("version");
    return;
  }
  auto order = Vesk::model().order();
  if (!order || !order->setStaticContentDirectory(sdk->getStaticContents())) {
    // A copy this device could not make is no matter of the network.
    Vesk::model().alert(VeskStr::getStringById("125"),
                        VeskStr::getStringById(order && order->storageFault() ? "143" : "126"));
    fail("web contents");
    return;
  }
  Log::info("web contents: " + order->domain());
  _bar = std::make_shared<display::HyperExtreamProgressBar>();
  _bar->setX(std::floor((fullW - _bar->trackWidth()) / 2));
  _bar->setY(_splashY + 320 * Vesk::contentScale());
  stage.addChild(_bar);
  startDownloads();
}

// Starts one of the two model downloads. Success is announced as an event on the global model, for
// which the list in startDownloads() waits; an error starts the same download again until its
// attempts are used up.
void VeskApp::download(bool sunglass) {
  auto sdk = Vesk::sdk();
  std::weak_ptr<int> life = _life;
  auto complete = [sunglass] {
    Vesk::model().dispatch(sunglass ? "load_sunglass_model_complete" : "load_model_complete");
  };
  auto progress = [this, life, sunglass](const nlohmann::ordered_json& info) {
    if (life.expired() || !_bar) return;
    const double p = info.contains("progress") && info["progress"].is_number() ? info["progress"].get<double>() : 0;
    // The bar is shared: eyeglasses fill the first half and sunglasses the second, so 0.4 of a
    // download shows as 0.2 or 0.7. A missing progress value counts as 0.
    const double target = (sunglass ? 0.5 : 0) + p / 2;
    runtime::tween::Tweens::to(_bar, {{"progress", target}}, 0.2, runtime::tween::Easing::cubicOut)->play();
    Log::debug("model download " + std::to_string(target));
  };
  auto error = [this, life, sunglass] {
    if (life.expired()) return;
    int& count = sunglass ? _sunglassAttempts : _eyeglassAttempts;
    // The count already includes the attempt that just failed: with a limit of 3, errors on the
    // first and second attempt start another, and the third ends in fail().
    if (count < MAX_DOWNLOAD_ATTEMPTS) {
      download(sunglass);
      return;
    }
    fail(sunglass ? "sunglass models" : "eyeglass models");
    // The customer may try again from here, with three new attempts.
    Vesk::model().alert(VeskStr::getStringById("125"), VeskStr::getStringById("126"),
                        [this, life, sunglass] {
                          if (life.expired()) return;
                          (sunglass ? _sunglassAttempts : _eyeglassAttempts) = 0;
                          // Puts back what fail() changed. The start-up list was left waiting for
                          // its event, so the download alone is started again and the list goes on
                          // when it completes.
                          _phase = Phase::Downloading;
                          _failure.clear();
                          if (auto clip = std::dynamic_pointer_cast<runtime::display::MovieClip>(_indicator))
                            clip->play();
                          download(sunglass);
                        },
                        VeskStr::getStringById("131"));
  };
  int& count = sunglass ? _sunglassAttempts : _eyeglassAttempts;
  // Counted before the call, so that an error callback that comes before the call returns finds
  // the right count.
  ++count;
  if (sunglass)
    sdk->getSunglassModel(complete, progress, error);
  else
    sdk->getModel(complete, progress, error);
}

void VeskApp::startDownloads() {
  _phase = Phase::Downloading;
  auto model = Vesk::modelPtr();
  std::weak_ptr<int> life = _life;
  auto guardLife = [this, life](void (VeskApp::*step)()) {
    return [this, life, step] {
      if (!life.expired()) (this->*step)();
    };
  };
  auto list = std::make_shared<SerialList>();
  // Listen comes before Func in each pair: the event is then already awaited when the download
  // starts, and a completion sent at once is not missed. The outer list is serial, so sunglasses
  // start after the eyeglasses are complete.
  list->addCommands(std::make_shared<ParallelList>(std::make_shared<Listen>(model.get(), "load_model_complete"),
                                                   std::make_shared<Func>([this, life] {
                                                     if (!life.expired()) download(false);
                                                   })),
                    std::make_shared<ParallelList>(
                        std::make_shared<Listen>(model.get(), "load_sunglass_model_complete"),
                        std::make_shared<Func>([this, life] {
                          if (!life.expired()) download(true);
                        })),
                    std::make_shared<Wait>(0.2), std::make_shared<Func>(guardLife(&VeskApp::openDatabase)));
  // The member keeps the list alive while it waits; the local pointer ends with this function.
  _startup = list;
  list->execute();
}

void VeskApp::openDatabase() {
  auto open = std::make_shared<commands::sql::SQLConnectionOpen>(Vesk::sqlConnection(), Vesk::sqlFile());
  std::weak_ptr<int> life = _life;
  auto list = std::make_shared<SerialList>();
  list->addCommands(open, std::make_shared<Func>([this, life, open] {
                      if (life.expired()) return;
                      // A database that does not open ends start-up once its alert is closed.
                      if (open->failed()) {
                        fail("database");
                        return;
                      }
                      auto table =
                          std::make_shared<commands::sql::SQLRepairTable>(Vesk::sqlConnection(), Vesk::sqlFile());
                      // The outcome is read right after this call, so the repair has to finish
                      // within execute().
                      table->execute();
                      using Outcome = commands::sql::SQLRepairTable::Outcome;
                      if (table->outcome() == Outcome::Failed) {
                        // A table that cannot be made (full disk) would fail every later save.
                        Vesk::sqlConnection()->close();
                        // Start-up ends when the alert is closed; if the alert is refused, the
                        // binding in Vesk.cpp runs the callback at once, so it ends all the same.
                        core::AppBindings::showAlert("125", "143", [this, life] {
                          if (!life.expired()) fail("database");
                        });
                        return;
                      }
                      _phase = Phase::DatabaseReady;
                      auto goOn = [this, life] {
                        if (life.expired()) return;
                        auto rest = std::make_shared<SerialList>();
                        rest->addCommands(std::make_shared<Wait>(0.2), std::make_shared<Func>([this, life] {
                                            if (life.expired()) return;
                                            if (_bar) {
                                              _bar->removeFromParent();
                                              _bar->graphics().clear();
                                              _bar.reset();
                                            }
                                            startContext();
                                          }));
                        _startup = rest;
                        rest->execute();
                      };
                      // The customer learns that the list was made again before going on.
                      if (table->outcome() == Outcome::Rebuilt &&
                          Vesk::model().alert(VeskStr::getStringById("125"), VeskStr::getStringById("144"), goOn))
                        return;
                      // Also reached when the alert for a rebuilt table is refused: goOn is then
                      // not left to a closing that will not come, and start-up continues.
                      goOn();
                    }));
  _startup = list;
  list->execute();
}

void VeskApp::startContext() {
  _compositor.setBackgroundColor(0xFFFFFF);
  std::weak_ptr<int> life = _life;
  // The context arrives later from the loop, as a created context does.
  runtime::core::MainLoop::current().post([this, life] {
    if (life.expired()) return;
    try {
      onContextCreated();
    } catch (const std::exception& e) {
      // A layer that cannot start ends start-up with an alert, as every other step does.
      Log::error(std::string("GPU context: ") + e.what());
      Vesk::model().alert(VeskStr::getStringById("125"), VeskStr::getStringById("126"));
      fail("GPU context");
    }
  });
}

void VeskApp::onContextCreated() {
  // The 2D layer.
  _document2d = std::make_shared<Document2dSprite>();
  // The metrics have to be set before the sprite joins the stage, because being added can start
  // the scenes at once.
  Vesk::setEngine2d(_compositor.stage2dPtr());
  _compositor.stage2d().addChild(_document2d);

  // The 3D view, fitted over the whole device and moved to the top.
  auto stage = Vesk::stage();
  // Without a design no 3D document is made here, and frameHandler() leaves the 3D part out while
  // there is none. The gallery is optional and may be passed as null.
  if (auto design = designPreview()) {
    auto gallery = galleryPreview();
    auto document = std::make_shared<view3d::View3dDocument>(*design, gallery.get());
    document->place(stage->stageWidth(), stage->stageHeight());
    Vesk::setView3dDocument(document);
    _compositor.setLayer3dRect(View3dModel::defaultRect);
  }

  // The shell.
  std::weak_ptr<int> life = _life;
  _touchHandler = framework::models::makeHandler([this, life] {
    if (!life.expired()) updateTouchEnabled();
  });
  Vesk::model().add("update_touch_enabled", _touchHandler);
  if (_splash) {
    _splash->removeFromParent();
    _splash->graphics().clear();
    _splash.reset();
  }
  _splashBitmap.reset();
  _phase = Phase::Running;
  if (_indicator) _indicator->removeFromParent();
  _indicator.reset();
}

void VeskApp::enterFrame() {
  // Cleared first, so a frame in which no preview is drawn does not keep the picture of the last
  // one.
  _rendered3d = nullptr;
  if (_phase == Phase::Running) {
    frameHandler();
    return;
  }
  runtime::core::guard("frame", [this] { _compositor.advance(); });
}

void VeskApp::frameHandler() {
  auto document = Vesk::view3dDocument();
  auto active = Vesk::model().active3dModel();
  auto design = designPreview();
  auto gallery = galleryPreview();
  runtime::core::guard("3D frame", [&] {
    if (!document || !active) return;
    if (active == design && design->enabled) {
      if (design->queueSnapshot) {
        // Cleared before the work, so a snapshot that throws is not tried again in the next frame,
        // and a request made while the result is announced stays queued.
        design->queueSnapshot = false;
        takeSnapshots(*design);
      }
      document->render();
      _rendered3d = document->bitmap().get();
    } else if (gallery && active == gallery && gallery->enabled) {
      document->render();
      _rendered3d = document->bitmap().get();
    }
  });
  // In its own guard, so the 2D layer still advances when the 3D part has thrown.
  runtime::core::guard("2D frame", [this] { _compositor.advance(); });
  // The preview models place the frame on screen by moving the view up and down: its picture
  // goes to the view's y of now, as the 2D layer of this frame does. Across it stays on the
  // fitted rectangle, centred on screens taller than the content.
  if (document && _rendered3d) {
    auto r = View3dModel::defaultRect;
    r.y = document->y;
    _compositor.setLayer3dRect(r);
  }
}

void VeskApp::updateTouchEnabled() {
  auto& model = Vesk::model();
  bool enabled = model.touchEnabled();
  if (model.isModalShowing() || model.isAlertShowing || model.isTutorialShowing) enabled = false;
  if (auto document = Vesk::view3dDocument()) {
    document->mouseEnabled = enabled;
    document->mouseChildren = enabled;
  }
  // The same answer goes to the 3D document, the 2D stage and this classic root, so none of them
  // is left open under a modal or an alert.
  _compositor.stage2d().setTouchable(enabled);
  setMouseEnabled(enabled);
  setMouseChildren(enabled);
  _touchGateOpen = enabled;
  Log::debug(std::string("touch enabled: ") + (enabled ? "true" : "false"));
}

// Cuts the picture to the smallest box around everything that is not white; an all-white grab
// gives null.
std::shared_ptr<BitmapData> VeskApp::trimGrab(const BitmapData& grab) {
  const int w = grab.width(), h = grab.height();
  auto bounds = [&](std::uint32_t mask) {
    int minX = w, minY = h, maxX = -1, maxY = -1;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        // A pixel counts when its masked colour differs from white. The loose mask 0xFFFEFF
        // ignores the lowest green bit, so 0xFFFEFF passes as white while 0xFFFFFE still counts.
        if ((grab.getPixel(x, y) & mask) == (0xFFFFFF & mask)) continue;
        minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
      }
    return std::array<int, 4>{minX, minY, maxX, maxY};
  };
  auto b = bounds(0xFFFFFF);
  if (b[2] < 0) return nullptr;
  // A box taller than wide is measured again with the loose mask, so pixels one green step off
  // white no longer stretch it.
  if (b[3] - b[1] > b[2] - b[0]) {
    auto loose = bounds(0xFFFEFF);
    if (loose[2] < 0) return nullptr;
    b = loose;
  }
  // Both ends belong to the box: columns 10 to 19 are 10 wide.
  const int tw = b[2] - b[0] + 1, th = b[3] - b[1] + 1;
  auto out = std::make_shared<BitmapData>(tw, th, false, 0xFFFFFFFF);
  runtime::bitmap::DrawOptions options;
  options.matrix.translate(-b[0], -b[1]);
  out->draw(grab, options);
  return out;
}

// Renders the document as it is posed now onto opaque white, the background trimGrab() looks for.
// The document must exist; takeSnapshots() tests that before it gets here.
std::shared_ptr<BitmapData> VeskApp::grab() {
  auto document = Vesk::view3dDocument();
  auto image = std::make_shared<BitmapData>(document->width(), document->height(), false, 0xFFFFFFFF);
  document->render();
  if (document->bitmap()) image->draw(*document->bitmap());
  return image;
}

void VeskApp::takeSnapshots(View3dModel& model) {
  auto document = Vesk::view3dDocument();
  if (!document) {
    // Announced even with nothing to show, so that whoever waits for the event is not left
    // waiting.
    model.dispatch("view3d_snapshot");
    return;
  }
  auto camera = model.camera();
  const double rx = model.rotationX, ry = model.rotationY;
  const double fov = camera ? camera->fieldOfView() : 60;
  const glm::vec3 cameraPosition = camera ? camera->position() : glm::vec3(0);
  const double viewY = document->y;
  const double zoom = document->zoom();
  const bool sunglassMode = Vesk::model().custom() && Vesk::model().custom()->mode() == "sunglass";
  const bool sunglassFrame = model.glasses() && model.glasses()->type() == "sunglass";

  // Used on the good and the failed way alike, and before the event goes out, so listeners find
  // the model in its former pose. The shadow goes back to full scale, not to a saved value.
  auto restore = [&] {
    model.rotationX = rx;
    model.rotationY = ry;
    if (camera) {
      camera->setPosition(cameraPosition);
      camera->setFieldOfView(fov);
    }
    document->y = viewY;
    document->setZoom(zoom);
    model.updateRotate();
    if (model.shadow()) model.shadow()->setScale(glm::vec3(1, 1, 1));
  };
  try {
    grabSnapshots(model, sunglassMode, sunglassFrame);
  } catch (const std::exception& e) {
    // Still announced, without previews: whoever waits for them tells the customer.
    Log::error(std::string("3D snapshot failed: ") + e.what());
    model.snapshotA.reset();
    model.snapshotB.reset();
    restore();
    model.dispatch("view3d_snapshot");
    return;
  }
  restore();
  // The document's bitmap still holds the last preview pose; this draws the restored one. The
  // guard lets the event go out even if that fails.
  runtime::core::guard("3D frame", [&] { document->render(); });
  model.dispatch("view3d_snapshot");
}

void VeskApp::grabSnapshots(View3dModel& model, bool sunglassMode, bool sunglassFrame) {
  auto document = Vesk::view3dDocument();
  auto camera = model.camera();
  const glm::vec3 cameraPosition = camera ? camera->position() : glm::vec3(0);
  document->y = View3dModel::defaultRect.y;
  // The previews show the whole view, not only the part of it on screen.
  document->setZoom(1);
  // The turn depends on the mode being edited and the tilt on the type of the frame, so the two
  // flags are separate.
  model.rotationY = sunglassMode ? 15 : 45;
  model.rotationX = sunglassFrame ? -5 : -10;
  model.updateRotate();
  // Scaled to nothing in x and y, the shadow cannot enlarge the box that trimGrab() finds.
  if (model.shadow()) model.shadow()->setScale(glm::vec3(0, 0, 1));
  if (camera) {
    camera->setFieldOfView(80);
    camera->setPosition({cameraPosition.x, cameraPosition.y, -240});
  }

  auto first = trimGrab(*grab());
  // One matrix for both previews, from the first image: a symmetric frame shows at the same
  // size in both. An empty grab leaves its preview white and keeps the plain scale.
  double s = first ? 680.0 / first->width() : 1;
  if (sunglassMode) s *= 0.85;
  // Centres the first image on 0,0, scales it and moves it to the middle of the 800 x 334 preview.
  // An image 1360 wide gets a scale of 0.5 and fills 680, with 60 left on either side; in sunglass
  // mode 0.425 gives 578.
  runtime::geom::Matrix matrix;
  if (first) matrix.translate(-first->width() / 2.0, -first->height() / 2.0);
  matrix.scale(s, s);
  matrix.translate(400, 167);
  auto place = [&](const std::shared_ptr<BitmapData>& image) {
    auto snapshot = std::make_shared<BitmapData>(800, 334, false, 0xFFFFFFFF);
    if (image) {
      runtime::bitmap::DrawOptions options;
      options.matrix = matrix;
      options.smoothing = true;
      snapshot->draw(*image, options);
    }
    return snapshot;
  };
  model.snapshotA = place(first);
  first.reset();
  // The mirrored turn, 45 becoming -45, shows the other side with the same tilt.
  model.rotationY = -model.rotationY;
  model.updateRotate();
  model.snapshotB = place(trimGrab(*grab()));
}

}  // namespace vesk
