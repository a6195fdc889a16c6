#pragma once

#include <stdexcept>
#include <string>

namespace runtime::sql {

// A failure reported by the database (open, prepare, bind or step); code is SQLite's.
class SqlError : public std::runtime_error {
 public:
  SqlError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
  int code() const { return code_; }

 private:
  int code_;
};

}  // namespace runtime::sql
