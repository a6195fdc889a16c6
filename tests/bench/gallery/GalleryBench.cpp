// The gallery and my page at 1080 x 1920: one frame of the scrolling list with its five rows
// composited, a row bound to another loaded entry, the author icon in its circle, my page
// opening over 200 saved designs, one thumbnail decode, and the pictures a long scroll holds.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../support/AppGlobals.h"
#include "app/Vesk.h"
#include "app/casts/gallery/index/ItemCast.h"
#include "app/casts/mypage/index/IndexCast.h"
#include "app/commands/sql/SQLCreateTable.h"
#include "app/commands/sql/SQLConnectionOpen.h"
#include "app/commands/sql/SQLSelect.h"
#include "app/datas/custom/CustomData.h"
#include "app/datas/gallery/GalleryItemData.h"
#include "app/framework/utils/EnterFrameUtil.h"
#include "app/models/GlobalModel.h"
#include "app/models/gallery/GalleryModel.h"
#include "app/models/mypage/MypageModel.h"
#include "app/utils/RowRecycler.h"
#include "runtime/artwork/ArtworkLibrary.h"
#include "runtime/bitmap/BitmapData.h"
#include "runtime/bitmap/ImageCodec.h"
#include "runtime/compositor/Compositor.h"
#include "runtime/core/VirtualMainLoop.h"
#include "runtime/display/Image.h"
#include "runtime/display/Sprite.h"
#include "runtime/services/HostServices.h"
#include "runtime/services/TestServices.h"

