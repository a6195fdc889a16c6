/*
 * Answers catalogue requests from the fixture products and from the model and texture files under
 * the assets folder. registerInto binds each operation name to a handler: product and stock calls
 * give one reply, while download calls give a list that opens with a count and goes on with one
 * reply per counted item. Both download handlers work in two passes, first choosing the files the
 * app lacks or holds in an older state, then copying them through the context's file store and
 * replying with the absolute path of the copy. The optional includeFiles list of the request
 * decides what counts as already held.
 */
#include "service/ops/CatalogueOperations.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <map>

#include "service/IsoTime.h"
#include "service/Reply.h"
#include "service/Request.h"
#include "service/ResultCode.h"
#include "service/ServiceError.h"

namespace service::ops {

namespace fs = std::filesystem;

namespace {

// A model is whole when it is not empty and, for a binary glTF file, as long as its header says.
bool wholeModel(const fs::path& file) {
  // The error_code overload turns a missing or unreadable file into false instead of an exception.
  std::error_code ec;
  const auto size = fs::file_size(file, ec);
  if (ec || size == 0) return false;
  std::ifstream in(file, std::ios::binary);
  unsigned char header[12] = {};
  // A file shorter than 12 bytes has no full header and so no declared length to compare; being
  // non-empty is enough for it.
  if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return true;
  // Only a binary glTF header (magic, version 2) says how long the file must be.
  if (std::string(reinterpret_cast<char*>(header), 4) != "glTF" || header[4] != 2 || header[5] || header[6] ||
      header[7])
    return true;
  // The length is stored low byte first: bytes 10 27 00 00 (hex) give 0x2710, that is 10000. The
  // top byte is widened before its shift because a value of 0x80 or more shifted by 24 would not
  // fit a signed int.
  const std::uint32_t declared = header[8] | (header[9] << 8) | (header[10] << 16) |
                                 (static_cast<std::uint32_t>(header[11]) << 24);
  return declared == size;
}

// Reduces a name to lower-case letters and digits so that spelling variants compare equal: "AB-12
// c" becomes "ab12c". The loop variable is unsigned because isalnum and tolower are undefined for
// negative char values.
std::string squash(const std::string& s) {
  std::string out;
  for (unsigned char c : s)
    if (std::isalnum(c)) out.push_back(static_cast<char>(std::tolower(c)));
  return out;
}

// includeFiles -> code -> updatedAt, for the given key (kataCd or sku).
std::map<std::string, std::string> included(const Json& request, const std::string& key) {
  // Stays empty when the request has no includeFiles, which makes the download handlers treat
  // every file as not held.
  std::map<std::string, std::string> out;
  if (!Request::has(request, "includeFiles")) return out;
  for (const Json& f : Request::array(request, "includeFiles")) {
    if (!f.is_object()) Request::refuse("includeFiles の要素がオブジェクトではありません。");
    // When a code is listed twice, the later entry overwrites the earlier one.
    out[Request::text(f, key)] = Request::textOr(f, "updatedAt", "");
  }
  return out;
}

}  // namespace

void CatalogueOperations::registerInto(OperationTable& table) {
  using K = OperationTable::Kind;
  table.addSingle("getProducts", K::Sync, [this](const Json&) {
    Json list = Json::array();
    // Each fixture product must have sku, kataCd, iroCd1 and both dates, since the const
    // operator[] has no fallback for a missing key. Only productName and sunglass have defaults.
    for (const Json& p : ctx_.fixtures.products()) {
      list.push_back(Json{{"sku", p["sku"]},
                          {"kataCd", p["kataCd"]},
                          {"iroCd1", p["iroCd1"]},
                          {"productName", p.value("productName", "")},
                          {"sunGlassFlag", p.value("sunglass", false) ? 1 : 0},
                          {"shinPublicStaDate", p["shinPublicStaDate"]},
                          {"shinPublicEndDate", p["shinPublicEndDate"]}});
    }
    Json reply = Reply::success();
    reply["products"] = list;
    return reply;
  });
  table.addSingle("getProductsStock", K::Async, [this](const Json& r) { return stock(r, "product", false); });
  table.addSingle("getSunglassesProductsStock", K::Async,
                  [this](const Json& r) { return stock(r, "sunglass", true); });
  table.add("getModels", K::Download, [this](const Json& r) { return downloadModels(r, "model"); });
  table.add("getSunglassesModels", K::Download,
            [this](const Json& r) { return downloadModels(r, "sunglassesModel"); });
  table.add("getSunglasses", K::Download, [this](const Json& r) { return downloadSunglassTextures(r); });
}

// The product must be of the kind the operation serves: an eyeglass SKU sent to the sunglass call
// is answered as not found, just like an unknown SKU. The key names both the request object and
// the reply object. A product without a stock entry counts as 0.
Json CatalogueOperations::stock(const Json& request, const std::string& key, bool sunglass) {
  const std::string sku = Request::text(Request::object(request, key), "sku");
  const Json* product = ctx_.fixtures.product(sku);
  if (!product || product->value("sunglass", false) != sunglass)
    throw ServiceError(ResultCode::NotFound, "商品が見つかりませんでした。");
  Json reply = Reply::success();
  reply[key] = Json{{"sku", sku}, {"number", product->value("stock", 0)}};
  return reply;
}

std::optional<fs::path> CatalogueOperations::findAsset(const std::string& code, const std::string& extension) const {
  const fs::path dir = ctx_.assetsDir / "models";
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return std::nullopt;
  const std::string wanted = squash(code);
  // An empty search text would be contained in every file name, so a code without letters or
  // digits finds nothing.
  if (wanted.empty()) return std::nullopt;
  std::vector<fs::path> candidates;
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    if (!entry.is_regular_file(ec)) continue;
    const fs::path& p = entry.path();
    // Squashing drops the dot and the case, so ".GLB" matches "glb".
    if (squash(p.extension().string()) != squash(extension)) continue;
    // An exact name ends the search at once, whatever candidates were collected before it.
    if (p.stem().string() == code) return p;
    if (squash(p.stem().string()).find(wanted) != std::string::npos) candidates.push_back(p);
  }
  if (candidates.empty()) return std::nullopt;
  // Directory iteration has no fixed order; sorting makes the same code pick the same file on
  // every call.
  std::sort(candidates.begin(), candidates.end());
  return candidates.front();
}

