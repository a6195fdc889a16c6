/*
 * Opens alerts and other overlays in a shell, lets their opening animation run, and then reads
 * pixels of the composed frame to judge what a user would see. Places to sample come from the
 * bounds of the display objects, so the checks follow the layout instead of fixed coordinates.
 * Time has to be run, or a compose asked for, before a frame is read, since the pixels show the
 * state of the last compose.
 */
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "runtime/bitmap/PngCodec.h"

using vesk::Vesk;
using vesk::display::VeskAlert;

namespace {

class AlertFrameTest : public vesk::testing::ShellFixture {
 protected:
  // Pixels of a region of the frame that are near white.
  int whiteIn(const runtime::geom::Rectangle& r) const {
    const auto* frame = compositor_.frame();
    int n = 0;
    // The bounds are cut to whole pixels and not clipped to the frame, so the region passed in has
    // to lie within it.
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.bottom()); ++y)
      for (int x = static_cast<int>(r.x); x < static_cast<int>(r.right()); ++x) {
        const std::uint32_t p = frame->getPixel(x, y);
        // Each channel has to exceed 224, so the soft edges of letters, where white blends with
        // the red beneath, are mostly not counted.
        if (((p >> 16) & 0xFF) > 0xE0 && ((p >> 8) & 0xFF) > 0xE0 && (p & 0xFF) > 0xE0) ++n;
      }
    return n;
  }
  // The pictures are for looking at; no test compares them with a stored one.
  void save(const std::string& name) const {
    auto dir = std::filesystem::path(VESK_BINARY_DIR) / "shell-frames";
    std::filesystem::create_directories(dir);
    runtime::bitmap::PngCodec::writeFile(*compositor_.frame(), dir / name);
  }
};

// Channels are compared one by one, so a large error in one cannot hide behind the others. With
// the default tolerance 0x4D (77) accepts 71 to 83.
bool near(std::uint32_t rgb, std::uint32_t expected, int tolerance = 6) {
  for (int shift : {16, 8, 0})
    if (std::abs(static_cast<int>((rgb >> shift) & 0xFF) - static_cast<int>((expected >> shift) & 0xFF)) > tolerance)
      return false;
  return true;
}

}  // namespace

TEST_F(AlertFrameTest, AnOpenAlertShowsItsTitleAndMessageOnTheRedPanel) {
  Vesk::model().alert("通信エラー", "電波の良いところで再度お試しください。");
  run(0.5);
  save("alert.png");
  auto alert = VeskAlert::getInstance();
  const auto* frame = compositor_.frame();
  ASSERT_NE(frame, nullptr);

  // Dimmed white outside the panel.
  EXPECT_TRUE(near(frame->getPixel(4, 4), 0x4D4D4D)) << std::hex << frame->getPixel(4, 4);
  // The panel, centred, in the app's red.
  auto panel = alert->panel()->getBounds(nullptr);
  EXPECT_NEAR(panel.x + panel.width / 2, frame->width() / 2.0, 1);
  // Panel sizes are in the app's own units, and contentScale() turns them into frame pixels.
  EXPECT_NEAR(panel.width, VeskAlert::PANEL_WIDTH * Vesk::contentScale(), 1);
  EXPECT_TRUE(near(frame->getPixel(static_cast<int>(panel.x + 8), static_cast<int>(panel.y + 20)), Vesk::BASE_COLOR));

  // White text where the title, the message and the label lie, and none in the padding.
  const auto title = alert->titleField()->getBounds(nullptr);
  const auto message = alert->messageField()->getBounds(nullptr);
  const auto label = alert->labelField()->getBounds(nullptr);
  EXPECT_GT(whiteIn(title), 100);
  EXPECT_GT(whiteIn(message), 200);
  EXPECT_GT(whiteIn(label), 30);
  EXPECT_GT(message.y, title.bottom());
  // Each text is centred on the panel.
  for (const auto& box : {title, message, label}) {
    // The start values are out of order on purpose: with no white pixel found, right stays at -1
    // and the assertion below fails instead of measuring nothing. The scan covers the full panel
    // width, so text spilling out of its field is noticed too.
    int left = frame->width(), right = -1;
    for (int y = static_cast<int>(box.y); y < static_cast<int>(box.bottom()); ++y)
      for (int x = static_cast<int>(panel.x); x < static_cast<int>(panel.right()); ++x)
        if (near(frame->getPixel(x, y), 0xFFFFFF, 40)) {
          left = std::min(left, x);
          right = std::max(right, x);
        }
    ASSERT_GE(right, left);
    EXPECT_NEAR((left + right) / 2.0, panel.x + panel.width / 2, 4);
  }
  // The strip above the title is drawn in by 2 pixels at the sides and top and ends 2 pixels short
  // of the title, which keeps edge blending out of a count that must be exactly 0.
  EXPECT_EQ(whiteIn({panel.x + 2, panel.y + 2, panel.width - 4, title.y - panel.y - 4}), 0);

  // The same alert with another title draws other pixels there.
  const int before = whiteIn(title);
  // The new title has three characters where the old one had five, so fewer white pixels must
  // remain in the same rectangle. No time is run here, so the compose has to be asked for.
  alert->titleField()->setText("エラー");
  compositor_.compose();
  EXPECT_LT(whiteIn(title), before);
}

