#pragma once

namespace vesk::net {

// The folders a storage file can live in; callers pass the texts.
struct VeskStorageType {
  static constexpr const char* APPLICATIONE = "application_storage";
  static constexpr const char* CACHE = "cache";
  static constexpr const char* DOCUMENTS = "documents";
  static constexpr const char* TEMP = "temp";
};

}  // namespace vesk::net
