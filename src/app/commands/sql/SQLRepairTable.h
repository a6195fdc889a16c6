#pragma once

#include <filesystem>
#include <memory>

#include "app/framework/command/Command.h"
#include "runtime/sql/SqlConnection.h"

namespace vesk::commands::sql {

// Makes the design table when it is missing and checks the file it lives in. A file that is
// not a database or is damaged is set aside under a new name (never deleted) and a new table
// is filled again from the design folders next to it, which are only read. Synchronous.
class SQLRepairTable : public framework::command::Command {
 public:
  enum class Outcome { None, Ready, Rebuilt, Failed };

  SQLRepairTable(std::shared_ptr<runtime::sql::SqlConnection> connection, std::filesystem::path file);

  void execute() override;

  Outcome outcome() const { return _outcome; }
  // Where the damaged file went (empty unless rebuilt).
  const std::filesystem::path& setAside() const { return _setAside; }
  int rebuiltRows() const { return _rebuiltRows; }

 private:
  bool damaged();
  void rebuild();
  void fill();

  std::shared_ptr<runtime::sql::SqlConnection> _connection;
  std::filesystem::path _file;
  std::filesystem::path _setAside;
  Outcome _outcome = Outcome::None;
  int _rebuiltRows = 0;
};

}  // namespace vesk::commands::sql
