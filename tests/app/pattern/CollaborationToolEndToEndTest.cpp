// The collaboration pattern tool entered as the set pages enter it ("outer_both", set
// 10000001 tried with its copyright loaded), then used through taps and drags on the composed
// frames: a pattern from the sheet, a drag it fits back from, OK to the part index and a save.
#include "PatternFixture.h"

#include "app/display/custom/normal/collaboration/CollaborationPatternPanel.h"
#include "app/display/custom/normal/collaboration/CollaborationPatternTool.h"
#include "app/display/custom/normal/collaboration/IconButton.h"
#include "runtime/services/Files.h"

namespace vesk::testing {
namespace {

using display::custom::normal::collaboration::CollaborationPatternPanel;
using Cast = casts::custom::normal::collaboration::CollaborationPatternCast;

class CollaborationToolEndToEnd : public PatternFixture {};

TEST_F(CollaborationToolEndToEnd, PickDragOkAndSavePutTheLeftImageOnTheTwinFace) {
  enterSet("10000001", "outer_both");
  shot("collaboration_enter");
  auto button = cast<Cast>()->tool();
  ASSERT_TRUE(button);
  // The fixed pattern of the set: any drag ends at its first fit.
  int fixed = -1;
  for (int i = 0; i < set()->getPatternLnegth(); ++i)
    if (set()->getPatternAt(i)->userControlType() == "02") fixed = i;
  ASSERT_GE(fixed, 0);

  tapOn(button->icon());
  step(1.2);
  auto panel = sheet<CollaborationPatternPanel>();
  ASSERT_TRUE(panel);
  shot("collaboration_sheet");
  tapOn(panel->icons().at(fixed));
  step(1.5);
  auto pattern = CollaborationCanvas::getInstance()->pattern();
  ASSERT_TRUE(pattern);
  auto data = pattern->data();
  EXPECT_EQ(data, set()->getPatternAt(fixed));
  const auto rightImage = data->rightImageBitmapData(), leftImage = data->leftImageBitmapData();

  dragOn(*CollaborationCanvas::getInstance(), 500, 100, 620, 160);
  step(0.5);
  EXPECT_EQ(pattern->transformationMatrix(), runtime::geom::Matrix());
  shot("collaboration_drag");
  ok();
  step(2);
  EXPECT_EQ(path(), "menu/part/index");

  ASSERT_TRUE(save());
  const auto folder = folderOf(*rows().front());
  const Json file = Json::parse(*runtime::services::Files::read(folder / "collaboration.json"));
  EXPECT_EQ(file["psGroupId"], "10000001");
  EXPECT_EQ(file["usePsData"]["patterns"]["patternOuterLeft"], Json::array({data->patternId()}));
  EXPECT_EQ(file["usePsData"]["patterns"]["patternOuterRight"], Json::array({data->patternId()}));
  auto right = readPng(folder / "outer_right.png"), left = readPng(folder / "outer_left.png");
  ASSERT_TRUE(right && left && rightImage && leftImage);
  // Sampled through two resamplings, edges of the motifs may move by a pixel.
  int rightOnRight = 0, leftOnRight = 0, leftOnLeft = 0, rightOnLeft = 0, samples = 0;
  for (int y = 15; y < 300; y += 31)
    for (int x = 25; x < 1550; x += 47) {
      ++samples;
      rightOnRight += close(right->getPixel32(x, y), rightImage->getPixel32(x, y), 40) ? 1 : 0;
      leftOnRight += close(right->getPixel32(x, y), leftImage->getPixel32(x, y), 40) ? 1 : 0;
      leftOnLeft += close(left->getPixel32(x, y), leftImage->getPixel32(x, y), 40) ? 1 : 0;
      rightOnLeft += close(left->getPixel32(x, y), rightImage->getPixel32(x, y), 40) ? 1 : 0;
    }
  EXPECT_GT(rightOnRight, samples * 2 / 3);
  EXPECT_GT(leftOnLeft, samples * 2 / 3) << "the left image, upright, on the twin face";
  EXPECT_LT(leftOnRight, samples / 3);
  EXPECT_LT(rightOnLeft, samples / 3);
}

}  // namespace
}  // namespace vesk::testing
