#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "service/fixtures/Fixtures.h"
#include "service/store/Database.h"
#include "service/store/FileStore.h"

namespace service {

// What the operations share: the database, the file copies, the fixtures and the clock.
struct ServiceContext {
  store::Database& db;
  store::FileStore& files;
  const fixtures::Fixtures& fixtures;
  std::filesystem::path assetsDir;
  std::string serverVersion;
  std::function<std::chrono::system_clock::time_point()> clock;

  std::chrono::system_clock::time_point now() const { return clock(); }
  std::string nowText() const;
  // A new id: prefix followed by the next number of the sequence, eight digits at least.
  std::string newId(const std::string& sequence, const std::string& prefix);
  // Whether now lies strictly inside the window of two ISO 8601 texts (unreadable: outside).
  bool inWindow(const std::string& start, const std::string& end) const;
};

}  // namespace service
