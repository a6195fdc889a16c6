/*
 * Renders small scenes and reads pixels back to check colours, blending, material methods, the sky
 * box, zoom and the rule that an unchanged view is not drawn again. The fixture supplies a 64 by
 * 64 view; a test adds a light and usually a quad, calls render() and compares pixels through
 * expectNear(). Several tests then change the same scene step by step, so each step builds on the
 * state left by the previous one. The last two follow rendered() and the compositor's changed()
 * over repeated frames instead of looking at colours.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>

#include "GlTestScene.h"
#include "runtime/bitmap/BitmapData.h"
#include "runtime/compositor/Compositor.h"
#include "runtime/gl/context/GlContext.h"
#include "runtime/gl/materials/ColorMaterial.h"
#include "runtime/gl/materials/ColorTransformMethod.h"
#include "runtime/gl/materials/EnvMapMethod.h"
#include "runtime/gl/materials/RimLightMethod.h"
#include "runtime/gl/materials/TextureMaterial.h"
#include "runtime/gl/scene/Object3D.h"
#include "runtime/gl/scene/PointLight.h"
#include "runtime/gl/scene/Mesh.h"
#include "runtime/gl/scene/SkyBox.h"
#include "runtime/gl/view/View3D.h"

#include <EGL/egl.h>

namespace {

using runtime::bitmap::BitmapData;
using namespace runtime::gl;
using vesk::testing::GlTestScene;

// Shifts 24, 16, 8 and 0 select alpha, red, green and blue.
int channel(std::uint32_t argb, int shift) { return static_cast<int>((argb >> shift) & 0xFF); }

// The tolerance applies to each channel by itself. 0xFF7F0080 is within 1 of 0xFF800080, although
// as whole numbers they are 65536 apart.
void expectNear(std::uint32_t actual, std::uint32_t expected, int tolerance, const char* where) {
  for (int shift : {24, 16, 8, 0}) {
    EXPECT_NEAR(channel(actual, shift), channel(expected, shift), tolerance)
        << where << ": got 0x" << std::hex << actual << " want 0x" << expected;
  }
}

// At distance 100 a 90 degree field of view spans 2 * 100 * tan(45) = 200 units, so one unit is
// 0.32 pixels. The default quad of 200 just fills the view and one of 100 covers pixels 16 to 47.
// The sample positions in the tests depend on these numbers, so changing the camera or the view
// size here moves them all.
class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    view = std::make_unique<view::View3D>(64, 64);
    view->setAntiAlias(0);
    view->camera()->setPosition(glm::vec3(0, 0, -100));
    view->camera()->setFieldOfView(90);
  }
  // The scene gets the mesh as a child; it is also returned for tests that turn or hide it later.
  std::shared_ptr<scene::Mesh> addQuad(std::shared_ptr<materials::Material> material, float size = 200.0f) {
    auto mesh = std::make_shared<scene::Mesh>(GlTestScene::quad(size, size), std::move(material), "quad");
    view->scene()->addChild(mesh);
    return mesh;
  }
  std::unique_ptr<view::View3D> view;
};

// Four opaque texels, one for each quarter of a quad, given row by row from the top left.
std::shared_ptr<BitmapData> quadrants(std::uint32_t tl, std::uint32_t tr, std::uint32_t bl, std::uint32_t br) {
  auto bmp = std::make_shared<BitmapData>(2, 2, false, 0);
  bmp->setPixel32(0, 0, tl);
  bmp->setPixel32(1, 0, tr);
  bmp->setPixel32(0, 1, bl);
  bmp->setPixel32(1, 1, br);
  return bmp;
}

TEST_F(RenderTest, TexturedQuadShowsTheTextureColoursWhereTheyBelong) {
  view->scene()->addChild(GlTestScene::flatLight());
  auto texture = std::make_shared<textures::BitmapTexture>(quadrants(0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF));
  addQuad(std::make_shared<materials::TextureMaterial>(texture));
  view->render();
  const auto& out = *view->bitmap();
  ASSERT_EQ(out.width(), 64);
  ASSERT_EQ(out.height(), 64);
  // Rows come back top first: the texture's top-left texel is at the picture's top left.
  expectNear(out.getPixel32(16, 16), 0xFFFF0000, 8, "top left");
  // Columns and rows 16 and 47 lie near the middle of each half (0 to 31 and 32 to 63), away from
  // the seams where neighbouring texels could mix.
  expectNear(out.getPixel32(47, 16), 0xFF00FF00, 8, "top right");
  expectNear(out.getPixel32(16, 47), 0xFF0000FF, 8, "bottom left");
  expectNear(out.getPixel32(47, 47), 0xFFFFFFFF, 8, "bottom right");
}

TEST_F(RenderTest, ContextIsReleasedAfterRendering) {
  addQuad(std::make_shared<materials::ColorMaterial>(0xFF0000));
  view->render();
  // A context left current would stay bound to this thread and get in the way of other GL code
  // running on it.
  EXPECT_EQ(eglGetCurrentContext(), EGL_NO_CONTEXT);
  EXPECT_FALSE(context::GlContext::shared().renderer().empty());
}

TEST_F(RenderTest, AlphaBlendsOverTheBackground) {
  view->setBackgroundColor(0x0000FF);
  view->scene()->addChild(GlTestScene::flatLight());
  // A half-size quad: the outside shows the plain background.
  addQuad(std::make_shared<materials::ColorMaterial>(0xFF0000, 0.5), 100.0f);
  view->render();
  // Half of red over half of blue: 255 * 0.5 is about 128, or 0x80, in both channels. The quad
  // covers pixels 16 to 47, so (2, 2) shows plain background.
  expectNear(view->bitmap()->getPixel32(32, 32), 0xFF800080, 3, "blended centre");
  expectNear(view->bitmap()->getPixel32(2, 2), 0xFF0000FF, 1, "background");
}

TEST_F(RenderTest, TransparentBackgroundKeepsPartialAlphaInTheBitmap) {
  view->setBackgroundAlpha(0.0);
  view->scene()->addChild(GlTestScene::flatLight());
  addQuad(std::make_shared<materials::ColorMaterial>(0x00FF00, 0.5), 100.0f);
  view->render();
  ASSERT_TRUE(view->bitmap()->transparent());
  // Alpha is halved but green stays at FF, so getPixel32() gives colours that are not multiplied
  // by alpha. Where nothing was drawn the pixel must be exactly 0.
  expectNear(view->bitmap()->getPixel32(32, 32), 0x8000FF00, 3, "half green");
  EXPECT_EQ(view->bitmap()->getPixel32(2, 2), 0u);
}

TEST_F(RenderTest, RimLightBrightensTheSilhouette) {
  view->setBackgroundColor(0x000000);
  auto material = std::make_shared<materials::ColorMaterial>(0x404040);
  auto sphere = std::make_shared<scene::Mesh>(GlTestScene::sphere(60.0f), material, "ball");
  view->scene()->addChild(sphere);
  // Replaces the fixture's 64 by 64 size; the bitmaps given to renderTo() have the same 128 by 128
  // size.
  view->setSize(128, 128);
  BitmapData plain(128, 128, false, 0);
  view->renderTo(plain);
  auto rim = std::make_shared<materials::RimLightMethod>(0xFFFFFF, 1.0, 2.0);
  material->addMethod(rim);
  BitmapData lit(128, 128, false, 0);
  view->renderTo(lit);
  // Find the sphere's left edge on the middle row: the first pixel that is not background.
  int edge = -1;
  // Scanning stops at the middle column. If no pixel differs from black, edge stays -1, and 0
  // would mean that the ball touches the border; the assertion rejects both.
  for (int x = 0; x < 64; ++x) {
    if ((plain.getPixel32(x, 64) & 0xFFFFFF) != 0) {
      edge = x;
      break;
    }
  }
  ASSERT_GT(edge, 0);
  // One pixel inside the outline, so the sample is on the ball in both pictures.
  const int x = edge + 1;
  // The material and the rim are both grey tones, so the red channel can stand for all three. The
  // rim has to add more than 60 levels at the outline and at most 4 in the centre, where the
  // surface faces the camera.
  EXPECT_GT(channel(lit.getPixel32(x, 64), 16), channel(plain.getPixel32(x, 64), 16) + 60) << "silhouette";
  EXPECT_LE(channel(lit.getPixel32(64, 64), 16), channel(plain.getPixel32(64, 64), 16) + 4) << "centre";
  material->removeMethod(rim);
  BitmapData again(128, 128, false, 0);
  view->renderTo(again);
  // Exact equality is possible because the same scene is drawn a second time, with nothing left
  // over from the removed method.
  EXPECT_EQ(again.getPixel32(x, 64), plain.getPixel32(x, 64)) << "removing the method restores the plain look";
}

TEST_F(RenderTest, TextureHandedANewBitmapShowsItOnTheNextRender) {
  view->scene()->addChild(GlTestScene::flatLight());
  auto texture = std::make_shared<textures::BitmapTexture>(std::make_shared<BitmapData>(4, 4, false, 0xFFFF0000));
  addQuad(std::make_shared<materials::TextureMaterial>(texture));
  view->render();
  expectNear(view->bitmap()->getPixel32(32, 32), 0xFFFF0000, 2, "first bitmap");
  // The texture object stays the same and the material is not touched, so the new picture has to
  // come through the texture alone.
  texture->setBitmapData(std::make_shared<BitmapData>(4, 4, false, 0xFF00FF00));
  view->render();
  expectNear(view->bitmap()->getPixel32(32, 32), 0xFF00FF00, 2, "new bitmap");
  // Drawing into the bitmap it holds shows on the next render; a locked run of writes once
  // it is unlocked.
  texture->bitmapData()->fillRect({0, 0, 4, 4}, 0xFF0000FF);
  view->render();
  expectNear(view->bitmap()->getPixel32(32, 32), 0xFF0000FF, 2, "redrawn bitmap");
  texture->bitmapData()->lock();
  texture->bitmapData()->fillRect({0, 0, 4, 4}, 0xFFFFFF00);
  // The bitmap is already yellow here, but the lock holds the change back, so the render must
  // still show the blue from before.
  view->render();
  expectNear(view->bitmap()->getPixel32(32, 32), 0xFF0000FF, 2, "locked bitmap");
  texture->bitmapData()->unlock();
  view->render();
  expectNear(view->bitmap()->getPixel32(32, 32), 0xFFFFFF00, 2, "unlocked bitmap");
  // Pixels written straight into the surface, unannounced, show after invalidate().
  auto& bitmap = *texture->bitmapData();
  for (int y = 0; y < 4; ++y) {
    // The row address is found through the stride, in bytes, before the cast to pixels, because a
    // row may be longer than its width times 4. Such writes bypass the bitmap's own change
    // tracking, hence the invalidate() that follows.
    auto* row = reinterpret_cast<std::uint32_t*>(bitmap.data() + y * bitmap.stride());
    for (int x = 0; x < 4; ++x) row[x] = 0xFF000000;
  }
  texture->invalidate();
  view->render();
  expectNear(view->bitmap()->getPixel32(32, 32), 0xFF000000, 2, "invalidated bitmap");
}

// The frame colour and the lens reflection: methods added and taken off at run time change the
// next render, in the order they were added.
TEST_F(RenderTest, ColourTransformAndMaskedEnvironmentMapComeAndGoAtRunTime) {
  view->scene()->addChild(GlTestScene::flatLight());
  auto material = std::make_shared<materials::ColorMaterial>(0x800000);
  addQuad(material);
  const auto left = [&] { return view->bitmap()->getPixel32(16, 32); };
  const auto right = [&] { return view->bitmap()->getPixel32(47, 32); };
  view->render();
  expectNear(left(), 0xFF800000, 2, "plain");

  auto transform = std::make_shared<materials::ColorTransformMethod>("ColorTransform1");
  // 64 is 0x40, which lifts green from 00 to 40 and leaves red at 80.
  transform->greenOffset = 64;
  material->addMethod(transform);
  view->render();
  expectNear(left(), 0xFF804000, 2, "green offset");

  // One blue bitmap serves the whole cube, so the result does not depend on where the reflection
  // points.
  auto blue = std::make_shared<BitmapData>(2, 2, false, 0xFF0000FF);
  auto env = std::make_shared<materials::EnvMapMethod>(std::make_shared<textures::CubeTexture>(blue), 0.5, "EnvMap3");
  material->addMethod(env);
  view->render();
  // Each channel is the mean of 804000 and 0000FF: red 40, green 20, blue 80. The order shows in
  // green: with the reflection applied first, the offset would be added in full afterwards and
  // green would be 40.
  expectNear(left(), 0xFF402080, 3, "half reflection over the transformed colour");
  expectNear(right(), 0xFF402080, 3, "half reflection, no mask");

  // The mask's red channel scales the reflection: white on the left half, black on the right.
  auto mask = std::make_shared<textures::BitmapTexture>(quadrants(0xFFFFFFFF, 0xFF000000, 0xFFFFFFFF, 0xFF000000));
  // The mask is set on a method already attached to the material, and the next render has to pick
  // it up.
  env->setMask(mask);
  view->render();
  expectNear(left(), 0xFF402080, 3, "masked in");
  expectNear(right(), 0xFF804000, 3, "masked out");

  material->removeMethod(transform);
  view->render();
  // The reflection now blends with the plain 800000, so green drops to 0 while red and blue stay
  // as they were.
  expectNear(left(), 0xFF400080, 3, "reflection without the transform");
  material->removeMethod(env);
  EXPECT_TRUE(material->methods().empty());
  view->render();
  expectNear(left(), 0xFF800000, 2, "plain again");
}

TEST_F(RenderTest, MipmappedTextureRendersItsColour) {
  view->scene()->addChild(GlTestScene::flatLight());
  auto texture = std::make_shared<textures::BitmapTexture>(std::make_shared<BitmapData>(64, 64, false, 0xFF336699), true);
  // 20 units are about 6 pixels, so the 64-texel texture is shrunk roughly tenfold and smaller
  // mipmap levels come into use. The colour is uniform and has to survive at each level.
  addQuad(std::make_shared<materials::TextureMaterial>(texture), 20.0f);
  view->render();
  expectNear(view->bitmap()->getPixel32(32, 32), 0xFF336699, 3, "small mipmapped quad");
}

TEST_F(RenderTest, WhiteSkyBoxRendersWhiteBehindEverything) {
  view->setBackgroundColor(0x000000);
  auto white = std::make_shared<BitmapData>(2, 2, false, 0xFFFFFFFF);
  view->scene()->addChild(std::make_shared<scene::SkyBox>(std::make_shared<textures::CubeTexture>(white)));
  view->render();
  // Against a black background, white at both corners and in the centre can come from the sky box
  // alone.
  for (auto [x, y] : {std::pair{0, 0}, std::pair{32, 32}, std::pair{63, 63}}) {
    EXPECT_EQ(view->bitmap()->getPixel32(x, y), 0xFFFFFFFFu) << x << "," << y;
  }
}

// A zoom below 1 draws the same picture smaller about its centre, the sky box still all round it.
TEST_F(RenderTest, ZoomScalesThePictureAboutItsCentreAndDrawsAgain) {
  view->setBackgroundColor(0x000000);
  auto white = std::make_shared<BitmapData>(2, 2, false, 0xFFFFFFFF);
  view->scene()->addChild(std::make_shared<scene::SkyBox>(std::make_shared<textures::CubeTexture>(white)));
  view->scene()->addChild(GlTestScene::flatLight());
  addQuad(std::make_shared<materials::ColorMaterial>(0xFF0000));
  view->render();
  expectNear(view->bitmap()->getPixel32(2, 2), 0xFFFF0000, 8, "the whole view at zoom 1");
  view->setZoom(0.5);
  view->render();
  EXPECT_TRUE(view->rendered());
  const auto& out = *view->bitmap();
  // Zoom 0.5 shrinks the quad from 64 pixels to 32, covering 16 to 47. 17 and 46 are just inside
  // it; 14 and 49 in the next loop are just outside, where the white sky box must show.
  for (auto [x, y] : {std::pair{17, 17}, std::pair{32, 32}, std::pair{46, 46}}) expectNear(out.getPixel32(x, y), 0xFFFF0000, 8, "inside");
  for (auto [x, y] : {std::pair{14, 32}, std::pair{32, 49}, std::pair{2, 2}, std::pair{61, 61}})
    EXPECT_EQ(out.getPixel32(x, y), 0xFFFFFFFFu) << x << "," << y;
  // A zoom of 0 would leave no picture, so it is rejected with an exception.
  EXPECT_THROW(view->setZoom(0), std::invalid_argument);
}

TEST_F(RenderTest, HiddenObjectsAreNotDrawn) {
  view->setBackgroundColor(0x000000);
  view->scene()->addChild(GlTestScene::flatLight());
  auto mesh = addQuad(std::make_shared<materials::ColorMaterial>(0xFFFFFF));
  mesh->setVisible(false);
  view->render();
  // The background comes back opaque, hence FF in the alpha channel.
  EXPECT_EQ(view->bitmap()->getPixel32(32, 32), 0xFF000000u);
}

}  // namespace

// A still view keeps its picture; each kind of change draws it again once.
TEST_F(RenderTest, RendersOnlyWhenTheSceneCameraMaterialLightOrTextureChanged) {
  auto light = GlTestScene::flatLight();
  view->scene()->addChild(light);
  auto texture = std::make_shared<textures::BitmapTexture>(std::make_shared<BitmapData>(4, 4, false, 0xFFFF0000));
  auto material = std::make_shared<materials::TextureMaterial>(texture);
  auto mesh = addQuad(material);
  view->render();
  EXPECT_TRUE(view->rendered());
  // The version shows whether the bitmap was written to; a skipped render has to leave it alone,
  // so that whoever watches it sees no change.
  const auto before = view->bitmap()->version();
  view->render();
  EXPECT_FALSE(view->rendered());
  EXPECT_EQ(view->bitmap()->version(), before) << "a still view leaves its picture as it is";

  // Created here but not attached until the "method added" step, so that a later step can change
  // it in place.
  auto rim = std::make_shared<materials::RimLightMethod>(0xFFFFFF, 0.5);
  struct Step {
    const char* what;
    std::function<void()> change;
  };
  // The steps share one scene and run in this order. "mesh shown" needs the hiding before it, and
  // "method changed" needs the method already on the material; on their own they would change
  // nothing that is drawn.
  const Step steps[] = {
      {"camera moved", [&] { view->camera()->setPosition(glm::vec3(0, 0, -120)); }},
      {"field of view", [&] { view->camera()->setFieldOfView(80); }},
      {"mesh turned", [&] { mesh->setRotation(glm::angleAxis(0.2f, glm::vec3(0, 1, 0))); }},
      {"mesh hidden", [&] { mesh->setVisible(false); }},
      {"mesh shown", [&] { mesh->setVisible(true); }},
      {"material alpha", [&] { material->setAlpha(0.5); }},
      {"method added", [&] { material->addMethod(rim); }},
      {"method changed", [&] { rim->setStrength(0.9); }},
      {"light changed", [&] { light->diffuse = 0.2; }},
      {"texture drawn into", [&] { texture->bitmapData()->fillRect({0, 0, 2, 2}, 0xFF00FF00); }},
      {"texture invalidated", [&] { texture->invalidate(); }},
      {"new bitmap", [&] { texture->setBitmapData(std::make_shared<BitmapData>(4, 4, false, 0xFF0000FF)); }},
      {"background", [&] { view->setBackgroundColor(0x102030); }},
      {"object added", [&] { view->scene()->addChild(std::make_shared<scene::Object3D>("empty")); }},
  };
  for (const Step& step : steps) {
    step.change();
    // The first render must notice the change; the second must not repeat it. A change that was
    // never marked as handled would pass the first check and fail the second.
    view->render();
    EXPECT_TRUE(view->rendered()) << step.what;
    view->render();
    EXPECT_FALSE(view->rendered()) << step.what << ", then still";
  }
  // A turning preview renders every frame.
  for (int frame = 0; frame < 5; ++frame) {
    // Frame 0 sets the angle to 0, which is also a change, because the "mesh turned" step left the
    // mesh at 0.2.
    mesh->setRotation(glm::angleAxis(0.05f * frame, glm::vec3(0, 1, 0)));
    view->render();
    EXPECT_TRUE(view->rendered()) << "turning, frame " << frame;
  }
}

// The frame loop of a host: a still preview neither renders nor composes; a turning one does both
// every frame.
TEST_F(RenderTest, AStillPreviewComposesNothingAndATurningOneEveryFrame) {
  view->scene()->addChild(GlTestScene::flatLight());
  auto mesh = addQuad(std::make_shared<materials::ColorMaterial>(0x806040), 80);
  runtime::compositor::Compositor compositor(64, 64);
  // One frame as a host runs it: advance, then render, then compose with the view's bitmap.
  // Rendering has to come before composing, or the compositor would be handed the previous frame's
  // picture.
  auto tick = [&] {
    compositor.advance();
    view->render();
    compositor.compose(view->bitmap().get());
  };
  // The first frame has no earlier picture to keep, so it must be composed; the still frames are
  // measured against it.
  tick();
  EXPECT_TRUE(compositor.changed());
  for (int frame = 0; frame < 3; ++frame) {
    tick();
    EXPECT_FALSE(view->rendered()) << "still, frame " << frame;
    EXPECT_FALSE(compositor.changed()) << "still, frame " << frame;
  }
  // Counting from 1 makes the first angle 0.1, which differs from the unturned mesh. An angle of 0
  // would describe the rotation it already has.
  for (int frame = 1; frame <= 3; ++frame) {
    mesh->setRotation(glm::angleAxis(0.1f * frame, glm::vec3(0, 1, 0)));
    tick();
    EXPECT_TRUE(view->rendered()) << "turning, frame " << frame;
    EXPECT_TRUE(compositor.changed()) << "turning, frame " << frame;
  }
}
