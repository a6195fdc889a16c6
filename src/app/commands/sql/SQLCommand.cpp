#include "app/commands/sql/SQLCommand.h"

#include <cctype>

#include "app/framework/utils/ArgumentError.h"
#include "runtime/core/Log.h"
#include "runtime/sql/SqlError.h"

namespace vesk::commands::sql {

SQLCommand::SQLCommand(std::shared_ptr<runtime::sql::SqlConnection> connection, std::string text,
                       std::vector<runtime::sql::SqlValue> parameters)
    : _connection(std::move(connection)), _text(std::move(text)), _parameters(std::move(parameters)) {}

bool SQLCommand::isInsert() const {
  auto start = _text.find_first_not_of(" \t\r\n");
  if (start == std::string::npos) return false;
  std::string head = _text.substr(start, 6);
  for (auto& c : head) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return head == "INSERT";
}

std::string SQLCommand::toString() const { return "SQLCommand(" + _text + ")"; }

void SQLCommand::execute() {
  Command::execute();
  runtime::core::Log::debug(_text);
  if (!_connection || !_connection->connected()) {
    throw framework::utils::ArgumentError(std::string("接続が確立されていない") +
                                          (_connection ? _connection->toString() : "null") + " は " + toString() +
                                          " に使用することができません。");
  }
  _result.reset();
  _lastInsertRowId.reset();
  try {
    if (!_statement) _statement = _connection->prepare(_text);
    _statement->clearBindings();
    _statement->bindAll(_parameters);
    auto rows = _statement->run();
    if (isInsert()) _lastInsertRowId = _connection->lastInsertRowId();
    _result = std::move(rows);
    _error = false;
  } catch (const runtime::sql::SqlError& e) {
    ++_errorCount;
    _errorMessage = e.what();
    runtime::core::Log::warn("SQL error " + std::to_string(e.code()) + ": " + _errorMessage);
    if (_errorCount < MAX_ERRORS) {
      execute();
      return;
    }
    // Out of attempts: the caller learns of it through failed() and the missing result.
    _error = true;
  }
  complete();
}

}  // namespace vesk::commands::sql
