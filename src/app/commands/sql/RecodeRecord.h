#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/utils/DateUtil.h"

namespace vesk::commands::sql {

// The app-side record of one row of "recode"; the saved-design record extends it.
struct RecodeRecord {
  virtual ~RecodeRecord() = default;

  std::optional<std::int64_t> id;
  std::string designId;
  std::string directory;
  utils::Date createDate{};
  utils::Date editDate{};
};

}  // namespace vesk::commands::sql
