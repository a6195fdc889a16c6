/*
 * Resolves symbol names to SVG files in an ordered folder list and caches each parsed symbol, so
 * clips of one name share its drawing.
 */
#include "runtime/artwork/ArtworkLibrary.h"

#include <stdexcept>

namespace runtime::artwork {

ArtworkLibrary& ArtworkLibrary::instance() {
  static ArtworkLibrary library;
  return library;
}

void ArtworkLibrary::setFolder(const std::filesystem::path& folder) {
  // Cached symbols go too, as they may come from the old folders.
  folders_.clear();
  symbols_.clear();
  folders_.push_back(folder);
}

// The new folder is searched last, and symbols already cached stay in use.
void ArtworkLibrary::addFolder(const std::filesystem::path& folder) { folders_.push_back(folder); }

std::filesystem::path ArtworkLibrary::fileOf(const std::string& name) const {
  // Names are symbol names, never paths.
  if (name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos || name[0] == '.')
    return {};
  for (const auto& folder : folders_) {
    // With the error code, a folder that cannot be examined counts as a miss instead of throwing.
    std::error_code ec;
    auto file = folder / (name + ".svg");
    if (std::filesystem::is_regular_file(file, ec)) return file;
  }
  return {};
}

bool ArtworkLibrary::has(const std::string& name) const { return symbols_.count(name) || !fileOf(name).empty(); }

std::shared_ptr<SvgSymbol> ArtworkLibrary::symbol(const std::string& name) {
  if (auto it = symbols_.find(name); it != symbols_.end()) return it->second;
  const auto file = fileOf(name);
  if (file.empty()) throw std::invalid_argument("Artwork symbol \"" + name + "\" not found");
  // If load() throws, nothing is cached and the next call reads the file again.
  auto s = SvgSymbol::load(name, file);
  symbols_[name] = s;
  return s;
}

std::shared_ptr<ArtworkClip> ArtworkLibrary::create(const std::string& name) {
  return std::make_shared<ArtworkClip>(symbol(name));
}

}  // namespace runtime::artwork
