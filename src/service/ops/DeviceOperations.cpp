/*
 * Answers calls about the installation and its customer: application data, UUID, static contents,
 * validation rules, address lookup, the user record and lens options. What must persist is kept in
 * the database, as meta entries and a single users row; the rest comes from the fixtures, the
 * assets folder or the context. Handlers check their input before writing and report a bad request
 * or a missing item by throwing, so a reply that is returned is a success.
 */
#include "service/ops/DeviceOperations.h"

#include <random>

#include "service/Reply.h"
#include "service/Request.h"
#include "service/ResultCode.h"
#include "service/ServiceError.h"
#include "service/store/Transaction.h"

namespace service::ops {

namespace {

// True for an empty text as well, so getAddress tests the lengths first.
bool allDigits(const std::string& s) {
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// Builds a random UUID in the version 4 layout: 36 characters with hyphens at 8, 13, 18 and 23,
// the version digit 4 at position 14 and the variant digit at 19.
std::string newUuid() {
  std::random_device rd;
  // Two 32-bit draws are joined so that the 64-bit generator gets a seed of full width.
  std::mt19937_64 gen((static_cast<std::uint64_t>(rd()) << 32) ^ rd());
  std::uniform_int_distribution<int> hexDigit(0, 15);
  static const char* hex = "0123456789abcdef";
  std::string out;
  for (int i = 0; i < 36; ++i) {
    if (i == 8 || i == 13 || i == 18 || i == 23) {
      out.push_back('-');
    } else if (i == 14) {
      out.push_back('4');
    } else if (i == 19) {
      // Masking with 3 leaves 0 to 3, so the digit is one of 8, 9, a and b. A draw of 13 gives 1
      // and thus "9".
      out.push_back(hex[8 + (hexDigit(gen) & 3)]);
    } else {
      out.push_back(hex[hexDigit(gen)]);
    }
  }
  return out;
}

}  // namespace

void DeviceOperations::registerInto(OperationTable& table) {
  using K = OperationTable::Kind;
  table.addSingle("initialize", K::Sync, [this](const Json& r) { return initialize(r); });
  table.addSingle("getUuid", K::Sync, [this](const Json&) { return getUuid(); });
  table.addSingle("getAplicationVersion", K::Sync, [this](const Json&) {
    Json reply = Reply::success();
    reply["aplicationVersion"] = ctx_.serverVersion;
    return reply;
  });
  table.addSingle("getStaticContents", K::Sync, [this](const Json&) { return getStaticContents(); });
  table.addSingle("getValidationRules", K::Sync, [this](const Json&) {
    Json rules = Json::array();
    for (const Json& r : ctx_.fixtures.validationRules()) {
      // Works on a copy because the rule may be replaced by its text form, and the fixtures must
      // stay as loaded.
      Json entry = r;
      // The rule travels as JSON text.
      if (entry.contains("rule") && !entry["rule"].is_string()) entry["rule"] = entry["rule"].dump();
      rules.push_back(entry);
    }
    Json reply = Reply::success();
    reply["validationRules"] = rules;
    return reply;
  });
  table.addSingle("getAddress", K::Sync, [this](const Json& r) { return getAddress(r); });
  table.addSingle("saveUser", K::Sync, [this](const Json& r) { return saveUser(r); });
  table.addSingle("getUser", K::Sync, [this](const Json&) { return getUser(); });
  table.addSingle("getLensOptions", K::Async, [this](const Json&) {
    Json reply = Reply::success();
    reply["lensList"] = ctx_.fixtures.lensOptions().value("lensList", Json::array());
    reply["defaultId"] = ctx_.fixtures.lensOptions().value("defaultId", Json());
    return reply;
  });
}

Json DeviceOperations::initialize(const Json& request) {
  const std::string id = Request::text(request, "applicationId");
  Request::text(request, "applicationKey");  // required, never kept
  const std::string version = Request::text(request, "applicationVersion");
  // Both values are written in one transaction so that the stored id and version belong to the
  // same call.
  store::Transaction tx(ctx_.db);
  ctx_.db.setMeta("applicationId", id);
  ctx_.db.setMeta("applicationVersion", version);
  tx.commit();
  return Reply::success();
}

Json DeviceOperations::getUuid() {
  std::string uuid;
  // The UUID is created on the first call and stored; later calls return the stored one, so it
  // stays the same for this database.
  if (auto stored = ctx_.db.meta("uuid")) {
    uuid = *stored;
  } else {
    uuid = newUuid();
    ctx_.db.setMeta("uuid", uuid);
  }
  Json reply = Reply::success();
  reply["uuid"] = uuid;
  return reply;
}

Json DeviceOperations::getStaticContents() {
  // Made absolute so that the path does not depend on the working directory of whoever receives
  // it, and normalised to remove "." and ".." parts.
  const auto root = std::filesystem::absolute(ctx_.assetsDir / "webcontents").lexically_normal();
  std::error_code ec;
  // The test looks for the webview subfolder, yet the reply names its parent, the contents root.
  if (!std::filesystem::is_directory(root / "webview", ec))
    throw ServiceError(ResultCode::NotFound, "静的コンテンツが見つかりません。");
  Json reply = Reply::success();
  reply["contentsRootPath"] = root.string();
  return reply;
}

Json DeviceOperations::getAddress(const Json& request) {
  // The codes must be strings because leading zeros count: "060" sent as a number would arrive as
  // 60.
  if (!request.is_object() || !request.contains("zipCode1") || !request.contains("zipCode2") ||
      !request["zipCode1"].is_string() || !request["zipCode2"].is_string())
    Request::refuse("郵便番号 zipCode1, zipCode2 を文字列で指定してください。");
  const std::string z1 = request["zipCode1"].get<std::string>();
  const std::string z2 = request["zipCode2"].get<std::string>();
  // The sizes are bytes, not characters. One full-width digit takes 3 bytes in UTF-8 and passes
  // the first length test; allDigits then refuses it.
  if (z1.size() != 3 || z2.size() != 4 || !allDigits(z1) || !allDigits(z2))
    Request::refuse("郵便番号の形式が正しくありません。");
  // The first entry with both parts equal is the answer, even if others share the postal code.
  for (const Json& a : ctx_.fixtures.addresses()) {
    if (a.value("zipCode1", "") == z1 && a.value("zipCode2", "") == z2) {
      Json reply = Reply::success();
      reply["address"] = a;
      return reply;
    }
  }
  throw ServiceError(ResultCode::NotFound, "該当する住所が見つかりませんでした。");
}

Json DeviceOperations::saveUser(const Json& request) {
  const Json& user = Request::object(request, "user");
  // Only the types are checked: option may be an array or null, any other field a string or null.
  // Unknown field names are accepted and stored too.
  for (auto it = user.begin(); it != user.end(); ++it) {
    if (it.key() == "option") {
      if (!it->is_array() && !it->is_null()) Request::refuse("user.option が配列ではありません。");
    } else if (!it->is_string() && !it->is_null()) {
      Request::refuse("user." + it.key() + " が文字列ではありません。");
    }
  }
  store::Transaction tx(ctx_.db);
  // The fixed id 1 keeps the table to a single user. A second save replaces the whole record, so
  // fields left out of the new request are gone rather than merged.
  auto s = ctx_.db.prepare(
      "INSERT INTO users(id, record, updated_at) VALUES(1, ?1, ?2) "
      "ON CONFLICT(id) DO UPDATE SET record = excluded.record, updated_at = excluded.updated_at");
  s.bind(1, user.dump()).bind(2, ctx_.nowText()).run();
  tx.commit();
  return Reply::success();
}

Json DeviceOperations::getUser() {
  auto s = ctx_.db.prepare("SELECT record, updated_at FROM users WHERE id = 1");
  if (!s.step()) throw ServiceError(ResultCode::NotFound, "ユーザー情報が登録されていません。");
  Json user = Json::parse(s.text(0));
  // The save time lives in its own column and is added on reading; it replaces an updateAt the app
  // may have sent within the record.
  user["updateAt"] = s.text(1);
  Json reply = Reply::success();
  reply["user"] = user;
  return reply;
}

}  // namespace service::ops
