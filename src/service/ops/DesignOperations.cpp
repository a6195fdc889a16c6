/*
 * Stores uploaded design images together with the database rows that describe them, and lists the
 * customer's designs and the gallery page by page. The saving handlers check the request, open a
 * transaction, draw an id, copy the images and write the row, with the commit inside withCopies so
 * that a failing write or commit removes the new copies. Deleting runs the other way round: the
 * row goes first and the folder only after the commit, so no stored row is left naming images
 * already removed. Rows hold image references that depend on the file store, and the listing
 * handlers turn them into URLs when read.
 */
#include "service/ops/DesignOperations.h"

#include <optional>

#include "service/Reply.h"
#include "service/Request.h"
#include "service/ResultCode.h"
#include "service/ServiceError.h"
#include "service/ops/ImageKeys.h"
#include "service/ops/Paging.h"
#include "service/store/Transaction.h"

namespace service::ops {

namespace fs = std::filesystem;
using store::FileStore;

namespace {

// The copies as rows name them: relative to the store, so the storage can move.
Json pathsJson(const FileStore& files, const std::map<std::string, fs::path>& copies) {
  Json out = Json::object();
  for (const auto& [key, path] : copies) out[key] = files.reference(path);
  return out;
}

// The folder of the first image a row names (every image of a version shares it).
std::optional<fs::path> firstFolder(const FileStore& files, const Json& images) {
  // Returns within the first pass, so only the first entry is looked at. An empty list, a
  // non-string entry or a path the store cannot locate gives nullopt, and the callers then remove
  // no folder.
  for (const auto& p : images) {
    if (!p.is_string()) return std::nullopt;
    const fs::path file = files.locate(p.get<std::string>());
    if (file.empty()) return std::nullopt;
    return file.parent_path();
  }
  return std::nullopt;
}

// Runs the insert after the copies were made; removes the copies when it fails.
template <typename F>
void withCopies(FileStore& files, const std::string& area, const std::string& id, F&& f) {
  // The area and id must be those the copies were made under. Everything thrown is caught, and the
  // bare throw passes the original error on unchanged after the clean-up.
  try {
    f();
  } catch (...) {
    files.removeFolder(area, id);
    throw;
  }
}

}  // namespace

void DesignOperations::registerInto(OperationTable& table) {
  using K = OperationTable::Kind;
  table.addSingle("saveDesignsForOrders", K::Async, [this](const Json& r) { return saveForOrders(r); });
  table.addSingle("saveDesignsForSns", K::Async, [this](const Json& r) { return saveForSns(r); });
  table.addSingle("saveDesignsForGalleries", K::Async, [this](const Json& r) { return saveForGalleries(r); });
  table.addSingle("getMyDesigns", K::Sync, [this](const Json& r) { return getMyDesigns(r); });
  table.addSingle("saveMyDesigns", K::Sync, [this](const Json& r) { return saveMyDesign(r); });
  table.addSingle("updateMyDesigns", K::Sync, [this](const Json& r) { return updateMyDesign(r); });
  table.addSingle("deleteMyDesigns", K::Sync, [this](const Json& r) { return deleteMyDesign(r); });
  table.addSingle("getGalleries", K::Sync, [this](const Json& r) { return getGalleries(r); });
  table.addSingle("deleteGalleries", K::Sync, [this](const Json& r) { return deleteGallery(r); });
  // Adding and removing a favourite share one handler, since both must keep the favourites row and
  // the like counter in step.
  table.addSingle("saveMyFavoriteGallery", K::Async, [this](const Json& r) { return favorite(r, true); });
  table.addSingle("deleteMyFavoriteGallery", K::Async, [this](const Json& r) { return favorite(r, false); });
}

// An unknown SKU and a SKU of the wrong kind fail differently: the first as not found, the second
// as a refused request. A product without the sunglass field counts as an eyeglass.
void DesignOperations::checkSku(const std::string& sku, bool sunglass) const {
  const Json* product = ctx_.fixtures.product(sku);
  if (!product) throw ServiceError(ResultCode::NotFound, "商品が見つかりませんでした。");
  if (product->value("sunglass", false) != sunglass) Request::refuse("sku と sunGlassFlag が合いません。");
}

// Each key must start with fromPrefix and end in "Path", whose length is the 4 taken off. For
// "designImage3Path" that is 16 - 11 - 4 = 1 character, the "3". The values are store references
// although the new keys end in "Url"; getGalleries makes the real URLs.
Json DesignOperations::urls(const FileStore& files, const std::map<std::string, fs::path>& copies,
                            const std::string& fromPrefix, const std::string& toPrefix) {
  Json out = Json::object();
  for (const auto& [key, path] : copies) {
    // designImage3Path -> galleryImage3Url
    std::string n = key.substr(fromPrefix.size(), key.size() - fromPrefix.size() - 4);
    out[toPrefix + n + "Url"] = files.reference(path);
  }
  return out;
}

Json DesignOperations::saveForOrders(const Json& request) {
  const std::string sku = Request::text(request, "sku");
  const bool sunglass = ImageKeys::sunglassFlag(request);
  // Checked before the transaction and the copying, so a refused request uses up no id and leaves
  // no files.
  checkSku(sku, sunglass);
  const std::string tag = Request::textOr(request, "designTag", "");
  const auto sources = ImageKeys::paths(request, "designImage", sunglass);
  store::Transaction tx(ctx_.db);
  const std::string id = ctx_.newId("design", "D");
  const auto copies = ctx_.files.copyImages("designs", id, sources);
  // The commit belongs inside the callback: if it came after withCopies, a failing commit would
  // leave copies that no row names.
  withCopies(ctx_.files, "designs", id, [&] {
    auto s = ctx_.db.prepare(
        "INSERT INTO designs(id, kind, sku, sunglass, design_tag, images, created_at) "
        "VALUES(?1, 'order', ?2, ?3, ?4, ?5, ?6)");
    s.bind(1, id).bind(2, sku).bind(3, std::int64_t{sunglass}).bind(4, tag).bind(5, pathsJson(ctx_.files, copies).dump());
    s.bind(6, ctx_.nowText()).run();
    tx.commit();
  });
  Json reply = Reply::success();
  reply["designId"] = id;
  return reply;
}

// A social post has exactly two images and no product, hence the NULL sku and the fixed 0 for
// sunglass. The reply carries the URLs of the copies and no id.
Json DesignOperations::saveForSns(const Json& request) {
  std::map<std::string, fs::path> sources;
  for (const char* key : {"designImage1Path", "designImage2Path"}) sources[key] = Request::text(request, key);
  store::Transaction tx(ctx_.db);
  const std::string id = ctx_.newId("design", "D");
  const auto copies = ctx_.files.copyImages("designs", id, sources);
  withCopies(ctx_.files, "designs", id, [&] {
    auto s = ctx_.db.prepare(
        "INSERT INTO designs(id, kind, sku, sunglass, design_tag, images, created_at) "
        "VALUES(?1, 'sns', NULL, 0, '', ?2, ?3)");
    s.bind(1, id).bind(2, pathsJson(ctx_.files, copies).dump()).bind(3, ctx_.nowText()).run();
    tx.commit();
  });
  Json reply = Reply::success();
  // The copies are looked up under the request's own keys; at() throws if copyImages did not
  // return them under these names.
  reply["designImage1Url"] = FileStore::fileUrl(copies.at("designImage1Path"));
  reply["designImage2Url"] = FileStore::fileUrl(copies.at("designImage2Path"));
  return reply;
}

Json DesignOperations::saveForGalleries(const Json& request) {
  const std::string sku = Request::text(request, "sku");
  const bool sunglass = ImageKeys::sunglassFlag(request);
  checkSku(sku, sunglass);
  const std::string userName = Request::textOr(request, "userName", "");
  const std::string userImageUrl = Request::textOr(request, "userImageUrl", "");
  const auto sources = ImageKeys::paths(request, "designImage", sunglass);
  store::Transaction tx(ctx_.db);
  const std::string id = ctx_.newId("gallery", "G");
  const auto copies = ctx_.files.copyImages("galleries", id, sources);
  withCopies(ctx_.files, "galleries", id, [&] {
    // One more than the highest number in use: 8 after 7, and 1 for an empty table thanks to
    // COALESCE. It is read in the same transaction as the insert that uses it. The aggregate gives
    // a row even for an empty table, so the result of step is not checked.
    auto seq = ctx_.db.prepare("SELECT COALESCE(MAX(seq), 0) + 1 FROM galleries");
    seq.step();
    auto s = ctx_.db.prepare(
        "INSERT INTO galleries(id, seq, sku, sunglass, user_name, user_image_url, images, likes, own, created_at) "
        "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, 0, 1, ?8)");
    // The new row has own = 1, which is what lets deleteGallery remove it later, and starts with
    // no likes.
    s.bind(1, id).bind(2, seq.integer(0)).bind(3, sku).bind(4, std::int64_t{sunglass}).bind(5, userName);
    s.bind(6, userImageUrl).bind(7, urls(ctx_.files, copies, "designImage", "galleryImage").dump()).bind(8, ctx_.nowText()).run();
    tx.commit();
  });
  Json reply = Reply::success();
  reply["galleryId"] = id;
  return reply;
}

void DesignOperations::seedGalleries() {
  // The marker is written in the same transaction as the rows, so it is committed only together
  // with the complete gallery. Later starts stop here, and seeded entries are not inserted twice.
  if (ctx_.db.meta("seeded.galleries")) return;
  store::Transaction tx(ctx_.db);
  // Numbers run from 1 in fixture order. As getGalleries sorts by falling seq, the last fixture is
  // listed first, and customer uploads, numbered above the maximum, come before them all. The rows
  // have own = 0 and so cannot be deleted through deleteGallery.
  std::int64_t seq = 0;
  for (const Json& g : ctx_.fixtures.galleries()) {
    ++seq;
    const std::string id = ctx_.newId("gallery", "G");
    auto s = ctx_.db.prepare(
        "INSERT INTO galleries(id, seq, sku, sunglass, user_name, user_image_url, images, likes, own, created_at) "
        "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, 0, ?9)");
    s.bind(1, id).bind(2, seq).bind(3, g.value("sku", "")).bind(4, std::int64_t{g.value("sunGlassFlag", 0)});
    std::string icon = g.value("userImageUrl", "");
    // Only a file URL is turned into a store reference; any other icon address is stored as it is.
    if (icon.rfind("file://", 0) == 0) icon = ctx_.files.reference(ctx_.files.locate(icon));
    s.bind(5, g.value("userName", "")).bind(6, icon);
    // The fixtures' pictures are named relative to the assets, which may move too.
    Json images = g.value("images", Json::object());
    for (auto& value : images)
      if (value.is_string()) value = ctx_.files.reference(ctx_.files.locate(value.get<std::string>()));
    s.bind(7, images.dump()).bind(8, std::int64_t{g.value("likes", 0)});
    s.bind(9, g.value("createdAt", ctx_.nowText())).run();
  }
  ctx_.db.setMeta("seeded.galleries", "1");
  tx.commit();
}

Json DesignOperations::getMyDesigns(const Json& request) {
  Paging paging(request, 20, 100, "m");
  // The condition seq < ?1 continues a list below the last row seen. New designs get higher
  // numbers, so they do not shift or repeat rows on the following pages, as an OFFSET would.
  auto s = ctx_.db.prepare(
      "SELECT id, seq, sku, design_tag, sunglass, images, created_at, updated_at FROM my_designs "
      "WHERE seq < ?1 ORDER BY seq DESC LIMIT ?2");
  return paging.reply(s, "myDesigns", [&](store::Statement& row) {
    Json images = Json::parse(row.text(5));
    Json entry{{"myDesignId", row.text(0)}, {"sku", row.text(2)}, {"designTag", row.text(3)},
               {"sunGlassFlag", row.integer(4)}};
    // The stored keys must end in the four letters "Path" for the cut to fit. A value that is not
    // a string, such as null, becomes an empty text here, whereas getGalleries hands it on
    // unchanged.
    for (auto it = images.begin(); it != images.end(); ++it) {
      std::string key = it.key();  // myDesignImageNPath -> myDesignImageNUrl
      entry[key.substr(0, key.size() - 4) + "Url"] = it->is_string() ? ctx_.files.urlOf(it->get<std::string>()) : "";
    }
    entry["createdAt"] = row.text(6);
    entry["updatedAt"] = row.text(7);
    return entry;
  });
}

Json DesignOperations::saveMyDesign(const Json& request) {
  const Json& design = Request::object(request, "myDesign");
  const std::string sku = Request::text(design, "sku");
  const bool sunglass = ImageKeys::sunglassFlag(design);
  checkSku(sku, sunglass);
  const std::string tag = Request::textOr(design, "designTag", "");
  const auto sources = ImageKeys::paths(design, "myDesignImage", sunglass);
  store::Transaction tx(ctx_.db);
  // Two counters are used: one orders the list, the other numbers image folders. The second is
  // shared by all designs and by updateMyDesign, so each save or update gets its own folder:
  // version 12 gives the id followed by ".12".
  const auto seq = ctx_.db.nextNumber("mydesign.seq");
  const std::string id = ctx_.newId("mydesign", "M");
  const std::string folder = id + "." + std::to_string(ctx_.db.nextNumber("mydesign.version"));
  const auto copies = ctx_.files.copyImages("my_designs", folder, sources);
  // Taken once so that the row and the reply carry the same time.
  const std::string now = ctx_.nowText();
  withCopies(ctx_.files, "my_designs", folder, [&] {
    // ?7 fills both dates, so a new design starts with updated_at equal to created_at.
    auto s = ctx_.db.prepare(
        "INSERT INTO my_designs(id, seq, sku, design_tag, sunglass, images, created_at, updated_at) "
        "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?7)");
    s.bind(1, id).bind(2, seq).bind(3, sku).bind(4, tag).bind(5, std::int64_t{sunglass});
    s.bind(6, pathsJson(ctx_.files, copies).dump()).bind(7, now).run();
    tx.commit();
  });
  Json reply = Reply::success();
  reply["myDesign"] = Json{{"myDesignId", id}, {"sku", sku}, {"designTag", tag},
                           {"sunGlassFlag", sunglass ? 1 : 0}, {"createdAt", now}};
  return reply;
}

// Replaces the product and all images of a design. The tag, creation time and seq stay as stored,
// so the design keeps its place in the list.
Json DesignOperations::updateMyDesign(const Json& request) {
  const Json& design = Request::object(request, "myDesign");
  const std::string id = Request::text(design, "myDesignId");
  const std::string sku = Request::text(design, "sku");
  const bool sunglass = ImageKeys::sunglassFlag(design);
  checkSku(sku, sunglass);
  const auto sources = ImageKeys::paths(design, "myDesignImage", sunglass);
  store::Transaction tx(ctx_.db);
  auto find = ctx_.db.prepare("SELECT images FROM my_designs WHERE id = ?1");
  find.bind(1, id);
  // Tested before the copying, so an unknown id creates no folder.
  if (!find.step()) throw ServiceError(ResultCode::NotFound, "マイデザインが見つかりませんでした。");
  // Read before the UPDATE overwrites the column, as this is where the name of the old folder is
  // kept.
  const Json oldImages = Json::parse(find.text(0));
  // Each version of the images has its own folder, so a failed update keeps the old copies.
  const std::string folder = id + "." + std::to_string(ctx_.db.nextNumber("mydesign.version"));
  const auto copies = ctx_.files.copyImages("my_designs", folder, sources);
  const std::string now = ctx_.nowText();
  withCopies(ctx_.files, "my_designs", folder, [&] {
    auto s = ctx_.db.prepare("UPDATE my_designs SET sku = ?2, sunglass = ?3, images = ?4, updated_at = ?5 WHERE id = ?1");
    s.bind(1, id).bind(2, sku).bind(3, std::int64_t{sunglass}).bind(4, pathsJson(ctx_.files, copies).dump()).bind(5, now).run();
    tx.commit();
  });
  // The old folder goes only after the commit, when no row refers to it any more. All copies share
  // one folder, so the first stands for them all; the comparison keeps the new images from being
  // deleted should both folders be the same.
  if (const auto oldFolder = firstFolder(ctx_.files, oldImages);
      oldFolder && *oldFolder != copies.begin()->second.parent_path())
    ctx_.files.removeRecordedFolder("my_designs", *oldFolder);
  Json reply = Reply::success();
  reply["myDesign"] = Json{{"myDesignId", id}, {"updatedAt", now}};
  return reply;
}

Json DesignOperations::deleteMyDesign(const Json& request) {
  const std::string id = Request::text(Request::object(request, "myDesign"), "myDesignId");
  store::Transaction tx(ctx_.db);
  auto find = ctx_.db.prepare("SELECT images FROM my_designs WHERE id = ?1");
  find.bind(1, id);
  if (!find.step()) throw ServiceError(ResultCode::NotFound, "マイデザインが見つかりませんでした。");
  // Must be read before the DELETE: the folder name contains a version number and cannot be worked
  // out from the id alone.
  const Json images = Json::parse(find.text(0));
  auto del = ctx_.db.prepare("DELETE FROM my_designs WHERE id = ?1");
  del.bind(1, id).run();
  tx.commit();
  // Runs after the commit, so a failing delete leaves the design with its images intact.
  if (const auto folder = firstFolder(ctx_.files, images)) ctx_.files.removeRecordedFolder("my_designs", *folder);
  return Reply::success();
}

Json DesignOperations::getGalleries(const Json& request) {
  Paging paging(request, 10, 100, "g");
  // The subquery counts the favourites of each gallery as column 8, next to the public counter in
  // column 7. Pages run by falling seq as in getMyDesigns.
  auto s = ctx_.db.prepare(
      "SELECT g.id, g.seq, g.sku, g.sunglass, g.user_name, g.user_image_url, g.images, g.likes, "
      "(SELECT COUNT(*) FROM favorites f WHERE f.gallery_id = g.id), g.created_at "
      "FROM galleries g WHERE g.seq < ?1 ORDER BY g.seq DESC LIMIT ?2");
  return paging.reply(s, "galleries", [&](store::Statement& row) {
    const std::string sku = row.text(2);
    const Json* product = ctx_.fixtures.product(sku);
    // Worked out at each call and not stored: the product must still be in the catalogue, have
    // stock above 0 and lie inside its public window. The null test comes first, as a gallery may
    // name a SKU the catalogue does not have.
    const bool purchasable = product && product->value("stock", 0) > 0 &&
                             ctx_.inWindow(product->value("shinPublicStaDate", ""), product->value("shinPublicEndDate", ""));
    Json entry{{"galleryId", row.text(0)}, {"sku", sku}};
    // The flag is sent only for sunglasses; an eyeglass entry has no such field at all, unlike the
    // entries of getMyDesigns.
    if (row.integer(3)) entry["sunGlassFlag"] = 1;
    const Json images = Json::parse(row.text(6));
    for (auto it = images.begin(); it != images.end(); ++it)
      entry[it.key()] = it->is_string() ? Json(ctx_.files.urlOf(it->get<std::string>())) : *it;
    entry["userName"] = row.text(4);
    entry["userImageUrl"] = ctx_.files.urlOf(row.text(5));
    entry["likes"] = row.integer(7);
    entry["like"] = row.integer(8) > 0 ? 1 : 0;
    entry["purchasableFlag"] = purchasable ? 1 : 0;
    entry["createdAt"] = row.text(9);
    return entry;
  });
}

Json DesignOperations::deleteGallery(const Json& request) {
  const std::string id = Request::text(Request::object(request, "gallery"), "galleryId");
  store::Transaction tx(ctx_.db);
  auto find = ctx_.db.prepare("SELECT own FROM galleries WHERE id = ?1");
  find.bind(1, id);
  // A gallery from the fixtures (own = 0) gets the same answer as a missing one. The step must
  // come first, since there is no column to read without a row.
  if (!find.step() || find.integer(0) == 0)
    throw ServiceError(ResultCode::NotFound, "削除できるギャラリーが見つかりませんでした。");
  auto del = ctx_.db.prepare("DELETE FROM galleries WHERE id = ?1");
  del.bind(1, id).run();
  tx.commit();
  // A gallery's images are saved once under its plain id, so the folder follows from the id and
  // the row's images need not be read.
  ctx_.files.removeFolder("galleries", id);
  return Reply::success();
}

Json DesignOperations::favorite(const Json& request, bool add) {
  const std::string id = Request::text(Request::object(request, "gallery"), "galleryId");
  store::Transaction tx(ctx_.db);
  auto find = ctx_.db.prepare("SELECT 1 FROM galleries WHERE id = ?1");
  find.bind(1, id);
  if (!find.step()) throw ServiceError(ResultCode::NotFound, "ギャラリーが見つかりませんでした。");
  // Liking twice or removing an absent favourite is no error: the statement then changes no row
  // and the reply is still a success. INSERT OR IGNORE relies on gallery_id being unique in
  // favorites.
  auto change = ctx_.db.prepare(add ? "INSERT OR IGNORE INTO favorites(gallery_id) VALUES(?1)"
                                    : "DELETE FROM favorites WHERE gallery_id = ?1");
  change.bind(1, id).run();
  // Asked straight after the statement because it reports the latest change. The counter moves
  // only if the favourite did: from 4 likes, adding gives 5, adding again stays at 5, and removing
  // returns to 4. MAX keeps it from falling below 0.
  if (ctx_.db.changes() > 0) {
    // Likes count the customer's like as one of them.
    auto likes = ctx_.db.prepare(add ? "UPDATE galleries SET likes = likes + 1 WHERE id = ?1"
                                     : "UPDATE galleries SET likes = MAX(likes - 1, 0) WHERE id = ?1");
    likes.bind(1, id).run();
  }
  // The favourite and the counter are committed together, so one cannot be stored without the
  // other.
  tx.commit();
  return Reply::success();
}

}  // namespace service::ops
