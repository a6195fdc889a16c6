// The gallery screens in the running app: the list's rows, likes, shares and paging, and the
// 3D preview of an entry with its bar.
#include <gtest/gtest.h>

#include "app/VeskStr.h"
#include "app/casts/gallery/index/IndexCast.h"
#include "app/casts/gallery/index/ItemCast.h"
#include "app/casts/gallery/preview/MenuCast.h"
#include "app/casts/gallery/preview/PreviewCast.h"
#include "app/datas/custom/GlassesFrame.h"
#include "app/datas/gallery/GalleryItemData.h"
#include "app/display/ArtworkTextures.h"
#include "app/display/SharePanel.h"
#include "app/framework/display/CastButton.h"
#include "app/models/gallery/GalleryModel.h"
#include "app/models/social/SocialModel.h"
#include "app/scenes/gallery/gpreview/GPreviewScene.h"
#include "app/scenes/gallery/index/IndexScene.h"
#include "app/gallery/GalleryAppFixture.h"
#include "runtime/bitmap/BitmapData.h"

namespace vesk::testing {
namespace {

using models::gallery::GalleryModel;
using scenes::gallery::gpreview::GPreviewScene;

// The helpers look their object up again on each call, so a test can go to another screen and come
// back without holding a stale scene.
class GalleryScreensTest : public GalleryAppFixture {
 protected:
  GalleryModel& gallery() { return *Vesk::model().galleryModel(); }
  // Gives null when no scene is registered at the path or when it is of another type, because a
  // dynamic cast of a null pointer is null again. Tests that dereference the result directly rely
  // on having gone to the list first.
  std::shared_ptr<casts::gallery::index::IndexCast> list() {
    auto scene = std::dynamic_pointer_cast<scenes::gallery::index::IndexScene>(
        Vesk::manager()->getSceneByPath("gallery/index"));
    return scene ? scene->cast() : nullptr;
  }
  std::shared_ptr<GPreviewScene> previewScene() {
    return std::dynamic_pointer_cast<GPreviewScene>(Vesk::manager()->getSceneByPath("gallery/preview"));
  }
  // The entry's like as the service now tells it.
  bool servedLike(const std::string& galleryId) {
    // Asks the service afresh instead of reading the model, so a like that changed just the local
    // entry would be noticed. An id that is not on the page returned also gives false.
    auto page = Vesk::sdk()->getGalleries();
    EXPECT_TRUE(page);
    if (page)
      for (auto& item : *page)
        if (item->galleryId == galleryId) return item->fav();
    return false;
  }
};

TEST_F(GalleryScreensTest, TheListShowsTheFirstPageInFiveRowsWithPicturesAndLikes) {
  goTo("gallery/index");
  EXPECT_EQ(gallery().length(), 10u);
  EXPECT_EQ(Vesk::model().title(), VeskStr::getStringById("080"));
  EXPECT_TRUE(Vesk::model().menuButtonEnabled());
  EXPECT_EQ(Vesk::model().active3dModel(), gallery().view3d());
  auto cast = list();
  ASSERT_TRUE(cast);
  ASSERT_EQ(cast->items().size(), 5u);
  // Ten entries are loaded but five rows exist, so the rows start on entries 0 to 4, at y 0, 724,
  // 1448, 2172 and 2896. Further entries are shown by moving these rows, not by adding some.
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(cast->items()[k]->data(), gallery().dataList()[k]);
    EXPECT_DOUBLE_EQ(cast->items()[k]->y(), 724.0 * k);
  }
  auto row = cast->items()[0];
  EXPECT_TRUE(row->showsPicture());
  EXPECT_EQ(row->nameField()->text(), gallery().dataList()[0]->userName);
  EXPECT_TRUE(cast->listensToTouches());

