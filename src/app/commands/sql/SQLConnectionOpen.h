#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "app/framework/command/Command.h"
#include "runtime/sql/SqlConnection.h"

namespace vesk::commands::sql {

// Opens the connection on the file (created when missing), unless it is open already.
// On failure it shows the app's alert (125 / 127) and completes when it is closed.
class SQLConnectionOpen : public framework::command::Command {
 public:
  SQLConnectionOpen(std::shared_ptr<runtime::sql::SqlConnection> connection, std::filesystem::path file);

  void execute() override;

 private:
  std::shared_ptr<runtime::sql::SqlConnection> _connection;
  std::filesystem::path _file;
};

}  // namespace vesk::commands::sql
