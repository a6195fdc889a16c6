#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace service {

// Switches that make operations fail or answer late, for tests and for trying the app.
// An entry for "*" applies to every operation without an entry of its own. A failing
// operation answers with its code and message and changes nothing.
class FaultSwitches {
 public:
  struct Fault {
    int code = 0;
    std::string message;
  };

  void setOffline(const std::string& operation);
  void setMaintenance(const std::string& operation);
  void setOutOfStock(const std::string& operation);
  void setOutOfPublication(const std::string& operation);
  void setCode(const std::string& operation, int code, const std::string& message = "");
  void clearFault(const std::string& operation);
  // Delays the asynchronous replies of an operation by ms milliseconds (0 removes the delay).
  void setDelay(const std::string& operation, double ms);
  void clear();

  std::optional<Fault> faultFor(const std::string& operation) const;
  double delayFor(const std::string& operation) const;

  // Applies a text such as "getPsGroups=offline,saveOrders=8,*=delay:500": values are
  // offline, maintenance, stock, publication, a result code, or delay:<ms> (finite). With
  // operations given, an operation name that is neither one of them nor "*" is refused.
  // Throws std::invalid_argument naming a bad entry.
  void apply(const std::string& switches, const std::vector<std::string>& operations = {});

 private:
  std::map<std::string, Fault> faults_;
  std::map<std::string, double> delays_;
};

}  // namespace service
