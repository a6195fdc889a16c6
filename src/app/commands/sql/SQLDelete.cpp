#include "app/commands/sql/SQLDelete.h"

#include <string>

#include "runtime/core/Log.h"

namespace vesk::commands::sql {

namespace {
std::int64_t logged(std::int64_t id) {
  runtime::core::Log::debug("削除するデータid>" + std::to_string(id));
  return id;
}
}  // namespace

SQLDelete::SQLDelete(std::shared_ptr<runtime::sql::SqlConnection> connection, std::int64_t id)
    : SQLCommand(std::move(connection), "DELETE FROM recode WHERE id = ?;", {logged(id)}) {}

}  // namespace vesk::commands::sql
