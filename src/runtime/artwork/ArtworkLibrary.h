#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/artwork/ArtworkClip.h"
#include "runtime/artwork/SvgSymbol.h"

namespace runtime::artwork {

// Finds artwork symbols by name: the symbol "Foo" is the file Foo.svg in the first folder
// that has it. Each file is read once; every create() gives a new clip over the shared,
// cached drawing. A symbol that cannot be found is a programming error naming it.
class ArtworkLibrary {
 public:
  static ArtworkLibrary& instance();

  void setFolder(const std::filesystem::path& folder);
  void addFolder(const std::filesystem::path& folder);
  const std::vector<std::filesystem::path>& folders() const { return folders_; }

  bool has(const std::string& name) const;
  std::shared_ptr<SvgSymbol> symbol(const std::string& name);
  std::shared_ptr<ArtworkClip> create(const std::string& name);
  // Drops the symbols read so far (they are read again on the next use).
  void clear() { symbols_.clear(); }

 private:
  std::filesystem::path fileOf(const std::string& name) const;

  std::vector<std::filesystem::path> folders_;
  std::map<std::string, std::shared_ptr<SvgSymbol>> symbols_;
};

}  // namespace runtime::artwork
