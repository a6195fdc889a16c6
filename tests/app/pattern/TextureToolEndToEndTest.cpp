// The texture tool entered as the set pages enter it ("outer_both", the built-in set), then
// used through taps and drags on the composed frames: a texture from the sheet, a colour set
// turned once, the band dragged, OK to the effect menu and a save.
#include "PatternFixture.h"

#include <fstream>

#include "app/display/custom/normal/pattern/ColorPatternPanel.h"
#include "app/display/custom/normal/pattern/TexturePanel.h"
#include "runtime/services/Files.h"
#include "support/ScriptRun.h"

namespace vesk::testing {
namespace {

using display::custom::normal::pattern::ColorPatternPanel;
using display::custom::normal::pattern::TexturePanel;
using PatternCast = casts::custom::normal::pattern::PatternCast;

class TextureToolEndToEnd : public PatternFixture {};

TEST_F(TextureToolEndToEnd, PickTurnDragOkAndSaveRecordTheTextureOnBothOuterFaces) {
  enterTexture("outer_both");
  auto bar = cast<PatternCast>()->tool();
  auto canvas = PatternCanvas::getInstance();
  shot("texture_enter");

  tapOn(bar->textureButton());
  step(0.5);
  auto textures = sheet<TexturePanel>();
  ASSERT_TRUE(textures);
  shot("texture_icons");
  tapOn(textures->icon(8));  // "aloha"
  step(0.3);
  tapOn(textures->asset()->child("_draggArea"));
  step(0.5);
  EXPECT_FALSE(sheet<TexturePanel>());

  tapOn(bar->disc());
  step(0.5);
  auto colours = sheet<ColorPatternPanel>();
  ASSERT_TRUE(colours);
  tapOn(colours->disc(2));  // "beach"
  step(0.4);
  tapOn(colours->disc(2));  // turned once
  step(0.4);
  shot("texture_sheet");
  tapOn(colours->asset()->child("_draggArea"));
  step(0.5);
  EXPECT_EQ(texture->texturePattern(), "aloha");
  EXPECT_EQ(texture->colorPattern(), "beach");
  EXPECT_EQ(texture->angle(), 1u);

  // The face shows the turned colours: layer 0 of aloha takes the set's last colour.
  const auto moved = TextureModel::movedColors("beach", 1);
  const auto top = canvas->localToGlobal({0, 0}), bottom = canvas->localToGlobal({1080, 214});
  EXPECT_GT(pixelsNear(frame(), moved[0], static_cast<int>(top.x) + 20, static_cast<int>(top.y) + 5,
                       static_cast<int>(bottom.x) - 20, static_cast<int>(bottom.y) - 5),
            1000);

  dragOn(*canvas, 500, 100, 560, 130);
  step(0.2);
  EXPECT_NEAR(canvas->band()->x(), 60, 1e-6);
  shot("texture_drag");
  ok();
  step(1.5);
  EXPECT_EQ(path(), "menu/filter");

  ASSERT_TRUE(save());
  auto row = rows().front();
  const auto folder = folderOf(*row);
  const Json file = Json::parse(*runtime::services::Files::read(folder / "collaboration.json"));
  EXPECT_EQ(file["psGroupId"], "00000000");
  EXPECT_EQ(file["usePsData"]["patterns"]["patternOuterLeft"], Json::array({"original_aloha"}));
  EXPECT_EQ(file["usePsData"]["patterns"]["patternOuterRight"], Json::array({"original_aloha"}));
  EXPECT_EQ(file["usePsData"]["patterns"]["patternInnerLeft"], Json::array());
  // The twin face holds the mirror image of the band.
  auto right = readPng(folder / "outer_right.png"), left = readPng(folder / "outer_left.png");
  ASSERT_TRUE(right && left);
  int same = 0;
  for (int y = 20; y < 300; y += 37)
    for (int x = 30; x < 1540; x += 53) same += close(right->getPixel32(x, y), left->getPixel32(1572 - x, y), 30) ? 1 : 0;
  EXPECT_GT(same, 8 * 29 * 9 / 10);
}

}  // namespace
}  // namespace vesk::testing
