#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/framework/command/Command.h"
#include "runtime/sql/SqlConnection.h"

namespace vesk::commands::sql {

// Runs one statement on the connection, with its values bound as parameters. A failed run is
// tried again at once, up to three runs; after the third the command completes without
// result and failed() is true.
class SQLCommand : public framework::command::Command {
 public:
  static constexpr int MAX_ERRORS = 3;

  SQLCommand(std::shared_ptr<runtime::sql::SqlConnection> connection, std::string text,
             std::vector<runtime::sql::SqlValue> parameters = {});

  void execute() override;

  const std::string& text() const { return _text; }
  // The rows of the last successful run (empty for statements without rows); none after failure.
  const std::optional<std::vector<runtime::sql::SqlRow>>& result() const { return _result; }
  // The row id SQLite gave the row inserted by the last successful run.
  std::optional<std::int64_t> lastInsertRowId() const { return _lastInsertRowId; }
  int errorCount() const { return _errorCount; }
  const std::string& errorMessage() const { return _errorMessage; }

  std::string toString() const;

 protected:
  std::shared_ptr<runtime::sql::SqlConnection> _connection;

 private:
  bool isInsert() const;

  std::string _text;
  std::vector<runtime::sql::SqlValue> _parameters;
  std::unique_ptr<runtime::sql::SqlStatement> _statement;
  std::optional<std::vector<runtime::sql::SqlRow>> _result;
  std::optional<std::int64_t> _lastInsertRowId;
  int _errorCount = 0;
  std::string _errorMessage;
};

}  // namespace vesk::commands::sql
