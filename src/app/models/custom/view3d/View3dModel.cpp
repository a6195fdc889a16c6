/*
 * Loads a glasses model, binds its named parts, paints its textures and plays its show and hide
 * animations. load() starts one load; asset events reach onAsset(), which keeps materials, methods
 * and textures by name, and onLoadComplete() colours the frame and dispatches LOAD_3D_OBJECT. The
 * drawing methods then repaint the bound bitmaps in place, while show() and hide() build tweens
 * from the screen state that move object, camera and view. Many steps branch on isSunglassFrame(),
 * so the frame must be known before assets arrive. After a successful load, clear() is needed
 * before another.
 */
#include "app/models/custom/view3d/View3dModel.h"

#include <cairo.h>

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "app/Vesk.h"
#include "app/VeskStr.h"
#include "app/datas/custom/SunglassProperty.h"
#include "app/display/custom/LensTextureMaskAsset.h"
#include "app/display/Loading.h"
#include "app/display/custom/LogoPrintAsset2.h"
#include "app/events/View3dEvent.h"
#include "app/framework/command/list/SerialList.h"
#include "app/framework/command/net/LoadImage.h"
#include "app/framework/scenes/SceneManager.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/EditPart.h"
#include "app/models/custom/view3d/EmbeddedModelAsset.h"
#include "runtime/core/Log.h"
#include "runtime/core/MainLoop.h"
#include "runtime/display/Stage.h"
#include "runtime/gl/materials/ColorMaterial.h"
#include "runtime/gl/materials/TextureMaterial.h"
#include "runtime/tween/TweenEngine.h"
#include "runtime/tween/Tweens.h"

namespace vesk::models::custom::view3d {

using runtime::bitmap::BitmapData;
using runtime::geom::Matrix;
using runtime::tween::Easing;
using runtime::tween::TweenPtr;
using runtime::tween::Tweens;
using runtime::tween::Values;
namespace gl = runtime::gl;
using Event = events::View3dEvent;

// Tween target over the shared view ("x", "y") or camera ("x", "y", "z") of the model.
class View3dModel::Target : public runtime::core::PropertyTarget {
 public:
  // Holds a plain reference to the model, which owns both of its targets.
  Target(View3dModel& model, bool camera) : _model(model), _camera(camera) {}

  void setProperty(std::string_view name, double value) override {
    if (_camera) {
      // Without a camera the write is dropped and getProperty() answers 0, so an animation can run
      // before a camera or view is set.
      if (!_model._camera) return;
      // One axis is changed on a copy of the whole position, so tweens of x, y and z keep each
      // other's values.
      glm::vec3 p = _model._camera->position();
      if (name == "x") p.x = static_cast<float>(value);
      else if (name == "y") p.y = static_cast<float>(value);
      else if (name == "z") p.z = static_cast<float>(value);
      else PropertyTarget::setProperty(name, value);
      _model._camera->setPosition(p);
      return;
    }
    if (!_model._view3d) return;
    if (name == "x") _model._view3d->x = value;
    else if (name == "y") _model._view3d->y = value;
    else PropertyTarget::setProperty(name, value);
  }

  double getProperty(std::string_view name) const override {
    if (_camera) {
      if (!_model._camera) return 0;
      const glm::vec3 p = _model._camera->position();
      if (name == "x") return p.x;
      if (name == "y") return p.y;
      if (name == "z") return p.z;
      return PropertyTarget::getProperty(name);
    }
    if (!_model._view3d) return 0;
    if (name == "x") return _model._view3d->x;
    if (name == "y") return _model._view3d->y;
    return PropertyTarget::getProperty(name);
  }

