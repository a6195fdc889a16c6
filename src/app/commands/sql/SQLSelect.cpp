#include "app/commands/sql/SQLSelect.h"

#include "app/datas/custom/CustomData.h"
#include "runtime/core/Log.h"

namespace vesk::commands::sql {

SQLSelect::SQLSelect(std::shared_ptr<runtime::sql::SqlConnection> connection, RecordFactory factory)
    : SQLCommand(std::move(connection), "SELECT * FROM recode ORDER BY edit_date DESC;"),
      _factory(std::move(factory)) {}

std::vector<std::shared_ptr<RecodeRecord>> SQLSelect::dataList() const {
  std::vector<std::shared_ptr<RecodeRecord>> list;
  if (!result()) return list;
  for (const auto& row : *result()) {
    std::shared_ptr<RecodeRecord> record =
        _factory ? _factory() : std::make_shared<datas::custom::CustomData>();
    if (!record) continue;
    try {
      record->createDate = utils::DateUtil::sqliteFormatToDate(row.text("create_date"));
      record->editDate = utils::DateUtil::sqliteFormatToDate(row.text("edit_date"));
    } catch (const std::exception&) {
      // A row with an unreadable date is still listed; its dates stay unset.
      runtime::core::Log::warn("recode row with a bad date");
    }
    record->directory = row.text("directory");
    record->id = row.integer("id");
    record->designId = row.text("design_id");
    list.push_back(std::move(record));
  }
  return list;
}

}  // namespace vesk::commands::sql
