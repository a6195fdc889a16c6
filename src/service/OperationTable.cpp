/*
 * Maps operation names to a kind and a handler, filled by registration and then read by the
 * service for each call.
 */
#include "service/OperationTable.h"

#include <stdexcept>

namespace service {

void OperationTable::add(const std::string& name, Kind kind, Handler handler) {
  if (name.empty() || !handler) throw std::invalid_argument("OperationTable::add: empty name or handler");
  // emplace leaves an existing entry alone, so a second registration under one name throws instead
  // of replacing the first.
  if (!operations_.emplace(name, Operation{kind, std::move(handler)}).second)
    throw std::invalid_argument("OperationTable::add: operation added twice: " + name);
}

void OperationTable::addSingle(const std::string& name, Kind kind, std::function<Json(const Json&)> handler) {
  // Checked before wrapping, because the lambda around an empty handler would itself pass add()'s
  // check.
  if (!handler) throw std::invalid_argument("OperationTable::addSingle: empty handler for " + name);
  add(name, kind, [h = std::move(handler)](const Json& request) { return std::vector<Json>{h(request)}; });
}

const OperationTable::Operation* OperationTable::find(const std::string& name) const {
  auto it = operations_.find(name);
  // The pointer stays valid when more operations are added, as std::map does not move its
  // elements.
  return it == operations_.end() ? nullptr : &it->second;
}

std::vector<std::string> OperationTable::names() const {
  std::vector<std::string> out;
  for (const auto& [name, op] : operations_) out.push_back(name);
  return out;
}

}  // namespace service
