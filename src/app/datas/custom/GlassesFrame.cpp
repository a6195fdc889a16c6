/*
 * Describes one glasses frame by type, model id and colour code, and derives from them the print
 * area, 3D model, camera positions and material colours. The constructor settles everything that
 * depends on the id, including a table of properties by colour code. Afterwards only the colour
 * code changes in the code here, through setColorIndex and nextColor, and property(), colorName()
 * and sku() follow it at once. Colour order comes from a static list for each id, separate from
 * the property table, so the two have to be kept in step.
 */
#include "app/datas/custom/GlassesFrame.h"

#include <algorithm>

#include "app/datas/custom/SunglassProperty.h"
#include "runtime/core/Log.h"

namespace vesk::datas::custom {

namespace {

using Properties = std::map<std::string, std::shared_ptr<const GlassesProperty>>;

std::shared_ptr<const GlassesProperty> eyeglass(double r, double g, double b, std::uint32_t rim,
                                                std::uint32_t diffuse = 0) {
  return std::make_shared<const GlassesProperty>(r, g, b, rim, diffuse);
}

// The result is returned through the base pointer, so one map can hold both kinds of property. An
// empty texture means the colour has none.
std::shared_ptr<const GlassesProperty> sunglass(double r, double g, double b, std::uint32_t rim, std::uint32_t diffuse,
                                                std::optional<int> texture, bool envMap) {
  return std::make_shared<const SunglassProperty>(r, g, b, rim, diffuse, texture, envMap);
}

// Colours shared by the KVA-21B, KVA-22B and PVA-22B lines.
void addNavyBrownBlack(Properties& p) {
  p["58"] = eyeglass(14, 19, 52, 0x103580);
  p["84"] = eyeglass(80, 33, 28, 0x3E2211);
  p["94"] = eyeglass(1, 1, 1, 0xFFFFFF, 0x010101);
}

// Not every code has a name: "34", "78", "03" and "86" are absent. Names are not unique either,
// since "84" and "284" are both brown, so a name cannot be turned back into a code.
const std::map<std::string, std::string>& colorNames() {
  static const std::map<std::string, std::string> names = {
      {"76", "wine"},   {"82", "lightbrown"}, {"84", "brown"},      {"94", "black"},        {"58", "navy"},
      {"100", "clear"}, {"24", "tortoiseshell2"}, {"252", "blue"},  {"02", "pink"},         {"282", "yellow"},
      {"43", "mossgreen"}, {"14", "russet"},  {"284", "brown"},     {"92", "tortoiseshell1"},
  };
  return names;
}

// The order of each list is the order nextColor steps through and the meaning of a colour index,
// so reordering changes what an index selects. A code added here also needs an entry in the
// constructor's property table, or property() returns null for it.
const std::map<std::string, std::vector<std::string>>& colorLists() {
  static const std::map<std::string, std::vector<std::string>> lists = {
      {GlassesFrame::ID_KVA_21B_731, {"58", "84", "94"}},
      {GlassesFrame::ID_KVA_21B_732, {"58", "84", "94"}},
      {GlassesFrame::ID_VESK_PVA_21B_847, {"76", "84", "82"}},
      {GlassesFrame::ID_VESK_PVA_21B_848, {"76", "84", "82"}},
      {GlassesFrame::ID_VESK_KVA_22B_418, {"34", "58", "78", "84", "94"}},
      {GlassesFrame::ID_VESK_KVA_22B_419, {"34", "58", "78", "84", "94"}},
      {GlassesFrame::ID_VESK_PVA_22B_253, {"03", "58", "78", "84", "94"}},
      {GlassesFrame::ID_VESK_PVA_22B_254, {"03", "58", "78", "84", "94"}},
      {GlassesFrame::ID_VESK_TVA_22B_390, {"100", "94", "284", "252", "02", "282", "43", "14", "92", "24"}},
  };
  return lists;
}

}  // namespace

GlassesFrame::GlassesFrame(std::string type, std::string id, std::string colorCode)
    : _type(std::move(type)), _id(std::move(id)), _colorCode(std::move(colorCode)) {
  // The parameters have been moved from by now, so the body must read the members and not type, id
  // or colorCode.
  runtime::core::Log::debug("GlassesFrame: " + _id + " " + _colorCode);
  const bool kva21 = _id == ID_KVA_21B_731 || _id == ID_KVA_21B_732;
  const bool pva21 = _id == ID_VESK_PVA_21B_847 || _id == ID_VESK_PVA_21B_848;
  const bool kva22 = _id == ID_VESK_KVA_22B_418 || _id == ID_VESK_KVA_22B_419;
  const bool pva22 = _id == ID_VESK_PVA_22B_253 || _id == ID_VESK_PVA_22B_254;
  if (kva21) {
    _printArea = PRINT_001;
    _modelAssetClass = _id == ID_KVA_21B_731 ? "_3D_KVA_21B_605" : "_3D_KVA_21B_606";
    outerCameraX = -9, outerCameraY = -13, outerCameraZ = -314;
    innerCameraX = 13, innerCameraY = -14, innerCameraZ = -186;
  } else if (pva21 || kva22 || pva22) {
    // The three lines share one set of camera positions, but PVA-21B has a print area of its own,
    // while both 22B lines use the same one as the sunglass model.
    _printArea = pva21 ? PRINT_002 : PRINT_003;
    if (_id == ID_VESK_PVA_21B_847) _modelAssetClass = "_3D_VESK_PVA_21_964";
    if (_id == ID_VESK_PVA_21B_848) _modelAssetClass = "_3D_VESK_PVA_21_965";
    outerCameraX = -7, outerCameraY = -10, outerCameraZ = -298;
    innerCameraX = 11, innerCameraY = -11.4, innerCameraZ = -180;
  } else if (_id == ID_VESK_TVA_22B_390) {
    _printArea = PRINT_003;
    _modelAssetClass = "_3D_VESK_SUNGLASS";
    sunglassCameraZ = -285;
  }
  // PVA-21B gets its own "84", with other values than the shared one, and is therefore left out of
  // addNavyBrownBlack below.
  if (pva21) {
    _properties["76"] = eyeglass(102, 18, 35, 0xCF3ABF);
    _properties["82"] = eyeglass(85, 36, 2, 0xDBA673);
    _properties["84"] = eyeglass(56, 4, 2, 0x5F2D0C);
  }
  if (kva21 || kva22 || pva22) addNavyBrownBlack(_properties);
  if (kva22) _properties["34"] = eyeglass(6, 22, 14, 0x009966);
  if (kva22 || pva22) _properties["78"] = eyeglass(80, 1, 18, 0xCC0000);
  if (pva22) _properties["03"] = eyeglass(194, 109, 127, 0xFFCCCC);
  // These eleven codes are the same ones sku() checks for. Those with a texture use their own code
  // as its number (24, 86, 92), and "100" alone turns the environment map on.
  if (_id == ID_VESK_TVA_22B_390) {
    _properties["02"] = sunglass(230, 185, 217, 0xFCE3F5, 0, std::nullopt, false);
    _properties["14"] = sunglass(195, 65, 65, 0xA87E7E, 0, std::nullopt, false);
    _properties["24"] = sunglass(1, 1, 1, 0x53420F, 0, 24, false);
    _properties["43"] = sunglass(108, 118, 72, 0xCDEA8E, 0, std::nullopt, false);
    _properties["86"] = sunglass(1, 1, 1, 0x959590, 0, 86, false);
    _properties["92"] = sunglass(49, 40, 41, 0xA2A2A2, 0, 92, false);
    _properties["94"] = sunglass(1, 1, 1, 0x000000, 0x010101, std::nullopt, false);
    _properties["100"] = sunglass(1, 1, 1, 0xFFFFFF, 0, std::nullopt, true);
    _properties["252"] = sunglass(1, 144, 211, 0x2F6A7B, 0, std::nullopt, false);
    _properties["282"] = sunglass(194, 188, 35, 0x75520C, 0, std::nullopt, false);
    _properties["284"] = sunglass(130, 59, 37, 0xC9957E, 0, std::nullopt, false);
  }
}

// An unknown id gives nullopt rather than an empty list; the colour methods below turn that into
// -1, false, 0 or no change.
std::optional<std::vector<std::string>> GlassesFrame::getColorCodeListById(const std::string& id) {
  const auto& lists = colorLists();
  auto it = lists.find(id);
  if (it == lists.end()) return std::nullopt;
  return it->second;
}

// For the sunglass model with colour "284" the result is 2. It is -1 both for an unknown id and
// for a colour outside the list, such as "86", which has a property but no place in the list.
int GlassesFrame::getColorIndex() const {
  auto list = getColorCodeListById(_id);
  if (!list) return -1;
  auto it = std::find(list->begin(), list->end(), _colorCode);
  return it == list->end() ? -1 : static_cast<int>(it - list->begin());
}

bool GlassesFrame::hasColor(const std::string& code) const {
  auto list = getColorCodeListById(_id);
  return list && std::find(list->begin(), list->end(), code) != list->end();
}

int GlassesFrame::getColorLength() const {
  auto list = getColorCodeListById(_id);
  return list ? static_cast<int>(list->size()) : 0;
}

// An index out of range is ignored without notice and the present colour stays.
void GlassesFrame::setColorIndex(int index) {
  auto list = getColorCodeListById(_id);
  if (!list || index < 0 || index >= static_cast<int>(list->size())) return;
  _colorCode = (*list)[static_cast<std::size_t>(index)];
}

void GlassesFrame::nextColor() {
  const int length = getColorLength();
  // Guards the remainder below against division by zero when the id has no list.
  if (length == 0) return;
  // Wraps at the end: with "58", "84", "94", colour "94" has index 2, and 3 % 3 leads back to
  // "58". A colour outside the list has index -1 and so moves to the first entry.
  setColorIndex((getColorIndex() + 1) % length);
}

// Returns null when this model has no entry for the present code. The object is const and shared
// with the frame's table, so it outlives a later colour change.
std::shared_ptr<const GlassesProperty> GlassesFrame::property() const {
  auto name = colorName();
  runtime::core::Log::debug("GlassesFrame.property: " + (name ? *name : _colorCode));
  auto it = _properties.find(_colorCode);
  return it == _properties.end() ? nullptr : it->second;
}

std::optional<std::string> GlassesFrame::colorName() const {
  const auto& names = colorNames();
  auto it = names.find(_colorCode);
  if (it == names.end()) return std::nullopt;
  return it->second;
}

// Splits at the last dash, because ids may contain dashes themselves: "A-B-94" gives id "A-B" and
// colour "94". A temporary frame then works out the area from the id, so the normal type passed
// here has no influence on it.
std::optional<std::string> GlassesFrame::printAreaOfSku(const std::string& sku) {
  const auto dash = sku.rfind('-');
  if (dash == std::string::npos) return std::nullopt;
  return GlassesFrame(TYPE_NORMAL, sku.substr(0, dash), sku.substr(dash + 1)).printArea();
}

std::string GlassesFrame::sku() const {
  static const std::vector<std::string> lensSkuColours = {"02", "14", "24", "43", "86", "92",
                                                           "94", "100", "252", "282", "284"};
  // The type has to be tested too, since "94" is also an eyeglass colour. For a sunglass frame
  // with a listed colour the fixed model id replaces the frame's own id; any other combination
  // keeps _id.
  if (_type == TYPE_SUNGLASS &&
      std::find(lensSkuColours.begin(), lensSkuColours.end(), _colorCode) != lensSkuColours.end()) {
    return std::string(ID_VESK_TVA_22B_390) + "-" + _colorCode;
  }
  return _id + "-" + _colorCode;
}

nlohmann::ordered_json GlassesFrame::toObject() const {
  nlohmann::ordered_json o;
  o["sku"] = sku();
  o["type"] = _type;
  o["id"] = _id;
  o["colorCode"] = _colorCode;
  // The key is left out, not set to null, when the code has no name, so a reader must allow for
  // its absence.
  if (auto name = colorName()) o["colorName"] = *name;
  return o;
}

std::string GlassesFrame::toJson() const { return toObject().dump(); }

}  // namespace vesk::datas::custom
