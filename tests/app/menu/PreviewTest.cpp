// The finished-design preview: save, share and reset, and the cart's road to the first order
// screen with each of its failures.
#include "app/menu/MenuFixture.h"

#include "app/casts/menu/part/preview/MenuCast.h"
#include "app/casts/menu/part/preview/PreviewCast.h"
#include "app/display/FooterButton.h"
#include "app/display/SharePanel.h"
#include "app/display/custom/PreviewCanvasSprite.h"
#include "app/models/order/OrderModel.h"
#include "app/net/VeskWebView.h"
#include "app/scenes/custom/PreviewScene.h"
#include "runtime/services/RecordingWebView.h"
#include "app/models/social/SocialModel.h"

namespace vesk::testing {
namespace {

using casts::menu::part::preview::MenuCast;
using casts::menu::part::preview::PreviewCast;
namespace fs = std::filesystem;

// Every test starts from the part index, so the preview is entered by its usual road and back has
// somewhere to return to. Saving is observed twice over: rows() holds the stored designs, and
// saves() counts the save lines in the log.
class PreviewTest : public MenuFixture {
 protected:
  void SetUp() override {
    loadFrame("normal", "PVA-22B-254", "84");
    refreshWebCopy();
    go("menu/part/index");
  }
  // A failed assertion here returns from open() but not from the test that called it, which would
  // then go on with whatever scene is showing.
  void open() {
    go("menu/part/preview", 3);
    ASSERT_EQ(Vesk::manager()->path(), "menu/part/preview");
    ASSERT_TRUE(preview());
  }
  std::shared_ptr<PreviewCast> preview() {
    auto scene = std::dynamic_pointer_cast<scenes::menu::part::PartPreviewScene>(
        Vesk::manager()->getSceneByPath("menu/part/preview"));
    return scene ? scene->cast() : nullptr;
  }
  // Counts log lines because rows() cannot tell one save from two that end in the same row.
  int saves() const {
    int n = 0;
    for (const auto& line : log_) n += line == "保存しました";
    return n;
  }
  // The first order screen's page says it is ready: its own loading overlay goes, so what
  // still shows is the cart's.
  void orderPageReady() {
    // The order model has no web view until an order page was opened, so a null view becomes a
    // null page and fails the assertion instead of crashing.
    auto view = Vesk::model().order()->webView;
    auto page = view ? std::dynamic_pointer_cast<runtime::services::RecordingWebView>(view->native()) : nullptr;
    ASSERT_TRUE(page);
    page->sendPageMessage(R"({"data":{"type":"ready"},"token":"1"})");
    step(1);
  }
  fs::path webCopy() {
    auto order = Vesk::model().order();
    return fs::path(order->domain()) / order->webviewDir();
  }
};

TEST_F(PreviewTest, OpeningSetsPreviewModeAndBackHidesTheFrameAndReturnsToTheIndex) {
  // The state is moved off "standby" first; otherwise the check after opening would pass without
  // the preview having reset anything.
  custom_->setState("zoom");
  open();
  EXPECT_TRUE(custom_->previewMode());
  EXPECT_EQ(custom_->state(), "standby");
  EXPECT_TRUE(custom_->view3d()->isShowing());
  EXPECT_DOUBLE_EQ(preview()->cartButton()->y(), Vesk::stageHeight() - 328 - Vesk::headerHeight());
  // The menu stands 287 above the cart button, and both are placed from the foot of the stage less
  // the header. The save button at scale 1 shows that the entrance has ended.
  EXPECT_DOUBLE_EQ(preview()->menu()->y(), Vesk::stageHeight() - 328 - Vesk::headerHeight() - 287);
  EXPECT_DOUBLE_EQ(preview()->menu()->saveButton()->scaleX(), 1);
  Vesk::model().dispatch("trigerd_back");
  step(3);
  EXPECT_EQ(Vesk::manager()->path(), "menu/part/index");
  EXPECT_FALSE(custom_->previewMode());
  EXPECT_EQ(custom_->state(), "standby");
}

TEST_F(PreviewTest, SaveTwiceSavesOnceAndConfirmsEachTime) {
  open();
  preview()->saveTapped();
  step(2);
  EXPECT_EQ(rows().size(), 1u);
  EXPECT_TRUE(custom_->saved);
  EXPECT_EQ(alertTitle(), str("014"));
  answer();
  // The confirmation is expected without a step in between: the design is already saved, so no
  // work is waited for. The 2 s after the answer would bring out a second save that came late.
  preview()->saveTapped();
  EXPECT_EQ(alertTitle(), str("014"));
  answer();
  step(2);
  EXPECT_EQ(rows().size(), 1u);
  EXPECT_EQ(saves(), 1);
}

TEST_F(PreviewTest, TapsWhileTheSnapshotsAreAwaitedMakeOneSave) {
  // Both lines come before open(): the snapshots are held back and the existing one is dropped, so
  // the first save finds no picture and has to wait.
  holdSnapshots = true;
  custom_->view3d()->snapshotA.reset();
  open();
  preview()->saveTapped();
  ASSERT_TRUE(preview()->waitingForSnapshots());
  // While the first tap waits, the other three must neither queue nor replace it. A share or cart
  // let through would show as another save or as a different scene below.
  preview()->shareTapped();
  preview()->cartTapped();
  preview()->saveTapped();
  // The request is still queued, so the next stepped frame answers it and the one waiting save
  // goes on.
  holdSnapshots = false;
  step(3);
  EXPECT_EQ(saves(), 1);
  EXPECT_EQ(rows().size(), 1u);
  EXPECT_EQ(Vesk::manager()->path(), "menu/part/preview");
}

TEST_F(PreviewTest, SnapshotsThatCannotBeMadeEndSaveShareAndCartInAnAlertAndATapLaterTriesAgain) {
  failSnapshots = true;
  custom_->view3d()->snapshotA.reset();
  custom_->view3d()->snapshotB.reset();
  open();
  const std::vector<std::pair<const char*, void (PreviewCast::*)()>> taps{
      {"save", &PreviewCast::saveTapped}, {"share", &PreviewCast::shareTapped}, {"cart", &PreviewCast::cartTapped}};
  // Each round also proves the one before it: the waiting flag has to be cleared by the failure,
  // or the next tap would be swallowed as in the test above and no alert would come.
  for (const auto& [name, tap] : taps) {
    SCOPED_TRACE(name);
    ((*preview()).*tap)();
    step(1);
    EXPECT_EQ(alertTitle(), str("008"));
    EXPECT_EQ(alert()->messageField()->text(), str("147"));
    EXPECT_FALSE(preview()->waitingForSnapshots());
    answer();
    EXPECT_EQ(Vesk::manager()->path(), "menu/part/preview");
    EXPECT_TRUE(rows().empty());
    EXPECT_FALSE(custom_->saved);
  }
  // Once the 3D view renders again, the next tap gets its snapshots and saves.
  failSnapshots = false;
  preview()->saveTapped();
  step(2);
  EXPECT_EQ(alertTitle(), str("014"));
  EXPECT_EQ(rows().size(), 1u);
}

TEST_F(PreviewTest, ShareSavesThenFillsTheShareSourceAndOpensTheChooser) {
  open();
  preview()->shareTapped();
  step(2);
  ASSERT_EQ(rows().size(), 1u);
  // The share paths point into the saved design's own folder, which is why the save has to finish
  // before the share source is filled.
  const auto folder = folderOf(*rows()[0]);
  const auto& social = *Vesk::model().social();
  EXPECT_EQ(social.mode, "temple");
  EXPECT_EQ(social.sharePreviewPathA, (folder / "preview_01.png").string());
  EXPECT_EQ(social.sharePreviewPathB, (folder / "preview_02.png").string());
  EXPECT_EQ(social.shareOuterLeftPath, (folder / "outer_left.png").string());
  EXPECT_EQ(social.shareInnerRightPath, (folder / "inner_right.png").string());
  EXPECT_EQ(social.shareLensPath, (folder / "sunglass_lens.png").string());
  EXPECT_EQ(social.shareTexturePath, (folder / "texture.png").string());
  // The sku is the frame's id and its colour joined by a hyphen: "PVA-22B-254" and "84".
  EXPECT_EQ(social.sku, "PVA-22B-254-84");
  EXPECT_EQ(social.shareType, "mydesign");
  EXPECT_TRUE(display::SharePanel::getInstance()->stage());
}

TEST_F(PreviewTest, ASetThatForbidsSharingDimsTheShareButton) {
  // The set is committed before opening, so the menu is built with the restriction already in
  // force.
  commitSet({"04"});
  open();
  auto share = preview()->menu()->shareButton();
  EXPECT_DOUBLE_EQ(share->alpha(), MenuCast::SHARE_DIMMED_ALPHA);
  EXPECT_FALSE(share->touchable());
  // Calls the handler directly, past the touch setting, so the handler itself has to refuse and
  // neither save nor open the panel.
  share->onTriggered(*share);
  step(2);
  EXPECT_EQ(rows().size(), 0u);
  EXPECT_FALSE(display::SharePanel::getInstance()->stage());
}

TEST_F(PreviewTest, ResetAsksAndOnlyYesGoesToTheModeChoiceWithAnEmptyHistory) {
  open();
  preview()->resetTapped();
  EXPECT_EQ(alertTitle(), str("010"));
  answer(false);
  EXPECT_EQ(Vesk::manager()->path(), "menu/part/preview");
  preview()->resetTapped();
  answer(true);
  step(3);
  EXPECT_EQ(Vesk::manager()->path(), "mode");
  // The history is cleared first and the preview is then recorded on leaving, so it is the sole
  // entry; the part index visited before is gone.
  EXPECT_EQ(Vesk::manager()->history(), std::vector<std::string>{"menu/part/preview"}) << "emptied before going";
}

TEST_F(PreviewTest, CartSavesSendsCopiesThePreviewsAndOpensTheFirstOrderScreen) {
  open();
  preview()->cartTapped();
  step(4);
  EXPECT_EQ(Vesk::manager()->path(), "shopping/index");
  auto order = Vesk::model().order();
  EXPECT_FALSE(order->designId.empty());
  EXPECT_FALSE(order->lensList.empty());
  EXPECT_FALSE(order->defaultLensOption.empty());
  ASSERT_EQ(rows().size(), 1u);
  for (const char* name : {"preview_01.png", "preview_02.png"}) {
    // Equal file sizes stand in for comparing the pictures: the copies in the web folder must come
    // from the design that was just saved.
    ASSERT_TRUE(fs::exists(webCopy() / name)) << name;
    EXPECT_EQ(fs::file_size(webCopy() / name), fs::file_size(folderOf(*rows()[0]) / name));
  }
  orderPageReady();
  EXPECT_FALSE(Vesk::model().isModalShowing());
}

TEST_F(PreviewTest, ASunglassCartGoesStraightOnAfterTheUploadWithoutLensOptions) {
  loadFrame("sunglass", "TVA-22B-390", "100");
  open();
  // If the lens options were asked for, this fault would end the cart in an alert, so reaching the
  // order screen shows that sunglasses skip the query.
  faults("getLensOptions=offline");  // never asked
  preview()->cartTapped();
  step(4);
  EXPECT_EQ(Vesk::manager()->path(), "shopping/index");
  EXPECT_FALSE(Vesk::model().order()->designId.empty());
  EXPECT_TRUE(Vesk::model().order()->lensList.empty());
  EXPECT_FALSE(alert()->isShowing());
}

// Each case breaks one request on the cart's road. An empty title means that the alert's title is
// not checked, and resend tells whether its positive answer tries again. The version case must
// stay first: it expects an empty designId, which a later successful resend fills.
TEST_F(PreviewTest, CartFailuresEndOnTheirAlertAndAResendReachesTheOrderScreen) {
  struct Case {
    const char* faults;
    const char* title;
    bool resend;
  } cases[] = {{"getAplicationVersion=offline", "001", false},
               {"saveDesignsForOrders=offline", "", true},
               {"getLensOptions=offline", "016", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.faults);
    service_->faults().clear();
    open();
    faults(c.faults);
    preview()->cartTapped();
    step(3);
    ASSERT_TRUE(alert()->isShowing());
    if (*c.title) {
      EXPECT_EQ(alertTitle(), str(c.title));
    }
    EXPECT_EQ(Vesk::manager()->path(), "menu/part/preview");
    if (!c.resend) {
      answer();
      EXPECT_FALSE(Vesk::model().isModalShowing());
      EXPECT_TRUE(Vesk::model().order()->designId.empty());
    } else {
      // The facade may have shown its own alert for the upload: then that one is the only one.
      const bool ours = alertTitle() == str("016");
      // The fault is lifted before the answer, because the positive button sends again at once and
      // would run into the same failure.
      service_->faults().clear();
      answer(true);
      step(4);
      if (ours) {
        EXPECT_EQ(Vesk::manager()->path(), "shopping/index");
        EXPECT_FALSE(Vesk::model().order()->designId.empty());
        orderPageReady();
        // Leaves the order screen by the history, so that the modal check covers the way back as
        // well.
        Vesk::manager()->gotoHistoryBack();
        step(3);
      }
      EXPECT_FALSE(Vesk::model().isModalShowing());
    }
    // The next round's open() enters the preview from the part index, as after SetUp, so every
    // round has to end there.
    if (Vesk::manager()->path() != "menu/part/index") go("menu/part/index");
  }
}

TEST_F(PreviewTest, AMissingWebCopyAsksAndTheResendRefreshesItFirst) {
  open();
  faults("getStaticContents=offline");
  // With the fetch already failing, the removed folder cannot be restored unnoticed. The cart has
  // to ask, and only the resend after the fault is cleared can bring the copy back.
  fs::remove_all(webCopy());
  preview()->cartTapped();
  step(3);
  EXPECT_EQ(alertTitle(), str("016"));
  EXPECT_EQ(alert()->messageField()->text(), str("116"));
  EXPECT_FALSE(Vesk::model().isModalShowing());
  service_->faults().clear();
  answer(true);
  step(4);
  EXPECT_EQ(Vesk::manager()->path(), "shopping/index");
  EXPECT_TRUE(fs::exists(webCopy() / "preview_01.png"));
  EXPECT_TRUE(fs::exists(webCopy() / "preview_02.png"));
  orderPageReady();
  EXPECT_FALSE(Vesk::model().isModalShowing());
}

TEST_F(PreviewTest, TheUnreachedEditorPreviewAndPrintCanvasStandApart) {
  auto scene = Vesk::manager()->getSceneByPath("custom/preview");
  ASSERT_TRUE(std::dynamic_pointer_cast<scenes::custom::PreviewScene>(scene));
  EXPECT_FALSE(scene->overlap());

  custom_->setEditPart("outer_left");
  auto canvas = display::custom::PreviewCanvasSprite::getInstance();
  Vesk::stage()->addChild(canvas);
  EXPECT_TRUE(canvas->drawn()) << "the margin at least";
  // Being on the stage is what makes the canvas draw, and taking it off drops the drawing again.
  // The instance is shared, so it is reset at the end to keep it out of later tests.
  canvas->removeFromParent();
  EXPECT_FALSE(canvas->drawn());
  display::custom::PreviewCanvasSprite::resetInstance();
}

}  // namespace
}  // namespace vesk::testing
