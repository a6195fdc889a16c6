/*
 * Picks the artwork symbol for a mask, margin or outline and has the artwork library make it. The
 * create functions read the current mode, edit part and print-area code from the models, with
 * defaults where a model is absent, and hand them to one name builder. An empty name means there
 * is no artwork: a mask or margin then becomes an empty sprite, while the outline becomes null.
 */
#include "app/core/display/PrintArea.h"

#include "app/Vesk.h"
#include "app/datas/custom/GlassesFrame.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/EditMode.h"
#include "app/models/custom/EditPart.h"
#include "app/models/custom/view3d/View3dModel.h"
#include "runtime/artwork/ArtworkClip.h"
#include "runtime/artwork/ArtworkLibrary.h"
#include "runtime/display/Sprite.h"

namespace vesk::core::display {

namespace {

using ::vesk::models::custom::EditMode;
using ::vesk::models::custom::EditPart;

// An inner face is seen from the other side of the temple, so the inner left face takes the
// right-hand shape and the inner right face the left-hand one.
const char* sideOf(const std::string& part) {
  // The two "both" parts share the right-hand shape. A part not named here, such as NONE, has no
  // side and so no temple symbol.
  if (part == EditPart::OUTER_RIGHT || part == EditPart::OUTER_BOTH || part == EditPart::INNER_LEFT ||
      part == EditPart::INNER_BOTH)
    return "R";
  if (part == EditPart::OUTER_LEFT || part == EditPart::INNER_RIGHT) return "L";
  return nullptr;
}

// The last layout also serves as the default, so an unknown or empty code gives Type003.
const char* layoutOf(const std::string& printArea) {
  if (printArea == datas::custom::GlassesFrame::PRINT_001) return "Type001";
  if (printArea == datas::custom::GlassesFrame::PRINT_002) return "Type002";
  return "Type003";
}

}  // namespace

std::string PrintArea::symbolName(const std::string& piece, const std::string& mode, const std::string& part,
                                  const std::string& printArea) {
  // Lens symbols depend on the piece alone, so the name is never empty in this mode, whatever the
  // part. "Stroke" falls through to the frame symbol.
  if (mode == EditMode::SUNGLASS) {
    if (piece == "Mask") return "SunglassMask";
    if (piece == "Margin") return "SunglassMargin";
    return "SunglassFrame";
  }
  const char* side = sideOf(part);
  if (!side) return "";
  // For example, "Mask" with INNER_LEFT and PRINT_002 gives "FrameMaskType002_R".
  return "Frame" + piece + layoutOf(printArea) + "_" + side;
}

std::string PrintArea::currentMode() {
  auto custom = Vesk::model().custom();
  return custom ? custom->mode() : std::string(EditMode::TEMPLE);
}

std::string PrintArea::currentPart() {
  auto custom = Vesk::model().custom();
  return custom ? custom->editPart() : std::string(EditPart::NONE);
}

// Empty while there is no model, 3D view or glasses, or when the glasses carry no code.
std::string PrintArea::currentPrintArea() {
  auto custom = Vesk::model().custom();
  if (!custom || !custom->view3d() || !custom->view3d()->glasses()) return {};
  return custom->view3d()->glasses()->printArea().value_or("");
}

PrintArea::Artwork PrintArea::create(const std::string& piece, const std::string& part) {
  const std::string name = symbolName(piece, currentMode(), part, currentPrintArea());
  if (name.empty()) return std::make_shared<runtime::display::Sprite>();
  return runtime::artwork::ArtworkLibrary::instance().create(name);
}

PrintArea::Artwork PrintArea::createMask() { return create("Mask", currentPart()); }
PrintArea::Artwork PrintArea::createMaskByPart(const std::string& part) { return create("Mask", part); }
PrintArea::Artwork PrintArea::createPadding() { return create("Margin", currentPart()); }
// These two ignore the current edit part, but not the mode: for sunglasses both give the same
// margin symbol.
PrintArea::Artwork PrintArea::createPaddingLeft() { return create("Margin", EditPart::OUTER_LEFT); }
PrintArea::Artwork PrintArea::createPaddingRight() { return create("Margin", EditPart::OUTER_RIGHT); }

PrintArea::Artwork PrintArea::createStroke() {
  const std::string part = currentPart();
  const std::string name = symbolName("Stroke", currentMode(), part, currentPrintArea());
  if (name.empty()) return nullptr;
  auto clip = runtime::artwork::ArtworkLibrary::instance().create(name);
  // The copyright marking belongs to the inner face of the right temple only.
  if (clip->hasChild("_copy")) clip->child("_copy")->setVisible(part == EditPart::INNER_RIGHT);
  return clip;
}

}  // namespace vesk::core::display
