#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GlTestScene.h"
#include "runtime/gl/library/AssetLibrary.h"
#include "runtime/gl/loaders/Loader3D.h"
#include "runtime/gl/materials/Material.h"
#include "runtime/gl/view/View3D.h"

namespace {

using namespace runtime::gl;

// The print texture rows of layout "001" (outer right, inner right, outer left, inner left),
// where the outer right and inner left rows hold their prints mirrored. Seen from outside the
// face, each print must read left to right: its left half (red) left of its right half (blue).
class PrintLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    loader = std::make_shared<loaders::Loader3D>(lib);
    ASSERT_TRUE(loader->load(std::string(VESK_SOURCE_DIR) + "/assets/models/KVA-21B-731.glb"));
    for (const auto& a : loader->assets()) {
      if (a->assetType() == library::AssetType::Material && a->name() == "print_R") {
        texture = std::static_pointer_cast<materials::Material>(a)->texture();
      }
    }
    ASSERT_TRUE(texture);
    auto& bmp = *texture->bitmapData();
    const double rows[4] = {30, 254, 469, 695};
    const bool mirrored[4] = {true, false, false, true};
    const double s = 1002.0 / 1573.0;
    for (int r = 0; r < 4; ++r) {
      const double w = 1573 * s;
      const double h = 312 * s;
      const std::uint32_t leftColour = mirrored[r] ? 0xFF0000FF : 0xFFFF0000;
      const std::uint32_t rightColour = mirrored[r] ? 0xFFFF0000 : 0xFF0000FF;
      bmp.fillRect({14, rows[r], w / 2, h}, leftColour);
      bmp.fillRect({14 + w / 2, rows[r], w / 2, h}, rightColour);
    }
    texture->invalidate();
    view = std::make_unique<view::View3D>(300, 200);
    view->setBackgroundColor(0xFFFFFF);
    view->camera()->setPosition(glm::vec3(0, 0, -300));
    view->scene()->addChild(vesk::testing::GlTestScene::flatLight());
    view->scene()->addChild(loader);
  }

  void hideSide(const char* suffix) {
    for (const auto& a : loader->assets()) {
      if (a->assetType() == library::AssetType::Mesh && a->name().size() > 2 &&
          a->name().substr(a->name().size() - 2) == suffix) {
        std::static_pointer_cast<scene::Object3D>(a)->setVisible(false);
      }
    }
  }

  // Mean x of the red and of the blue pixels of a render at that spin.
  std::pair<double, double> render(float spinDegrees) {
    loader->setTransform(glm::mat4_cast(glm::angleAxis(glm::radians(spinDegrees), glm::vec3(0, 1, 0))));
    view->render();
    double rx = 0, bx = 0;
    int rn = 0, bn = 0;
    for (int y = 0; y < 200; ++y) {
      for (int x = 0; x < 300; ++x) {
        const auto p = view->bitmap()->getPixel32(x, y);
        const int r = (p >> 16) & 0xFF, b = p & 0xFF, g = (p >> 8) & 0xFF;
        if (r > 180 && b < 90 && g < 90) rx += x, ++rn;
        if (b > 180 && r < 90 && g < 90) bx += x, ++bn;
      }
    }
    EXPECT_GT(rn, 200);
    EXPECT_GT(bn, 200);
    return {rn ? rx / rn : 0, bn ? bx / bn : 0};
  }

  library::AssetLibrary lib;
  std::shared_ptr<loaders::Loader3D> loader;
  std::shared_ptr<textures::BitmapTexture> texture;
  std::unique_ptr<view::View3D> view;
};

TEST_F(PrintLayoutTest, OuterRightReadsLeftToRight) {
  auto [red, blue] = render(-90);
  EXPECT_LT(red, blue);
}

TEST_F(PrintLayoutTest, OuterLeftReadsLeftToRight) {
  auto [red, blue] = render(90);
  EXPECT_LT(red, blue);
}

TEST_F(PrintLayoutTest, InnerRightReadsLeftToRight) {
  hideSide("_L");
  auto [red, blue] = render(90);
  EXPECT_LT(red, blue);
}

TEST_F(PrintLayoutTest, InnerLeftReadsLeftToRight) {
  hideSide("_R");
  auto [red, blue] = render(-90);
  EXPECT_LT(red, blue);
}

}  // namespace