TEST_F(AlertFrameTest, AYesNoAlertSplitsItsButtonRowWithADivider) {
  Vesk::model().yesNoAlert("トップへ戻りますか？", "保存されていない場合、編集データは削除されます。");
  run(0.5);
  save("yesno.png");
  auto alert = VeskAlert::getInstance();
  const auto* frame = compositor_.frame();
  auto panel = alert->panel()->getBounds(nullptr);
  auto yes = alert->positiveLabelField()->getBounds(nullptr);
  auto no = alert->negativeLabelField()->getBounds(nullptr);
  EXPECT_GT(whiteIn(yes), 30);
  EXPECT_GT(whiteIn(no), 30);
  EXPECT_LT(yes.right(), no.x + 1);
  // The divider: a lighter line in the middle of the button row, red beside it.
  const int midX = static_cast<int>(panel.x + 455.5 * Vesk::contentScale());
  const int rowY = static_cast<int>((yes.y + yes.bottom()) / 2);
  const std::uint32_t divider = frame->getPixel(midX, rowY);
  // Green is the telling channel: the panel's red has little of it, and a lighter line raises it.
  EXPECT_GT((divider >> 8) & 0xFF, 0x40u) << std::hex << divider;
  EXPECT_TRUE(near(frame->getPixel(midX - 12, static_cast<int>(yes.bottom() + 4)), Vesk::BASE_COLOR));
}

TEST_F(AlertFrameTest, OverlayArtworkLooksFinished) {
  vesk::display::SaveOrSending::show(vesk::display::SaveOrSending::SAVE);
  // Two steps bring the clip to a later frame, so the picture shows a save under way and not its
  // first moment.
  vesk::display::SaveOrSending::next();
  vesk::display::SaveOrSending::next();
  run(0.8);
  save("saving.png");
  const auto* frame = compositor_.frame();
  // The white disc of the clip sits in the middle of the dimmed screen.
  EXPECT_TRUE(near(frame->getPixel(frame->width() / 2, frame->height() / 2 - 110), 0xFFFFFF));
  // 0x80 is about half of white's 255, a lighter dim than the alert's, which leaves 0x4D, or about
  // 30 percent.
  EXPECT_TRUE(near(frame->getPixel(4, 4), 0x808080));
  vesk::display::SaveOrSending::hide();
  vesk::display::SaveOrSending::show(vesk::display::SaveOrSending::SEND);
  run(0.8);
  save("sending.png");
  vesk::display::SaveOrSending::hide();
  run(0.5);
  vesk::display::SharePanel::show();
  run(1.0);
  save("share.png");
  // The frame is asked for again because much has been composed since the pointer was taken.
  frame = compositor_.frame();
  auto facebook = vesk::display::SharePanel::getInstance()->artwork()->child("_facebook")->getBounds(nullptr);
  EXPECT_TRUE(near(frame->getPixel(static_cast<int>(facebook.x + facebook.width * 0.8), static_cast<int>(facebook.y + 6)),
                   Vesk::BASE_COLOR, 12));
  EXPECT_GT(whiteIn(facebook), 200);
}

namespace {
class IosShell : public vesk::testing::ShellFixture {
 protected:
  // The last argument gives the iOS form of the shell, which the test asserts before it relies on
  // a status bar.
  IosShell() : ShellFixture(540, 960, true) {}
};
}  // namespace

TEST_F(IosShell, TheDimLeavesTheStatusBarAlone) {
  ASSERT_TRUE(Vesk::IS_IOS());
  Vesk::model().alert("エラー", "本文");
  run(0.5);
  const auto* frame = compositor_.frame();
  // The bar's height is scaled to pixels. The samples lie 2 pixels to either side of its edge, so
  // rounding cannot move them across: untouched white above, dimmed below.
  const int bar = static_cast<int>(Vesk::statusBarHeight() * Vesk::contentScale());
  EXPECT_EQ(frame->getPixel(10, bar - 2), 0xFFFFFFu);
  EXPECT_TRUE(near(frame->getPixel(10, bar + 2), 0x4D4D4D));
}
