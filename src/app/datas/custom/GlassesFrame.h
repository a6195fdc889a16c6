#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/datas/custom/GlassesProperty.h"

namespace vesk::datas::custom {

// One frame as the customer chose it: kind, model code and colour code, and everything the
// catalogue derives from the model code (print area, embedded model, camera offsets, colours,
// colour properties, SKU).
class GlassesFrame {
 public:
  static constexpr const char* TYPE_NORMAL = "normal";
  static constexpr const char* TYPE_SUNGLASS = "sunglass";
  static constexpr const char* PRINT_001 = "001";
  static constexpr const char* PRINT_002 = "002";
  static constexpr const char* PRINT_003 = "003";
  static constexpr const char* ID_KVA_21B_731 = "KVA-21B-731";
  static constexpr const char* ID_KVA_21B_732 = "KVA-21B-732";
  static constexpr const char* ID_VESK_PVA_21B_847 = "PVA-21B-847";
  static constexpr const char* ID_VESK_PVA_21B_848 = "PVA-21B-848";
  static constexpr const char* ID_VESK_KVA_22B_418 = "KVA-22B-418";
  static constexpr const char* ID_VESK_KVA_22B_419 = "KVA-22B-419";
  static constexpr const char* ID_VESK_PVA_22B_253 = "PVA-22B-253";
  static constexpr const char* ID_VESK_PVA_22B_254 = "PVA-22B-254";
  static constexpr const char* ID_VESK_TVA_22B_390 = "TVA-22B-390";

  explicit GlassesFrame(std::string type = TYPE_NORMAL, std::string id = ID_KVA_21B_731, std::string colorCode = "84");

  // Colour codes of a model in carousel order; none for a model not in the catalogue.
  static std::optional<std::vector<std::string>> getColorCodeListById(const std::string& id);

  int getColorIndex() const;
  bool hasColor(const std::string& code) const;
  int getColorLength() const;
  void setColorIndex(int index);
  // The next colour of the list, wrapping; from a colour not in the list, the first.
  void nextColor();

  // The rendering of the current colour (a SunglassProperty for sunglass colours); null when
  // the colour has none.
  std::shared_ptr<const GlassesProperty> property() const;
  // Null when the colour code has no name.
  std::optional<std::string> colorName() const;
  std::string sku() const;

  // sku, type, id, colorCode and colorName (left out for an unnamed colour).
  nlohmann::ordered_json toObject() const;
  std::string toJson() const;

  const std::string& type() const { return _type; }
  const std::string& id() const { return _id; }
  const std::string& colorCode() const { return _colorCode; }
  const std::optional<std::string>& printArea() const { return _printArea; }
  // The print area of the frame a SKU ("PVA-21B-847-84") names; none for a model not in the
  // catalogue.
  static std::optional<std::string> printAreaOfSku(const std::string& sku);
  // Name of the embedded 3D model asset; none when the file must come from the order service.
  const std::optional<std::string>& modelAssetClass() const { return _modelAssetClass; }

  double outerCameraX = 0;
  double outerCameraY = 0;
  double outerCameraZ = 0;
  double innerCameraX = 0;
  double innerCameraY = 0;
  double innerCameraZ = 0;
  double sunglassCameraZ = 0;

 private:
  std::string _type;
  std::string _id;
  std::string _colorCode;
  std::optional<std::string> _printArea;
  std::optional<std::string> _modelAssetClass;
  std::map<std::string, std::shared_ptr<const GlassesProperty>> _properties;
};

}  // namespace vesk::datas::custom
