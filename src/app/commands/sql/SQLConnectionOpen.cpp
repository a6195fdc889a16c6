#include "app/commands/sql/SQLConnectionOpen.h"

#include <system_error>

#include "app/core/AppBindings.h"
#include "runtime/core/Log.h"
#include "runtime/sql/SqlError.h"

namespace vesk::commands::sql {

SQLConnectionOpen::SQLConnectionOpen(std::shared_ptr<runtime::sql::SqlConnection> connection,
                                     std::filesystem::path file)
    : _connection(std::move(connection)), _file(std::move(file)) {}

void SQLConnectionOpen::execute() {
  Command::execute();
  _error = false;
  if (_connection && _connection->connected()) {
    complete();
    return;
  }
  try {
    if (!_connection) throw runtime::sql::SqlError(21, "no connection");
    // The folder holding the file is made on first start.
    std::error_code ec;
    if (_file.has_parent_path()) std::filesystem::create_directories(_file.parent_path(), ec);
    _connection->open(_file);
    runtime::core::Log::info("sql open...");
    complete();
  } catch (const std::exception& e) {
    // A database error or a file-system one (a full disk, something in the way of the folder):
    // the same alert, which names the device's storage.
    runtime::core::Log::warn(std::string("sql close... ") + e.what());
    _error = true;
    std::weak_ptr<Command> weak = weak_from_this();
    core::AppBindings::showAlert("125", "143", [weak]() {
      if (auto self = weak.lock()) self->complete();
    });
  }
}

}  // namespace vesk::commands::sql
