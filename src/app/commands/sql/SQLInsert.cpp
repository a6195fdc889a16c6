#include "app/commands/sql/SQLInsert.h"

#include "app/commands/sql/SQLCommand.h"
#include "app/framework/command/Func.h"
#include "app/framework/command/Wait.h"
#include "app/framework/utils/ArgumentError.h"

namespace vesk::commands::sql {

using utils::DateUtil;

SQLInsert::SQLInsert(std::shared_ptr<runtime::sql::SqlConnection> connection, std::shared_ptr<RecodeRecord> data)
    : _connection(std::move(connection)), _data(std::move(data)) {
  if (!_data) throw framework::utils::ArgumentError("パラメータ data が無効です。");
}

void SQLInsert::execute() {
  Command::execute();
  _error = false;
  std::shared_ptr<SQLCommand> statement;
  const bool update = _data->id.has_value();
  if (update) {
    _data->editDate = DateUtil::getToDate();
    statement = std::make_shared<SQLCommand>(
        _connection, "UPDATE recode SET create_date = ?, edit_date = ?, design_id = ?, directory = ? WHERE id = ?;",
        std::vector<runtime::sql::SqlValue>{DateUtil::dateToSqliteFormat(_data->createDate),
                                            DateUtil::dateToSqliteFormat(_data->editDate), _data->designId,
                                            _data->directory, *_data->id});
  } else {
    statement = std::make_shared<SQLCommand>(
        _connection, "INSERT INTO recode (create_date, edit_date, directory, design_id) VALUES (?, ?, ?, ?);",
        std::vector<runtime::sql::SqlValue>{DateUtil::dateToSqliteFormat(_data->createDate),
                                            DateUtil::dateToSqliteFormat(_data->editDate), _data->directory,
                                            _data->designId});
  }
  std::weak_ptr<Command> weak = weak_from_this();
  SQLInsert* raw = this;
  const bool owned = !weak.expired();
  auto finish = std::make_shared<framework::command::Func>([weak, owned, raw, statement, update]() {
    std::shared_ptr<Command> keep;
    if (owned && !(keep = weak.lock())) return;
    if (statement->failed()) {
      raw->_error = true;
    } else if (!update && statement->lastInsertRowId()) {
      // The id of the row just written, never a lookup that could find another design's row.
      raw->_data->id = *statement->lastInsertRowId();
    }
    raw->complete();
  });
  _list = std::make_shared<framework::command::list::SerialList>(statement, std::make_shared<framework::command::Wait>(0.1),
                                                                  finish);
  _list->execute();
}

}  // namespace vesk::commands::sql
