#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "service/Json.h"

namespace service {

// The operations of the call protocol by name. A handler gets the parsed request (null when
// none was sent) and returns its replies: one for an ordinary operation, and for a download
// the count reply followed by one reply per item. A refusal is a thrown ServiceError.
class OperationTable {
 public:
  enum class Kind { Sync, Async, Download };
  using Handler = std::function<std::vector<Json>(const Json& request)>;
  struct Operation {
    Kind kind;
    Handler handler;
  };

  void add(const std::string& name, Kind kind, Handler handler);
  // Shorthand for the one-reply operations.
  void addSingle(const std::string& name, Kind kind, std::function<Json(const Json&)> handler);
  const Operation* find(const std::string& name) const;
  std::vector<std::string> names() const;

 private:
  std::map<std::string, Operation> operations_;
};

}  // namespace service
