/*
 * Renders the design model's preview to a bitmap and judges the result by its pixels. The fixture
 * joins a CustomModel, whose edit part and output size feed the static screenProvider, to a 540 by
 * 960 View3dDocument drawing that model. A print travels from a brush into the custom model's
 * bitmaps, from there to the model's texture by an upload call, and into the picture at render().
 * Expected counts are loose thresholds, since lighting changes the exact colours.
 */
#include <gtest/gtest.h>

#include <string>

#include "CustomTestSupport.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/EditPart.h"
#include "app/view3d/View3dDocument.h"
#include "runtime/bitmap/PngCodec.h"
#include "runtime/gl/library/AssetLibrary.h"

namespace {

using runtime::bitmap::BitmapData;
using vesk::datas::custom::GlassesFrame;
using vesk::models::custom::CustomModel;
using vesk::models::custom::view3d::View3dModel;
using vesk::models::custom::view3d::View3dScreen;

// Pixels of the picture that are clearly of one hue.
int countRed(const BitmapData& b) {
  int n = 0;
  for (int y = 0; y < b.height(); ++y)
    for (int x = 0; x < b.width(); ++x) {
      const auto p = b.getPixel32(x, y);
      const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, bl = p & 0xFF;
      // The brush colour 0xE00000 has red 224 and passes even when shading darkens it somewhat.
      // White fails because its green and blue are 255, so the background is not counted.
      if (r > 150 && g < 80 && bl < 80) ++n;
    }
  return n;
}

// The design model's preview on the one 3D view, rendered headless by the GL engine on EGL.
class View3dPreviewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The lambda reads custom when it is called, so an edit part set later in a test is still
    // seen. It captures this, so it must not be called once the fixture is gone.
    View3dModel::screenProvider = [this] {
      View3dScreen s;
      s.stageHeight = 960;
      s.contentScale = 0.5;
      s.destinationPath = "custom/paint";
      s.editPart = custom.editPart();
      s.outputWidth = custom.outputWidth();
      s.outputHeight = custom.outputHeight();
      return s;
    };
    document = std::make_unique<vesk::view3d::View3dDocument>(*custom.view3d(), nullptr);
    document->place(540, 960);
  }

  // document is built on custom's 3D model, so it is declared last and destroyed first.
  vesk::testing::CustomEnvironment env;
  CustomModel custom;
  std::unique_ptr<vesk::view3d::View3dDocument> document;
};

TEST_F(View3dPreviewTest, WhiteBeforeAnyModelIsLoaded) {
  document->render();
  const auto& frame = *document->bitmap();
  ASSERT_EQ(frame.width(), 540);
  ASSERT_EQ(frame.height(), 960);
  // First pixel, centre and last pixel of the 540 by 960 picture.
  for (auto [x, y] : {std::pair{0, 0}, std::pair{270, 480}, std::pair{539, 959}}) {
    EXPECT_EQ(frame.getPixel32(x, y), 0xFFFFFFFFu);
  }
}

