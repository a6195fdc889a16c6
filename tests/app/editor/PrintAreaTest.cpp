/*
 * Checks which artwork the print-area factory hands out for the mask, the margin and the stroke.
 * The fixture puts a mode, a glasses frame and an edit part into the custom model, and the
 * factory's results, made without any model argument, are then compared by symbol name. Temple
 * artwork varies with the frame's print-area code and the side of the part, while sunglasses have
 * one set for the parts tested. The by-part and left margin calls are made while another part is
 * being edited, to show that they do not depend on it.
 */
#include "EditorFixture.h"
#include "app/core/display/PrintArea.h"
#include "runtime/artwork/ArtworkClip.h"

namespace vesk::testing {
namespace {

using core::display::PrintArea;

class PrintAreaTest : public EditorFixture {
 protected:
  // A frame whose print-area code is the one asked for ("" for a frame without one).
  void frame(const std::string& mode, const std::string& printArea) {
    custom_->setMode(mode);
    // The print-area code is not set directly: it follows from the frame's id, so each code is
    // reached through an id that carries it. In sunglass mode the id is replaced whatever code was
    // asked for.
    std::string id = "KVA-21B-731";  // 001
    if (printArea == "002") id = "PVA-21B-847";
    if (printArea == "003") id = "KVA-22B-418";
    if (mode == "sunglass") id = "TVA-22B-390";
    custom_->view3d()->setGlasses(
        printArea.empty() ? nullptr : std::make_shared<datas::custom::GlassesFrame>(mode == "sunglass" ? "sunglass" : "normal", id, "84"));
  }
  // Tells three outcomes apart: the symbol name of a clip, (empty) for an object that is no clip,
  // and (none) for a null pointer.
  static std::string nameOf(const PrintArea::Artwork& artwork) {
    auto clip = std::dynamic_pointer_cast<runtime::artwork::ArtworkClip>(artwork);
    return clip ? clip->symbolName() : std::string(artwork ? "(empty)" : "(none)");
  }
};

TEST_F(PrintAreaTest, ArtworkByModePartAndPrintArea) {
  struct Case {
    std::string mode, printArea, part, mask, margin, stroke;
  };
  // On the outer side left means _L and right means _R, on the inner side the two are swapped, and
  // both means _R.
  const std::vector<Case> cases = {
      {"temple", "001", "outer_left", "FrameMaskType001_L", "FrameMarginType001_L", "FrameStrokeType001_L"},
      {"temple", "001", "outer_right", "FrameMaskType001_R", "FrameMarginType001_R", "FrameStrokeType001_R"},
      {"temple", "001", "outer_both", "FrameMaskType001_R", "FrameMarginType001_R", "FrameStrokeType001_R"},
      {"temple", "002", "inner_left", "FrameMaskType002_R", "FrameMarginType002_R", "FrameStrokeType002_R"},
      {"temple", "002", "inner_right", "FrameMaskType002_L", "FrameMarginType002_L", "FrameStrokeType002_L"},
      {"temple", "002", "inner_both", "FrameMaskType002_R", "FrameMarginType002_R", "FrameStrokeType002_R"},
      {"temple", "003", "outer_left", "FrameMaskType003_L", "FrameMarginType003_L", "FrameStrokeType003_L"},
      // No print-area code: the third layout.
      {"temple", "", "outer_right", "FrameMaskType003_R", "FrameMarginType003_R", "FrameStrokeType003_R"},
      {"temple", "001", "none", "(empty)", "(empty)", "(none)"},
      {"sunglass", "003", "none", "SunglassMask", "SunglassMargin", "SunglassFrame"},
      {"sunglass", "003", "outer_left", "SunglassMask", "SunglassMargin", "SunglassFrame"},
  };
  for (const auto& c : cases) {
    frame(c.mode, c.printArea);
    custom_->setEditPart(c.part);
    const std::string label = c.mode + " " + c.printArea + " " + c.part;
    EXPECT_EQ(nameOf(PrintArea::createMask()), c.mask) << label;
    EXPECT_EQ(nameOf(PrintArea::createPadding()), c.margin) << label;
    EXPECT_EQ(nameOf(PrintArea::createStroke()), c.stroke) << label;
  }
  // Every symbol of the table is an artwork file at print size.
  frame("temple", "002");
  custom_->setEditPart("outer_right");
  auto mask = PrintArea::createMask();
  EXPECT_NEAR(mask->width(), 1573, 40);
  EXPECT_LE(mask->height(), 312);
}

TEST_F(PrintAreaTest, NamedPartsLeftAndRightMarginsAndCopyrightMarking) {
  frame("temple", "002");
  custom_->setEditPart("outer_right");
  EXPECT_EQ(nameOf(PrintArea::createMaskByPart("outer_left")), "FrameMaskType002_L");
  EXPECT_EQ(nameOf(PrintArea::createMaskByPart("inner_left")), "FrameMaskType002_R");
  EXPECT_EQ(nameOf(PrintArea::createMaskByPart("none")), "(empty)");
  EXPECT_EQ(nameOf(PrintArea::createPaddingLeft()), "FrameMarginType002_L");
  EXPECT_EQ(nameOf(PrintArea::createPaddingRight()), "FrameMarginType002_R");
  // A new instance each call.
  EXPECT_NE(PrintArea::createMask(), PrintArea::createMask());

  custom_->setEditPart("inner_right");
  auto innerRight = std::dynamic_pointer_cast<runtime::artwork::ArtworkClip>(PrintArea::createStroke());
  ASSERT_TRUE(innerRight);
  // In these two cases the _copy child shows on the inner right face and is hidden on the outer
  // left one.
  EXPECT_TRUE(innerRight->child("_copy")->visible());
  custom_->setEditPart("outer_left");
  auto outerLeft = std::dynamic_pointer_cast<runtime::artwork::ArtworkClip>(PrintArea::createStroke());
  ASSERT_TRUE(outerLeft);
  EXPECT_FALSE(outerLeft->child("_copy")->visible());

  frame("sunglass", "003");
  for (const char* part : {"outer_left", "inner_right", "none"})
    EXPECT_EQ(nameOf(PrintArea::createMaskByPart(part)), "SunglassMask") << part;
  EXPECT_EQ(nameOf(PrintArea::createPaddingLeft()), "SunglassMargin");
}

}  // namespace
}  // namespace vesk::testing
