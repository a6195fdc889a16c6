#pragma once

#include "app/commands/sql/RecodeTable.h"
#include "app/commands/sql/SQLCommand.h"

namespace vesk::commands::sql {

// Makes the design table when it is missing; run at every start-up.
class SQLCreateTable : public SQLCommand {
 public:
  explicit SQLCreateTable(std::shared_ptr<runtime::sql::SqlConnection> connection)
      : SQLCommand(std::move(connection), RecodeTable::CREATE) {}
};

}  // namespace vesk::commands::sql
