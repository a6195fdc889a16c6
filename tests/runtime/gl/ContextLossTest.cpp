// The engine keeps drawing when something else in the process terminates an EGL display, and
// when its own display is lost anyway: the next render makes display and context again and
// uploads the meshes, textures and programs again.
#include <gtest/gtest.h>

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "GlTestScene.h"
#include "runtime/bitmap/BitmapData.h"
#include "runtime/gl/context/GlContext.h"
#include "runtime/gl/materials/ColorMaterial.h"
#include "runtime/gl/materials/RimLightMethod.h"
#include "runtime/gl/materials/TextureMaterial.h"
#include "runtime/gl/scene/Mesh.h"
#include "runtime/gl/scene/SkyBox.h"
#include "runtime/gl/textures/BitmapTexture.h"
#include "runtime/gl/textures/CubeTexture.h"
#include "runtime/gl/view/View3D.h"

namespace {

using runtime::bitmap::BitmapData;
using namespace runtime::gl;
using vesk::testing::GlTestScene;

// A textured quad on the left over a red sky box, a lit colour quad on the right.
struct Fixture {
  view::View3D view{64, 64};
  std::shared_ptr<scene::Mesh> left;
  Fixture() {
    view.setAntiAlias(4);
    view.camera()->setPosition(glm::vec3(0, 0, -100));
    view.camera()->setFieldOfView(90);
    view.scene()->addChild(GlTestScene::flatLight());
    view.scene()->addChild(std::make_shared<scene::SkyBox>(
        std::make_shared<textures::CubeTexture>(std::make_shared<BitmapData>(2, 2, false, 0xFFFF0000))));
    auto texture = std::make_shared<textures::BitmapTexture>(std::make_shared<BitmapData>(4, 4, false, 0xFF00FF00));
    left = std::make_shared<scene::Mesh>(GlTestScene::quad(80, 80), std::make_shared<materials::TextureMaterial>(texture));
    left->setPosition(glm::vec3(-50, 0, 0));
    view.scene()->addChild(left);
    auto rimmed = std::make_shared<materials::ColorMaterial>(0x0000FF);
    rimmed->addMethod(std::make_shared<materials::RimLightMethod>(0xFFFFFF, 0.0, 1.0));
    auto right = std::make_shared<scene::Mesh>(GlTestScene::quad(80, 80), rimmed);
    right->setPosition(glm::vec3(50, 0, 0));
    view.scene()->addChild(right);
  }
  // Renders a fresh picture (the view would otherwise keep its last one).
  std::unique_ptr<BitmapData> draw() {
    auto out = std::make_unique<BitmapData>(64, 64, false, 0);
    view.renderTo(*out);
    return out;
  }
};

bool near(std::uint32_t rgb, std::uint32_t want) {
  for (int shift : {0, 8, 16})
    if (std::abs(static_cast<int>((rgb >> shift) & 0xFF) - static_cast<int>((want >> shift) & 0xFF)) > 8) return false;
  return true;
}

void expectTheScene(const BitmapData& out, const char* when) {
  EXPECT_TRUE(near(out.getPixel(12, 32), 0x00FF00)) << when << ": textured quad " << std::hex << out.getPixel(12, 32);
  EXPECT_TRUE(near(out.getPixel(52, 32), 0x0000FF)) << when << ": colour quad " << std::hex << out.getPixel(52, 32);
  EXPECT_TRUE(near(out.getPixel(32, 2), 0xFF0000)) << when << ": sky box " << std::hex << out.getPixel(32, 2);
}

TEST(ContextLoss, AForeignTerminateOfTheSharedSurfacelessDisplayLeavesTheEngineDrawing) {
  Fixture f;
  expectTheScene(*f.draw(), "before");
  const auto generation = context::GlContext::shared().generation();
  // What a web view's one-time set-up does: initialise the surfaceless platform's default
  // display and terminate it again.
  auto getPlatformDisplay =
      reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
  ASSERT_NE(getPlatformDisplay, nullptr);
  EGLDisplay foreign = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  ASSERT_NE(foreign, EGL_NO_DISPLAY);
  ASSERT_EQ(eglInitialize(foreign, nullptr, nullptr), EGL_TRUE);
  ASSERT_EQ(eglTerminate(foreign), EGL_TRUE);

  expectTheScene(*f.draw(), "after a foreign terminate");
  const auto& platform = context::GlContext::shared().platform();
  EXPECT_TRUE(platform.rfind("device", 0) == 0 || platform.find("counted") != std::string::npos)
      << "a display that a foreign terminate can take away: " << platform;
  EXPECT_EQ(context::GlContext::shared().generation(), generation) << "nothing was lost";
}

TEST(ContextLoss, AfterItsDisplayIsTerminatedTheNextRenderDrawsTheSceneAgainAndLaterOnesToo) {
  Fixture f;
  expectTheScene(*f.draw(), "before");
  auto& context = context::GlContext::shared();
  const auto generation = context.generation();
  context.terminateDisplayForTesting();
  expectTheScene(*f.draw(), "first render after the loss");
  EXPECT_EQ(context.generation(), generation + 1);
  EXPECT_EQ(eglGetCurrentContext(), EGL_NO_CONTEXT) << "released after the render";
  // A change after the loss still shows: the mesh moved off the left.
  f.left->setPosition(glm::vec3(-500, 0, 0));
  EXPECT_TRUE(near(f.draw()->getPixel(12, 32), 0xFF0000)) << "sky where the quad was";
  EXPECT_EQ(context.generation(), generation + 1) << "made again once";

  // Render-on-demand of the view itself keeps working across a second loss.
  context.terminateDisplayForTesting();
  f.left->setPosition(glm::vec3(-50, 0, 0));
  f.view.render();
  ASSERT_TRUE(f.view.rendered());
  expectTheScene(*f.view.bitmap(), "second loss");
}

}  // namespace
