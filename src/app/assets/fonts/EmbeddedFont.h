#pragma once

#include <filesystem>
#include <string>

namespace vesk::assets::fonts {

// A font file embedded under the name the text fields ask for.
class EmbeddedFont {
 public:
  virtual ~EmbeddedFont() = default;

  const std::string& name() const { return _name; }
  const std::filesystem::path& file() const { return _file; }
  // Registers the file under the name once; a missing file is logged and the name falls back
  // to the device font.
  bool embed() const;

  // The three faces of the text tools (the names of the text model's font list).
  static void embedTextFonts();

 protected:
  EmbeddedFont(std::string name, std::filesystem::path file) : _name(std::move(name)), _file(std::move(file)) {}

 private:
  std::string _name;
  std::filesystem::path _file;
};

}  // namespace vesk::assets::fonts
