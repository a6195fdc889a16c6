#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>

namespace runtime::sql {

// One value bound to a statement or read from a row.
using SqlValue = std::variant<std::nullptr_t, std::int64_t, double, std::string>;

}  // namespace runtime::sql
