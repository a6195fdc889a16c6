// The gallery's list model and entry records on the embedded order service: pages of ten,
// likes kept by the service, images loaded on demand and the icon in its circle.
#include <gtest/gtest.h>

#include "app/datas/gallery/GalleryItemData.h"
#include "app/events/GalleryEvent.h"
#include "app/models/gallery/GalleryModel.h"
#include "app/utils/RowRecycler.h"
#include "app/editor/EditorFixture.h"
#include "runtime/bitmap/PngCodec.h"

namespace vesk::testing {
namespace {

using datas::gallery::GalleryItemData;
using models::gallery::GalleryModel;

class GalleryModelTest : public EditorFixture {
 protected:
  GalleryModel& gallery() { return *Vesk::model().galleryModel(); }

  // The service's like count and the customer's like of an entry, read from a fresh page.
  std::pair<long long, bool> served(const std::string& galleryId) {
    auto page = external::sdk::VeskSdk::shared()->getGalleries();
    for (auto& item : *page)
      if (item->galleryId == galleryId) return {item->favDisplayCount(), item->fav()};
    return {-1, false};
  }

  // A PNG file link of a bitmap written into the test folder.
  std::string fileLink(const std::string& name, const runtime::bitmap::BitmapData& bitmap) {
    const auto file = dir_.path() / name;
    runtime::bitmap::PngCodec::writeFile(bitmap, file);
    return "file://" + file.string();
  }
};

TEST_F(GalleryModelTest, PagesOfTenAppendUntilTheServiceSendsNoNextKey) {
  gallery().viewHeight = 1753;
  gallery().load();
  ASSERT_EQ(gallery().length(), 10u);
  EXPECT_DOUBLE_EQ(gallery().height(), 7240);
  EXPECT_DOUBLE_EQ(gallery().positionMax(), 7240 - 1753);
  EXPECT_TRUE(external::sdk::VeskSdk::shared()->isOnline());
  const auto first = gallery().dataList()[0];
  gallery().next();
  ASSERT_EQ(gallery().length(), 12u);
  EXPECT_EQ(gallery().dataList()[0], first);
  EXPECT_FALSE(gallery().nextLoading);
  // The last page had no next key: nothing more is asked for.
  gallery().next();
  EXPECT_EQ(gallery().length(), 12u);

  // A new first page starts a new list; clear disposes the entries and resets the scroll.
  gallery().position = -900;
  gallery().load();
  EXPECT_EQ(gallery().length(), 10u);
  EXPECT_NE(gallery().dataList()[0], first);
  gallery().clear();
  EXPECT_EQ(gallery().length(), 0u);
  EXPECT_DOUBLE_EQ(gallery().position, 0);
}

TEST_F(GalleryModelTest, AnOfflineFirstPageIsAnEmptyListThatDoesNotScroll) {
  service_->faults().setOffline("getGalleries");
  gallery().viewHeight = 1753;
  gallery().load();
  EXPECT_EQ(gallery().length(), 0u);
  EXPECT_DOUBLE_EQ(gallery().positionMax(), -1753);
  EXPECT_FALSE(external::sdk::VeskSdk::shared()->isOnline());
  gallery().next();
  EXPECT_EQ(gallery().length(), 0u);
}

TEST_F(GalleryModelTest, LikesCountTheCustomersOwnOnceAndTheServiceKeepsThem) {
  struct Case {
    long long likes;
    bool like;
    unsigned favCount, shown;
  };
  // A reply whose count leaves out the customer's own like gives 0, never a wrapped count.
  for (const Case c : {Case{5, true, 4, 5}, Case{5, false, 5, 5}, Case{0, true, 0, 1}, Case{0, false, 0, 0}}) {
    GalleryItemData item;
    item.setFav(c.like);
    item.setFavCount(c.likes - (c.like ? 1 : 0));
    EXPECT_EQ(item.favCount(), c.favCount) << c.likes << " " << c.like;
    EXPECT_EQ(item.favDisplayCount(), c.shown) << c.likes << " " << c.like;
  }
  GalleryItemData item;
  item.setFav(true);
  item.setFavCount(4);
  int updates = 0;
  item.add(events::GalleryEvent::UPDATE_FAV, framework::models::makeHandler([&] { ++updates; }));
  item.setFav(false);
  EXPECT_EQ(item.favDisplayCount(), 4u);
  item.setFav(false);
  item.setFavCount(4);
  item.setFav(true);
  EXPECT_EQ(item.favDisplayCount(), 5u);
  EXPECT_EQ(updates, 2);

  gallery().load();
  auto entry = gallery().dataList()[0];
  const auto before = served(entry->galleryId);
  std::optional<bool> ok;
  external::sdk::VeskSdk::shared()->saveMyFavoriteGallery(entry->galleryId, [&](bool passed) { ok = passed; });
  run(0.1);
  EXPECT_EQ(ok, std::optional<bool>(true));
  EXPECT_EQ(served(entry->galleryId), std::make_pair(before.first + 1, true));
}

TEST_F(GalleryModelTest, AnEntryLoadsItsIconThenItsPictureAndEndsAlsoWithoutThem) {
  gallery().load();
  auto entry = gallery().dataList()[0];
  EXPECT_FALSE(entry->isLoaded());
  EXPECT_FALSE(entry->iconData());
  int ended = 0;
  entry->add(events::GalleryEvent::LOAD_COMPLETE, framework::models::makeHandler([&] { ++ended; }));
  entry->load();
  EXPECT_TRUE(entry->isLoading());
  run(0.1);
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(entry->isLoaded());
  ASSERT_TRUE(entry->bitmapData());
  EXPECT_EQ(entry->bitmapData()->width(), 800);
  ASSERT_TRUE(entry->iconData());
  EXPECT_EQ(entry->iconData()->width(), 143);

  // No icon address and a picture that cannot be read: the load still ends, without images.
  GalleryItemData bare;
  bare.galleryImage1Url = "file://" + (dir_.path() / "missing.png").string();
  int bareEnded = 0;
  bare.add(events::GalleryEvent::LOAD_COMPLETE, framework::models::makeHandler([&] { ++bareEnded; }));
  bare.load();
  run(0.1);
  EXPECT_EQ(bareEnded, 1);
  EXPECT_TRUE(bare.isLoaded());
  EXPECT_FALSE(bare.bitmapData());
  EXPECT_FALSE(bare.iconData());

  // Unloaded, it holds nothing until it loads again.
  entry->unload();
  EXPECT_FALSE(entry->isLoaded());
  EXPECT_FALSE(entry->bitmapData());
  EXPECT_FALSE(entry->iconData());
  entry->load();
  run(0.1);
  EXPECT_TRUE(entry->bitmapData());
}

TEST_F(GalleryModelTest, AWideIconShowsInItsCircleOnWhiteWithRedBelowAndIsBuiltOnce) {
  // 286 x 100 blue: scaled by 0.5 it covers only the top 50 rows of the 143 square.
  runtime::bitmap::BitmapData wide(286, 100, false, 0xFF0000FF);
  GalleryItemData item;
  item.userImageUrl = fileLink("wide.png", wide);
  item.load();
  run(0.1);
  auto icon = item.iconData();
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon, item.iconData());
  EXPECT_FALSE(icon->transparent());
  EXPECT_EQ(icon->getPixel(71, 20), 0x0000FFu);   // the icon inside the circle
  EXPECT_EQ(icon->getPixel(71, 120), 0xFF0000u);  // red below the icon, inside the circle
  for (auto [x, y] : {std::pair{1, 1}, {141, 1}, {1, 141}, {141, 141}})
    EXPECT_EQ(icon->getPixel(x, y), 0xFFFFFFu) << x << "," << y;
  EXPECT_EQ(GalleryItemData::iconMask(), GalleryItemData::iconMask());
}

TEST_F(GalleryModelTest, OnlyEntriesNearTheShownRowsKeepTheirImages) {
  gallery().load();
  std::vector<GalleryModel::Item> many;
  for (int i = 0; i < 60; ++i) {
    auto item = std::make_shared<GalleryItemData>();
    item->galleryImage1Url = gallery().dataList()[i % 10]->galleryImage1Url;
    item->load();
    many.push_back(item);
  }
  run(0.2);
  auto loaded = [&] {
    int n = 0;
    for (auto& item : many) n += item->bitmapData() != nullptr;
    return n;
  };
  EXPECT_EQ(loaded(), 60);
  GalleryModel::releaseFarFrom(many, 30);
  EXPECT_LE(loaded(), 30);
  EXPECT_TRUE(many[30]->bitmapData());
  EXPECT_TRUE(many[34]->bitmapData());
  EXPECT_FALSE(many[0]->bitmapData());
  EXPECT_FALSE(many[59]->bitmapData());
}

TEST(RowRecycler, RowsWrapAndIndexOnlyEntriesOfTheList) {
  using utils::RowRecycler;
  struct Case {
    double position;
    std::size_t length;
    std::vector<double> ys;
    std::vector<long> entries;
  };
  const std::vector<Case> cases = {
      {0, 12, {0, 724, 1448, 2172, 2896}, {0, 1, 2, 3, 4}},
      {-800, 12, {2820, -76, 648, 1372, 2096}, {5, 1, 2, 3, 4}},
      {-5000, 12, {2240, -656, 68, 792, 1516}, {10, 6, 7, 8, 9}},
      // Past the end: rows past the last entry show nothing.
      {-7500, 12, {-260, 464, 1188, 1912, 2636}, {10, 11, -1, -1, -1}},
      // Pulled past the top, far enough that the quotient would go below 0.
      {2000, 3, {2000, 2724, 3448, 4172, 4896}, {0, 1, 2, -1, -1}},
      {0, 0, {0, 724, 1448, 2172, 2896}, {-1, -1, -1, -1, -1}},
  };
  for (const auto& c : cases) {
    const auto slots = RowRecycler::place(c.position, 724, 5, c.length);
    for (int i = 0; i < 5; ++i) {
      EXPECT_DOUBLE_EQ(slots[i].y, c.ys[i]) << c.position << " row " << i;
      EXPECT_EQ(slots[i].index, c.entries[i]) << c.position << " row " << i;
    }
  }
  EXPECT_EQ(RowRecycler::firstIndex(2000, 724), 0);
  EXPECT_EQ(RowRecycler::firstIndex(-1448, 724), 2);
}

}  // namespace
}  // namespace vesk::testing
