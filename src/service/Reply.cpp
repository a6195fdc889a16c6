/*
 * Builds success and failure replies and reads the result code back out of one.
 */
#include "service/Reply.h"

#include "service/ResultCode.h"

namespace service {

Json Reply::success() {
  Json reply = Json::object();
  reply["resultCode"] = ResultCode::Success;
  return reply;
}

Json Reply::failure(int code, const std::string& message) {
  Json reply = Json::object();
  reply["resultCode"] = code;
  reply["error"] = Json{{"message", message}};
  return reply;
}

int Reply::codeOf(const Json& reply) {
  // Anything without an integer code counts as a system error: {"resultCode":"0"} gives 1, not
  // success.
  if (reply.is_object() && reply.contains("resultCode") && reply["resultCode"].is_number_integer())
    return reply["resultCode"].get<int>();
  return ResultCode::SystemError;
}

}  // namespace service
