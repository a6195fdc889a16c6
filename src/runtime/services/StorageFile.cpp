/*
 * Keeps one JSON object in one file whose path is fixed at construction. Bad content met while
 * reading is answered with an empty object, whereas bad input to the constructor or to a write is
 * answered with an exception.
 */
#include "runtime/services/StorageFile.h"

#include <stdexcept>
#include <system_error>

#include "runtime/core/Log.h"
#include "runtime/services/AtomicFile.h"
#include "runtime/services/Files.h"

namespace runtime::services {

StorageFile::StorageFile(std::filesystem::path path) : path_(std::move(path)) {
  // A path that ends in a separator, such as "data/", has an empty file name and is refused, as is
  // an empty path.
  if (path_.filename().empty()) throw std::invalid_argument("StorageFile: path has no file name: " + path_.string());
}

bool StorageFile::exists() const { return Files::exists(path_); }

nlohmann::ordered_json StorageFile::read() const {
  auto bytes = Files::read(path_);
  if (!bytes) return nlohmann::ordered_json::object();
  // Parsing without exceptions turns malformed text into a discarded value, so one test covers it
  // and valid JSON of another kind, such as [1,2].
  auto parsed = nlohmann::ordered_json::parse(*bytes, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) {
    core::Log::warn("storage file unreadable, using an empty object: " + path_.filename().string());
    return nlohmann::ordered_json::object();
  }
  return parsed;
}

void StorageFile::write(const nlohmann::ordered_json& data, bool ownerOnly) const {
  if (!data.is_object()) throw std::invalid_argument("StorageFile::write: data is not an object");
  // Serialise first: a value that cannot be written never touches the file.
  std::string text = data.dump();
  AtomicFile::writeWhole(path_, text, ownerOnly);
}

void StorageFile::remove() const {
  std::error_code ec;
  // The error code covers just the check, so a missing file is skipped quietly but a failed
  // deletion throws.
  if (std::filesystem::is_regular_file(path_, ec)) std::filesystem::remove(path_);
}

}  // namespace runtime::services
