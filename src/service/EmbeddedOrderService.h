#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "service/EmbeddedOrderServiceConfig.h"
#include "service/FaultSwitches.h"
#include "service/OrderServiceExtension.h"

namespace service {

// The in-process order service: every operation of the call protocol over a SQLite file in
// its own storage folder, fixture data and the files of the assets folder. Replies of
// asynchronous operations are queued and delivered in order from the current main loop
// (runtime::core::MainLoop::current()), never inside call().
class EmbeddedOrderService : public OrderServiceExtension {
 public:
  // Opens (or creates) <storageDir>/order_service.sqlite3 and reads the fixtures of
  // <assetsDir>/service/; throws std::runtime_error naming what is missing.
  explicit EmbeddedOrderService(EmbeddedOrderServiceConfig config);
  ~EmbeddedOrderService() override;
  EmbeddedOrderService(const EmbeddedOrderService&) = delete;
  EmbeddedOrderService& operator=(const EmbeddedOrderService&) = delete;

  std::optional<std::string> call(const std::string& name, const std::optional<std::string>& request,
                                  const std::optional<std::string>& callbackId) override;
  void addStatusListener(const StatusListener& listener) override;
  void removeStatusListener(const StatusListener& listener) override;
  bool hasStatusListener(const StatusListener& listener) const override;

  FaultSwitches& faults() { return faults_; }
  std::vector<std::string> operationNames() const;
  std::filesystem::path databaseFile() const;
  // Replies queued and not yet delivered.
  std::size_t pendingReplies() const;

  static constexpr const char* kDatabaseName = "order_service.sqlite3";

 private:
  struct State;
  std::shared_ptr<State> state_;
  FaultSwitches faults_;
};

}  // namespace service
