#pragma once

#include <memory>
#include <string>

#include "app/framework/models/AbstractModel.h"
#include "runtime/bitmap/BitmapData.h"
#include "runtime/compositor/Compositor.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/services/OneShotTimer.h"

namespace vesk::display {
class HyperExtreamProgressBar;
}
namespace vesk::models::custom::view3d {
class View3dModel;
}
namespace vesk::framework::command {
class Command;
}

namespace vesk {

class Document2dSprite;

// The document: the steps from launch to the first 2D frame (splash, the service checks, the
// model downloads with their progress bar, the database, the 2D layer and the 3D view), then
// the frame loop that renders the active 3D preview under the 2D layer, the touch gate and the
// two preview snapshots. Every failing step ends start-up with its alert, on the splash.
class VeskApp : public runtime::display::Sprite {
 public:
  enum class Phase { Launched, OnStage, Checking, Downloading, DatabaseReady, Running, Failed };
  static constexpr int MAX_DOWNLOAD_ATTEMPTS = 3;
  static constexpr double CHECK_DELAY_MS = 400;

  // The compositor stands for the shared GPU context: it composes the 3D picture, the 2D
  // layer and the classic stage, on which this document goes.
  explicit VeskApp(runtime::compositor::Compositor& compositor);
  ~VeskApp() override;

  Phase phase() const { return _phase; }
  // What start-up failed at ("" while none did).
  const std::string& failure() const { return _failure; }

  // One frame of the host: before the 2D layer runs, the stages and tweens advance; after,
  // the frame handler (3D render, then the 2D layer).
  void enterFrame();
  // The 3D picture of this frame, or null when nothing was rendered.
  const runtime::bitmap::BitmapData* layer3d() const { return _rendered3d; }

  // The touch gate: the 3D view, the 2D layer and this document follow the model's switch.
  void updateTouchEnabled();
  bool touchGateOpen() const { return _touchGateOpen; }

  const std::shared_ptr<Document2dSprite>& document2d() const { return _document2d; }
  const std::shared_ptr<runtime::display::Shape>& splash() const { return _splash; }
  const std::shared_ptr<runtime::display::Shape>& statusBarStrip() const { return _statusBar; }
  const std::shared_ptr<runtime::display::DisplayObject>& loadingIndicator() const { return _indicator; }
  const std::shared_ptr<display::HyperExtreamProgressBar>& progressBar() const { return _bar; }
  int downloadAttempts(bool sunglass) const { return sunglass ? _sunglassAttempts : _eyeglassAttempts; }

  // Cuts a grab to the smallest rectangle of pixels that are not white (with the looser test
  // when that is taller than wide); null when nothing but white was grabbed.
  static std::shared_ptr<runtime::bitmap::BitmapData> trimGrab(const runtime::bitmap::BitmapData& grab);
  // The two 800 x 334 previews of the design's model, then "view3d_snapshot" on it (without
  // previews when they could not be made).
  void takeSnapshots(models::custom::view3d::View3dModel& model);
  // Poses the model for each preview and grabs it; throws when the 3D view cannot render.
  void grabSnapshots(models::custom::view3d::View3dModel& model, bool sunglassMode, bool sunglassFrame);

 protected:
  // Builds the 2D layer, the 3D view and the shell once the GPU context exists; a throw ends
  // start-up with an alert.
  virtual void onContextCreated();

 private:
  void onAddedToStage();
  void runChecks();
  void startDownloads();
  void download(bool sunglass);
  void openDatabase();
  void startContext();
  void frameHandler();
  void fail(const std::string& step);
  std::shared_ptr<runtime::bitmap::BitmapData> grab();

  runtime::compositor::Compositor& _compositor;
  Phase _phase = Phase::Launched;
  std::string _failure;
  std::shared_ptr<runtime::display::Shape> _splash;
  std::shared_ptr<runtime::bitmap::BitmapData> _splashBitmap;
  std::shared_ptr<runtime::display::Shape> _statusBar;
  std::shared_ptr<runtime::display::DisplayObject> _indicator;
  std::shared_ptr<display::HyperExtreamProgressBar> _bar;
  std::shared_ptr<Document2dSprite> _document2d;
  std::shared_ptr<runtime::services::OneShotTimer> _timer;
  std::shared_ptr<framework::command::Command> _startup;
  runtime::events::Listener _addedListener, _keyListener;
  framework::models::Handler _touchHandler;
  int _eyeglassAttempts = 0;
  int _sunglassAttempts = 0;
  double _splashY = 0;
  bool _touchGateOpen = true;
  const runtime::bitmap::BitmapData* _rendered3d = nullptr;
  std::shared_ptr<int> _life = std::make_shared<int>(0);
};

}  // namespace vesk