TEST_F(View3dPreviewTest, TheEditedFaceShowsItsPrintOnTheTemple) {
  auto& view3d = *custom.view3d();
  view3d.load(std::make_shared<GlassesFrame>());
  env.loop.runPending();
  ASSERT_NE(view3d.object3d(), nullptr);
  ASSERT_EQ(document->scene()->root()->children().size(), 2u) << "sky box and the frame";

  // Choose the part before drawing and showing: the brush goes to the part being edited, and
  // show() turns the view towards it.
  custom.setEditPart(vesk::models::custom::EditPart::OUTER_RIGHT);
  auto brush = std::make_shared<BitmapData>(1573, 312, true, 0x00000000);
  brush->fillRect({0, 0, 1573, 312}, 0xFFE00000);
  custom.drawBitmapData(*brush, 1);
  view3d.drawAndUploadBitmapTexture(custom.outerLeftBitmapData(), custom.outerRightBitmapData(),
                                    custom.innerLeftBitmapData(), custom.innerRightBitmapData());
  view3d.show();
  // A freshly loaded model is not enabled yet. The ticks let show() finish before the picture is
  // taken.
  env.ticks(60);
  ASSERT_TRUE(view3d.enabled);
  document->render();
  const auto& frame = *document->bitmap();
  const int red = countRed(frame);
  if (std::getenv("VESK_KEEP_FRAMES")) runtime::bitmap::PngCodec::writeFile(frame, "custom-preview-outer-right.png");
  EXPECT_GT(red, 2000) << "the red outer face of the right temple is in view";
  EXPECT_EQ(frame.getPixel32(2, 2), 0xFFFFFFFFu);

  // Without the print the same view shows no red.
  custom.clear();
  // Clearing the custom model leaves the texture already uploaded as it was. The upload with four
  // null bitmaps is what removes the print from the model, and the limit of 20 tolerates a few
  // stray pixels.
  view3d.drawAndUploadBitmapTexture(nullptr, nullptr, nullptr, nullptr);
  document->render();
  EXPECT_LT(countRed(*document->bitmap()), 20);
}

TEST_F(View3dPreviewTest, BothPreviewModelsShareTheViewAndItsCamera) {
  auto galleryModel = std::make_shared<View3dModel>();
  auto& gallery = *galleryModel;
  document->attachGallery(galleryModel);
  EXPECT_EQ(gallery.camera(), document->camera());
  EXPECT_EQ(gallery.view3d(), document.get());
  EXPECT_TRUE(custom.view3d()->hasAssetLibraryListener()) << "the gallery gets no listener here";
  custom.view3d()->load(std::make_shared<GlassesFrame>());
  gallery.load(std::make_shared<GlassesFrame>("normal", "PVA-21B-847", "76"));
  env.loop.runPending();
  // The sky box plus one frame per model makes 3. Clearing the design model removes its own frame
  // only, leaving 2.
  EXPECT_EQ(document->scene()->root()->children().size(), 3u);
  custom.view3d()->clear();
  EXPECT_EQ(document->scene()->root()->children().size(), 2u);
}

TEST_F(View3dPreviewTest, TheLensShowsTheLensPrint) {
  custom.setMode("sunglass");
  auto& view3d = *custom.view3d();
  view3d.load(std::make_shared<GlassesFrame>("sunglass", "TVA-22B-390", "94"));
  env.loop.runPending();
  ASSERT_NE(view3d.object3d(), nullptr);
  auto brush = std::make_shared<BitmapData>(1558, 504, true, 0xFFFF0000);
  custom.drawBitmapData(*brush, 1);
  view3d.drawAndUploadBitmapTextureForSunglass(custom.sunglassBitmapData());
  view3d.rotationX = 0;
  view3d.rotationY = 0;
  view3d.scale = 1;
  // The rotation and scale fields are plain values; updateRotate() applies them to the object, so
  // it has to follow the assignments.
  view3d.updateRotate();
  document->camera()->setPosition(glm::vec3(0, 0, -400));
  document->render();
  if (std::getenv("VESK_KEEP_FRAMES")) runtime::bitmap::PngCodec::writeFile(*document->bitmap(), "custom-preview-lens.png");
  // The veiled red: dark red pixels on the lenses.
  int darkRed = 0;
  const auto& frame = *document->bitmap();
  for (int y = 0; y < frame.height(); ++y)
    for (int x = 0; x < frame.width(); ++x) {
      const auto p = frame.getPixel32(x, y);
      const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
      // countRed() would miss these pixels, as it wants red above 150. Here red need only lead by
      // more than 25: (60, 30, 30) counts, while a grey such as (90, 90, 90) does not.
      if (r > g + 25 && r > b + 25) ++darkRed;
    }
  EXPECT_GT(darkRed, 2000);
}

}  // namespace
