/*
 * Composes small coloured marks into a CustomModel's working prints and reads single pixels back
 * to see where they landed. On a two-face part one face takes the drawing as it is and its twin
 * takes it flipped left to right, so column x becomes 1572 - x on a print 1573 wide. The working
 * prints are built over the committed ones in the fix fields, and drawEditDataToFixData carries
 * the result back there. Text, effect text and collaboration canvases each supply the twin's
 * picture in a different way, which the fakes make visible through the place and colour of their
 * marks. The edit part and mode have to be set before drawing, since they choose the target.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "CustomTestSupport.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/ICollaborationCanvas.h"
#include "app/models/custom/EditMode.h"
#include "app/models/custom/EditPart.h"

namespace {

using runtime::bitmap::BitmapData;
using vesk::models::custom::CustomModel;
using vesk::models::custom::EditMode;
using vesk::models::custom::EditPart;
using vesk::testing::alpha;
using vesk::testing::rgb;

// These colours have full alpha, so drawing them over something leaves the exact value and the
// tests can compare pixels for equality.
constexpr std::uint32_t RED = 0xFFFF0000;
constexpr std::uint32_t BLUE = 0xFF0000FF;
constexpr std::uint32_t GREEN = 0xFF00FF00;

// A print-size source with an opaque red mark from x 100 to x 110 (exclusive), rows 50 to 60.
std::shared_ptr<BitmapData> markSource(int width = 1573, int height = 312) {
  // The background is transparent so that only the mark covers what lies beneath it in the print.
  auto b = std::make_shared<BitmapData>(width, height, true, 0x00000000);
  b->fillRect({100, 50, 10, 10}, RED);
  return b;
}

// Columns of row y whose pixel is the colour.
std::vector<int> columns(const BitmapData& b, int y, std::uint32_t colour) {
  std::vector<int> xs;
  for (int x = 0; x < b.width(); ++x)
    if (b.getPixel32(x, y) == colour) xs.push_back(x);
  return xs;
}

// Rows are compared one at a time over width times 4 bytes, so whatever a stride holds beyond the
// visible pixels does not count.
bool samePixels(const BitmapData& a, const BitmapData& b) {
  if (a.width() != b.width() || a.height() != b.height()) return false;
  for (int y = 0; y < a.height(); ++y)
    if (std::memcmp(a.data() + y * a.stride(), b.data() + y * b.stride(), static_cast<std::size_t>(a.width()) * 4))
      return false;
  return true;
}

class PrintComposeTest : public ::testing::Test {
 protected:
  // Members are built in this order and destroyed in reverse, so the environment exists before the
  // model and outlives it.
  vesk::testing::CustomEnvironment env;
  CustomModel model;
};

TEST_F(PrintComposeTest, OuterBothMirrorsOntoTheTwinWithCommittedPrintsShowingThrough) {
  model.setEditPart(EditPart::OUTER_BOTH);
  // The committed squares lie in rows 200 to 204 and 20 to 24, clear of the red mark in rows 50 to
  // 59. If they are missing afterwards, the compose lost them and did not just cover them.
  model.fixOuterRightBitmapData = model.createEmptyPrintData();
  model.fixOuterRightBitmapData->fillRect({700, 200, 5, 5}, BLUE);
  model.fixOuterLeftBitmapData = model.createEmptyPrintData();
  model.fixOuterLeftBitmapData->fillRect({20, 20, 5, 5}, GREEN);

  model.drawBitmapData(*markSource(), 1);

  const auto& right = *model.outerRightBitmapData();
  const auto& left = *model.outerLeftBitmapData();
  auto r = columns(right, 55, RED);
  auto l = columns(left, 55, RED);
  ASSERT_EQ(r.size(), 10u);
  ASSERT_EQ(l.size(), 10u);
  EXPECT_EQ(r.front(), 100);
  EXPECT_EQ(r.back(), 109);
  // The mark's first column 100 flips to 1472 and its last, 109, to 1463. The order turns round,
  // so the left print's run starts at 1573 - 110 and ends at 1573 - 101.
  EXPECT_EQ(l.front(), 1573 - 110);
  EXPECT_EQ(l.back(), 1573 - 101);
  EXPECT_EQ(right.getPixel32(702, 202), BLUE);
  EXPECT_EQ(left.getPixel32(22, 22), GREEN);
  EXPECT_EQ(alpha(right, 1000, 100), 0u);
  // The inner faces are not touched.
  EXPECT_EQ(model.innerLeftBitmapData(), nullptr);
  EXPECT_EQ(model.innerRightBitmapData(), nullptr);

  // Composing again rebuilds from the committed prints: the same as composing once.
  auto once = right.clone();
  model.drawBitmapData(*markSource(), 1);
  EXPECT_TRUE(samePixels(*once, *model.outerRightBitmapData()));
  EXPECT_EQ(model.outerRightBitmapData().get(), &right) << "the working print is reused";

  model.drawEditDataToFixData();
  EXPECT_EQ(model.fixOuterRightBitmapData->getPixel32(105, 55), RED);
  // Column 1573 - 105 = 1468 lies inside the flipped run from 1463 to 1472.
  EXPECT_EQ(model.fixOuterLeftBitmapData->getPixel32(1573 - 105, 55), RED);
  EXPECT_EQ(model.fixOuterLeftBitmapData->getPixel32(22, 22), GREEN);
}

TEST_F(PrintComposeTest, InnerBothWritesInnerLeftAndMirrorsToInnerRight) {
  model.setEditPart(EditPart::INNER_BOTH);
  model.drawBitmapData(*markSource(), 1);
  EXPECT_EQ(model.innerLeftBitmapData()->getPixel32(100, 55), RED);
  EXPECT_EQ(model.innerRightBitmapData()->getPixel32(1573 - 101, 55), RED);
  // An unflipped copy would put red at column 100 here, so the empty pixel rules that out.
  EXPECT_EQ(model.innerRightBitmapData()->getPixel32(100, 55), 0u);
}

TEST_F(PrintComposeTest, SinglePartsAndScaledSources) {
  model.setEditPart(EditPart::OUTER_LEFT);
  // A canvas in design units drawn at contentToOutputScale.
  auto canvas = std::make_shared<BitmapData>(1080, 214, true, 0x00000000);
  canvas->fillRect({500, 100, 20, 20}, RED);
  model.drawBitmapData(*canvas, model.contentToOutputScale());
  const auto& print = *model.outerLeftBitmapData();
  EXPECT_EQ(print.width(), 1573);
  // The centre of the mark is sampled, away from edges that scaling may soften. Canvas point (510,
  // 110) gives 742.8 and 160.2, cut to pixel (742, 160).
  EXPECT_EQ(print.getPixel32(static_cast<int>(510 * 1573.0 / 1080), static_cast<int>(110 * 1573.0 / 1080)), RED);
  EXPECT_EQ(model.outerRightBitmapData(), nullptr);
}

TEST_F(PrintComposeTest, PartNoneDrawsAndCommitsNothing) {
  // The model is not in sunglass mode here, so the sunglass part names no face to draw on, just
  // like "none".
  for (const char* part : {EditPart::NONE, EditPart::SUNGLASS_FRONT}) {
    model.setEditPart(part);
    model.drawBitmapData(*markSource(), 1);
    model.drawEditDataToFixData();
    EXPECT_EQ(model.outerRightBitmapData(), nullptr) << part;
    EXPECT_EQ(model.fixOuterRightBitmapData, nullptr) << part;
    EXPECT_EQ(model.fixInnerRightBitmapData, nullptr) << part;
  }
  // With prints present, a commit for "none" leaves them as they are.
  model.setEditPart(EditPart::OUTER_RIGHT);
  model.drawBitmapData(*markSource(), 1);
  model.drawEditDataToFixData();
  model.setEditPart(EditPart::INNER_RIGHT);
  model.drawFixDataToEditData();
  // The working print is turned blue while the committed one keeps its red mark. A commit for
  // "none" that copied anything would leave blue at both pixels read below.
  model.outerRightBitmapData()->fillRect({0, 0, 1573, 312}, BLUE);
  model.setEditPart(EditPart::NONE);
  model.drawEditDataToFixData();
  EXPECT_EQ(model.fixOuterRightBitmapData->getPixel32(105, 55), RED);
  EXPECT_EQ(model.fixOuterRightBitmapData->getPixel32(300, 200), 0u);
}

TEST_F(PrintComposeTest, SunglassModeIgnoresThePart) {
  model.setMode(EditMode::SUNGLASS);
  // This part stops drawing on the faces, as the test before shows. In sunglass mode the lens
  // print is written all the same.
  model.setEditPart(EditPart::NONE);
  model.fixSunglassBitmapData = CustomModel::createEmptySunglassPrintData();
  model.fixSunglassBitmapData->fillRect({1000, 400, 4, 4}, BLUE);
  // The source is made at the lens print's size of 1558 by 504, not at the 1573 by 312 of a face.
  model.drawBitmapData(*markSource(1558, 504), 1);
  const auto& lens = *model.sunglassBitmapData();
  EXPECT_EQ(lens.width(), 1558);
  EXPECT_EQ(lens.height(), 504);
  EXPECT_EQ(lens.getPixel32(105, 55), RED);
  EXPECT_EQ(lens.getPixel32(1001, 401), BLUE);
  EXPECT_EQ(model.outerRightBitmapData(), nullptr);
  model.drawEditDataToFixData();
  EXPECT_EQ(model.fixSunglassBitmapData->getPixel32(105, 55), RED);
  // The restore after opening a saved lens design.
  model.fixSunglassBitmapData->fillRect({0, 0, 10, 10}, GREEN);
  // Green was put into the committed lens print alone, so finding it in the working print shows
  // the direction of this copy.
  model.drawSubglassBitmapDataFromMyPage();
  EXPECT_EQ(model.sunglassBitmapData()->getPixel32(5, 5), GREEN);
}

// A text canvas that reports its calls and draws a mark whose place depends on the layout.
class FakeTextCanvas : public vesk::models::custom::ITextCanvas {
 public:
  // Each call adds one letter, so the string keeps the order as well as the number: h and s hide
  // and show the padding, R and r turn the reflected layout on and off.
  void hidePadding() override { calls += "h"; padding = false; }
  void showPadding() override { calls += "s"; padding = true; }
  void updateReflect(bool r) override { calls += r ? "R" : "r"; reflected = r; }
  // The mark tells in which state it was drawn: column 100 means the plain layout and 300 the
  // reflected one, red means hidden padding and blue visible padding.
  void drawInto(BitmapData& target, const runtime::bitmap::DrawOptions& options) const override {
    BitmapData src(1573, 312, true, 0x00000000);
    src.fillRect({reflected ? 300.0 : 100.0, 50, 10, 10}, padding ? BLUE : RED);
    target.draw(src, options);
  }
  std::string calls;
  bool padding = true;
  bool reflected = false;
};

TEST_F(PrintComposeTest, TextOnBothFacesUsesTheReflectedLayoutWithoutPadding) {
  model.setEditPart(EditPart::OUTER_BOTH);
  FakeTextCanvas text;
  model.drawBitmapDataForText(text, 1);
  // The first face is drawn between h and s. For the twin the padding is hidden again and the
  // layout reflected, then r and s put both back, so the caller finds the canvas as it was.
  EXPECT_EQ(text.calls, "hshRrs");
  EXPECT_EQ(model.outerRightBitmapData()->getPixel32(105, 55), RED);
  // The reflected mark covers 300 to 309 and flips to 1263 to 1272, which holds 1573 - 305 = 1268.
  // The plain layout would have landed around 1468, which the next check finds empty.
  EXPECT_EQ(model.outerLeftBitmapData()->getPixel32(1573 - 305, 55), RED);
  EXPECT_EQ(model.outerLeftBitmapData()->getPixel32(1573 - 105, 55), 0u);
  // A single part draws the canvas as it is.
  text.calls.clear();
  model.setEditPart(EditPart::INNER_RIGHT);
  model.drawBitmapDataForText(text, 1);
  // No calls at all means that the padding is still shown, which is why the mark is blue on the
  // next line.
  EXPECT_EQ(text.calls, "");
  EXPECT_EQ(model.innerRightBitmapData()->getPixel32(105, 55), BLUE);

  model.setMode(EditMode::SUNGLASS);
  // Both text paths refuse sunglass mode with an exception instead of drawing on a face or the
  // lens.
  EXPECT_THROW(model.drawBitmapDataForText(text, 1), std::logic_error);
  BitmapData a(1558, 504), b(1558, 504);
  EXPECT_THROW(model.drawBitmapDataForEffectText(a, b), std::logic_error);
}

TEST_F(PrintComposeTest, EffectTextPutsTheReflectedResultOnTheTwin) {
  model.setEditPart(EditPart::INNER_BOTH);
  auto first = markSource();
  auto second = std::make_shared<BitmapData>(1573, 312, true, 0x00000000);
  second->fillRect({400, 50, 10, 10}, BLUE);
  // The two pictures are already finished: the first goes to the inner left face as it is, the
  // second is flipped onto the inner right one. Columns 400 to 409 become 1163 to 1172, so 1573 -
  // 405 = 1168 is blue.
  model.drawBitmapDataForEffectText(*first, *second);
  EXPECT_EQ(model.innerLeftBitmapData()->getPixel32(105, 55), RED);
  EXPECT_EQ(model.innerRightBitmapData()->getPixel32(1573 - 405, 55), BLUE);
  EXPECT_EQ(model.innerRightBitmapData()->getPixel32(1573 - 105, 55), 0u);
}

// A collaboration canvas whose primary and twin containers hold marks at different places.
class FakeCollaborationCanvas : public vesk::models::custom::ICollaborationCanvas {
 public:
  // The bitmaps are declared further down but are built before this body runs, so they can be
  // filled here.
  FakeCollaborationCanvas() {
    primary.fillRect({100, 50, 10, 10}, RED);
    mirror.fillRect({400, 50, 10, 10}, GREEN);
  }
  // Counting the calls lets the test see that one draw fixes the canvas once, even when it fills
  // two faces.
  void fix() override { ++fixes; }
  const runtime::bitmap::IBitmapDrawable& getContainer() const override { return primary; }
  const runtime::bitmap::IBitmapDrawable& getMirrorContainer() const override { return mirror; }
  BitmapData primary{1573, 312, true, 0x00000000};
  BitmapData mirror{1573, 312, true, 0x00000000};
  int fixes = 0;
};

TEST_F(PrintComposeTest, CollaborationTakesTheTwinSideFromItsMirrorContainer) {
  FakeCollaborationCanvas canvas;
  model.setEditPart(EditPart::OUTER_BOTH);
  model.drawBitmapDataForCollaboration(canvas, 1);
  EXPECT_EQ(canvas.fixes, 1);
  EXPECT_EQ(model.outerRightBitmapData()->getPixel32(105, 55), RED);
  EXPECT_EQ(model.outerRightBitmapData()->getPixel32(405, 55), 0u);
  // The twin's mark comes from the mirror container and is still flipped, from column 405 to 1168.
  // The primary container's mark would have been at 1468.
  EXPECT_EQ(model.outerLeftBitmapData()->getPixel32(1573 - 405, 55), GREEN);
  EXPECT_EQ(model.outerLeftBitmapData()->getPixel32(1573 - 105, 55), 0u);
  // A single face gets the primary container only.
  model.setEditPart(EditPart::INNER_RIGHT);
  model.drawBitmapDataForCollaboration(canvas, 1);
  EXPECT_EQ(canvas.fixes, 2);
  EXPECT_EQ(model.innerRightBitmapData()->getPixel32(105, 55), RED);
  // Green here would mean that a single face had also taken the mirror container.
  EXPECT_EQ(model.innerRightBitmapData()->getPixel32(1573 - 405, 55), 0u);
  EXPECT_EQ(model.innerLeftBitmapData(), nullptr);
}

TEST_F(PrintComposeTest, IsPaintedTellsEmptyPrintsApart) {
  struct Case {
    const char* name;
    // A function and not a bitmap, so that every model gets a print of its own.
    std::function<std::shared_ptr<BitmapData>()> make;
    bool painted;
  };
  // Transparent and plain white prints both count as unpainted, while a single differing pixel is
  // enough to count as painted, on either background.
  const Case cases[] = {
      {"absent", [] { return nullptr; }, false},
      {"transparent", [] { return std::make_shared<BitmapData>(1573, 312, true, 0x00000000); }, false},
      {"all white", [] { return std::make_shared<BitmapData>(1573, 312, true, 0xFFFFFFFF); }, false},
      {"one red pixel",
       [] {
         auto b = std::make_shared<BitmapData>(1573, 312, true, 0x00000000);
         b->setPixel32(700, 100, RED);
         return b;
       },
       true},
      {"white with one red pixel",
       [] {
         auto b = std::make_shared<BitmapData>(1573, 312, true, 0xFFFFFFFF);
         b->setPixel32(0, 0, RED);
         return b;
       },
       true},
  };
  for (const auto& c : cases) {
    // The field is chosen through a member pointer and set on a new model whose other prints stay
    // unset, so one face on its own has to decide the answer.
    for (auto field : {&CustomModel::fixOuterLeftBitmapData, &CustomModel::fixInnerRightBitmapData}) {
      CustomModel m;
      m.*field = c.make();
      EXPECT_EQ(m.isPainted(), c.painted) << c.name;
    }
    CustomModel lens;
    lens.setMode(EditMode::SUNGLASS);
    // The case's bitmap has the size of a face, so it just tells whether a print exists. The lens
    // gets its own transparent print, with one red pixel for the painted cases.
    lens.fixSunglassBitmapData = c.make() ? std::make_shared<BitmapData>(1558, 504, true, 0) : nullptr;
    if (c.painted) lens.fixSunglassBitmapData->setPixel32(3, 3, RED);
    EXPECT_EQ(lens.isPainted(), c.painted) << "lens " << c.name;
  }
}

}  // namespace
