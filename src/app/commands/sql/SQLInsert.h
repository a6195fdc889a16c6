#pragma once

#include <memory>

#include "app/commands/sql/RecodeRecord.h"
#include "app/framework/command/Command.h"
#include "app/framework/command/list/SerialList.h"
#include "runtime/sql/SqlConnection.h"

namespace vesk::commands::sql {

// Writes the record's row: updates it when the record has an id (edit date = now), else
// inserts it and keeps the id SQLite gave the new row. failed() when the statement failed;
// the record's id then stays as it was.
class SQLInsert : public framework::command::Command {
 public:
  SQLInsert(std::shared_ptr<runtime::sql::SqlConnection> connection, std::shared_ptr<RecodeRecord> data);

  void execute() override;

 private:
  std::shared_ptr<runtime::sql::SqlConnection> _connection;
  std::shared_ptr<RecodeRecord> _data;
  std::shared_ptr<framework::command::list::SerialList> _list;
};

}  // namespace vesk::commands::sql