 private:
  View3dModel& _model;
  bool _camera;
};

namespace {

// The registries are function-local statics shared by every View3dModel. The instance's clear()
// leaves them alone; clearRegistries() empties them.
std::map<std::string, std::string>& modelUrls() {
  static std::map<std::string, std::string> m;
  return m;
}
std::map<std::string, std::string>& lensTexturePaths() {
  static std::map<std::string, std::string> m;
  return m;
}
std::map<std::string, std::shared_ptr<BitmapData>>& lensTextureCache() {
  static std::map<std::string, std::shared_ptr<BitmapData>> m;
  return m;
}
// One SKU uses another's lens texture path. Setting, testing and reading a path all go through
// here, so both names reach the same entry.
std::string lensSku(const std::string& sku) { return sku == "TVA-21B-570A" ? "TVA-22S-570A" : sku; }

const display::custom::LogoPrintAsset2& logo() {
  static const display::custom::LogoPrintAsset2 asset;
  return asset;
}

template <typename T>
std::shared_ptr<T> as(const std::shared_ptr<gl::library::Asset>& asset) {
  // Null when the asset is of another type, which lets the binding code test name and type
  // together.
  return std::dynamic_pointer_cast<T>(asset);
}

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// Made after the shared asset library and tween engine, so it ends before them: a model
// destroyed with the run's globals at exit then leaves the two alone.
struct ExitGuard {
  bool running = true;
  ~ExitGuard() { running = false; }
};
ExitGuard& exitGuard() {
  static ExitGuard guard;
  return guard;
}

}  // namespace

runtime::geom::Rectangle View3dModel::defaultRect{0, 0, 1080, 1920};
std::function<View3dScreen()> View3dModel::screenProvider;
std::function<void(const std::string&, const std::string&)> View3dModel::alertHandler =
    [](const std::string& title, const std::string& message) {
      // Whoever waits for the model behind the loading overlay is released, then told.
      display::Loading::hide([title, message] { Vesk::model().alert(title, message); });
    };

View3dModel::View3dModel(gl::library::AssetLibrary& library)
    : _library(library),
      _glasses(std::make_shared<datas::custom::GlassesFrame>()),
      _loadToken(std::make_shared<int>(0)),
      _viewTarget(std::make_unique<Target>(*this, false)),
      _cameraTarget(std::make_unique<Target>(*this, true)) {
  // The listener is made here but not registered: addAssetLibraryListener() must be called before
  // a load, otherwise the load completes with none of the named parts bound.
  _assetListener = std::make_shared<std::function<void(const gl::library::AssetEvent&)>>(
      [this](const gl::library::AssetEvent& event) { onAsset(event); });
  // Function-local statics are destroyed in reverse order of construction. Asking for the engine
  // first and the guard second makes the guard end first, and the destructor reads the guard to
  // decide whether the engine and library may still be used.
  runtime::tween::TweenEngine::instance();
  exitGuard();
}

View3dModel::~View3dModel() {
  if (!exitGuard().running) return;
  // This also takes the snapshot handler off, which may sit on another model and would otherwise
  // call into this one after its end.
  stopAnimation();
  if (_hideAnimation) _hideAnimation->stop();
  if (_snapshotSource && _snapshotHandler) _snapshotSource->remove(Event::SNAPSHOT, _snapshotHandler);
  _library.removeListener(_assetListener);
}

// Registries ---------------------------------------------------------------------------------

void View3dModel::setModelUrl(const std::string& kataCd, const std::string& path) { modelUrls()[kataCd] = path; }
bool View3dModel::hasModelByKataCd(const std::string& kataCd) { return modelUrls().count(kataCd) > 0; }
std::string View3dModel::getModelUrlByKataCd(const std::string& kataCd) {
  auto it = modelUrls().find(kataCd);
  return it == modelUrls().end() ? std::string() : it->second;
}
void View3dModel::setSunglassModelTexturePath(const std::string& sku, const std::string& path) {
  lensTexturePaths()[lensSku(sku)] = path;
}
bool View3dModel::hasSunglassModelTexturePath(const std::string& sku) {
  return lensTexturePaths().count(lensSku(sku)) > 0;
}
std::string View3dModel::getSunglassModelTexturePath(const std::string& sku) {
  auto it = lensTexturePaths().find(lensSku(sku));
  return it == lensTexturePaths().end() ? std::string() : it->second;
}
View3dModel::Bitmap View3dModel::getSunglassModelTextureBitmap(const std::string& sku) {
  auto it = lensTextureCache().find(sku);
  return it == lensTextureCache().end() ? nullptr : it->second;
}
void View3dModel::clearRegistries() {
  modelUrls().clear();
  lensTexturePaths().clear();
  lensTextureCache().clear();
}

// Plain state --------------------------------------------------------------------------------

void View3dModel::setObject3d(std::shared_ptr<gl::scene::Object3D> object) {
  if (object == _object3d) return;
  _object3d = std::move(object);
}

View3dModel::Bitmap View3dModel::textureBitmapData() const {
  return isSunglassFrame() ? _lensBitmap : _printBitmap;
}

bool View3dModel::isSunglassFrame() const {
  return _glasses && _glasses->type() == datas::custom::GlassesFrame::TYPE_SUNGLASS;
}

View3dScreen View3dModel::screen() const {
  // A provider replaces the whole screen state; nothing below is mixed into it.
  if (screenProvider) return screenProvider();
  View3dScreen s;
  if (auto manager = Vesk::manager()) {
    s.destinationPath = manager->destinationPath();
    s.departurePath = manager->departurePath();
    s.path = manager->path();
    s.fromHistoryBack = manager->fromHistoryBack();
  }
  if (auto custom = Vesk::model().custom()) {
    s.previewMode = custom->previewMode();
    s.editPart = custom->editPart();
    s.outputWidth = custom->outputWidth();
    s.outputHeight = custom->outputHeight();
    // A borrowed pointer that does not keep the design model alive; snapshotStep() asks for it
    // afresh when it runs.
    s.designModel = custom->view3d().get();
  }
  s.contentScale = Vesk::contentScale();
  s.headerHeight = Vesk::headerHeight();
  // The stage's own height is taken as it is, while the fallback is multiplied by the content
  // scale: 960 at scale 2 gives 1920.
  s.stageHeight = Vesk::stage() ? Vesk::stage()->stageHeight() : Vesk::stageHeight() * s.contentScale;
  return s;
}

std::shared_ptr<gl::materials::Material> View3dModel::materialByName(const std::string& name) const {
  auto it = _materials.find(name);
  return it == _materials.end() ? nullptr : it->second;
}

// Keyed by address, so an entry means something only while its material lives. An empty result
// says that no alpha was recorded, which differs from a recorded alpha of 0.
std::optional<double> View3dModel::restAlpha(const std::shared_ptr<gl::materials::Material>& material) const {
  auto it = _restAlphas.find(material.get());
  if (it == _restAlphas.end()) return std::nullopt;
  return it->second;
}

// Only stores the number. The tweens in show() and hide() call updateRotate() from their update
// callback to turn the numbers into a transform.
void View3dModel::setProperty(std::string_view name, double value) {
  if (name == "rotationX") rotationX = value;
  else if (name == "rotationY") rotationY = value;
  else if (name == "scale") scale = value;
  else PropertyTarget::setProperty(name, value);
}

double View3dModel::getProperty(std::string_view name) const {
  if (name == "rotationX") return rotationX;
  if (name == "rotationY") return rotationY;
  if (name == "scale") return scale;
  return PropertyTarget::getProperty(name);
}

// Loading ------------------------------------------------------------------------------------

void View3dModel::addAssetLibraryListener() { _library.setListener(_assetListener); }
void View3dModel::removeAssetLibraryListener() { _library.removeListener(_assetListener); }
bool View3dModel::hasAssetLibraryListener() const { return _library.hasListener(_assetListener); }

void View3dModel::load(std::shared_ptr<datas::custom::GlassesFrame> frame) {
  // The flag stays set after a successful load, so a further load() is silently ignored until
  // clear(). onLoadError() resets it to allow a retry.
  if (_loadStarted) return;
  // Checked before any state changes, so a null frame leaves the model ready for a proper load().
  if (!frame) throw std::invalid_argument("パラメータ frame が無効です。");
  _loadStarted = true;
  _glasses = std::move(frame);
  _loading = true;
  _loader = std::make_shared<gl::loaders::Loader3D>(_library, "view3d");
  _loader->setOnResourceComplete([this] { onLoadComplete(); });
  _loader->setOnLoadError([this](const std::string& message) { onLoadError(message); });
  // Loading is asynchronous for the callers: they listen for the completion after load().
  std::weak_ptr<int> token = _loadToken;
  // The token marks the life of this load: clear() replaces it and destruction drops it, so a
  // posted task whose token has expired touches nothing of the model.
  auto task = [this, token] {
    if (token.expired()) return;
    startLoad();
  };
  if (runtime::core::MainLoop::hasCurrent()) {
    runtime::core::MainLoop::current().post(task);
  } else {
    // Without a main loop the load starts inside this call, so listeners must be in place before
    // load().
    task();
  }
}

void View3dModel::startLoad() {
  const std::string sku = _glasses->sku();
  if (!hasSunglassModelTexturePath(sku)) {
    loadModelFile();
    return;
  }
  // The lens texture image first: read whole, decoded by the image-loading command, kept by
  // its SKU; then the model file.
  std::vector<std::uint8_t> bytes;
  {
    std::ifstream in(getSunglassModelTexturePath(sku), std::ios::binary);
    // A file that cannot be opened gives no bytes here. A lens texture that is missing or does not
    // decode is only logged, and the model file is loaded without it.
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  if (bytes.empty()) {
    runtime::core::Log::warn("View3dModel: lens texture of " + sku + " not read");
    loadModelFile();
    return;
  }
  auto image = std::make_shared<framework::command::net::LoadImage>(std::move(bytes));
  std::weak_ptr<int> token = _loadToken;
  std::weak_ptr<framework::command::net::LoadImage> weakImage = image;
  _lensTextureLoad = std::make_shared<framework::command::list::SerialList>(image, [this, token, weakImage, sku] {
    if (token.expired()) return;
    auto loaded = weakImage.lock();
    if (loaded && loaded->content()) lensTextureCache()[sku] = loaded->content()->bitmapData();
    else runtime::core::Log::warn("View3dModel: lens texture of " + sku + " not decoded");
    loadModelFile();
  });
  _lensTextureLoad->execute();
}

void View3dModel::loadModelFile() {
  // The local copy keeps the loader alive for the whole call, even if an error callback runs
  // inside it and onLoadError() drops _loader.
  auto loader = _loader;
  if (!loader) return;
  // A file registered for the frame's id wins over the embedded asset; with neither, the load ends
  // in onLoadError().
  if (hasModelByKataCd(_glasses->id())) {
    loader->load("file://" + getModelUrlByKataCd(_glasses->id()));
    return;
  }
  const auto& asset = _glasses->modelAssetClass();
  if (!asset) {
    onLoadError("no model file for " + _glasses->id());
    return;
  }
  const std::vector<std::uint8_t>* bytes = nullptr;
  // An unknown name or an unreadable file makes data() throw; it is caught here so that it takes
  // the same path as other load failures.
  try {
    bytes = &EmbeddedModelAsset::data(*asset);
  } catch (const std::exception& e) {
    onLoadError(e.what());
    return;
  }
  loader->loadData(*bytes, *asset);
}

void View3dModel::onLoadComplete() {
  if (!_loader) return;
  // The colour goes on before LOAD_3D_OBJECT is dispatched, so listeners receive a coloured frame.
  if (isSunglassFrame()) updateFrameColorForSunglass();
  else updateFrameColor();
  _loader->setOnResourceComplete(nullptr);
  _loader->setOnLoadError(nullptr);
  _loading = false;
  setObject3d(_loader);
  // The object stays switched off until a step of show() sets enabled.
  enabled = false;
  runtime::core::Log::debug("View3dModel: loaded " + _glasses->toJson());
  dispatch(Event::LOAD_3D_OBJECT);
}

void View3dModel::onLoadError(const std::string& reason) {
  // A file that cannot be used must not leave a caller waiting for the loaded object: the
  // model goes back to empty, the customer is told, and the waiting flow hears of it.
  runtime::core::Log::warn("View3dModel: model not loaded: " + reason);
  // State is reset before the alert and the event, so a listener of LOAD_3D_OBJECT_ERROR can call
  // load() again at once.
  releaseLoad();
  _loadStarted = false;
  _loading = false;
  if (alertHandler) alertHandler(VeskStr::getStringById("125"), VeskStr::getStringById("134"));
  dispatch(LOAD_3D_OBJECT_ERROR);
}

void View3dModel::releaseLoad() {
  if (_loader) {
    // The callbacks come off before dispose(), so disposal cannot report back into this model.
    _loader->setOnResourceComplete(nullptr);
    _loader->setOnLoadError(nullptr);
    _loader->dispose();
    _loader.reset();
  }
}

void View3dModel::onAsset(const gl::library::AssetEvent& event) {
  // Only completed assets are bound, and the type of the frame given to load() decides which set
  // of names applies.
  if (event.kind != gl::library::AssetEvent::Kind::AssetComplete || !event.asset) return;
  if (isSunglassFrame()) bindSunglass(event.asset);
  else bindEyeglass(event.asset);
}

void View3dModel::bindEyeglass(const std::shared_ptr<gl::library::Asset>& asset) {
  const std::string& name = asset->name();
  const auto property = _glasses->property();
  // Name and type must both match. Without a property the method keeps the values it came with.
  if (name == "RimLight2" && as<gl::materials::RimLightMethod>(asset)) {
    _rimLight = as<gl::materials::RimLightMethod>(asset);
    if (property) _rimLight->setColor(property->rimLightColor);
  } else if (name == "ColorTransform1" && as<gl::materials::ColorTransformMethod>(asset)) {
    _colorTransform = as<gl::materials::ColorTransformMethod>(asset);
    if (property) {
      _colorTransform->redOffset = property->redOffSet;
      _colorTransform->greenOffset = property->greenOffSet;
      _colorTransform->blueOffset = property->blueOffSet;
    }
  } else if (auto material = as<gl::materials::Material>(asset); material && name == "flame") {
    _frameDiffuse = material->diffuseMethod();
    // A diffuse colour of 0 counts as not set and leaves the material's own colour.
    if (property && property->diffuseColor != 0) _frameDiffuse->setDiffuseColor(property->diffuseColor);
  }
  if (auto mesh = as<gl::scene::Mesh>(asset); mesh && name == "shadow") _shadow = mesh;
  // Runs after the chain above, so the flame material is handled twice: there for its diffuse
  // method, here for its texture and its place in _materials.
  if (auto material = as<gl::materials::Material>(asset)) bindEyeglassMaterial(material);
}

void View3dModel::bindEyeglassMaterial(const std::shared_ptr<gl::materials::Material>& material) {
  const std::string& name = material->name();
  // The loaded alpha is recorded before hideSide() can set it to 0; showSide() goes back to this
  // value.
  _restAlphas[material.get()] = material->alpha();
  if (!material->isTextureMaterial()) {
    if (name == "temple_R" || name == "temple_L" || name == "hinge_R" || name == "hinge_L" || name == "lens") {
      _materials[name] = material;
    }
    return;
  }
  if (name == "flame") {
    _frameMaterial = material;
    _materials[name] = material;
    if (_frameLoadedBitmap) _frameLoadedBitmap->dispose();
    _frameLoadedBitmap.reset();
    if (material->texture() && material->texture()->bitmapData()) {
      // A clone, because updateFrameColor() disposes the texture's bitmap when it swaps it, and
      // the loaded picture must survive a change to black and back.
      _frameLoadedBitmap = material->texture()->bitmapData()->clone();
    }
  } else if (name == "print_R") {
    _materials[name] = material;
  } else if (name == "print_L") {
    _materials[name] = material;
    // All four printed faces are painted into the one bitmap of print_R's texture, so print_R must
    // have been bound first.
    auto right = materialByName("print_R");
    if (!right || !right->texture()) {
      runtime::core::Log::warn("View3dModel: print_L came before print_R; the print texture is not bound");
      return;
    }
    _printTexture = right->texture();
    auto bitmap = _printTexture->bitmapData();
    // A print already held is copied into the new bitmap and then released, so binding again does
    // not lose it. Otherwise the bitmap starts fully transparent.
    if (_printBitmap && !_printBitmap->disposed()) {
      bitmap->copyPixels(*_printBitmap, _printBitmap->rect(), {0, 0});
      _printBitmap->dispose();
    } else {
      bitmap->fillRect(bitmap->rect(), 0x00FFFFFF);
    }
    _printBitmap = bitmap;
    _printTexture->invalidate();
  } else if (name == "shadow") {
    _materials[name] = material;
  }
}

void View3dModel::bindSunglass(const std::shared_ptr<gl::library::Asset>& asset) {
  const std::string& name = asset->name();
  const auto property = _glasses->property();
  if (name == "ColorTransform1" && as<gl::materials::ColorTransformMethod>(asset)) {
    _colorTransform = as<gl::materials::ColorTransformMethod>(asset);
    if (property) {
      _colorTransform->redOffset = property->redOffSet;
      _colorTransform->greenOffset = property->greenOffSet;
      _colorTransform->blueOffset = property->blueOffSet;
    }
  }
  if (name == "RimLight" && as<gl::materials::RimLightMethod>(asset)) {
    _rimLight = as<gl::materials::RimLightMethod>(asset);
    if (property) _rimLight->setColor(property->rimLightColor);
  }
  // The lens texture is found by a part of its name. Its own bitmap is kept, not a copy, so
  // painting _lensBitmap paints what the texture uploads.
  if (auto texture = as<gl::textures::BitmapTexture>(asset); texture && contains(name, "lens_dummy")) {
    _lensTexture = texture;
    _lensBitmap = texture->bitmapData();
  }
  // EnvMap2 is taken off and put back by updateFrameColorForSunglass(); EnvMap3 gets the lens
  // texture as its mask when the lens is painted.
  if (auto env = as<gl::materials::EnvMapMethod>(asset)) {
    if (name == "EnvMap2") _frameEnvMap = env;
    if (name == "EnvMap3") _lensEnvMap = env;
  }
  if (auto material = as<gl::materials::Material>(asset); material && name == "frame") {
    _frameMaterial = material;
    _materials[name] = material;
  }
}

void View3dModel::clear() {
  // The object and the running animation go first, before the parts they work on are released.
  setObject3d(nullptr);
  stopAnimation();
  _animation.reset();
  _lensTextureLoad.reset();
  releaseLoad();
  // This texture was made by updateFrameColorForSunglass(), not by the loader, so it is disposed
  // by hand.
  if (_sunglassFrameTexture) _sunglassFrameTexture->dispose();
  _sunglassFrameTexture.reset();
  _library.removeAllAssets(true);
  // The keys are material addresses, and a new material could get an old address, so the entries
  // must go together with the materials.
  _restAlphas.clear();
  _loadStarted = false;
  _loading = false;
  // A load still waiting on the loop belongs to the cleared frame.
  _loadToken = std::make_shared<int>(0);
  if (_printBitmap) _printBitmap->dispose();
  if (_sunglassFrameBitmap) _sunglassFrameBitmap->dispose();
  if (_lensBitmap) _lensBitmap->dispose();
  if (_frameLoadedBitmap) _frameLoadedBitmap->dispose();
  _printBitmap.reset();
  _sunglassFrameBitmap.reset();
  _lensBitmap.reset();
  _frameLoadedBitmap.reset();
  _printTexture.reset();
  _lensTexture.reset();
  _rimLight.reset();
  _colorTransform.reset();
  _frameDiffuse.reset();
  _frameEnvMap.reset();
  _lensEnvMap.reset();
  _frameMaterial.reset();
  _materials.clear();
  _shadow.reset();
}

// Textures and colour ------------------------------------------------------------------------

void View3dModel::drawAndUploadBitmapTexture(const Bitmap& outerLeft, const Bitmap& outerRight,
                                             const Bitmap& innerLeft, const Bitmap& innerRight,
                                             const Bitmap& copyright) {
  // The frame must be an eyeglass frame and its print texture must be bound; otherwise
  // std::logic_error is thrown before anything is drawn.
  if (isSunglassFrame()) throw std::logic_error("drawAndUploadBitmapTexture: the frame is a sunglass frame");
  if (!_printBitmap || !_printTexture) throw std::logic_error("drawAndUploadBitmapTexture: no eyeglass model is loaded");
  auto& print = *_printBitmap;
  const View3dScreen sc = screen();
  const double width = sc.outputWidth;
  print.fillRect(print.rect(), 0xFFFFFFFF);
  const bool area2 = _glasses->printArea() && *_glasses->printArea() == datas::custom::GlassesFrame::PRINT_002;
  // Scales a face to the width of its band in the texture: with an output width of 2004 the usual
  // factor is 1002 / 2004 = 0.5, so a face fills x 14 to 1016.
  const double s = (area2 ? 1009.0 : 1002.0) / width;
  const double px = area2 ? 4 : 14;
  // The faces lie one below the other: outer right, inner right, outer left, inner left. For
  // PRINT_002 the bands start at y 31, 231, 432 and 633.
  const double outerRightY = area2 ? 31 : 30, innerRightY = area2 ? 231 : 254, outerLeftY = area2 ? 432 : 469,
               innerLeftY = area2 ? 633 : 695;
  const double logoX = area2 ? 114 : 120, logoY = area2 ? 244 : 278;
  auto place = [&](bool flip, double x, double y) {
    Matrix m;
    // Mirrored before scaling: x becomes width - x, so the face is reversed but still covers the
    // same band.
    if (flip) m = Matrix(-1, 0, 0, 1, width, 0);
    m.scale(s, s);
    m.translate(x, y);
    return m;
  };
  if (outerRight) print.draw(*outerRight, place(true, px, outerRightY), true);
  if (innerRight) print.draw(*innerRight, place(false, px, innerRightY), true);
  // The logo lands inside the inner right band (y 278 against a start of 254), so it is drawn
  // after that face to stay on top.
  print.draw(logo(), place(false, logoX, logoY), false);
  if (copyright) {
    const double w = copyright->width(), h = copyright->height();
    // Wide means more than five times as long as high: 600 x 100 is wide, 500 x 100 is not. The
    // test of h keeps a zero height out of the division.
    const bool wide = h > 0 && w / h > 5;
    const std::string area = _glasses->printArea().value_or("");
    double degrees = 27, x = 982, y = 395;
    if (area == datas::custom::GlassesFrame::PRINT_001) {
      degrees = wide ? 31 : 30, x = wide ? 970 : 980, y = wide ? 428 : 435;
    } else if (area == datas::custom::GlassesFrame::PRINT_002) {
      x = wide ? 982 : 980, y = 375;
    }
    // The middle of the right edge is moved to the origin first, so rotation and scaling work
    // around that point and (x, y) is where it ends up. With h = 101 the upward shift is 50.
    Matrix m(1, 0, 0, 1, -w, -std::floor(h / 2));
    m.rotate(degrees * M_PI / 180);
    m.scale(0.27, 0.27);
    m.translate(x, y);
    print.draw(*copyright, m, true);
  }
  if (outerLeft) print.draw(*outerLeft, place(false, px, outerLeftY), true);
  if (innerLeft) print.draw(*innerLeft, place(true, px, innerLeftY), true);
  // The texture keeps this bitmap: redrawn in place and uploaded again on the next render.
  _printTexture->invalidate();
}

void View3dModel::drawAndUploadBitmapTextureForSunglass(const Bitmap& lens, const Bitmap& copyright,
                                                        double printHeight) {
  if (!isSunglassFrame()) throw std::logic_error("drawAndUploadBitmapTextureForSunglass: the frame is not a sunglass frame");
  if (!_lensBitmap || !_lensTexture) throw std::logic_error("drawAndUploadBitmapTextureForSunglass: no sunglass model is loaded");
  if (!_lensMask) _lensMask = std::make_unique<display::custom::LensTextureMaskAsset>();
  auto& bmp = *_lensBitmap;
  bmp.fillRect(bmp.rect(), 0xFFFFFFFF);
  // Fits the print's height to the 364 pixel lens window: a height of 728 gives 0.5. A printHeight
  // of 0 falls back to the screen's output height.
  const double s = 364.0 / (printHeight != 0 ? printHeight : screen().outputHeight);
  if (lens) {
    runtime::bitmap::DrawOptions left;
    // The left window shows the print from its left edge: at scale 0.5 the 444 pixel clip holds
    // 888 print pixels.
    left.matrix = Matrix(s, 0, 0, s, 39, 35);
    left.hasClip = true;
    left.clip = {39, 35, 444, 364};
    left.smoothing = true;
    bmp.draw(*lens, left);
    runtime::bitmap::DrawOptions right;
    // Print column 943 is moved to the left edge of the right window at x 540; at scale 0.5 that
    // window shows columns 943 to 1831.
    right.matrix = Matrix(1, 0, 0, 1, -943, 0);
    right.matrix.scale(s, s);
    right.matrix.translate(540, 35);
    right.hasClip = true;
    right.clip = {540, 35, 444, 364};
    right.smoothing = true;
    bmp.draw(*lens, right);
    if (copyright) bmp.draw(*copyright, Matrix(s, 0, 0, s, 39, 35), true);
  }
  if (_lensEnvMap) _lensEnvMap->setMask(_lensTexture);
  // The mask goes on before the black layer, so it is darkened with the rest: black at 0.7 leaves
  // 30 percent of each colour, and white 255 ends near 77.
  bmp.draw(*_lensMask, Matrix(), false);
  cairo_t* cr = cairo_create(bmp.surface());
  cairo_set_source_rgba(cr, 0, 0, 0, 0.7);
  cairo_paint(cr);
  cairo_destroy(cr);
  // cairo painted on the surface directly, so the bitmap has to be told before the texture uploads
  // it.
  bmp.markDirty();
  _lensTexture->invalidate();
}

bool View3dModel::takeFrameMethodsOff() {
  // Missing methods are created with their defaults, so the callers may use all three pointers
  // without a check.
  if (!_frameDiffuse) _frameDiffuse = std::make_shared<gl::materials::DiffuseMethod>();
  if (!_rimLight) _rimLight = std::make_shared<gl::materials::RimLightMethod>();
  if (!_colorTransform) _colorTransform = std::make_shared<gl::materials::ColorTransformMethod>();
  if (!_frameMaterial) return false;
  // Both methods come off here and the callers add them again where needed, so repeated colour
  // changes do not stack them.
  _frameMaterial->removeMethod(_colorTransform);
  _frameMaterial->removeMethod(_rimLight);
  return true;
}

void View3dModel::tuneFrameMethods(const datas::custom::GlassesProperty* property) {
  // Without a property the colour offsets and the rim colour keep their last values; only strength
  // and power are set.
  if (property) {
    _colorTransform->redOffset = property->redOffSet;
    _colorTransform->greenOffset = property->greenOffSet;
    _colorTransform->blueOffset = property->blueOffSet;
    _rimLight->setColor(property->rimLightColor);
  }
  _rimLight->setStrength(0.5);
  _rimLight->setPower(0.5);
}

void View3dModel::updateFrameColor() {
  if (isSunglassFrame()) throw std::logic_error("updateFrameColor: the frame is a sunglass frame");
  if (!takeFrameMethodsOff()) return;
  const auto property = _glasses->property();
  tuneFrameMethods(property.get());
  // A frame without a colour name compares as not black.
  const bool black = _glasses->colorName() == std::optional<std::string>("black");
  if (auto texture = _frameMaterial->texture()) {
    auto old = texture->bitmapData();
    std::shared_ptr<BitmapData> next;
    // Black swaps the picture for a plain opaque one of the same size. Other colours get a new
    // clone of the loaded picture, since the next swap disposes whatever the texture holds. With
    // no loaded picture to clone, the texture is left alone.
    if (black) next = std::make_shared<BitmapData>(old->width(), old->height(), false, 0xFF000000);
    else if (_frameLoadedBitmap) next = _frameLoadedBitmap->clone();
    if (next) {
      texture->setBitmapData(next);
      if (old != next) old->dispose();
    }
  }
  // Only a black frame with a property takes the property's diffuse colour; in the other cases
  // white leaves the picture's own colours unchanged.
  _frameDiffuse->setDiffuseColor(black && property ? property->diffuseColor : 0xFFFFFF);
  _frameMaterial->setDiffuseMethod(_frameDiffuse);
  _frameMaterial->addMethod(_colorTransform);
  _frameMaterial->addMethod(_rimLight);
}

void View3dModel::updateFrameColorForSunglass() {
  if (!isSunglassFrame()) throw std::logic_error("updateFrameColorForSunglass: the frame is not a sunglass frame");
  if (!takeFrameMethodsOff()) return;
  if (_frameEnvMap) _frameMaterial->removeMethod(_frameEnvMap);
  // Null when the frame has no property or one of another type; the frame is then treated as
  // plain, without texture or environment map.
  const auto property = std::dynamic_pointer_cast<const datas::custom::SunglassProperty>(_glasses->property());
  tuneFrameMethods(property.get());
  const bool textured = property && property->texture;
  if (textured) {
    auto bitmap = property->createTextureBitmapData();
    if (_sunglassFrameTexture) {
      // The texture object is reused from one colour to the next and only its bitmap changes; the
      // old bitmap is disposed after the texture has taken the new one.
      _sunglassFrameTexture->setBitmapData(bitmap);
      if (_sunglassFrameBitmap) _sunglassFrameBitmap->dispose();
    } else {
      _sunglassFrameTexture = std::make_shared<gl::textures::BitmapTexture>(bitmap, true, "sunglass_frame_texture");
    }
    _sunglassFrameBitmap = bitmap;
    _frameMaterial->setTexture(_sunglassFrameTexture);
  } else {
    _frameMaterial->setTexture(nullptr);
  }
  _frameMaterial->setDiffuseMethod(_frameDiffuse);
  if (property && property->emvmap) {
    // An environment-mapped frame is half transparent and light grey, and it ends here: the colour
    // transform and rim light taken off above stay off.
    _frameMaterial->setAlpha(0.5);
    _frameDiffuse->setDiffuseColor(0xCCCCCC);
    if (_frameEnvMap) {
      _frameEnvMap->setAlpha(0.6);
      _frameMaterial->addMethod(_frameEnvMap);
    }
    return;
  }
  // Textured frames are opaque and plain ones get 0.8, but a diffuse colour of 0x010101 puts the
  // alpha back to 1 at the end.
  _frameMaterial->setAlpha(textured ? 1.0 : 0.8);
  // A diffuse colour of 0 keeps the material's own: on a textured frame that is the texture
  // itself, which a black diffuse would blot out (the tortoiseshell frames came out plain).
  const std::uint32_t diffuse = textured && property->diffuseColor == 0 ? 0xFFFFFF : property ? property->diffuseColor : 0;
  _frameDiffuse->setDiffuseColor(diffuse);
  _frameMaterial->addMethod(_colorTransform);
  _frameMaterial->addMethod(_rimLight);
  if (diffuse == 0x010101) _frameMaterial->setAlpha(1.0);
}

// Rotation and scale -------------------------------------------------------------------------

double View3dModel::getDefaultRotationX() const { return isSunglassFrame() ? 0 : -14; }

void View3dModel::updateRotate() {
  if (!_object3d) return;
  // Folds the turn into one circle and keeps its sign: 750 becomes 30 and -1200 becomes -120. A
  // start value of several turns must therefore not pass through here before its tween has read
  // it.
  rotationY = std::fmod(rotationY, 360.0);
  const glm::quat tilt = glm::angleAxis(static_cast<float>(rotationX * DEGREE_TO_RADIAN), glm::vec3(1, 0, 0));
  const glm::quat spin =
      glm::normalize(glm::angleAxis(static_cast<float>(rotationY * DEGREE_TO_RADIAN), glm::vec3(0, 1, 0)));
  // The spin is applied first and the tilt second, so the model turns about its own upright axis
  // and the tilt keeps its direction on the screen at every turn.
  const glm::quat q = glm::normalize(tilt * spin);
  glm::mat4 m = glm::mat4_cast(q);
  m = glm::scale(m, glm::vec3(static_cast<float>(scale)));
  _object3d->setTransform(m);
}

void View3dModel::appendScale(double factor) {
  // Multiplies into the current scale, so 1.1 twice gives 1.21; show() starts again from 1.
  scale *= factor;
  updateRotate();
}

// Show and hide -------------------------------------------------------------------------------

namespace {

// Vertical positions of the view for the different kinds of screen.
struct Places {
  double stageCentre;
  double editorCentre;
  double preview;
  double partIndex;
};

Places placesOf(const View3dScreen& sc) {
  const auto& r = View3dModel::defaultRect;
  // hd is the header's height after scaling. With a rectangle of y 0 and height 1920, a stage of
  // 1920, a header of 100 and scale 1, the four results are 0, 50, -280 and -540.
  const double h = r.height, stage = sc.stageHeight, hd = sc.headerHeight * sc.contentScale;
  // editorCentre centres the view in the space under the header. The last two subtract half the
  // height because they place the view's middle: at 680 and 420 in the example above.
  return {r.y + (stage - h) / 2, r.y + (stage - h - hd) / 2 + hd,
          r.y - h / 2 + hd + (stage - (sc.headerHeight + 660) * sc.contentScale) / 2,
          r.y - h / 2 + (sc.headerHeight + 320) * sc.contentScale};
}

}  // namespace

// Puts a side's temple, print and hinge back to their recorded alpha. Materials that were not
// bound are skipped, and a side that was not hidden stays as it is.
void View3dModel::showSide(bool left) {
  for (const char* name : {left ? "temple_L" : "temple_R", left ? "print_L" : "print_R", left ? "hinge_L" : "hinge_R"}) {
    auto material = materialByName(name);
    if (!material) continue;
    if (auto alpha = restAlpha(material)) material->setAlpha(*alpha);
  }
}

// Only the materials' alpha goes to 0; the recorded values stay, which is how showSide() can undo
// it.
void View3dModel::hideSide(bool left) {
  for (const char* name : {left ? "temple_L" : "temple_R", left ? "print_L" : "print_R", left ? "hinge_L" : "hinge_R"}) {
    if (auto material = materialByName(name)) material->setAlpha(0);
  }
}

void View3dModel::stopAnimation() {
  // Stops the animation played last, not the earlier one that play() keeps in _hideAnimation.
  if (_animation) _animation->stop();
  // A preview's wait for its snapshots is the last step of its show and stops with it, so a
  // replaced show never reports its end.
  if (_snapshotSource && _snapshotHandler) _snapshotSource->remove(Event::SNAPSHOT, _snapshotHandler);
  _snapshotSource = nullptr;
}

void View3dModel::play(TweenPtr animation) {
  // The animation it replaces may still run (a hide does not stop a show): keep it reachable
  // so that it is stopped with this model.
  if (_hideAnimation && _hideAnimation != _animation) _hideAnimation->stop();
  // Two animations stay reachable at a time, the new one and the one it replaces; an older third
  // one has been stopped above.
  _hideAnimation = _animation;
  _animation = std::move(animation);
  _animation->play();
}

TweenPtr View3dModel::snapshotStep() {
  return Tweens::func([this] {
    // This body runs when the motion before it has ended, not when show() is called, so the design
    // model is looked up at that moment. The old snapshots are released before the flag asks for
    // new ones.
    if (snapshotA) snapshotA->dispose();
    if (snapshotB) snapshotB->dispose();
    snapshotA.reset();
    snapshotB.reset();
    queueSnapshot = true;
    View3dModel* source = screen().designModel;
    if (!source) source = this;
    if (_snapshotSource && _snapshotHandler) _snapshotSource->remove(Event::SNAPSHOT, _snapshotHandler);
    _snapshotSource = source;
    _snapshotHandler = framework::models::makeHandler([this] {
      // Listens once: the handler takes itself off before it reports the end, so a later snapshot
      // does not report the same show again.
      if (_snapshotSource && _snapshotHandler) _snapshotSource->remove(Event::SNAPSHOT, _snapshotHandler);
      _snapshotSource = nullptr;
      dispatch(Event::SHOW_ANIMATION_COMPLETE);
    });
    source->add(Event::SNAPSHOT, _snapshotHandler);
  });
}

// Picks one animation by frame type and then by screen: gallery preview, preview mode, part menu,
// or the editor as the remaining case. The path and mode are read once and the steps are built
// from them, so a change of scene during the animation does not switch it to another branch.
void View3dModel::show() {
  _isShowing = true;
  stopAnimation();
  scale = 1;
  const View3dScreen sc = screen();
  const Places places = placesOf(sc);
  const double rest = getDefaultRotationX();
  const auto& frame = *_glasses;

  auto start = [this] { return Tweens::func([this] { dispatch(Event::SHOW_ANIMATION_START); }); };
  auto complete = [this] { return Tweens::func([this] { dispatch(Event::SHOW_ANIMATION_COMPLETE); }); };
  // Tweens the model's own rotation and scale. Each update rebuilds the transform, since
  // setProperty() only stores numbers.
  auto model = [this](Values v, double seconds, runtime::tween::Ease ease, double delay = 0) -> TweenPtr {
    auto t = Tweens::to(static_cast<runtime::core::PropertyTarget&>(*this), std::move(v), seconds, ease);
    t->setOnUpdate([this] { updateRotate(); });
    return delay > 0 ? Tweens::delay(t, delay) : TweenPtr(t);
  };
  auto camera = [this](Values v, double seconds, runtime::tween::Ease ease, double delay = 0) -> TweenPtr {
    auto t = Tweens::to(*_cameraTarget, std::move(v), seconds, ease);
    return delay > 0 ? Tweens::delay(t, delay) : TweenPtr(t);
  };
  auto view = [this](Values v, double seconds, runtime::tween::Ease ease) -> TweenPtr {
    return Tweens::to(*_viewTarget, std::move(v), seconds, ease);
  };
  auto setCamera = [this](double x, double y, double z) {
    if (_camera) _camera->setPosition(glm::vec3(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)));
  };
  // Without an x the horizontal position stays as it is.
  auto setView = [this](double y, std::optional<double> x = std::nullopt) {
    if (!_view3d) return;
    _view3d->y = y;
    if (x) _view3d->x = *x;
  };
  auto setModel = [this](double s, double spin, double tilt) {
    scale = s, rotationY = spin, rotationX = tilt;
    updateRotate();
  };
  auto at = [](std::function<void()> f, double delay = 0) -> TweenPtr {
    auto t = Tweens::func(std::move(f));
    return delay > 0 ? Tweens::delay(t, delay) : TweenPtr(t);
  };
  const bool gallery = contains(sc.destinationPath, "gallery/preview");
  const bool partMenu = contains(sc.destinationPath, "menu/part");

  if (isSunglassFrame()) {
    if (gallery) {
      // The gallery has no motion: the pose is set in one step, turned by 40 degrees, and the end
      // is reported straight after.
      play(Tweens::serial({start(), at([=, this] {
                             enabled = true;
                             setView(places.stageCentre, 0.0);
                             setCamera(0, 0, -400);
                             setModel(1, 40, rest);
                           }),
                           complete()}));
    } else if (sc.previewMode) {
      while (rotationY < 720) rotationY += 720;
      // One full turn below the raised start value: 30 is raised to 750 and the target is 390,
      // which faces the same way, so the model spins once while it grows.
      const double spin = rotationY - 360;
      // The growing spin runs to 0.4 s and the settling move from there to 1.2 s, while view and
      // camera move alongside. The end is reported when the snapshot event arrives, not when the
      // motion stops.
      play(Tweens::serial({start(), at([this] { enabled = true; }),
                           Tweens::parallel({view({{"y", places.preview}, {"x", 0}}, 0.6, Easing::sineInOut),
                                             camera({{"x", 0}, {"y", 0}, {"z", -400}}, 0.6, Easing::sineInOut, 0.2),
                                             model({{"scale", 1.6}, {"rotationY", spin}, {"rotationX", 80}}, 0.4,
                                                   Easing::linear),
                                             model({{"scale", 1}, {"rotationY", 20}, {"rotationX", rest}}, 0.8,
                                                   Easing::expoOut, 0.4)}),
                           snapshotStep()}));
    } else if (partMenu) {
      rotationY = 0;
      setCamera(0, 0, -400);
      updateRotate();
      // Coming from sunglass_custom, the camera starts at the frame's own distance and moves to
      // -400; from elsewhere it already stands there.
      const double z = contains(sc.departurePath, "sunglass_custom") ? frame.sunglassCameraZ : -400;
      play(Tweens::serial({start(), at([=, this] {
                             enabled = true;
                             rotationY = 0, scale = 1;
                             updateRotate();
                             setCamera(0, 0, z);
                           }),
                           Tweens::parallel({view({{"y", places.stageCentre}}, 0.6, Easing::sineInOut),
                                             model({{"rotationX", rest}}, 0.6, Easing::sineInOut),
                                             camera({{"x", 0}, {"y", 0}, {"z", -400}}, 0.6, Easing::sineInOut)}),
                           complete()}));
    } else {
      updateRotate();
      // The lens editor opens at the frame's own camera distance with a tilt of 4, then settles at
      // the rest tilt of 0 and camera z -400.
      const double z = frame.sunglassCameraZ;
      play(Tweens::serial({start(), at([=, this] {
                             enabled = true;
                             setCamera(0, 0, z);
                             setModel(1, 0, 4);
                             setView(places.stageCentre);
                           }),
                           Tweens::parallel({model({{"rotationX", rest}}, 0.6, Easing::sineInOut),
                                             camera({{"x", 0}, {"y", 0}, {"z", -400}}, 0.6, Easing::sineInOut)}),
                           complete()}));
    }
    return;
  }

  if (gallery) {
    play(Tweens::serial({start(), at([=, this] {
                           enabled = true;
                           setView(places.stageCentre, 0.0);
                           setCamera(0, 0, -400);
                           setModel(1, 40, rest);
                           // An editor animation may have left one side hidden, so both are shown
                           // again here.
                           showSide(true);
                           showSide(false);
                         }),
                         complete()}));
    return;
  }
  if (sc.previewMode) {
    // The sides come back at 0.4 s, halfway through the 0.8 s move, and the end is again reported
    // by the snapshot step.
    play(Tweens::serial(
        {start(), at([this] { enabled = true; }),
         Tweens::parallel({at([this] { showSide(true), showSide(false); }, 0.4),
                           view({{"y", places.preview}, {"x", 0}}, 0.6, Easing::sineInOut),
                           camera({{"x", 0}, {"y", 0}, {"z", -400}}, 0.6, Easing::sineInOut, 0.2),
                           model({{"scale", 1}, {"rotationY", 40}, {"rotationX", rest}}, 0.6, Easing::sineInOut, 0.2)}),
         snapshotStep()}));
    return;
  }
  if (partMenu) {
    rotationY = 0;
    setCamera(0, 0, -400);
    updateRotate();
    TweenPtr motion;
    // After a filter or shake screen the model flies in: the camera comes from z 800 and the turn
    // runs from -1200 to 40, which is 1240 degrees or nearly three and a half turns in 2 s.
    if (contains(sc.departurePath, "filter") || contains(sc.departurePath, "shake")) {
      motion = Tweens::serial(
          {at([=, this] {
             // Not applied here: the tweens below start from the full turn and apply it.
             setCamera(0, 0, 800);
             // Passing this value through updateRotate() first would fold it to -120 and cut the
             // spin to 160 degrees.
             rotationY = -1200;
           }),
           Tweens::parallel({view({{"y", places.partIndex}}, 2, Easing::cubicOut),
                             camera({{"x", 0}, {"y", 0}, {"z", -400}}, 2, Easing::cubicOut),
                             model({{"scale", 1}, {"rotationY", 40}, {"rotationX", rest}}, 2, Easing::cubicOut)})});
    } else {
      motion = Tweens::serial({at([=, this] {
                                 rotationY = 0;
                                 setCamera(0, 0, -400);
                                 setModel(1, 40, rest);
                               }),
                               view({{"y", places.partIndex}}, 0.4, Easing::sineInOut)});
    }
    play(Tweens::serial({start(), at([this] { enabled = true; }),
                         Tweens::parallel({at([this] { showSide(true), showSide(false); }, 0.2), motion}),
                         complete()}));
    return;
  }

  // The temple editor: the face being edited turns towards the camera.
  const std::string& part = sc.editPart;
  // Camera position and turn at the start, and the turn at the end. Left faces mirror right ones,
  // with x and both turns changing sign: OUTER_RIGHT goes from -90 to -45 and OUTER_LEFT from 90
  // to 45.
  double cx, cy, cz, spin, endSpin;
  std::optional<bool> farLeft;  // the side hidden while an inner face is shown
  if (part == EditPart::OUTER_BOTH || part == EditPart::OUTER_RIGHT) {
    cx = frame.outerCameraX, cy = frame.outerCameraY, cz = frame.outerCameraZ, spin = -90, endSpin = -45;
  } else if (part == EditPart::OUTER_LEFT) {
    cx = -frame.outerCameraX, cy = frame.outerCameraY, cz = frame.outerCameraZ, spin = 90, endSpin = 45;
  } else if (part == EditPart::INNER_RIGHT) {
    cx = frame.innerCameraX, cy = frame.innerCameraY, cz = frame.innerCameraZ, spin = 90, endSpin = 45;
    // An inner face is viewed with the opposite side hidden: the left one here, the right one for
    // INNER_LEFT and INNER_BOTH.
    farLeft = true;
  } else if (part == EditPart::INNER_BOTH || part == EditPart::INNER_LEFT) {
    cx = -frame.innerCameraX, cy = frame.innerCameraY, cz = frame.innerCameraZ, spin = -90, endSpin = -45;
    farLeft = false;
  } else {
    // Another part value plays nothing, so neither the start nor the complete event is sent.
    return;
  }
  if (_view3d) _view3d->fack = true;
  // The camera's y is not tweened and stays at the value set in the first step. Both moves wait
  // 0.2 s and end at 1.0 s; a hidden side returns at 0.8 s, shortly before that.
  std::vector<TweenPtr> group = {camera({{"x", 0}, {"z", -400}}, 0.8, Easing::cubicInOut, 0.2),
                                 model({{"scale", 1}, {"rotationY", endSpin}, {"rotationX", -6}}, 0.8,
                                       Easing::cubicInOut, 0.2)};
  if (farLeft) group.push_back(at([this, left = *farLeft] { showSide(left); }, 0.8));
  // Camera, turn and hidden side are set in the same step that enables the object, so the parallel
  // moves start from the finished pose.
  play(Tweens::serial({start(), at([=, this] {
                         setCamera(cx, cy, cz);
                         rotationY = spin, rotationX = 0;
                         updateRotate();
                         enabled = true;
                         if (farLeft) hideSide(*farLeft);
                         setView(places.editorCentre);
                       }),
                       Tweens::parallel(group), complete()}));
}

void View3dModel::hide() {
  // A second hide(), or one without a show() before it, does nothing and sends no events.
  if (!_isShowing) return;
  _isShowing = false;
  const View3dScreen sc = screen();
  const Places places = placesOf(sc);
  const double rest = getDefaultRotationX();
  const auto& frame = *_glasses;
  // An empty departure or destination falls back to the current path.
  const std::string leaving = sc.departurePath.empty() ? sc.path : sc.departurePath;
  const std::string goingTo = sc.destinationPath.empty() ? sc.path : sc.destinationPath;

  auto start = [this] { return Tweens::func([this] { dispatch(Event::HIDE_ANIMATION_START); }); };
  auto complete = [this] { return Tweens::func([this] { dispatch(Event::HIDE_ANIMATION_COMPLETE); }); };
  auto model = [this](Values v, double seconds, runtime::tween::Ease ease) -> TweenPtr {
    auto t = Tweens::to(static_cast<runtime::core::PropertyTarget&>(*this), std::move(v), seconds, ease);
    t->setOnUpdate([this] { updateRotate(); });
    return t;
  };
  auto camera = [this](Values v, double seconds, runtime::tween::Ease ease) -> TweenPtr {
    return Tweens::to(*_cameraTarget, std::move(v), seconds, ease);
  };
  auto view = [this](Values v, double seconds, runtime::tween::Ease ease) -> TweenPtr {
    return Tweens::to(*_viewTarget, std::move(v), seconds, ease);
  };
  auto at = [](std::function<void()> f, double delay = 0) -> TweenPtr {
    auto t = Tweens::func(std::move(f));
    return delay > 0 ? Tweens::delay(t, delay) : TweenPtr(t);
  };
  // Placed before complete() in the sequences below, so a listener of HIDE_ANIMATION_COMPLETE
  // finds the object already switched off.
  auto renderOff = [this] { return Tweens::func([this] { enabled = false; }); };

  const bool sunglass = isSunglassFrame();
  // Tested before the other cases: here the object is switched off at once without motion, and the
  // end is reported 0.1 s later.
  if (contains(leaving, "gallery/preview") || contains(goingTo, "mode") || (sunglass && contains(goingTo, "mypage"))) {
    play(Tweens::serial({start(), renderOff(), Tweens::wait(0.1), complete()}));
    return;
  }
  if (sunglass) {
    // On the way forward in preview mode the object stays on: this branch leaves enabled alone,
    // sends no hide events and only returns the pose to scale 1 and turn 0.
    if (sc.previewMode && !sc.fromHistoryBack && !contains(sc.departurePath, "menu/part")) {
      play(Tweens::parallel({view({{"y", places.stageCentre}}, 0.4, Easing::sineInOut),
                             model({{"scale", 1}, {"rotationY", 0}, {"rotationX", rest}}, 0.4, Easing::sineInOut)}));
      return;
    }
    const double tilt = contains(sc.departurePath, "menu/part") ? 7 : 10;
    // Moves back to the camera distance from which the lens editor's show starts, then switches
    // the object off and reports the end.
    play(Tweens::serial(
        {start(),
         Tweens::parallel({view({{"y", places.editorCentre}}, 0.6, Easing::sineInOut),
                           camera({{"x", 0}, {"y", 0}, {"z", frame.sunglassCameraZ}}, 0.6, Easing::sineInOut),
                           model({{"scale", 1}, {"rotationY", 0}, {"rotationX", tilt}}, 0.4, Easing::sineInOut)}),
         renderOff(), complete()}));
    return;
  }
  if (contains(sc.departurePath, "menu/part")) {
    play(Tweens::serial({start(), renderOff(), complete()}));
    return;
  }
  // The eyeglass form of the same preview case, returning to a turn of 40 degrees, again without
  // events and with the object left on.
  if (sc.previewMode && !sc.fromHistoryBack) {
    play(model({{"scale", 1}, {"rotationY", 40}, {"rotationX", rest}}, 0.4, Easing::sineInOut));
    return;
  }
  const std::string& part = sc.editPart;
  // The reverse of the editor part of show(): camera and turn go back to the values that show()
  // starts from, so the two sets of branches must be kept alike.
  double cx, cy, cz, spin;
  std::optional<bool> farLeft;
  if (part == EditPart::OUTER_BOTH || part == EditPart::OUTER_RIGHT) {
    cx = frame.outerCameraX, cy = frame.outerCameraY, cz = frame.outerCameraZ, spin = -90;
  } else if (part == EditPart::OUTER_LEFT) {
    cx = -frame.outerCameraX, cy = frame.outerCameraY, cz = frame.outerCameraZ, spin = 90;
  } else if (part == EditPart::INNER_RIGHT) {
    cx = frame.innerCameraX, cy = frame.innerCameraY, cz = frame.innerCameraZ, spin = 90;
    farLeft = true;
  } else if (part == EditPart::INNER_BOTH || part == EditPart::INNER_LEFT) {
    cx = -frame.innerCameraX, cy = frame.innerCameraY, cz = frame.innerCameraZ, spin = -90;
    farLeft = false;
  } else {
    return;
  }
  std::vector<TweenPtr> group = {start(), camera({{"x", cx}, {"y", cy}, {"z", cz}}, 0.6, Easing::sineInOut),
                                 model({{"scale", 1}, {"rotationY", spin}, {"rotationX", 0}}, 0.6, Easing::sineInOut),
                                 view({{"y", places.editorCentre}}, 0.6, Easing::sineInOut)};
  if (farLeft) {
    // The opposite side is hidden at 0.2 s while the camera closes in and put back at 0.6 s, when
    // the object is switched off, so no side stays hidden for the next screen.
    group.push_back(at([this, left = *farLeft] { hideSide(left); }, 0.2));
    group.push_back(at([this, left = *farLeft] { showSide(left); }, 0.6));
  }
  // This delay equals the length of the three moves. A longer move would still be running when the
  // object goes off, so the two must change together.
  group.push_back(at(
      [this] {
        enabled = false;
        dispatch(Event::HIDE_ANIMATION_COMPLETE);
      },
      0.6));
  play(Tweens::parallel(group));
}

}  // namespace vesk::models::custom::view3d
