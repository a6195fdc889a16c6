/*
 * Tests the photo tool from the camera roll to the finished print. A test queues the roll's
 * answer, presses brows() and lets some frames pass; the photo model then holds the decoded bitmap
 * and its matrix, and the canvas shows that same bitmap. The OK event composes the result into the
 * face bitmaps held by the editor model. The last test drives a picker of its own to watch the iOS
 * status bar.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/display/custom/DragFrame.h"
#include "app/display/custom/normal/photo/ImageObject.h"
#include "app/media/CameraRollPicker.h"
#include "app/media/VeskImageLoader.h"
#include "app/text/TextPhotoFixture.h"
#include "support/FileBytes.h"
#include "support/ImageFiles.h"
#include "support/ScriptRun.h"
#include "runtime/services/StandInStatusBarStyle.h"

namespace vesk::testing {
namespace {

using models::custom::normal::PhotoModel;
using runtime::services::MediaPick;

class PhotoToolTest : public TextPhotoFixture {
 protected:
  // The edit part is set before the scene opens. A failed ASSERT_EQ leaves this helper alone, not
  // the test that called it.
  void enter(const std::string& part = "outer_both") {
    custom_->setEditPart(part);
    go("custom/photo");
    ASSERT_EQ(Vesk::manager()->path(), "custom/photo");
  }
  // The answer has to be queued before brows(), which consumes it; the frames let the pick, the
  // decoding and the canvas update finish.
  void pick(const std::filesystem::path& file, const std::string& mediaType = "image") {
    roll().queueSelect(MediaPick{file.string(), mediaType, "image/png"});
    photo->brows();
    frames(3);
  }
  std::shared_ptr<runtime::bitmap::BitmapData> shown() {
    auto image = photoCanvas()->imageObject();
    return image ? image->bitmap() : nullptr;
  }
};

// The scale is 1080 / w, and ty centres the scaled height on a band 214 high. For 4032 x 3024 the
// height becomes 810 and ty = (214 - 810) / 2 = -298; for 4000 x 400 it becomes 108 and ty = 53.
TEST_F(PhotoToolTest, TheFitCoversThePrintWidthAndCentresOnTheBand) {
  custom_->setEditPart("outer_right");
  struct Case {
    double w, h, scale, ty;
  };
  // 4:3 overflows by 298 units each way; a panorama leaves bands above and below.
  for (const Case c : {Case{4032, 3024, 1080.0 / 4032, -298}, Case{4000, 400, 0.27, 53}, Case{1080, 214, 1, 0}}) {
    const auto m = PhotoModel::fitMatrix(c.w, c.h);
    EXPECT_NEAR(m.a, c.scale, 1e-12) << c.w;
    EXPECT_EQ(m.d, m.a);
    EXPECT_EQ(m.tx, 0);
    EXPECT_EQ(m.ty, c.ty) << c.w << " x " << c.h;
  }
}

TEST_F(PhotoToolTest, APickIsFittedShownAndASecondPickReplacesIt) {
  enter();
  pick(writePhoto("a.png", 400, 300));
  ASSERT_TRUE(photo->bitmapData());
  EXPECT_EQ(photo->bitmapData()->width(), 400) << "kept at its decoded size";
  EXPECT_EQ(shown(), photo->bitmapData()) << "the canvas shares the one decoded copy";
  ASSERT_TRUE(photo->matrix);
  EXPECT_NEAR(photo->matrix->a, 1080.0 / 400, 1e-12);
  EXPECT_EQ(photoCanvas()->imageObject()->transformationMatrix().a, photo->matrix->a);
  EXPECT_FALSE(photo->browsing());
  // A moved placement, which the next pick must throw away rather than carry over to the new
  // photo.
  photo->matrix->tx = 99;
  pick(writePhoto("b.png", 200, 50));
  EXPECT_EQ(photo->bitmapData()->width(), 200);
  EXPECT_EQ(photo->matrix->tx, 0) << "a new fitted placement";
  EXPECT_EQ(roll().browseCount(), 2);
}

TEST_F(PhotoToolTest, EveryUnusablePickAlertsClearsTheFlagAndLeavesTheCanvas) {
  enter();
  pick(writePhoto("good.png", 400, 300));
  const auto before = shown();
  ASSERT_TRUE(before);
  const auto garbage = dir_.path() / "garbage.png";
  std::ofstream(garbage) << "not an image at all";
  const auto truncated = dir_.path() / "truncated.png";
  {
    // The block closes both streams, so the truncated file is on disk before it is picked. The
    // extra parentheses around the first iterator keep the line from being parsed as a function
    // declaration.
    std::ifstream in(dir_.path() / "good.png", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::ofstream(truncated, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
  }
  // Crafted files refused before or while decoding: none of them may cost the memory it claims.
  const auto jpegHuge = dir_.path() / "huge.jpg";
  // At four bytes a pixel, 65000 x 65000 would need about 16.9 GB and the 30000 x 30000 PNG 3.6
  // GB, so the refusal must come from the claimed size, not from a failed allocation.
  writeBytes(jpegHuge, jpegClaiming(65000, 65000));
  const auto pngHuge = dir_.path() / "huge.png";
  writeBytes(pngHuge, pngHeaderClaiming(30000, 30000));
  const auto jpegEarly = dir_.path() / "early.jpg";
  writeBytes(jpegEarly, jpegEndingEarly(256, 256));
  // A real PNG made sparse past the size bound: never read whole.
  const auto pngLong = dir_.path() / "long.png";
  std::filesystem::copy_file(dir_.path() / "good.png", pngLong);
  // Growing a file with resize_file() fills it with zeros; one byte over MAX_FILE_BYTES is the
  // smallest size that must be refused.
  std::filesystem::resize_file(pngLong, media::VeskImageLoader::MAX_FILE_BYTES + 1);
  struct Case {
    std::string name;
    std::function<void()> answer;
  };
  const auto select = [&](const std::filesystem::path& file) { roll().queueSelect({file.string(), "image", "image/png"}); };
  // The answers are closures because each must be queued right before its own press. The video
  // case points at a good PNG, so it is the media type that gets it refused.
  const std::vector<Case> cases = {
      {"65000 x 65000 JPEG header", [&] { select(jpegHuge); }},
      {"30000 x 30000 PNG header", [&] { select(pngHuge); }},
      {"JPEG ending before its pixels", [&] { select(jpegEarly); }},
      {"file over the size bound", [&] { select(pngLong); }},
      {"video", [&] { roll().queueSelect({(dir_.path() / "good.png").string(), "video", "video/mp4"}); }},
      {"garbage", [&] { roll().queueSelect({garbage.string(), "image", "image/png"}); }},
      {"truncated", [&] { roll().queueSelect({truncated.string(), "image", "image/png"}); }},
      {"missing", [&] { roll().queueSelect({(dir_.path() / "none.png").string(), "image", "image/png"}); }},
      {"picker error", [&] { roll().queueError("denied"); }},
  };
  int errors = 0;
  auto* errorCount = count(*photo, "photo_image_load_error");
  for (const auto& c : cases) {
    // The alert and its flag are cleared for each case, otherwise the alert of the previous case
    // would satisfy the checks below.
    display::VeskAlert::resetInstance();
    Vesk::model().isAlertShowing = false;
    c.answer();
    photo->brows();
    frames(3);
    ++errors;
    EXPECT_EQ(*errorCount, errors) << c.name;
    auto alert = display::VeskAlert::getInstance();
    EXPECT_TRUE(alert->isShowing() && alert->titleField()->text() == VeskStr::getStringById("079")) << c.name;
    EXPECT_FALSE(photo->browsing()) << c.name;
    EXPECT_EQ(shown(), before) << c.name;
    // A failed pick must not dispose the old bitmap either, since the canvas still draws it.
    EXPECT_FALSE(before->disposed()) << c.name;
  }
  // One good pick plus nine failures makes ten: a browsing flag left set would have blocked the
  // presses after it.
  EXPECT_EQ(roll().browseCount(), 1 + static_cast<int>(cases.size())) << "the button works after every outcome";
}

TEST_F(PhotoToolTest, AWidePhotoIsDecodedNoWiderThanItsPrintNeeds) {
  enter();
  struct Case {
    std::string name;
    int width, height, decodedWidth, decodedHeight;
  };
  // Fit width 1573 (the temple print; the screen is narrower): a JPEG by eighths, a PNG by a
  // whole factor, never below the fit width; a photo no wider than twice it stays whole.
  const std::vector<Case> cases = {
      {"wide.jpg", 3200, 240, 1600, 120},
      {"wide.png", 4000, 300, 2000, 150},
      {"narrow.png", 3000, 100, 3000, 100},
  };
  for (const auto& c : cases) {
    const auto file = dir_.path() / c.name;
    if (c.name.ends_with(".jpg")) writeBytes(file, jpegBytes(c.width, c.height));
    else writePhoto(c.name, c.width, c.height);
    pick(file);
    ASSERT_TRUE(photo->bitmapData()) << c.name;
    EXPECT_EQ(photo->bitmapData()->width(), c.decodedWidth) << c.name;
    EXPECT_EQ(photo->bitmapData()->height(), c.decodedHeight) << c.name;
    EXPECT_NEAR(photo->matrix->a, 1080.0 / c.decodedWidth, 1e-12) << "still fitted to the print width: " << c.name;
    // Samples at a quarter and three quarters of the width stay clear of the colour edge in the
    // middle. Pixels are ARGB, so bits 16 to 23 are red and the low byte is blue; the limit of 240
    // leaves room for JPEG loss.
    const std::uint32_t left = photo->bitmapData()->getPixel32(c.decodedWidth / 4, c.decodedHeight / 2);
    const std::uint32_t right = photo->bitmapData()->getPixel32(c.decodedWidth * 3 / 4, c.decodedHeight / 2);
    EXPECT_GT((left >> 16) & 0xFF, 240u) << c.name;
    EXPECT_GT(right & 0xFF, 240u) << c.name;
  }
}

// Nothing is queued, so the first press leaves the pick open and the second finds it still
// running. cancel() ends that open pick, whereas queueCancel() prepares the answer for a later
// one.
TEST_F(PhotoToolTest, ACancelChangesNothingAndASecondPressDuringAPickIsIgnored) {
  enter();
  photo->brows();
  photo->brows();
  EXPECT_EQ(roll().browseCount(), 1);
  auto* cancels = count(*photo, "photo_cancel");
  roll().cancel();
  frames(2);
  EXPECT_EQ(*cancels, 1);
  EXPECT_FALSE(photo->browsing());
  EXPECT_FALSE(photo->bitmapData());
  EXPECT_FALSE(Vesk::model().isAlertShowing);
}

TEST_F(PhotoToolTest, OkMirrorsThePhotoOntoTheTwinFaceAndTheGuideNeverLands) {
  enter("outer_both");
  pick(writePhoto("p.png", 400, 300));
  auto image = photoCanvas()->imageObject();
  image->onBegin();
  ASSERT_TRUE(photoCanvas()->dragFrame()->visible());
  Vesk::model().dispatch("trigerd_ok");
  // The faces are read straight after the OK event, so composing must be done before dispatch()
  // returns; the later run() is for the scene change.
  auto right = custom_->outerRightBitmapData(), left = custom_->outerLeftBitmapData();
  ASSERT_TRUE(right && left);
  const int w = custom_->outputWidth(), y = custom_->outputHeight() / 2;
  EXPECT_TRUE(near(right->getPixel(40, y), 0xFF0000)) << "red on the left of the primary face";
  EXPECT_TRUE(near(right->getPixel(w - 40, y), 0x0000FF));
  EXPECT_TRUE(near(left->getPixel(40, y), 0x0000FF)) << "a mirror image on the twin";
  EXPECT_TRUE(near(left->getPixel(w - 40, y), 0xFF0000));
  // 0xDA0024 is the colour of the drag guide. The photo's own red, 0xFF0000, is 37 away from it in
  // the red channel and 36 in the blue, so it is not mistaken for the guide.
  EXPECT_EQ(pixelsNear(*right, 0xDA0024, 0, 0, w, custom_->outputHeight(), 20), 0);
  run(2);
  EXPECT_EQ(Vesk::manager()->path(), "menu/filter");
}

TEST_F(PhotoToolTest, TheEffectMenuKeepsThePhotoAndTheToolTypeMenuDropsIt) {
  enter();
  pick(writePhoto("p.png", 400, 300));
  photoCanvas()->imageObject()->setPosition(10, 20);
  // The placement is made without pointer events: the position is set directly and onEnd() closes
  // the gesture before OK is sent.
  photoCanvas()->imageObject()->onEnd();
  Vesk::model().dispatch("trigerd_ok");
  run(2);
  Vesk::manager()->gotoHistoryBack();
  run(2);
  ASSERT_EQ(Vesk::manager()->path(), "custom/photo");
  ASSERT_TRUE(shown());
  EXPECT_EQ(photoCanvas()->imageObject()->x(), 10);
  go("menu/type");
  EXPECT_FALSE(photo->bitmapData());
  EXPECT_FALSE(photo->matrix);
  go("custom/photo");
  EXPECT_FALSE(shown());
}

TEST_F(PhotoToolTest, OnIosTheStatusBarIsLightAgainAfterAPickACancelAndAFailure) {
  // The device text and the status bar service are in place before Vesk::reset() and before the
  // picker is made; the assertion confirms that the app now takes itself for iOS.
  services_.device->osText = "iPhone OS";
  auto bar = std::make_shared<runtime::services::StandInStatusBarStyle>(true);
  hostServices_.statusBar = bar;
  Vesk::reset();
  ASSERT_TRUE(Vesk::IS_IOS());
  int loaded = 0, cancelled = 0, failed = 0;
  auto picker = std::make_shared<media::CameraRollPicker>(media::CameraRollPicker::Callbacks{
      [&](const media::CameraRollPicker::Bitmap&) { ++loaded; }, [&] { ++cancelled; }, [&] { ++failed; }});
  const auto file = writePhoto("p.png", 20, 10);
  roll().queueSelect({file.string(), "image", "image/png"});
  picker->brows();
  frames(3);
  EXPECT_EQ(loaded, 1);
  // The style is set once per outcome, so the count goes 1, 2, 3 through the pick, the cancel and
  // the failure.
  EXPECT_EQ(bar->timesSet(), 1);
  roll().queueCancel();
  picker->brows();
  frames(2);
  EXPECT_EQ(cancelled, 1);
  EXPECT_EQ(bar->timesSet(), 2);
  roll().queueError("no");
  picker->brows();
  frames(2);
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(bar->timesSet(), 3);
  EXPECT_EQ(bar->style(), media::CameraRollPicker::LIGHT_CONTENT);
}

}  // namespace
}  // namespace vesk::testing
