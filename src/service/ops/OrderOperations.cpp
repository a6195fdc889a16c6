/*
 * Carries an order from requested designs to a stored purchase, answering in JSON. saveOrders
 * builds the lines with makeLine, prices them and stores an open order; updateOrders edits it and,
 * on the confirm action, marks it ordered and writes a purchase row beside it. Orders and
 * purchases are kept as JSON records in the database, and Pricing recomputes the totals before an
 * order is stored. Price quotes and settlement amounts work on a loaded copy that is not written
 * back. A purchase holds its own copy of the lines, so the history is read without the order row.
 */
#include "service/ops/OrderOperations.h"

#include "service/Reply.h"
#include "service/Request.h"
#include "service/ResultCode.h"
#include "service/ServiceError.h"
#include "service/ops/Paging.h"
#include "service/store/Transaction.h"

namespace service::ops {

namespace fs = std::filesystem;
using store::FileStore;

namespace {

// Fields of the destination that must be non-empty strings before an order can be confirmed; while
// it stays open they are not checked.
const char* const kDestinationRequired[] = {"lastName", "firstName", "zipCode1", "zipCode2", "province",
                                            "locality", "tel1",      "tel2",     "tel3"};

// A missing option object or key counts as 0; any value other than 0 or 1 refuses the request.
std::int64_t flagOf(const Json& option, const std::string& key) {
  if (!option.is_object()) return 0;
  const auto v = Request::integerOr(option, key, 0);
  if (v != 0 && v != 1) Request::refuse("option." + key + " は 0 か 1 です。");
  return v;
}

}  // namespace

// The handlers capture this object by pointer, so it must outlive every use of the table.
void OrderOperations::registerInto(OperationTable& table) {
  using K = OperationTable::Kind;
  table.addSingle("saveOrders", K::Async, [this](const Json& r) { return saveOrders(r); });
  table.addSingle("getOrders", K::Sync, [this](const Json&) { return getOrders(); });
  table.addSingle("deleteOrders", K::Sync, [this](const Json& r) { return deleteOrders(r); });
  table.addSingle("updateOrders", K::Async, [this](const Json& r) { return updateOrders(r); });
  table.addSingle("getPrice", K::Async, [this](const Json& r) { return getPrice(r); });
  table.addSingle("getSettlementsUrl", K::Sync, [this](const Json& r) { return getSettlementsUrl(r); });
  table.addSingle("getPurchases", K::Sync, [this](const Json& r) { return getPurchases(r); });
  table.addSingle("getPurchasesDetail", K::Sync, [this](const Json& r) { return getPurchasesDetail(r); });
  table.addSingle("deletePurchases", K::Sync, [this](const Json& r) { return deletePurchases(r); });
}

// Stored picture references become addresses here, at reply time. A value that is not a string,
// such as null, passes through as it is.
Json OrderOperations::shownUrl(const Json& stored) const {
  return stored.is_string() ? Json(ctx_.files.urlOf(stored.get<std::string>())) : stored;
}

// Checks the design against the catalogue and the designs table, then adds up the price of one
// piece: product, lens option unless it is a sunglass, gift and collaboration set. With a product
// at 4000, a lens at 1000 and a gift price of 300, the unit is 5300 whatever the count.
Json OrderOperations::makeLine(const Json& design) {
  if (!design.is_object()) Request::refuse("designs の要素がオブジェクトではありません。");
  const std::string sku = Request::text(design, "sku");
  const std::string designId = Request::text(design, "designId");
  const std::int64_t count = Request::integer(design, "count");
  if (count < 1 || count > 99) Request::refuse("count は 1 から 99 です。");
  const Json* product = ctx_.fixtures.product(sku);
  if (!product) throw ServiceError(ResultCode::NotFound, "商品が見つかりませんでした。");
  // Taken from the product and not from the request; it decides whether a lens is priced and which
  // list of collaboration sets is searched.
  const bool sunglass = product->value("sunglass", false);

  // Only a design stored with kind 'order' can be ordered; the id of any other kind ends as not
  // found.
  auto find = ctx_.db.prepare("SELECT images, design_tag FROM designs WHERE id = ?1 AND kind = 'order'");
  find.bind(1, designId);
  if (!find.step()) throw ServiceError(ResultCode::NotFound, "デザインが見つかりませんでした。");
  const Json paths = Json::parse(find.text(0));
  const std::string tag = find.text(1);

  const Json option = design.contains("option") && design["option"].is_object() ? design["option"] : Json::object();
  std::int64_t unit = product->value("price", std::int64_t{0});
  if (!sunglass) {
    std::string lensId = Request::textOr(option, "lensOption", "");
    // An absent or empty lens choice falls back to the catalogue's default, so an eyeglass line is
    // priced with a known lens or refused.
    if (lensId.empty()) lensId = ctx_.fixtures.lensOptions().value("defaultId", "");
    const Json* lens = ctx_.fixtures.lensOption(lensId);
    if (!lens) Request::refuse("レンズオプション " + lensId + " はありません。");
    // Lens prices are keyed by the text "0" or "1", hence the conversion; an entry without a price
    // adds 0.
    const std::string flag = std::to_string(flagOf(option, "lensFlag"));
    unit += (*lens)["lensFlag"][flag].value("price", std::int64_t{0});
  }
  if (flagOf(option, "giftFlag") == 1) unit += pricing_.giftPrice();

  Json psGroup = nullptr;
  if (design.contains("psGroup") && design["psGroup"].is_object()) {
    psGroup = design["psGroup"];
    const std::string setId = Request::text(psGroup, "psGroupId");
    // The built-in set skips the lookup, the publication check and the extra price; any other set
    // must exist and be published.
    if (setId != CollaborationOperations::kBuiltInSetId) {
      const Json* set = collaboration_.findSet(sunglass ? "sunglassesPsGroups" : "psGroups", setId);
      if (!set) throw ServiceError(ResultCode::NotFound, "コラボレーション商品が見つかりませんでした。");
      if (!collaboration_.published(*set))
        throw ServiceError(ResultCode::OutOfPublication, ResultMessage::OutOfPublication);
      // The set's price is read as a floating-point number and cut to whole units: 500.9 adds 500.
      unit += static_cast<std::int64_t>(set->value("price", 0.0));
    }
  }

  Json images = Json::object();
  // Relies on each key ending in the four characters "Path", which are cut off. A value that is
  // not a string is kept as empty text.
  for (auto it = paths.begin(); it != paths.end(); ++it) {
    const std::string key = it.key();  // designImageNPath -> designImageNUrl
    // Kept as the design's row names them; made an address when a reply shows them.
    images[key.substr(0, key.size() - 4) + "Url"] = it->is_string() ? it->get<std::string>() : std::string();
  }
  // The price is for one piece. tax and totalPrice are placeholders until Pricing::total
  // multiplies by the count and fills them in.
  Json line{{"designId", designId},
            {"sunGlassFlag", sunglass ? 1 : 0},
            {"sku", sku},
            {"productName", product->value("productName", "")},
            {"designName", tag.empty() ? "オリジナルデザイン" : tag},
            {"designImage1Url", images.value("designImage1Url", "")},
            {"designImage2Url", images.value("designImage2Url", "")},
            {"images", images},
            {"count", count},
            {"price", unit},
            {"tax", 0},
            {"totalPrice", 0},
            {"option", option},
            {"psGroup", psGroup},
            {"myDesignId", design.value("myDesignId", Json())}};
  return line;
}

// Runs when an order is saved and again when it is confirmed, because the sale window and the
// stock can change in between. The product is looked up afresh each time, and one without a stock
// value counts as having 0, so it is out of stock.
void OrderOperations::checkOnSale(const Json& line) {
  const Json* product = ctx_.fixtures.product(line["sku"].get<std::string>());
  if (!product) throw ServiceError(ResultCode::NotFound, "商品が見つかりませんでした。");
  if (!ctx_.inWindow(product->value("shinPublicStaDate", ""), product->value("shinPublicEndDate", "")))
    throw ServiceError(ResultCode::OutOfPublication, ResultMessage::OutOfPublication);
  if (product->value("stock", std::int64_t{0}) < line["count"].get<std::int64_t>())
    throw ServiceError(ResultCode::OutOfStock, ResultMessage::OutOfStock);
}

// Serves order records and purchase records alike, since purchaseFromOrder keeps the same six
// fields at the top level. Pricing::total must have run on the order first, as it sets the five
// amounts.
Json OrderOperations::orderSummary(const Json& order) {
  return Json{{"orderId", order["orderId"]},
              {"totalPrice", order["totalPrice"]},
              {"totalTax", order["totalTax"]},
              {"postage", order["postage"]},
              {"commission", order["commission"]},
              {"totalPriceIncludingTax", order["totalPriceIncludingTax"]}};
}

// Throws for an unknown id, so a caller that gets a result has a real record. Pass a null status
// when the state of the order does not matter.
Json OrderOperations::loadOrder(const std::string& orderId, std::string* status) {
  auto s = ctx_.db.prepare("SELECT record, status FROM orders WHERE id = ?1");
  s.bind(1, orderId);
  if (!s.step()) throw ServiceError(ResultCode::NotFound, "注文が見つかりませんでした。");
  if (status) *status = s.text(1);
  return Json::parse(s.text(0));
}

// On insert, ?4 gives created_at and updated_at the same time. An update leaves created_at alone,
// so an edited order keeps its place in getOrders.
void OrderOperations::storeOrder(const Json& order, const std::string& status, bool insert) {
  const std::string now = ctx_.nowText();
  if (insert) {
    auto s = ctx_.db.prepare(
        "INSERT INTO orders(id, record, status, created_at, updated_at) VALUES(?1, ?2, ?3, ?4, ?4)");
    s.bind(1, order["orderId"].get<std::string>()).bind(2, order.dump()).bind(3, status).bind(4, now).run();
  } else {
    auto s = ctx_.db.prepare("UPDATE orders SET record = ?2, status = ?3, updated_at = ?4 WHERE id = ?1");
    s.bind(1, order["orderId"].get<std::string>()).bind(2, order.dump()).bind(3, status).bind(4, now).run();
  }
}

Json OrderOperations::saveOrders(const Json& request) {
  const Json& in = Request::object(request, "order");
  const Json& designs = Request::array(in, "designs");
  if (designs.empty()) Request::refuse("designs が空です。");
  Json lines = Json::array();
  // Every line is built and checked before the transaction opens, so one refused design means no
  // order is written.
  for (const Json& d : designs) lines.push_back(makeLine(d));
  for (const Json& line : lines) checkOnSale(line);

  store::Transaction tx(ctx_.db);
  Json order{{"orderId", ctx_.newId("order", "O")}, {"designs", lines}, {"payment", nullptr},
             {"destination", nullptr}, {"convenienceStore", nullptr}};
  // No payment is chosen yet, and the empty text makes the commission 0. This has to come before
  // storeOrder and orderSummary, which use the amounts it sets.
  pricing_.total(order, "");
  storeOrder(order, "open", true);
  tx.commit();

  Json out = orderSummary(order);
  Json outLines = Json::array();
  // Read from the order and not from the local lines: total filled in the tax on the order's own
  // copy, while the local ones still hold 0.
  for (const Json& line : order["designs"]) {
    outLines.push_back(Json{{"designId", line["designId"]},
                            {"sunGlassFlag", line["sunGlassFlag"]},
                            {"sku", line["sku"]},
                            {"designImage1Url", shownUrl(line["designImage1Url"])},
                            {"designImage2Url", shownUrl(line["designImage2Url"])},
                            {"count", line["count"]},
                            {"price", line["price"]},
                            {"tax", line["tax"]}});
  }
  out["designs"] = outLines;
  Json reply = Reply::success();
  reply["order"] = out;
  return reply;
}

Json OrderOperations::getOrders() {
  // Confirmed orders drop out of this list; id settles the sequence of orders with equal
  // created_at.
  auto s = ctx_.db.prepare("SELECT record FROM orders WHERE status = 'open' ORDER BY created_at DESC, id DESC");
  Json list = Json::array();
  while (s.step()) list.push_back(orderSummary(Json::parse(s.text(0))));
  Json reply = Reply::success();
  reply["orders"] = list;
  return reply;
}

Json OrderOperations::deleteOrders(const Json& request) {
  const std::string id = Request::text(Request::object(request, "order"), "orderId");
  store::Transaction tx(ctx_.db);
  std::string status;
  // The record is not needed here: the call fetches the status and rejects an unknown id before
  // anything is deleted.
  loadOrder(id, &status);
  if (status != "open") Request::refuse("確定した注文は削除できません。");
  auto s = ctx_.db.prepare("DELETE FROM orders WHERE id = ?1");
  s.bind(1, id).run();
  tx.commit();
  return Reply::success();
}

// Fields left out of the request keep their stored values, and the totals are recomputed on every
// call. A confirmation writes the purchase and the order in one transaction, committed at the end.
Json OrderOperations::updateOrders(const Json& request) {
  const Json& in = Request::object(request, "order");
  const std::string id = Request::text(in, "orderId");
  const std::string action = Request::textOr(in, "action", "");
  const std::string payment = Request::textOr(in, "payment", "");
  if (!payment.empty() && !pricing_.knownPayment(payment))
    Request::refuse("支払い方法 " + payment + " は扱っていません。");
  Json destination = nullptr;
  if (in.contains("destination") && !in["destination"].is_null()) {
    if (!in["destination"].is_object()) Request::refuse("destination がオブジェクトではありません。");
    destination = in["destination"];
  }
  const Json* designs = Request::has(in, "designs") ? &Request::array(in, "designs") : nullptr;

  store::Transaction tx(ctx_.db);
  std::string status;
  Json order = loadOrder(id, &status);
  // A confirmed order takes only a new confirmation, as after a settlement that failed.
  const bool reconfirm = status == "ordered" && action == kConfirmAction;
  if (status != "open" && !reconfirm) Request::refuse("この注文はすでに確定しています。");
  if (designs) {
    // Requested designs are matched to stored lines by position, so the number must agree and each
    // sku must equal that of its line. An update can therefore change counts and options but not
    // add, drop or reorder products.
    if (designs->size() != order["designs"].size()) Request::refuse("designs の数が注文と合いません。");
    for (std::size_t i = 0; i < designs->size(); ++i) {
      const Json& d = (*designs)[i];
      Json& line = order["designs"][i];
      if (Request::text(d, "sku") != line["sku"].get<std::string>()) Request::refuse("sku が注文と合いません。");
      // Without a count in the request the stored one is kept, and passes through the same range
      // check.
      const std::int64_t count = Request::integerOr(d, "count", line["count"].get<std::int64_t>());
      if (count < 1 || count > 99) Request::refuse("count は 1 から 99 です。");
      line["count"] = count;
      if (d.contains("option") && d["option"].is_object()) line["option"] = d["option"];
    }
  }
  if (!payment.empty()) order["payment"] = payment;
  if (!destination.is_null()) order["destination"] = destination;
  if (in.contains("convenienceStore")) order["convenienceStore"] = in["convenienceStore"];
  // Comes after all edits so that the new counts are priced, and uses the stored payment when this
  // request names none.
  pricing_.total(order, order["payment"].is_string() ? order["payment"].get<std::string>() : "");

  std::string newStatus = "open";
  if (action == kConfirmAction) {
    // The payment may come from this request or from an earlier update, so the merged order is
    // checked and not the request.
    if (!order["payment"].is_string()) Request::refuse("支払い方法が選ばれていません。");
    const Json& dest = order["destination"];
    for (const char* key : kDestinationRequired) {
      if (!dest.is_object() || !dest.contains(key) || !dest[key].is_string() || dest[key].get<std::string>().empty())
        Request::refuse("お届け先が入力されていません。");
    }
    for (const Json& line : order["designs"]) checkOnSale(line);
    newStatus = "ordered";
    order["orderAt"] = ctx_.nowText();
    auto existing = ctx_.db.prepare("SELECT id FROM purchases WHERE order_id = ?1");
    existing.bind(1, id);
    // The purchase is looked up only for a repeated confirmation. If its row has been deleted
    // since, the other branch creates a new one.
    if (reconfirm && existing.step() && order["orderNo"].is_string()) {
      // The same purchase, brought up to date: one order never makes two purchases.
      const std::string purchaseId = existing.text(0);
      // Only the record is replaced; seq and created_at stay, so the purchase keeps its place in
      // the history.
      auto s = ctx_.db.prepare("UPDATE purchases SET record = ?2 WHERE id = ?1");
      s.bind(1, purchaseId).bind(2, purchaseFromOrder(order, purchaseId, order["orderNo"].get<std::string>()).dump());
      s.run();
    } else {
      // The number the customer saw on the cart and the later pages: the order's own id.
      const std::string orderNo = id;
      // Set before the purchase is built and the order stored: both records carry it, and a later
      // reconfirmation looks for it in the order.
      order["orderNo"] = orderNo;
      const std::string purchaseId = ctx_.newId("purchase", "P");
      // The next number is one above the highest: 1 for an empty table, where MAX is NULL, and 8
      // after 7. It is read in the same transaction as the insert, and getPurchases pages by it.
      auto seq = ctx_.db.prepare("SELECT COALESCE(MAX(seq), 0) + 1 FROM purchases");
      seq.step();
      auto s =
          ctx_.db.prepare("INSERT INTO purchases(id, seq, order_id, record, created_at) VALUES(?1, ?2, ?3, ?4, ?5)");
      s.bind(1, purchaseId).bind(2, seq.integer(0)).bind(3, id);
      s.bind(4, purchaseFromOrder(order, purchaseId, orderNo).dump()).bind(5, ctx_.nowText()).run();
    }
  } else if (!action.empty()) {
    // The edits above exist only in memory at this point; refusing leaves before storeOrder, so
    // none of them is saved.
    Request::refuse("action " + action + " は扱っていません。");
  }
  storeOrder(order, newStatus, false);
  tx.commit();
  Json reply = Reply::success();
  reply["order"] = orderSummary(order);
  return reply;
}

// Copies the lines and amounts as they stand, so the totals and orderAt must already be set. The
// destination is not carried into the purchase.
Json OrderOperations::purchaseFromOrder(const Json& order, const std::string& purchaseId, const std::string& orderNo) {
  Json p = orderSummary(order);
  p["purchaseId"] = purchaseId;
  p["orderNo"] = orderNo;
  p["orderAt"] = order["orderAt"];
  p["payment"] = order["payment"];
  p["designs"] = order["designs"];
  return p;
}

// Gives a quote on a loaded copy and stores nothing. Without a payment the commission is 0, even
// if the order already has a payment stored; an unknown payment is refused inside Pricing.
Json OrderOperations::getPrice(const Json& request) {
  const Json& in = Request::object(request, "order");
  const std::string id = Request::text(in, "orderId");
  const std::string payment = Request::textOr(in, "payment", "");
  Json order = loadOrder(id, nullptr);
  pricing_.total(order, payment);
  Json reply = Reply::success();
  reply["order"] = orderSummary(order);
  return reply;
}

Json OrderOperations::getSettlementsUrl(const Json& request) {
  const Json& in = Request::object(request, "order");
  const std::string id = Request::text(in, "orderId");
  const std::string payment = Request::text(in, "payment");
  if (!pricing_.knownPayment(payment)) Request::refuse("支払い方法 " + payment + " は扱っていません。");
  Json order = loadOrder(id, nullptr);
  // The amount sent below includes the commission of the payment named in this request, which may
  // differ from the one stored with the order.
  pricing_.total(order, payment);
  const fs::path root = fs::absolute(ctx_.assetsDir / "webcontents").lexically_normal();
  Json reply = Reply::success();
  // Payment "04" needs no card settlement: its address is the completion page.
  reply["settlementsUrl"] = payment == "04" ? FileStore::fileUrl(root / "webview" / "B-6.html")
                                            : FileStore::fileUrl(root / "settlement" / "settlement.html");
  reply["formParams"] = Json::array({
      Json{{"name", "shop_link"}, {"value", FileStore::fileUrl(root / "settlement" / "success.html")}},
      Json{{"name", "shop_error_link"}, {"value", FileStore::fileUrl(root / "settlement" / "error.html")}},
      Json{{"name", "order_id"}, {"value", id}},
      Json{{"name", "amount"}, {"value", std::to_string(order["totalPriceIncludingTax"].get<std::int64_t>())}},
  });
  return reply;
}

Json OrderOperations::getPurchases(const Json& request) {
  // Five purchases a page unless the request sets a limit, and never more than 50; the next keys
  // look like p12.
  Paging paging(request, 5, 50, "p");
  // Paging::reply binds both parameters and reads seq from column 1, so the column positions and
  // the descending sort must stay.
  auto s = ctx_.db.prepare(
      "SELECT record, seq, created_at FROM purchases WHERE seq < ?1 ORDER BY seq DESC LIMIT ?2");
  return paging.reply(s, "purchases", [&](store::Statement& row) {
    const Json p = Json::parse(row.text(0));
    Json designs = Json::array();
    for (const Json& line : p["designs"]) {
      designs.push_back(Json{{"sku", line["sku"]},
                             {"productName", line["productName"]},
                             {"designName", line["designName"]},
                             {"tax", line["tax"]},
                             {"count", line["count"]},
                             {"designImage1Url", shownUrl(line["designImage1Url"])},
                             {"designImage2Url", shownUrl(line["designImage2Url"])},
                             {"price", line["price"]},
                             {"totalPrice", line["totalPrice"]}});
    }
    return Json{{"purchaseId", p["purchaseId"]},
                {"orderId", p["orderId"]},
                {"orderNo", p["orderNo"]},
                {"totalPrice", p["totalPrice"]},
                {"totalTax", p["totalTax"]},
                {"postage", p["postage"]},
                {"commission", p["commission"]},
                {"totalPriceIncludingTax", p["totalPriceIncludingTax"]},
                {"orderAt", p["orderAt"]},
                {"createdAt", row.text(2)},
                {"updateAt", row.text(2)},
                {"designs", designs}};
  });
}

Json OrderOperations::getPurchasesDetail(const Json& request) {
  const std::string id = Request::text(Request::object(request, "purchase"), "purchaseId");
  auto s = ctx_.db.prepare("SELECT record FROM purchases WHERE id = ?1");
  s.bind(1, id);
  if (!s.step()) throw ServiceError(ResultCode::NotFound, "購入履歴が見つかりませんでした。");
  const Json p = Json::parse(s.text(0));
  Json designs = Json::array();
  for (const Json& line : p["designs"]) {
    Json d{{"sku", line["sku"]}, {"productName", line["productName"]}, {"designName", line["designName"]}};
    // The reply holds all seven keys whichever images the line has: a sunglass line has no 4, 5 or
    // 6, and those go through shownUrl as empty text.
    for (int n = 1; n <= 7; ++n) {
      const std::string key = "designImage" + std::to_string(n) + "Url";
      d[key] = shownUrl(line["images"].value(key, Json("")));
    }
    d["count"] = line["count"];
    d["price"] = line["price"];
    d["tax"] = line["tax"];
    designs.push_back(d);
  }
  Json out = orderSummary(p);
  out["purchaseId"] = p["purchaseId"];
  out["orderAt"] = p["orderAt"];
  out["orderNo"] = p["orderNo"];
  out["designs"] = designs;
  Json reply = Reply::success();
  reply["purchase"] = out;
  return reply;
}

Json OrderOperations::deletePurchases(const Json& request) {
  const std::string id = Request::text(Request::object(request, "purchase"), "purchaseId");
  store::Transaction tx(ctx_.db);
  auto s = ctx_.db.prepare("DELETE FROM purchases WHERE id = ?1");
  s.bind(1, id).run();
  // The count belongs to the DELETE just run, so it must be read before another statement changes
  // rows; zero means the id is unknown.
  if (ctx_.db.changes() == 0) throw ServiceError(ResultCode::NotFound, "購入履歴が見つかりませんでした。");
  tx.commit();
  return Reply::success();
}

}  // namespace service::ops
