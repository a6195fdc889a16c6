#pragma once

#include <cstdint>

#include "app/commands/sql/SQLCommand.h"

namespace vesk::commands::sql {

// Deletes the row with that id.
class SQLDelete : public SQLCommand {
 public:
  SQLDelete(std::shared_ptr<runtime::sql::SqlConnection> connection, std::int64_t id);
};

}  // namespace vesk::commands::sql
