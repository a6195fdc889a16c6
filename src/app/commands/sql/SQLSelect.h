#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "app/commands/sql/RecodeRecord.h"
#include "app/commands/sql/SQLCommand.h"

namespace vesk::commands::sql {

// Every row of the design table, newest save first.
class SQLSelect : public SQLCommand {
 public:
  // Makes the record of one row; the saved-design record (CustomData) when none is given.
  using RecordFactory = std::function<std::shared_ptr<RecodeRecord>()>;

  explicit SQLSelect(std::shared_ptr<runtime::sql::SqlConnection> connection, RecordFactory factory = {});

  // One record per row, in that order; empty with no rows or without result.
  std::vector<std::shared_ptr<RecodeRecord>> dataList() const;

 private:
  RecordFactory _factory;
};

}  // namespace vesk::commands::sql
