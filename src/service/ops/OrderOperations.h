#pragma once

#include <string>

#include "service/OperationTable.h"
#include "service/ServiceContext.h"
#include "service/ops/CollaborationOperations.h"
#include "service/ops/Pricing.h"

namespace service::ops {

// Orders, price quotes, the settlement address, and the purchases that confirmed orders
// become.
class OrderOperations {
 public:
  OrderOperations(ServiceContext& context, const CollaborationOperations& collaboration)
      : ctx_(context), collaboration_(collaboration), pricing_(context.fixtures) {}
  void registerInto(OperationTable& table);

  // The action of updateOrders that confirms an order.
  static constexpr const char* kConfirmAction = "04";

 private:
  Json saveOrders(const Json& request);
  Json getOrders();
  Json deleteOrders(const Json& request);
  Json updateOrders(const Json& request);
  Json getPrice(const Json& request);
  Json getSettlementsUrl(const Json& request);
  Json getPurchases(const Json& request);
  Json getPurchasesDetail(const Json& request);
  Json deletePurchases(const Json& request);

  // The order line of one requested design: its unit price, images and options.
  // The address of a picture an order line names (a reference, or an old row's address).
  Json shownUrl(const Json& stored) const;
  Json makeLine(const Json& design);
  Json loadOrder(const std::string& orderId, std::string* status);
  void storeOrder(const Json& order, const std::string& status, bool insert);
  void checkOnSale(const Json& line);
  static Json orderSummary(const Json& order);
  Json purchaseFromOrder(const Json& order, const std::string& purchaseId, const std::string& orderNo);

  ServiceContext& ctx_;
  const CollaborationOperations& collaboration_;
  Pricing pricing_;
};

}  // namespace service::ops