  // Like, then unlike: at once on the row and stored by the service.
  auto entry = row->data();
  // Copied before the like, because the like changes the entry in place and the two counts are
  // compared with this start value.
  const auto shown = entry->favDisplayCount();
  row->like();
  run(0.2);
  EXPECT_TRUE(entry->fav());
  EXPECT_EQ(entry->favDisplayCount(), shown + 1);
  EXPECT_TRUE(servedLike(entry->galleryId));
  row->like();
  run(0.2);
  EXPECT_FALSE(entry->fav());
  EXPECT_EQ(entry->favDisplayCount(), shown);
  EXPECT_FALSE(servedLike(entry->galleryId));
}

TEST_F(GalleryScreensTest, ARowsShareFillsTheSharingModelAndOpensTheChooser) {
  goTo("gallery/index");
  auto social = Vesk::model().social();
  // Mode and SKU get marker values, since sharing a gallery entry must leave both as they were.
  // They are checked again after the entry's own fields.
  social->mode = "sunglass";
  social->sku = "kept";
  auto row = list()->items()[1];
  row->share();
  const auto& e = *row->data();
  // These checks run before any frame has passed, so share() must fill the model in the call
  // itself. The chooser may take a few frames more to appear.
  EXPECT_EQ(gallery().selectedData, row->data());
  EXPECT_EQ(social->shareType, "gallery");
  EXPECT_EQ(social->paintBy, e.userName);
  EXPECT_EQ(social->userName, e.userName);
  // Images 1 and 2 of the entry are the previews, 3 is the inner left side, 6 the outer right side
  // and 7 the print texture. A shift by one in this mapping would share the wrong picture.
  EXPECT_EQ(social->previewPathA(), e.galleryImage1Url);
  EXPECT_EQ(social->previewPathB(), e.galleryImage2Url);
  EXPECT_EQ(social->shareInnerLeftPath, e.galleryImage3Url);
  EXPECT_EQ(social->shareOuterRightPath, e.galleryImage6Url);
  EXPECT_EQ(social->shareTexturePath, e.galleryImage7Url);
  EXPECT_EQ(social->iconUrl, e.userImageUrl);
  EXPECT_EQ(social->mode, "sunglass");
  EXPECT_EQ(social->sku, "kept");
  run(0.2);
  EXPECT_TRUE(display::SharePanel::getInstance()->stage());
}

TEST_F(GalleryScreensTest, PullingPastTheEndAppendsThePageAndTheEndSpringsBack) {
  goTo("gallery/index");
  auto cast = list();
  // Scrolling down makes the position negative, so this is 400 beyond the end, with the list still
  // moving the same way. A single frame must then fetch and append the next page.
  gallery().position = -gallery().positionMax() - 400;
  gallery().v = -30;
  cast->enterFrame();
  EXPECT_EQ(gallery().length(), 12u);
  // The end moved: the list scrolls on and stops before the new end.
  for (int i = 0; i < 120; ++i) cast->enterFrame();
  // The position must lie between the new end and seven row spaces down, which shows that the list
  // neither jumped back to the top nor ran past the longer end.
  EXPECT_GT(gallery().position, -gallery().positionMax());
  EXPECT_LT(gallery().position, -GalleryModel::SPACE * 7);
  // Entry j is always on row j modulo 5; rows past entry 12 hide.
  for (auto& item : cast->items())
    if (item->visible()) {
      // For example, entry 7 belongs on row 2 and entry 11 on row 1. Hidden rows are left out,
      // because they need not stand for an entry of the list.
      const auto& list = gallery().dataList();
      const auto at = std::find(list.begin(), list.end(), item->data()) - list.begin();
      EXPECT_EQ(cast->items()[at % 5], item);
    }
  // No further page: another pull only springs back.
  gallery().position = -gallery().positionMax() - 600;
  // The end was read again from the model for this pull, since it moved when the list grew to 12
  // entries. The spring gets 120 frames to come within one unit of it.
  for (int i = 0; i < 120; ++i) cast->enterFrame();
  EXPECT_EQ(gallery().length(), 12u);
  EXPECT_NEAR(gallery().position, -gallery().positionMax(), 1);

  // Pulled down at the top, it halves back each frame.
  gallery().position = 400;
  // With the speed at zero the spring alone moves the list, so the values are exact: 400, then
  // 200, then 100.
  gallery().v = 0;
  cast->enterFrame();
  EXPECT_DOUBLE_EQ(gallery().position, 200);
  cast->enterFrame();
  EXPECT_DOUBLE_EQ(gallery().position, 100);
  EXPECT_EQ(cast->items()[0]->data(), gallery().dataList()[0]);
}

TEST_F(GalleryScreensTest, AnOfflineGalleryIsEmptyAndSaysSo) {
  // Set before the screen opens, because opening it is what requests the first page.
  service_->faults().setOffline("getGalleries");
  goTo("gallery/index");
  EXPECT_EQ(gallery().length(), 0u);
  EXPECT_EQ(alertTitle(), VeskStr::getStringById("007"));
  auto cast = list();
  EXPECT_FALSE(cast->listensToTouches());
  for (auto& item : cast->items()) EXPECT_FALSE(item->visible());
}

TEST_F(GalleryScreensTest, ARowOpensItsEntryOnItsFrameAndBackReturnsToTheListWhereItWas) {
  goTo("gallery/index");
  // An entry without SKU opens nothing.
  auto row = list()->items()[0];
  // The row shares its entry with the model, so the SKU is kept here and put back after the check.
  // Otherwise the entry would stay without one for the rest of the test.
  const std::string sku = row->data()->sku;
  row->data()->sku.clear();
  row->open();
  // Time for a scene change that must not come. Checking the path at once would pass even if one
  // had been started.
  run(0.5);
  EXPECT_EQ(Vesk::manager()->path(), "gallery/index");
  row->data()->sku = sku;

  // Entry 1's frame has no embedded model: the overlay ends and only the header shows.
  list()->items()[1]->open();
  settle("gallery/preview");
  EXPECT_FALSE(previewScene()->cast()->parent());
  EXPECT_FALSE(Vesk::model().isModalShowing());
  EXPECT_FALSE(gallery().view3d()->object3d());
  Vesk::model().dispatch("trigerd_back");
  settle("gallery/index");

  gallery().position = -300;
  // Setting the position alone does not lay out the rows; this call does. The value -300 is looked
  // for again after the preview.
  list()->updatePosition();
  // Entry 2 is an eyeglass design on an embedded model.
  const auto entry = gallery().dataList()[2];
  // A precondition on the fixture data: the steps below expect an eyeglass frame, so a changed
  // entry should stop the test here.
  ASSERT_FALSE(GalleryModel::isSunglassSku(entry->sku));
  list()->items()[2]->open();
  settle("gallery/preview");
  // Reaching the scene is not enough: the model, the bar and the print picture need more frames
  // before they can be checked.
  run(1.5);
  EXPECT_EQ(gallery().selectedData, entry);
  EXPECT_EQ(entry->sunglassFlag, GalleryModel::isSunglassSku(entry->sku));
  auto view3d = gallery().view3d();
  ASSERT_TRUE(view3d->object3d());
  EXPECT_EQ(view3d->glasses()->sku(), entry->sku);
  EXPECT_TRUE(view3d->isShowing());
  EXPECT_FALSE(Vesk::model().menuButtonEnabled());
  auto cast = previewScene()->cast();
  ASSERT_TRUE(cast && cast->parent());
  ASSERT_TRUE(cast->menu()->parent());
  EXPECT_NEAR(cast->menu()->y(), Vesk::stageHeight() - Vesk::headerHeight() - 287, 1);
  // Image 7 went onto the print texture; another picture of any size is copied clipped.
  auto texture = view3d->textureBitmapData();
  ASSERT_TRUE(texture);
  EXPECT_NE(texture->getPixel32(5, 5), 0xFFFFFFFFu);
  // Opaque red and 300 larger in both directions, so the copy must stop at the texture's edge. The
  // last corner turning red shows that it also reaches that far.
  runtime::bitmap::BitmapData wide(texture->width() + 300, texture->height() + 300, false, 0xFFFF0000);
  GPreviewScene::copyTexture(*view3d, wide);
  EXPECT_EQ(texture->getPixel(texture->width() - 1, texture->height() - 1), 0xFF0000u);
  // The blue picture covers pixels 0 to 9 of each axis. Pixel (10, 10) still being red shows that
  // the copy neither stretches the picture nor clears what lies outside it.
  runtime::bitmap::BitmapData small(10, 10, false, 0xFF0000FF);
  GPreviewScene::copyTexture(*view3d, small);
  EXPECT_EQ(texture->getPixel(9, 9), 0x0000FFu);
  EXPECT_EQ(texture->getPixel(10, 10), 0xFF0000u);

  // Liked on the bar; the list shows it when the customer is back, at the same place.
  const bool liked = entry->fav();
  cast->menu()->like();
  // Compared with the state before the tap, so the test holds whether the entry starts liked or
  // not. The heart expected on the list's row is chosen from the same value.
  EXPECT_NE(entry->fav(), liked);
  Vesk::model().dispatch("trigerd_back");
  settle("gallery/index");
  // The 3D view outlives the preview scene, so leaving has to take the frame's model out of it.
  EXPECT_FALSE(view3d->object3d());
  EXPECT_DOUBLE_EQ(gallery().position, -300);
  EXPECT_EQ(list()->items()[2]->data(), entry);
  EXPECT_EQ(list()->items()[2]->likeButton()->upState(),
            display::ArtworkTextures::getTextureByName(liked ? "gallery_heart_empty" : "gallery_heart"));
}

TEST(GPreviewScene, FramesFromSkus) {
  struct Case {
    std::string sku;
    bool sunglass;
    std::string model, colour;
  };
  for (const Case& c : {Case{"KVA-21B-731-84", false, "KVA-21B-731", "84"},
                        Case{"TVA-22B-390-252", true, "TVA-22B-390", "252"}, Case{"X", false, "X", ""}}) {
    // The colour is what follows the last hyphen and the model is all before it: "KVA-21B-731-84"
    // gives "KVA-21B-731" and "84". Without a hyphen the whole SKU is the model and the colour is
    // empty.
    auto frame = GPreviewScene::frameOf(c.sku, c.sunglass);
    EXPECT_EQ(frame->id(), c.model);
    EXPECT_EQ(frame->colorCode(), c.colour);
    EXPECT_EQ(frame->type(), c.sunglass ? "sunglass" : "normal");
  }
  EXPECT_TRUE(GalleryModel::isSunglassSku("TVA-22B-390-252"));
  EXPECT_FALSE(GalleryModel::isSunglassSku("KVA-21B-731-84"));
  // The sunglass prefix counts at the start of the SKU, not somewhere inside it.
  EXPECT_FALSE(GalleryModel::isSunglassSku("XTVA-1"));
}

}  // namespace
}  // namespace vesk::testing
