#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "runtime/sql/SqlValue.h"

namespace runtime::sql {

// One result row: column names and values in the statement's column order.
struct SqlRow {
  std::vector<std::pair<std::string, SqlValue>> columns;

  // The value of a column by name; null when the row has no such column.
  const SqlValue& operator[](const std::string& name) const;
  std::string text(const std::string& name) const;
  std::int64_t integer(const std::string& name) const;
};

}  // namespace runtime::sql
