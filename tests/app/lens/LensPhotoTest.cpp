// The lens photo: the black-and-white pass, the fit, bad picks, the pinch limit, and the copy
// panel's flattening of the photo into the temp layer.
#include <gtest/gtest.h>

#include <fstream>

#include "app/casts/custom/sunglass/photo/PhotoCast.h"
#include "app/display/custom/sunglass/photo/ImageObject.h"
#include "app/display/custom/sunglass/photo/UploadCanvasSprite.h"
#include "app/display/custom/sunglass/photo/UploadTool.h"
#include "app/menu/MenuFixture.h"
#include "app/models/custom/sunglass/SunglassUploadModel.h"
#include "app/scenes/custom/normal/ToolScene.h"

namespace vesk::testing {
namespace {

using models::custom::sunglass::SunglassUploadModel;
using runtime::bitmap::BitmapData;

// The cut falls between blue 127 and 128, and the alpha of the input plays no part in it:
// 0x80000080 turns white although it is half transparent. The pass rewrites the bitmap it is
// given, so the results are read back from the same object.
TEST(LensPhotoPass, BlueAloneDecidesBlackOrWhiteAndEveryPixelEndsOpaque) {
  const struct {
    std::uint32_t in, out;
  } table[] = {
      {0xFFFF0000, 0xFF000000},  // opaque pure red: blue 0
      {0xFF7F7F7F, 0xFF000000},  // mid grey, blue 127
      {0xFF000080, 0xFFFFFFFF},  // blue 128
      {0xFFFFFFFF, 0xFFFFFFFF},
      {0x80000080, 0xFFFFFFFF},  // half transparent, straight blue 128
      {0x80000070, 0xFF000000},
      {0x00000000, 0xFF000000},  // fully transparent: no blue is kept
  };
  // The width and both loop bounds equal the number of table rows; a new row needs all three
  // raised.
  BitmapData photo(7, 1, true, 0);
  for (int i = 0; i < 7; ++i) photo.setPixel32(i, 0, table[i].in);
  SunglassUploadModel::toBlackAndWhite(photo);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(photo.getPixel32(i, 0), table[i].out) << std::hex << table[i].in;
}

class LensPhotoTest : public MenuFixture {
 protected:
  void SetUp() override {
    loadFrame("sunglass", "TVA-22B-390", "100");
    go("sunglass_custom/index");
    go("sunglass_custom/photo");
    // Stops the test here if navigation failed, since bar() looks the scene up by this path and
    // uses the result without a null check.
    ASSERT_EQ(Vesk::manager()->path(), "sunglass_custom/photo");
  }
  std::shared_ptr<SunglassUploadModel> upload() { return custom_->sunglassUpload(); }
  std::shared_ptr<display::custom::sunglass::photo::UploadCanvasSprite> canvas() {
    return display::custom::sunglass::photo::UploadCanvasSprite::getInstance();
  }
  std::shared_ptr<display::custom::sunglass::photo::UploadTool> bar() {
    auto scene = std::dynamic_pointer_cast<scenes::custom::normal::ToolScene>(
        Vesk::manager()->getSceneByPath("sunglass_custom/photo"));
    auto cast = std::dynamic_pointer_cast<casts::custom::sunglass::photo::PhotoCast>(scene->cast());
    return cast->tool();
  }
  // A picked file of the given size, light on the left half and dark on the right.
  void pick(int w, int h, const char* mediaType = "image") {
    // After the black-and-white pass the left half (blue 0xE0, 224) is white and the right half
    // (blue 0x20, 32) is black, so a single pixel tells the tests which half of the photo landed
    // there.
    BitmapData photo(w, h, true, 0);
    photo.fillRect({0, 0, w / 2.0, static_cast<double>(h)}, 0xFFE0E0E0);
    photo.fillRect({w / 2.0, 0, w / 2.0, static_cast<double>(h)}, 0xFF202020);
    const auto file = dir_.path() / "pick.png";
    runtime::bitmap::PngCodec::writeFile(photo, file);
    // The answer has to be queued before button 0 is pressed, because the press is what asks the
    // camera roll for a file. The step then gives the load time to finish.
    services_.cameraRoll->queueSelect({file.string(), mediaType, "image/png"});
    bar()->press(0);
    step(1);
  }
};

TEST_F(LensPhotoTest, ALandscapePhotoSpansThePrintWidthCentredAtMinus167) {
  pick(300, 200);
  ASSERT_TRUE(upload()->bitmapData());
  auto image = canvas()->imageObject();
  ASSERT_TRUE(image);
  const auto m = image->transformationMatrix();
  // The fit is one scale for both axes: 972 / 300 = 3.24, so 200 rows become 648 units.
  EXPECT_NEAR(m.a * 300, 972, 1e-6);
  EXPECT_NEAR(m.d * 200, 648, 1e-6);
  EXPECT_EQ(m.tx, 0);
  // A 1558 x 504 print shown 972 wide is 504 * 972 / 1558 = 314.4 units high. Centring 648 in that
  // gives (314.4 - 648) / 2 = -166.8, expected here as the whole number -167.
  EXPECT_EQ(m.ty, -167);
  // The model keeps the photo at its picked size, already in black and white; x 290 is still
  // inside its 300 columns. Only the matrix carries the scaling.
  EXPECT_EQ(upload()->bitmapData()->getPixel32(10, 10), 0xFFFFFFFFu);
  EXPECT_EQ(upload()->bitmapData()->getPixel32(290, 10), 0xFF000000u);
}

TEST_F(LensPhotoTest, AVideoOrABrokenFileShowsAlert079AndLeavesTheCanvas) {
  pick(300, 200);
  auto before = canvas()->imageObject();
  const auto file = dir_.path() / "broken.png";
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the pick reads it.
  std::ofstream(file) << "not a picture";
  for (const char* type : {"video", "image"}) {
    SCOPED_TRACE(type);
    services_.cameraRoll->queueSelect({file.string(), type, ""});
    bar()->press(0);
    step(1);
    EXPECT_EQ(alertTitle(), VeskStr::getStringById("079"));
    // Compares the object itself, not its look: a refused pick must not even rebuild the earlier
    // photo.
    EXPECT_EQ(canvas()->imageObject(), before);
    // Closes the alert so that the second pass reads its own title and not the one left from the
    // first.
    answer();
  }
}

TEST_F(LensPhotoTest, APinchWiderThanTwoAndAHalfStagesIsRefused) {
  pick(300, 200);
  auto image = canvas()->imageObject();
  ASSERT_TRUE(image->onUpdate);
  // Setting the matrix and then calling onUpdate stands for one move of a pinch; the check runs
  // inside onUpdate, not in the setter.
  image->setTransformationMatrix(runtime::geom::Matrix(10, 0, 0, 10, 0, 0));  // 3000 units wide
  image->onUpdate();
  // The fallback is the last placement that onUpdate accepted, and there is none yet. The fit's
  // scale of 3.24 does not count as one.
  EXPECT_EQ(image->transformationMatrix().a, 1) << "the first move already too wide: the identity";
  image->setTransformationMatrix(runtime::geom::Matrix(2, 0, 0, 2, 5, 5));
  image->onUpdate();
  // An accepted move, here 2 * 300 = 600 units wide, is stored in the model's matrix, which the
  // next refusal returns to.
  EXPECT_EQ(upload()->matrix->a, 2);
  // 9.1 * 300 = 2730 units, again over the limit, but this time with an accepted placement to go
  // back to.
  image->setTransformationMatrix(runtime::geom::Matrix(9.1, 0, 0, 9.1, 0, 0));
  image->onUpdate();
  EXPECT_EQ(image->transformationMatrix().a, 2) << "back to the last accepted placement";
}

TEST_F(LensPhotoTest, CopyFlattensThePhotoAloneIntoTheTempLayerAndUploadEmptiesItAgain) {
  pick(300, 200);
  // The pointer is taken before the copy and read after it, so the later checks also show that the
  // layer is drawn into in place and not swapped for a new bitmap.
  auto temp = upload()->tempBitmapData();
  temp->setPixel32(900, 10, 0xFF00FF00);  // work already flattened, on the bridge
  bar()->press(2);
  step(0.5);
  ASSERT_TRUE(custom_->panelShowing());
  tap(82, Vesk::stageHeight() / 2 - 375 + 125);  // copy to right: asks first
  step(0.6);
  EXPECT_EQ(alertTitle(), "");
  answer(true);
  step(1);
  EXPECT_FALSE(canvas()->imageObject()) << "the photo object went into the layer";
  EXPECT_FALSE(upload()->bitmapData());
  EXPECT_EQ(temp->getPixel32(100, 250), 0xFFFFFFFFu) << "the left lens holds the photo's white half";
  // The photo alone could not give white here: spread over 1558 pixels its halves meet at x 779,
  // so x 1043 lies in the dark half. White can only come from the left lens copied 943 pixels
  // across.
  EXPECT_EQ(temp->getPixel32(943 + 100, 250), 0xFFFFFFFFu) << "copied onto the right lens";
  // x 900 is past 779 and left of the right lens at 943, so it takes the photo's dark half, and
  // the green marker is gone.
  EXPECT_EQ(temp->getPixel32(900, 10), 0xFF000000u) << "the photo covered the bridge, drawn once";
  EXPECT_EQ(custom_->sunglassBitmapData()->getPixel32(943 + 100, 250), 0xFFFFFFFFu) << "the working print shows it";
  EXPECT_EQ(custom_->getActiveFixData()->getPixel32(943 + 100, 250), 0u) << "nothing committed yet";
  // Even a cancelled pick empties the layer, so the clearing does not depend on a new photo
  // arriving.
  services_.cameraRoll->queueCancel();
  bar()->press(0);
  step(1);
  // With mask 0xFF000000, colour 0 and false, the bounds enclose every pixel whose alpha is not
  // zero; width 0 means the layer is fully transparent.
  EXPECT_EQ(temp->getColorBoundsRect(0xFF000000, 0, false).width, 0) << "upload empties the temp layer";
}

TEST_F(LensPhotoTest, NoInTheCopyConfirmationLeavesTheLayerThePhotoAndThePanel) {
  pick(300, 200);
  bar()->press(2);
  step(0.5);
  tap(82, Vesk::stageHeight() / 2 - 375 + 125);
  step(0.6);
  answer(false);
  step(0.5);
  EXPECT_TRUE(custom_->panelShowing()) << "the panel stays open";
  EXPECT_TRUE(canvas()->imageObject());
  EXPECT_EQ(upload()->tempBitmapData()->getColorBoundsRect(0xFF000000, 0, false).width, 0);
  // The same event commits and leaves the scene in the reset test; here the open panel holds it
  // back.
  Vesk::model().dispatch("trigerd_ok");
  step(0.5);
  EXPECT_EQ(Vesk::manager()->path(), "sunglass_custom/photo") << "finish waits while the panel is open";
}

TEST_F(LensPhotoTest, ResetLeavesTheWorkingPrintEqualToTheCommittedOneAndFinishCommits) {
  // A small committed patch, so that the reset can be told from a plain wipe: the working print
  // must come back with this blue in it.
  custom_->getActiveFixData()->fillRect({0, 0, 10, 10}, 0xFF0000FF);
  pick(300, 200);
  bar()->press(1);
  // No step comes between the press and the checks: reset does its work within the press.
  EXPECT_FALSE(canvas()->imageObject());
  EXPECT_EQ(custom_->sunglassBitmapData()->getPixel32(100, 250), 0u) << "no veil, no padding in the print";
  EXPECT_EQ(custom_->sunglassBitmapData()->getPixel32(5, 5), 0xFF0000FFu);
  pick(300, 200);
  Vesk::model().dispatch("trigerd_ok");
  step(3);
  EXPECT_EQ(Vesk::manager()->path(), "menu/part/index");
  // x 1200 lies right of the photo's middle at 779 and x 100 left of it, so the commit holds both
  // halves in their places.
  EXPECT_EQ(custom_->fixSunglassBitmapData->getPixel32(1200, 250), 0xFF000000u);
  EXPECT_EQ(custom_->fixSunglassBitmapData->getPixel32(100, 250), 0xFFFFFFFFu);
}

}  // namespace
}  // namespace vesk::testing
