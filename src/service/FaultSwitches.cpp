/*
 * Keeps two independent maps, one of faults and one of delays, keyed by operation name with "*" as
 * the fallback entry. The setters fill them directly, while apply() parses a comma-separated text
 * and goes through the same setters. The service asks faultFor() before running an operation and
 * delayFor() when queuing its replies, so one operation can both fail and answer late.
 */
#include "service/FaultSwitches.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "service/ResultCode.h"

namespace service {

namespace {
constexpr const char* kAll = "*";

std::string trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t");
  // Blank text has to return here, because substr() with npos as its start would throw.
  if (b == std::string::npos) return {};
  const auto e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}
}  // namespace

void FaultSwitches::setOffline(const std::string& operation) {
  faults_[operation] = {ResultCode::SystemError, ResultMessage::Offline};
}

void FaultSwitches::setMaintenance(const std::string& operation) {
  faults_[operation] = {ResultCode::Maintenance, ResultMessage::Maintenance};
}

void FaultSwitches::setOutOfStock(const std::string& operation) {
  faults_[operation] = {ResultCode::OutOfStock, ResultMessage::OutOfStock};
}

void FaultSwitches::setOutOfPublication(const std::string& operation) {
  faults_[operation] = {ResultCode::OutOfPublication, ResultMessage::OutOfPublication};
}

void FaultSwitches::setCode(const std::string& operation, int code, const std::string& message) {
  // Without a message the code is put into a general one, so code 7 ends in "(7)". "op=8" and
  // "op=stock" therefore share a code but not a message.
  faults_[operation] = {code, message.empty() ? "エラーが発生しました。(" + std::to_string(code) + ")" : message};
}

void FaultSwitches::clearFault(const std::string& operation) { faults_.erase(operation); }

void FaultSwitches::setDelay(const std::string& operation, double ms) {
  if (!std::isfinite(ms) || ms < 0)
    throw std::invalid_argument("FaultSwitches::setDelay: ms must be a finite number, not negative");
  // Zero erases the entry, after which delayFor() falls back to that of "*" if there is one.
  if (ms == 0)
    delays_.erase(operation);
  else
    delays_[operation] = ms;
}

void FaultSwitches::clear() {
  faults_.clear();
  delays_.clear();
}

std::optional<FaultSwitches::Fault> FaultSwitches::faultFor(const std::string& operation) const {
  auto it = faults_.find(operation);
  if (it == faults_.end()) it = faults_.find(kAll);
  // An operation's own entry wins even when its code is Success, which exempts it: with
  // "*=offline,saveOrders=0" everything fails but saveOrders.
  if (it == faults_.end() || it->second.code == ResultCode::Success) return std::nullopt;
  return it->second;
}

double FaultSwitches::delayFor(const std::string& operation) const {
  auto it = delays_.find(operation);
  if (it == delays_.end()) it = delays_.find(kAll);
  return it == delays_.end() ? 0 : it->second;
}

void FaultSwitches::apply(const std::string& switches, const std::vector<std::string>& operations) {
  std::istringstream in(switches);
  std::string entry;
  while (std::getline(in, entry, ',')) {
    entry = trim(entry);
    // Empty entries are skipped, so "a=1,,b=2" and a trailing comma are accepted.
    if (entry.empty()) continue;
    const auto eq = entry.find('=');
    if (eq == std::string::npos) throw std::invalid_argument("fault switches: bad entry \"" + entry + "\"");
    const std::string op = trim(entry.substr(0, eq));
    const std::string value = trim(entry.substr(eq + 1));
    if (op.empty()) throw std::invalid_argument("fault switches: bad entry \"" + entry + "\"");
    // An empty operations list turns the name check off.
    if (!operations.empty() && op != kAll && std::find(operations.begin(), operations.end(), op) == operations.end())
      throw std::invalid_argument("fault switches: unknown operation \"" + op + "\"");
    if (value == "offline") {
      setOffline(op);
    } else if (value == "maintenance") {
      setMaintenance(op);
    } else if (value == "stock") {
      setOutOfStock(op);
    } else if (value == "publication") {
      setOutOfPublication(op);
    } else if (value.rfind("delay:", 0) == 0) {
      try {
        std::size_t used = 0;
        // Skips the six characters of "delay:".
        const std::string ms = value.substr(6);
        const double delay = std::stod(ms, &used);
        // stod stops at the first character it cannot use: "500ms" gives 500 with used 3 of 5, and
        // is refused.
        if (used != ms.size()) throw std::invalid_argument(ms);
        setDelay(op, delay);
      } catch (const std::logic_error&) {
        // logic_error covers the invalid_argument and out_of_range of stod as well as setDelay's
        // refusal of a negative or non-finite value, so each of them is reported with the whole
        // entry.
        throw std::invalid_argument("fault switches: bad delay in \"" + entry + "\"");
      }
    } else {
      try {
        std::size_t used = 0;
        int code = std::stoi(value, &used);
        // Trailing text is refused as for delays: "8x" uses one character of two.
        if (used != value.size()) throw std::invalid_argument(value);
        setCode(op, code);
      } catch (const std::logic_error&) {
        throw std::invalid_argument("fault switches: bad value in \"" + entry + "\"");
      }
    }
  }
}

}  // namespace service
