/*
 * Loads frames into a View3dModel that has its own AssetLibrary and checks what gets bound,
 * reported and released. load() posts the work, env.loop.runPending() parses the file into the
 * library, and the model picks up materials by name as the library announces them. The handlers
 * count one event for success and another for failure. Registered URLs, lens texture paths and the
 * alert handler are static on View3dModel, while the library and the bindings belong to the
 * fixture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CustomTestSupport.h"
#include "app/VeskStr.h"
#include "app/events/View3dEvent.h"
#include "runtime/gl/library/AssetLibrary.h"
#include "runtime/gl/loaders/Loader3D.h"
#include "runtime/gl/materials/TextureMaterial.h"
#include "support/TempDir.h"

namespace {

using vesk::datas::custom::GlassesFrame;
using vesk::models::custom::view3d::View3dModel;
namespace gl = runtime::gl;
using Ev = vesk::events::View3dEvent;

std::string modelFile(const char* code) { return std::string(VESK_SOURCE_DIR) + "/assets/models/" + code + ".glb"; }

class View3dLoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Binding happens while assets arrive in the library, so the listener has to be in place
    // before a load runs. Without it the load still completes but leaves the print unbound.
    model.addAssetLibraryListener();
    loaded = vesk::framework::models::makeHandler([this] { ++loadEvents; });
    failed = vesk::framework::models::makeHandler([this] { ++errorEvents; });
    model.add(Ev::LOAD_3D_OBJECT, loaded);
    model.add(View3dModel::LOAD_3D_OBJECT_ERROR, failed);
  }

  std::shared_ptr<GlassesFrame> frame(const char* type, const char* id, const char* colour) {
    return std::make_shared<GlassesFrame>(type, id, colour);
  }

  // Declaration order matters: the model is constructed from library, so library has to exist
  // before it, and since members are destroyed in reverse, library and env both outlive the model.
  vesk::testing::CustomEnvironment env;
  gl::library::AssetLibrary library;
  View3dModel model{library};
  vesk::framework::models::Handler loaded, failed;
  int loadEvents = 0;
  int errorEvents = 0;
};

TEST_F(View3dLoadTest, EyeglassLoadIsAsynchronousAndBindsPartsByName) {
  model.load(frame("normal", "KVA-21B-731", "84"));
  EXPECT_EQ(loadEvents, 0) << "completion comes from the loop, after load() returned";
  EXPECT_TRUE(model.isLoading());
  env.loop.runPending();
  ASSERT_EQ(loadEvents, 1);
  EXPECT_FALSE(model.isLoading());
  ASSERT_NE(model.object3d(), nullptr);
  EXPECT_FALSE(model.enabled);
  for (const char* name : {"flame", "temple_R", "temple_L", "hinge_R", "hinge_L", "lens", "print_R", "print_L", "shadow"})
    EXPECT_NE(model.materialByName(name), nullptr) << name;
  ASSERT_NE(model.shadow(), nullptr);
  EXPECT_EQ(model.shadow()->name(), "shadow");
  // Both print materials show the one print texture, emptied to transparent.
  auto texture = model.printTexture();
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(model.materialByName("print_L")->texture(), texture);
  EXPECT_EQ(model.textureBitmapData(), texture->bitmapData());
  EXPECT_EQ(vesk::testing::alpha(*model.textureBitmapData(), 500, 500), 0u);
  // Rest alphas as loaded; the colour of "84" on the frame.
  EXPECT_DOUBLE_EQ(*model.restAlpha(model.materialByName("lens")), 0.25);
  EXPECT_DOUBLE_EQ(*model.restAlpha(model.materialByName("temple_R")), 1.0);
  ASSERT_NE(model.colorTransformMethod(), nullptr);
  EXPECT_EQ(model.colorTransformMethod()->redOffset, 80);
  EXPECT_EQ(model.colorTransformMethod()->blueOffset, 28);
  EXPECT_EQ(model.rimLightMethod()->color(), 0x3E2211u);
  EXPECT_EQ(model.rimLightMethod()->name(), "RimLight2");
  const auto& methods = model.frameMaterial()->methods();
  ASSERT_EQ(methods.size(), 2u);
  // The order in the list is part of the check: the colour transform comes first and the rim light
  // second.
  EXPECT_EQ(methods[0], model.colorTransformMethod());
  EXPECT_EQ(methods[1], model.rimLightMethod());
}

TEST_F(View3dLoadTest, SecondLoadWithoutClearIsIgnored) {
  model.load(frame("normal", "KVA-21B-731", "84"));
  // This call comes while the first load is still queued and is dropped, not queued behind it. The
  // call further down, made once a model is present, is dropped as well, so switching frames takes
  // a clear() first.
  model.load(frame("normal", "PVA-21B-847", "76"));
  env.loop.runPending();
  EXPECT_EQ(loadEvents, 1);
  EXPECT_EQ(model.glasses()->id(), "KVA-21B-731");
  model.load(frame("normal", "PVA-21B-847", "76"));
  env.loop.runPending();
  EXPECT_EQ(loadEvents, 1);
  model.clear();
  EXPECT_EQ(model.object3d(), nullptr);
  EXPECT_EQ(model.textureBitmapData(), nullptr);
  // clear() empties the library too, not just the model's own pointers, so assets of the old frame
  // can't be found by name during the next load.
  EXPECT_TRUE(library.assets().empty());
  model.load(frame("normal", "PVA-21B-847", "76"));
  env.loop.runPending();
  EXPECT_EQ(loadEvents, 2);
  EXPECT_EQ(model.glasses()->id(), "PVA-21B-847");
}

TEST_F(View3dLoadTest, ClearBeforeThePostedLoadRunsDropsIt) {
  model.load(frame("normal", "KVA-21B-731", "84"));
  model.clear();
  // Pumping the loop after clear() shows that the queued load was cancelled: neither the event nor
  // the object turns up late.
  env.loop.runPending();
  EXPECT_EQ(loadEvents, 0);
  EXPECT_EQ(model.object3d(), nullptr);
}

TEST_F(View3dLoadTest, RegisteredFileWinsOverTheEmbeddedAsset) {
  // The sunglass file registered for an eyeglass code that also has an embedded asset.
  View3dModel::setModelUrl("KVA-21B-731", modelFile("TVA-22B-390"));
  EXPECT_TRUE(View3dModel::hasModelByKataCd("KVA-21B-731"));
  model.load(frame("normal", "KVA-21B-731", "84"));
  env.loop.runPending();
  ASSERT_EQ(loadEvents, 1);
  // Either file would load without error, so the event count can't tell them apart. The asset
  // names can: lens_dummy comes from the registered sunglass file, and print_R would have come
  // from the eyeglass one.
  EXPECT_NE(library.getAsset("lens_dummy"), nullptr);
  EXPECT_EQ(library.getAsset("print_R"), nullptr);
  EXPECT_EQ(model.printTexture(), nullptr);
}

TEST_F(View3dLoadTest, AnUnreadableModelFileIsReportedAndLeavesTheModelEmpty) {
  vesk::testing::TempDir dir;
  const auto bad = dir.path() / "KVA-21B-731.glb";
  std::ofstream(bad) << "not a model";
  std::vector<std::pair<std::string, std::string>> alerts;
  View3dModel::alertHandler = [&](const std::string& t, const std::string& m) { alerts.emplace_back(t, m); };
  // Two kinds of failure go through the same path: a file that exists but can't be parsed, and one
  // that isn't there. The counters are reset on each pass so that every failure must report
  // exactly once.
  for (const auto& path : {bad, dir.path() / "missing.glb"}) {
    SCOPED_TRACE(path.string());
    alerts.clear();
    errorEvents = 0;
    View3dModel::setModelUrl("KVA-21B-731", path.string());
    model.load(frame("normal", "KVA-21B-731", "84"));
    env.loop.runPending();
    EXPECT_EQ(loadEvents, 0);
    EXPECT_EQ(errorEvents, 1);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].first, vesk::VeskStr::getStringById("125"));
    EXPECT_EQ(alerts[0].second, vesk::VeskStr::getStringById("134"));
    EXPECT_EQ(model.object3d(), nullptr);
    EXPECT_FALSE(model.isLoading());
    // A failed load has to leave nothing behind, neither assets nor the loading state. The next
    // pass calls load() without clear() and would be ignored if the model still counted as
    // occupied.
    EXPECT_TRUE(library.assets().empty());
  }
  // Empty again: a later load runs.
  View3dModel::setModelUrl("KVA-21B-731", modelFile("KVA-21B-731"));
  model.load(frame("normal", "KVA-21B-731", "84"));
  env.loop.runPending();
  EXPECT_EQ(loadEvents, 1);
  // A frame with neither a file nor an embedded model fails the same way.
  model.clear();
  model.load(frame("normal", "KVA-22B-418", "84"));
  env.loop.runPending();
  // Both totals carry over from the loop's last pass, which left one error and one alert. The
  // successful load in between adds none, and this failure adds one to each, giving 2.
  EXPECT_EQ(errorEvents, 2);
  EXPECT_EQ(alerts.size(), 2u);
}

TEST_F(View3dLoadTest, PrintPixelsOfAnEarlierModelAreKeptWhenPrintLArrives) {
  model.load(frame("normal", "KVA-21B-731", "84"));
  env.loop.runPending();
  auto first = model.textureBitmapData();
  first->fillRect({10, 10, 20, 20}, 0xFFFF0000);
  // Another file parsed while this model holds the listener.
  auto other = std::make_shared<gl::loaders::Loader3D>(library);
  // This loader runs at once, without the loop, and writes to the library the model listens to.
  // The model therefore rebinds its print although its own load() was not called.
  ASSERT_TRUE(other->load(modelFile("KVA-21B-732")));
  auto second = model.textureBitmapData();
  ASSERT_NE(second, first);
  // The painted pixels are copied to the new bitmap and the old one is then disposed. Code that
  // keeps a bitmap pointer across a parse must fetch it again from textureBitmapData().
  EXPECT_TRUE(first->disposed());
  // (15, 15) lies inside the rectangle filled above and keeps its red, while (500, 500) was never
  // painted and stays transparent.
  EXPECT_EQ(second->getPixel32(15, 15), 0xFFFF0000u);
  EXPECT_EQ(vesk::testing::alpha(*second, 500, 500), 0u);
  // After clear() there is no earlier print: a new one starts transparent.
  model.clear();
  model.load(frame("normal", "KVA-21B-731", "84"));
  env.loop.runPending();
  EXPECT_EQ(vesk::testing::alpha(*model.textureBitmapData(), 15, 15), 0u);
}

TEST_F(View3dLoadTest, PrintLBeforePrintRBindsNoPrintTexture) {
  gl::library::AssetLibrary lib2;
  View3dModel m(lib2);
  m.addAssetLibraryListener();
  auto tex = std::make_shared<gl::textures::BitmapTexture>(std::make_shared<runtime::bitmap::BitmapData>(8, 8));
  // A separate library lets the test choose the arrival order by hand. print_L on its own gives no
  // print texture, because the shared texture comes from print_R.
  lib2.addAsset(std::make_shared<gl::materials::TextureMaterial>(tex, 1.0, "print_L"));
  EXPECT_EQ(m.printTexture(), nullptr);
  auto tex2 = std::make_shared<gl::textures::BitmapTexture>(std::make_shared<runtime::bitmap::BitmapData>(8, 8));
  lib2.addAsset(std::make_shared<gl::materials::TextureMaterial>(tex2, 1.0, "print_R"));
  // This print_L is built with tex, yet the model ends up with tex2, so its own texture gives way
  // to the one from print_R.
  lib2.addAsset(std::make_shared<gl::materials::TextureMaterial>(tex, 1.0, "print_L"));
  EXPECT_EQ(m.printTexture(), tex2) << "print_L takes the texture of print_R";
  EXPECT_EQ(m.textureBitmapData(), tex2->bitmapData());
}

TEST_F(View3dLoadTest, OnlyTheListenerHolderBinds) {
  View3dModel gallery(library);
  model.removeAssetLibraryListener();
  EXPECT_FALSE(model.hasAssetLibraryListener());
  gallery.addAssetLibraryListener();
  // The load is asked of one model while the other holds the listener on the same library.
  // Completion is still reported to the model that loaded, but the print binds to the listening
  // one.
  model.load(frame("normal", "KVA-21B-731", "84"));
  env.loop.runPending();
  EXPECT_EQ(loadEvents, 1);
  EXPECT_EQ(model.printTexture(), nullptr);
  EXPECT_NE(gallery.printTexture(), nullptr);
}

TEST_F(View3dLoadTest, SunglassBindingAndColour) {
  model.load(frame("sunglass", "TVA-22B-390", "252"));
  env.loop.runPending();
  ASSERT_EQ(loadEvents, 1);
  EXPECT_EQ(model.shadow(), nullptr);
  ASSERT_NE(model.frameMaterial(), nullptr);
  EXPECT_EQ(model.frameMaterial()->name(), "frame");
  ASSERT_NE(model.lensTexture(), nullptr);
  EXPECT_EQ(model.textureBitmapData(), model.lensTexture()->bitmapData());
  EXPECT_EQ(model.textureBitmapData()->width(), 1024);
  ASSERT_NE(model.frameEnvMap(), nullptr);
  ASSERT_NE(model.lensEnvMap(), nullptr);
  EXPECT_EQ(model.lensEnvMap()->name(), "EnvMap3");
  EXPECT_EQ(model.rimLightMethod()->name(), "RimLight");
  EXPECT_EQ(model.rimLightMethod()->color(), 0x2F6A7Bu);
  EXPECT_EQ(model.colorTransformMethod()->greenOffset, 144);
  EXPECT_DOUBLE_EQ(model.frameMaterial()->alpha(), 0.8);
  EXPECT_EQ(model.frameMaterial()->diffuseMethod()->diffuseColor(), 0u);
  EXPECT_EQ(model.frameMaterial()->texture(), nullptr);
  // No rest alpha is recorded for the sunglass frame, so callers must handle an empty optional
  // here, unlike with the eyeglass parts.
  EXPECT_FALSE(model.restAlpha(model.frameMaterial()).has_value());
  // The eyeglass calls for frame colour and four-part print throw std::logic_error on a sunglass
  // model, so check the kind of frame before calling them.
  EXPECT_THROW(model.updateFrameColor(), std::logic_error);
  EXPECT_THROW(model.drawAndUploadBitmapTexture(nullptr, nullptr, nullptr, nullptr), std::logic_error);
}

TEST_F(View3dLoadTest, LensTextureRegistryAndCache) {
  View3dModel::setSunglassModelTexturePath("TVA-21B-570A", "/x/lens.png");
  // The path was registered under TVA-21B-570A only, yet TVA-22S-570A finds it too: both codes
  // lead to the same entry.
  EXPECT_TRUE(View3dModel::hasSunglassModelTexturePath("TVA-22S-570A"));
  EXPECT_TRUE(View3dModel::hasSunglassModelTexturePath("TVA-21B-570A"));
  EXPECT_EQ(View3dModel::getSunglassModelTexturePath("TVA-22S-570A"), "/x/lens.png");
  EXPECT_FALSE(View3dModel::hasSunglassModelTexturePath("TVA-22B-390-24"));

  vesk::testing::TempDir dir;
  runtime::bitmap::BitmapData png(4, 4, true, 0xFF123456);
  const auto file = dir.path() / "lens.png";
  runtime::bitmap::PngCodec::writeFile(png, file);
  // The key joins frame id and colour with a hyphen: id TVA-22B-390 and colour 24 give
  // TVA-22B-390-24. The load below passes the two separately and must arrive at this key to find
  // the file.
  View3dModel::setSunglassModelTexturePath("TVA-22B-390-24", file.string());
  model.load(frame("sunglass", "TVA-22B-390", "24"));
  env.loop.runPending();
  EXPECT_EQ(loadEvents, 1);
  // Loading the frame filled this cache from the PNG, and the pixel value shows that it is the
  // registered file's picture.
  auto cached = View3dModel::getSunglassModelTextureBitmap("TVA-22B-390-24");
  ASSERT_NE(cached, nullptr);
  EXPECT_EQ(cached->getPixel32(1, 1), 0xFF123456u);
  // The textured colour: frame texture from the embedded image, alpha 1.
  ASSERT_NE(model.frameMaterial()->texture(), nullptr);
  EXPECT_DOUBLE_EQ(model.frameMaterial()->alpha(), 1.0);
}

}  // namespace
