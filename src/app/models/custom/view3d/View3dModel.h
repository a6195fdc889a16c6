#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/core/models/VeskModel.h"
#include "app/datas/custom/GlassesFrame.h"
#include "app/framework/command/Command.h"
#include "app/models/custom/view3d/View3dScreen.h"
#include "runtime/bitmap/BitmapData.h"
#include "runtime/core/PropertyTarget.h"
#include "runtime/geom/Rectangle.h"
#include "runtime/gl/library/AssetLibrary.h"
#include "runtime/gl/loaders/Loader3D.h"
#include "runtime/gl/materials/ColorTransformMethod.h"
#include "runtime/gl/materials/DiffuseMethod.h"
#include "runtime/gl/materials/EnvMapMethod.h"
#include "runtime/gl/materials/Material.h"
#include "runtime/gl/materials/RimLightMethod.h"
#include "runtime/gl/scene/Camera.h"
#include "runtime/gl/scene/Mesh.h"
#include "runtime/gl/textures/BitmapTexture.h"
#include "runtime/gl/view/View3D.h"
#include "runtime/tween/Tween.h"

namespace vesk::display::custom {
class LensTextureMaskAsset;
class LogoPrintAsset2;
}  // namespace vesk::display::custom

namespace vesk::models::custom::view3d {

// One 3D preview of a frame (the design's and the gallery's): loads the frame's model file,
// binds its named parts, composes the prints into its textures, colours the frame, and shows,
// hides, turns and scales it. Tilt ("rotationX"), spin ("rotationY") and "scale" are also
// properties by name, for tweens.
class View3dModel : public core::models::VeskModel, public runtime::core::PropertyTarget {
 public:
  using Bitmap = std::shared_ptr<runtime::bitmap::BitmapData>;
  static constexpr double DEGREE_TO_RADIAN = 0.0174533;
  // Dispatched when a frame's model file cannot be read or parsed; the model is empty again.
  static constexpr const char* LOAD_3D_OBJECT_ERROR = "view3d_load_3d_object_error";

  explicit View3dModel(runtime::gl::library::AssetLibrary& library = runtime::gl::library::AssetLibrary::instance());
  ~View3dModel() override;

  // Rectangle of the 3D view on the stage (set once at start-up).
  static runtime::geom::Rectangle defaultRect;

  // Downloaded model files by model code, and lens texture images by SKU.
  static void setModelUrl(const std::string& kataCd, const std::string& path);
  static bool hasModelByKataCd(const std::string& kataCd);
  static std::string getModelUrlByKataCd(const std::string& kataCd);
  static void setSunglassModelTexturePath(const std::string& sku, const std::string& path);
  static bool hasSunglassModelTexturePath(const std::string& sku);
  static std::string getSunglassModelTexturePath(const std::string& sku);
  static Bitmap getSunglassModelTextureBitmap(const std::string& sku);
  static void clearRegistries();

  // What show/hide/compose read of the app (the globals unless set), and how a model file
  // that cannot be used is reported to the customer (by default: the loading overlay hidden
  // and an alert of the global model).
  static std::function<View3dScreen()> screenProvider;
  static std::function<void(const std::string& title, const std::string& message)> alertHandler;

  bool isTouch = false;
  double rotationX = 0;
  double rotationY = 0;
  double rotationYV = 0;
  double accelerationX = 0;
  double accelerationY = 0;
  double accelerationZ = 0;
  bool queueSnapshot = false;
  Bitmap snapshotA;
  Bitmap snapshotB;
  double scale = 1.6;
  double scaleMax = 2;
  bool enabled = false;

  const std::shared_ptr<datas::custom::GlassesFrame>& glasses() const { return _glasses; }
  void setGlasses(std::shared_ptr<datas::custom::GlassesFrame> frame) { _glasses = std::move(frame); }
  const std::shared_ptr<runtime::gl::scene::Object3D>& object3d() const { return _object3d; }
  void setObject3d(std::shared_ptr<runtime::gl::scene::Object3D> object);
  const std::shared_ptr<runtime::gl::scene::Camera>& camera() const { return _camera; }
  void setCamera(std::shared_ptr<runtime::gl::scene::Camera> camera) { _camera = std::move(camera); }
  // The shared view, owned by the 3D view document, which lives for the run.
  runtime::gl::view::View3D* view3d() const { return _view3d; }
  void setView3d(runtime::gl::view::View3D* view) { _view3d = view; }
  bool isShowing() const { return _isShowing; }
  bool isLoading() const { return _loading; }
  // The lens bitmap for a sunglass frame, else the print bitmap.
  Bitmap textureBitmapData() const;
  const std::shared_ptr<runtime::gl::scene::Mesh>& shadow() const { return _shadow; }

  // Loads and binds a frame's model; "view3d_load_3d_object" when it is ready. Ignored while a
  // load has run since the last clear().
  void load(std::shared_ptr<datas::custom::GlassesFrame> frame);
  void clear() override;
  void addAssetLibraryListener();
  void removeAssetLibraryListener();
  bool hasAssetLibraryListener() const;