// Answers true whenever the ages cannot be compared (no date, an unreadable date, no file time),
// so the doubtful case leads to a fresh download.
bool CatalogueOperations::newerThan(const fs::path& file, const std::optional<std::string>& updatedAt) {
  if (!updatedAt) return true;
  const auto held = IsoTime::parse(*updatedAt);
  if (!held) return true;
  std::error_code ec;
  const auto written = fs::last_write_time(file, ec);
  if (ec) return true;
  // File times can be finer than a millisecond. Without rounding down, a file written at .1234 s
  // would look newer than a held date of .123 s and be sent again.
  return std::chrono::floor<std::chrono::milliseconds>(std::chrono::file_clock::to_sys(written)) > *held;
}

std::vector<Json> CatalogueOperations::downloadModels(const Json& request, const std::string& replyKey) {
  const std::vector<std::string> codes = Request::texts(request, "kataCds");
  const auto held = included(request, "kataCd");
  struct Item {
    std::string code;
    std::optional<fs::path> file;
  };
  std::vector<Item> items;
  for (const std::string& code : codes) {
    auto file = findAsset(code, "glb");
    auto h = held.find(code);
    std::optional<std::string> heldAt;
    if (h != held.end()) heldAt = h->second;
    // Only a file that exists can be skipped. A code without a file stays in the list, so it is
    // counted and gets its own failure reply below.
    if (file && !newerThan(*file, heldAt)) continue;  // the app's copy is current
    items.push_back({code, file});
  }
  std::vector<Json> replies;
  Json count = Reply::success();
  // The count covers the failures too: with three codes, one current and one without a file, it is
  // 2 and two replies follow.
  count["downloads"] = items.size();
  replies.push_back(count);
  for (const Item& item : items) {
    if (!item.file) {
      Json failed = Reply::failure(ResultCode::NotFound, "モデルデータが見つかりませんでした。");
      failed["kataCd"] = item.code;
      replies.push_back(failed);
      continue;
    }
    // The catch sits inside the loop so that a file system error on one model becomes its failure
    // reply and the remaining models are still delivered.
    try {
      // An empty or cut model is no model: it fails like a copy cut short.
      if (!wholeModel(*item.file))
        throw fs::filesystem_error("model is not complete", *item.file,
                                   std::make_error_code(std::errc::invalid_argument));
      const fs::path copy = ctx_.files.copyFile(replyKey == "model" ? "models" : "sunglasses_models", *item.file,
                                                item.code + ".glb");
      Json reply = Reply::success();
      // updatedAt is the time of this reply, not the file's own write time. Sent back in
      // includeFiles, it makes newerThan skip the model until the asset is written again later
      // than that.
      reply[replyKey] = Json{{"kataCd", item.code},
                             {"3dmodelDataPath", fs::absolute(copy).string()},
                             {"updatedAt", ctx_.nowText()}};
      replies.push_back(reply);
    } catch (const fs::filesystem_error&) {
      Json failed = Reply::failure(ResultCode::NotFound, "モデルデータを保存できませんでした。");
      failed["kataCd"] = item.code;
      replies.push_back(failed);
    }
  }
  return replies;
}

// The request names no codes here; every sunglass product of the fixtures is considered. Unlike a
// model, a product without a texture file is left out silently and is not counted.
std::vector<Json> CatalogueOperations::downloadSunglassTextures(const Json& request) {
  const auto held = included(request, "sku");
  std::vector<std::pair<std::string, fs::path>> items;
  for (const Json& p : ctx_.fixtures.products()) {
    if (!p.value("sunglass", false)) continue;
    const std::string sku = p.value("sku", "");
    auto file = findAsset(sku, "png");
    if (!file) continue;
    auto h = held.find(sku);
    std::optional<std::string> heldAt;
    if (h != held.end()) heldAt = h->second;
    if (!newerThan(*file, heldAt)) continue;
    items.emplace_back(sku, *file);
  }
  std::vector<Json> replies;
  Json count = Reply::success();
  count["downloads"] = items.size();
  replies.push_back(count);
  for (const auto& [sku, file] : items) {
    const fs::path copy = ctx_.files.copyFile("sunglasses", file, sku + ".png");
    Json reply = Reply::success();
    reply["sunglass"] = Json{{"sku", sku}, {"textureImagePath", fs::absolute(copy).string()}};
    replies.push_back(reply);
  }
  return replies;
}

}  // namespace service::ops
