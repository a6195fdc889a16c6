#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/framework/command/Command.h"
#include "runtime/sql/SqlConnection.h"

namespace vesk::commands::sql {

// Opens the connection on the file (created when missing), unless it is open already.
// On failure it shows the alert given by the app shell and completes when it is closed.
class SQLConnectionOpen : public framework::command::Command {
 public:
  // Shows an alert with the UI strings of the two ids and calls onClose when it is closed.
  using AlertFunction =
      std::function<void(const std::string& titleId, const std::string& messageId, std::function<void()> onClose)>;
  static void setAlertFunction(AlertFunction alert);

  SQLConnectionOpen(std::shared_ptr<runtime::sql::SqlConnection> connection, std::filesystem::path file);

  void execute() override;

 private:
  std::shared_ptr<runtime::sql::SqlConnection> _connection;
  std::filesystem::path _file;
};

}  // namespace vesk::commands::sql