  // Eyeglass prints (any may be null) into the print texture.
  void drawAndUploadBitmapTexture(const Bitmap& outerLeft, const Bitmap& outerRight, const Bitmap& innerLeft,
                                  const Bitmap& innerRight, const Bitmap& copyright = nullptr);
  // The lens print into both lenses of the lens texture, masked and darkened.
  void drawAndUploadBitmapTextureForSunglass(const Bitmap& lens, const Bitmap& copyright = nullptr,
                                             double printHeight = 0);
  void updateFrameColor();
  void updateFrameColorForSunglass();

  void show();
  void hide();
  void updateRotate();
  void appendScale(double factor);
  double getDefaultRotationX() const;

  // Bound parts, for the callers that look at them.
  std::shared_ptr<runtime::gl::materials::Material> frameMaterial() const { return _frameMaterial; }
  std::shared_ptr<runtime::gl::materials::Material> materialByName(const std::string& name) const;
  std::shared_ptr<runtime::gl::textures::BitmapTexture> printTexture() const { return _printTexture; }
  std::shared_ptr<runtime::gl::textures::BitmapTexture> lensTexture() const { return _lensTexture; }
  std::shared_ptr<runtime::gl::materials::ColorTransformMethod> colorTransformMethod() const { return _colorTransform; }
  std::shared_ptr<runtime::gl::materials::RimLightMethod> rimLightMethod() const { return _rimLight; }
  std::shared_ptr<runtime::gl::materials::EnvMapMethod> frameEnvMap() const { return _frameEnvMap; }
  std::shared_ptr<runtime::gl::materials::EnvMapMethod> lensEnvMap() const { return _lensEnvMap; }
  std::optional<double> restAlpha(const std::shared_ptr<runtime::gl::materials::Material>& material) const;

  void setProperty(std::string_view name, double value) override;
  double getProperty(std::string_view name) const override;

 private:
  // Makes the frame methods once and takes colour transform and rim light off the frame material;
  // false while there is no frame material.
  bool takeFrameMethodsOff();
  void tuneFrameMethods(const datas::custom::GlassesProperty* property);
  class Target;
  bool isSunglassFrame() const;
  View3dScreen screen() const;
  void startLoad();
  void loadModelFile();
  void onAsset(const runtime::gl::library::AssetEvent& event);
  void bindEyeglass(const std::shared_ptr<runtime::gl::library::Asset>& asset);
  void bindEyeglassMaterial(const std::shared_ptr<runtime::gl::materials::Material>& material);
  void bindSunglass(const std::shared_ptr<runtime::gl::library::Asset>& asset);
  void onLoadComplete();
  void onLoadError(const std::string& reason);
  void releaseLoad();

  // Animation pieces.
  void showSide(bool left);
  void hideSide(bool left);
  void play(runtime::tween::TweenPtr animation);
  void stopAnimation();
  runtime::tween::TweenPtr snapshotStep();

  runtime::gl::library::AssetLibrary& _library;
  runtime::gl::library::AssetLibrary::Listener _assetListener;
  std::shared_ptr<datas::custom::GlassesFrame> _glasses;
  std::shared_ptr<runtime::gl::scene::Object3D> _object3d;
  std::shared_ptr<runtime::gl::scene::Camera> _camera;
  runtime::gl::view::View3D* _view3d = nullptr;
  bool _isShowing = false;

  std::shared_ptr<runtime::gl::loaders::Loader3D> _loader;
  bool _loadStarted = false;
  bool _loading = false;
  std::shared_ptr<int> _loadToken;
  std::shared_ptr<framework::command::Command> _lensTextureLoad;

  std::shared_ptr<runtime::gl::materials::RimLightMethod> _rimLight;
  std::shared_ptr<runtime::gl::materials::ColorTransformMethod> _colorTransform;
  std::shared_ptr<runtime::gl::materials::DiffuseMethod> _frameDiffuse;
  std::shared_ptr<runtime::gl::materials::EnvMapMethod> _frameEnvMap;
  std::shared_ptr<runtime::gl::materials::EnvMapMethod> _lensEnvMap;
  std::shared_ptr<runtime::gl::materials::Material> _frameMaterial;
  std::map<std::string, std::shared_ptr<runtime::gl::materials::Material>> _materials;
  std::shared_ptr<runtime::gl::scene::Mesh> _shadow;
  std::shared_ptr<runtime::gl::textures::BitmapTexture> _printTexture;
  Bitmap _printBitmap;
  std::shared_ptr<runtime::gl::textures::BitmapTexture> _lensTexture;
  Bitmap _lensBitmap;
  Bitmap _frameLoadedBitmap;
  std::shared_ptr<runtime::gl::textures::BitmapTexture> _sunglassFrameTexture;
  Bitmap _sunglassFrameBitmap;
  std::map<const runtime::gl::materials::Material*, double> _restAlphas;
  std::unique_ptr<display::custom::LensTextureMaskAsset> _lensMask;

  runtime::tween::TweenPtr _animation;
  runtime::tween::TweenPtr _hideAnimation;
  std::unique_ptr<Target> _viewTarget;
  std::unique_ptr<Target> _cameraTarget;
  framework::models::Handler _snapshotHandler;
  View3dModel* _snapshotSource = nullptr;
};

}  // namespace vesk::models::custom::view3d
