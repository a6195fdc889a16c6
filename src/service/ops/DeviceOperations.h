#pragma once

#include "service/OperationTable.h"
#include "service/ServiceContext.h"

namespace service::ops {

// Start-up and settings operations: initialize, device id, version, static contents,
// validation rules, address lookup, the user record and the lens options.
class DeviceOperations {
 public:
  explicit DeviceOperations(ServiceContext& context) : ctx_(context) {}
  void registerInto(OperationTable& table);

 private:
  Json initialize(const Json& request);
  Json getUuid();
  Json getStaticContents();
  Json getAddress(const Json& request);
  Json saveUser(const Json& request);
  Json getUser();

  ServiceContext& ctx_;
};

}  // namespace service::ops