namespace {

using vesk::datas::gallery::GalleryItemData;
using vesk::models::gallery::GalleryModel;

// The root comes from a macro set by the build, so the pictures are found whatever directory the
// benchmarks are run from.
const std::filesystem::path kImages = std::filesystem::path(VESK_SOURCE_DIR) / "assets/service/images";

std::string link(const char* name) { return "file://" + (kImages / name).string(); }

// The app's globals over test services and a 1080 x 1920 composed frame, for one benchmark.
struct World : vesk::bench::AppGlobals {
  // The base class is built first, so the compositor and its stage already exist when the frame
  // utility is hooked to them.
  World() : vesk::bench::AppGlobals("gallery", 1080, 1920) {
    vesk::framework::utils::EnterFrameUtil::init(compositor.stagePtr());
  }
  // Lets the posted image decodes run.
  void settle() {
    // Ten steps of 16 move the loop on by 160, with no real waiting in this code.
    for (int i = 0; i < 10; ++i) loop.advance(16);
  }
  // Odd and even entries use different pictures, so neighbouring rows never show the same one:
  // entry 3 gets user_1.png and gallery_1_a.png, entry 4 the other pair. Nothing is loaded until
  // the caller calls load().
  std::shared_ptr<GalleryItemData> entry(int i) {
    auto item = std::make_shared<GalleryItemData>();
    item->userName = "user " + std::to_string(i);
    item->userImageUrl = link(i % 2 ? "user_1.png" : "user_2.png");
    item->galleryImage1Url = link(i % 2 ? "gallery_1_a.png" : "gallery_2_a.png");
    item->setFavCount(i);
    return item;
  }
};

// Loads 20 entries and builds the rows before the timing starts. Each pass then moves the list one
// step, places and rebinds the same row objects, and composes the frame, so the time covers
// recycling and drawing but no decoding or row building.
void BM_GalleryScrollFrameFiveRows1080x1920(benchmark::State& state) {
  World world;
  std::vector<std::shared_ptr<GalleryItemData>> entries;
  for (int i = 0; i < 20; ++i) {
    entries.push_back(world.entry(i));
    entries.back()->load();
  }
  // The decodes asked for by load() finish here; otherwise they would still be pending when the
  // timed frames run.
  world.settle();
  auto list = std::make_shared<runtime::display::Sprite>();
  list->setY(167);
  // The list starts at y 167 and is 1753 high, so its clip ends exactly at the bottom of the
  // frame, at 1920.
  list->setClipRect(runtime::geom::Rectangle{0, 0, 1080, 1753});
  world.compositor.stage2d().addChild(list);
  std::vector<std::shared_ptr<vesk::casts::gallery::index::ItemCast>> rows;
  for (int k = 0; k < GalleryModel::ITEM_MAX; ++k) {
    rows.push_back(std::make_shared<vesk::casts::gallery::index::ItemCast>(entries[k]));
    list->addChild(rows.back());
  }
  double position = 0, v = -37;
  // The first frame is composed outside the timing, so one-time drawing work does not count
  // towards the loop.
  world.compositor.compose();
  for (auto _ : state) {
    position += v;
    // The direction turns once the list is past either end. The overshoot is at most one step of
    // 37 and the next step takes it back, so the sign cannot flip twice in a row. Fourteen row
    // spacings bring the first row to about entry 14, which leaves five rows inside the 20
    // entries.
    if (position < -GalleryModel::SPACE * 14 || position > 0) v = -v;
    // Gives each row object its y and the index of the entry to show at this scroll position. The
    // loop below reads one slot for each row, so both sides must use ITEM_MAX.
    const auto slots = vesk::utils::RowRecycler::place(position, GalleryModel::SPACE, GalleryModel::ITEM_MAX, entries.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      rows[i]->setY(slots[i].y);
      // A negative index marks a slot with no entry behind it, and its row is given null instead
      // of an element outside the list.
      rows[i]->setData(slots[i].index >= 0 ? entries[slots[i].index] : nullptr);
    }
    // Reading a pixel from the middle of the frame uses the result, so the compiler cannot drop
    // the work.
    benchmark::DoNotOptimize(world.compositor.compose().getPixel32(540, 960));
  }
  // Rows are disposed before the entries they are bound to.
  for (auto& row : rows) row->dispose();
  for (auto& e : entries) e->dispose();
}

// Both entries are fully loaded before the loop, so the time is that of switching a row's content,
// without any decoding.
void BM_RowRebindToALoadedEntry(benchmark::State& state) {
  World world;
  auto a = world.entry(1), b = world.entry(2);
  a->load();
  b->load();
  world.settle();
  vesk::casts::gallery::index::ItemCast row(a);
  bool flip = false;
  for (auto _ : state) {
    // The flag is flipped before it is read, so the first pass binds b while the row still holds a
    // from its constructor. Every pass therefore changes the entry; binding the same one again
    // would not measure a rebind.
    row.setData((flip = !flip) ? b : a);
    // The label's width is asked for inside the timing, so any layout that the new count needs is
    // included.
    benchmark::DoNotOptimize(row.count()->width());
  }
  row.dispose();
}

// The picture is read and decoded once before the loop; each pass only composes the icon from it.
void BM_IconInItsCircle(benchmark::State& state) {
  auto icon = runtime::bitmap::ImageCodec::readFile((kImages / "user_1.png").string());
  for (auto _ : state) benchmark::DoNotOptimize(GalleryItemData::composeIcon(*icon)->getPixel32(71, 71));
}

// Fills a database and a project folder with 200 designs, then times the whole opening: the query,
// the hand-over of the records to the model, and the creation of the page with its items.
void BM_MypageOpensOver200Designs(benchmark::State& state) {
  World world;
  auto connection = vesk::Vesk::sqlConnection();
  // The order matters: the connection has to be open before the table can be created, and the
  // table has to exist before the inserts below.
  std::make_shared<vesk::commands::sql::SQLConnectionOpen>(connection, vesk::Vesk::sqlFile())->execute();
  std::make_shared<vesk::commands::sql::SQLCreateTable>(connection)->execute();
  // The picture is read into memory once and written out 200 times, so all previews have the same
  // bytes.
  std::ifstream png(kImages / "gallery_1_a.png", std::ios::binary);
  std::stringstream bytes;
  bytes << png.rdbuf();
  for (int i = 0; i < 200; ++i) {
    // Adding i gives each design its own folder name, from 1700000000000 to 1700000000199. The
    // number does not fit in 32 bits, hence the LL.
    const std::string folder = std::to_string(1700000000000LL + i);
    std::filesystem::create_directories(vesk::Vesk::projectDir() / folder);
    std::ofstream(vesk::Vesk::projectDir() / folder / "preview_01.png", std::ios::binary) << bytes.str();
    // The directory column holds the same name as the folder just written, which ties the record
    // to its preview. The four values are bound to the placeholders in column order.
    connection->execute("INSERT INTO recode (create_date, edit_date, directory, design_id) VALUES (?, ?, ?, ?)",
                        {std::string("2024-01-01 10:00:00"), std::string("2024-01-01 10:00:00"), folder, std::string()});
  }
  auto& model = *vesk::Vesk::model().mypageModel();
  for (auto _ : state) {
    auto select = std::make_shared<vesk::commands::sql::SQLSelect>(connection);
    select->execute();
    std::vector<vesk::models::mypage::MypageModel::Record> records;
    // The query returns its rows under a base type while the model takes CustomData, so each is
    // cast; a row of another type would end up as a null record.
    for (auto& row : select->dataList())
      records.push_back(std::dynamic_pointer_cast<vesk::datas::custom::CustomData>(row));
    model.setDataList(std::move(records));
    auto cast = std::make_shared<vesk::casts::mypage::index::IndexCast>();
    cast->create();
    benchmark::DoNotOptimize(cast->items().size());
    // Taking the page down is not part of opening it. Destroying the page and clearing the model
    // lets the next pass start without the last one's records.
    state.PauseTiming();
    cast->destroy();
    model.clear();
    state.ResumeTiming();
  }
}

// The file is read into memory before the loop, so the time is that of the decoder without the
// disk.
void BM_ThumbnailDecode(benchmark::State& state) {
  std::ifstream png(kImages / "gallery_1_a.png", std::ios::binary);
  std::stringstream s;
  s << png.rdbuf();
  const std::string bytes = s.str();
  for (auto _ : state)
    benchmark::DoNotOptimize(
        runtime::bitmap::ImageCodec::decode(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

// Scrolls a 200-entry list to its end, loading each shown entry and letting go of far ones;
// reports the most picture and icon memory held at any point.
void BM_PicturesHeldOverALongScroll(benchmark::State& state) {
  World world;
  std::vector<GalleryModel::Item> entries;
  for (int i = 0; i < 200; ++i) entries.push_back(world.entry(i));
  double most = 0;
  for (auto _ : state) {
    // The window of shown rows moves one entry at a time up to the end of the list: with five
    // rows, first runs from 0 to 195, which makes 196 steps.
    for (long first = 0; first + GalleryModel::ITEM_MAX <= 200; ++first) {
      // Neighbouring windows share all but one entry, so the check keeps those already loaded or
      // on their way from being asked for again.
      for (long j = first; j < first + GalleryModel::ITEM_MAX; ++j)
        if (!entries[j]->isLoaded() && !entries[j]->isLoading()) entries[j]->load();
      // The decodes have to finish before the sum below, or the new pictures would be missing from
      // it.
      world.settle();
      GalleryModel::releaseFarFrom(entries, first);
      double held = 0;
      for (auto& e : entries) {
        // Counts four bytes a pixel: a 600 x 400 picture adds 960,000 bytes. Starting with 4.0
        // keeps the product in floating point, clear of integer overflow. Entries without a
        // picture return null and add nothing.
        if (auto b = e->bitmapData()) held += 4.0 * b->width() * b->height();
        if (auto i = e->iconData()) held += 4.0 * i->width() * i->height();
      }
      most = std::max(most, held);
    }
    // Leaves every entry unloaded, so a further pass would start from an empty list again.
    for (auto& e : entries) e->unload();
  }
  state.counters["held_MB"] = most / (1024 * 1024);
  for (auto& e : entries) e->dispose();
}

BENCHMARK(BM_GalleryScrollFrameFiveRows1080x1920)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RowRebindToALoadedEntry)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IconInItsCircle)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MypageOpensOver200Designs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThumbnailDecode)->Unit(benchmark::kMillisecond);
// One pass is enough, since the figure of interest is the held_MB counter and not the time.
BENCHMARK(BM_PicturesHeldOverALongScroll)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
