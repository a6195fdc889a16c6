// The texture tool entered as the set pages enter it, on the real scene tree, then picked,
// turned, dragged, committed and saved.
#include "PatternFixture.h"

namespace vesk::testing {
namespace {

class TextureToolEndToEnd : public PatternFixture {};

TEST_F(TextureToolEndToEnd, EntersShowsTheFirstTexture) {
  enterTexture();
  EXPECT_EQ(path(), "custom/pattern");
  shot("texture_enter");
  auto canvas = PatternCanvas::getInstance();
  ASSERT_TRUE(canvas->band());
  EXPECT_NEAR(canvas->band()->y(), -107, 1e-9);
}

}  // namespace
}  // namespace vesk::testing
