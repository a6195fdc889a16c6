#pragma once

#include <filesystem>
#include <map>
#include <string>

typedef struct _PangoFontMap PangoFontMap;
typedef struct _PangoContext PangoContext;
typedef struct _PangoFontDescription PangoFontDescription;

namespace runtime::text {

// The fonts text fields lay out with. Embedded fonts are font files registered under the
// name code asks for (fontconfig learns the file; the name maps to the file's own family and
// style). Any other name is a device font looked up by fontconfig. One registry per process.
class FontRegistry {
 public:
  static FontRegistry& instance();

  // Registers `file` under `name`. A missing or unreadable file throws std::invalid_argument
  // naming it. Registering a name again replaces it.
  void registerFont(const std::string& name, const std::filesystem::path& file);
  bool isRegistered(const std::string& name) const;
  // The family used where a device font is asked for and none is named (a Japanese UI font).
  const std::string& deviceFont() const { return deviceFont_; }
  void setDeviceFont(std::string family) { deviceFont_ = std::move(family); }

  // A new description for `name` at `pixelSize` (the caller frees it). An embedded name gives
  // the registered file's face; with embeddedOnly a name that is not registered falls back
  // to the device font (and says so once in the log).
  PangoFontDescription* describe(const std::string& name, double pixelSize, bool bold, bool italic,
                                 bool embeddedOnly) const;

  // The shared Pango context (scalable outlines, unhinted metrics, unrounded positions).
  PangoContext* context();

 private:
  FontRegistry();
  struct Face {
    std::filesystem::path file;
    std::string family;
    int weight;  // Pango weight
    int style;   // Pango style
  };
  std::map<std::string, Face> faces_;
  std::string deviceFont_ = "Noto Sans CJK JP";
  PangoFontMap* fontMap_ = nullptr;
  PangoContext* context_ = nullptr;
  mutable std::map<std::string, bool> warned_;
};

}  // namespace runtime::text
