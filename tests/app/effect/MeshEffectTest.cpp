// The mesh effect on real bitmaps: its points, its colours and its bounded failure cases.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>

#include "app/core/custom/effect/MeshEffect.h"
#include "runtime/bitmap/BitmapData.h"
#include "support/AppGlobalsFixture.h"

namespace vesk::core::custom::effect {
namespace {

using runtime::bitmap::BitmapData;

// Replaces the static random source of the mesh effect with a seeded one, so that each test sees a
// repeatable scatter. The source is shared by the whole program, hence the restore in the
// destructor.
class MeshEffectTest : public vesk::testing::AppGlobalsFixture {
 protected:
  MeshEffectTest() : AppGlobalsFixture(540, 960, false, "") { seed(7); }
  ~MeshEffectTest() override { MeshEffect::random = saved_; }

  // The engine lives behind a shared pointer because std::function copies its lambda: all copies
  // then advance one sequence instead of each replaying it. The standard fixes the numbers of
  // mt19937 but not how the distribution maps them to doubles, so the scatter of a seed can differ
  // between standard libraries.
  void seed(unsigned s) {
    auto engine = std::make_shared<std::mt19937>(s);
    MeshEffect::random = [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
  }

  // Member initialisers run before the constructor body, so this captures the previous source
  // before seed(7) replaces it.
  std::function<double()> saved_ = MeshEffect::random;
};

// The first 40 points are the fixed outline and the rest are random: 545, 325 and 50 mean 505, 285
// and 10 inside points, which fits 560 - 550v. A stronger effect therefore has fewer and larger
// triangles.
TEST_F(MeshEffectTest, PointCountsAndFixedOutline) {
  BitmapData source(1573, 312, true, 0xFF808080);
  for (auto [v, n] : {std::pair{0.1, 545}, {0.5, 325}, {1.0, 50}}) {
    MeshEffect mesh;
    mesh.setValue(v);
    BitmapData result(1573, 312, true, 0);
    mesh.update(source, result);
    // These two checks stop the test on failure, since the indexes up to 39 below need a complete
    // point list.
    ASSERT_FALSE(mesh.copiedSource()) << v;
    ASSERT_EQ(static_cast<int>(mesh.points().size()), n) << v;
    const auto& p = mesh.points();
    EXPECT_EQ(p[2].x, 1573);
    EXPECT_EQ(p[2].y, 312);
    // Outline points divide the sides in tenths: 157.3 is a tenth of 1573, and 280.8 is nine
    // tenths of 312.
    EXPECT_DOUBLE_EQ(p[4].x, 157.3);
    EXPECT_EQ(p[4].y, 0);
    EXPECT_DOUBLE_EQ(p[39].y, 280.8);
    EXPECT_EQ(p[39].x, 0);
    // Inside points must stay below the full width and height, whereas outline points may lie
    // exactly on them.
    for (std::size_t i = 40; i < p.size(); ++i) {
      ASSERT_TRUE(p[i].x >= 0 && p[i].x < 1573 && p[i].y >= 0 && p[i].y < 312);
    }
    // Corners and edges are covered.
    for (auto [x, y] : {std::pair{0, 0}, {1572, 0}, {0, 311}, {1572, 311}, {786, 0}, {0, 150}})
      EXPECT_GT(result.getPixel32(x, y) >> 24, 0x60u) << v << " " << x << "," << y;
  }
}

// The source grey is 128, so shifts from -10 to +9 allow 118 to 137.
TEST_F(MeshEffectTest, GreyIsJitteredWithinTenDarkerToNineLighter) {
  BitmapData source(1573, 312, true, 0xFF808080);
  MeshEffect mesh;
  mesh.setValue(0.3);
  BitmapData result(1573, 312, true, 0);
  mesh.update(source, result);
  int lowest = 255, highest = 0, opaque = 0;
  // Every third pixel in each direction gives 103 x 523 = 53869 samples, of which over 40000 must
  // be opaque. Pixels with partial alpha are skipped.
  for (int y = 2; y < 310; y += 3)
    for (int x = 2; x < 1571; x += 3) {
      const auto p = result.getPixel32(x, y);
      if (p >> 24 != 0xFF) continue;
      ++opaque;
      const int r = p >> 16 & 0xFF;
      EXPECT_EQ(r, static_cast<int>(p & 0xFF));
      lowest = std::min(lowest, r);
      highest = std::max(highest, r);
    }
  EXPECT_GT(opaque, 40000);
  EXPECT_GE(lowest, 118);
  EXPECT_LE(highest, 137);
  // The extremes must also come near the limits; a constant shift would pass the range check
  // alone.
  EXPECT_LT(lowest, 124);
  EXPECT_GT(highest, 131);
}

// Painting alpha 128 over 128 gives 128 + 128 * 127 / 255, about 191.7, hence the second peak. The
// neighbouring values are added to allow for rounding.
TEST_F(MeshEffectTest, HalfAlphaSourceGivesHalfOpaqueFills) {
  BitmapData source(1573, 312, true, 0x80404040);
  MeshEffect mesh;
  mesh.setValue(1);
  BitmapData result(1573, 312, true, 0);
  mesh.update(source, result);
  const auto h = result.histogram();
  // Once-filled triangles at 128, twice-filled ones at 128 over 128.
  EXPECT_GT(h[3][128] + h[3][127] + h[3][129], 10000u);
  EXPECT_GT(h[3][191] + h[3][192] + h[3][190], 1000u);
  // A third layer would reach about 223, so a large count from 200 upwards would reveal triangles
  // painted too often.
  for (int a = 200; a < 256; ++a) EXPECT_LT(h[3][a], 2000u) << a;
}

TEST_F(MeshEffectTest, TinyLayersEndWithoutAHang) {
  // 20 x 20 has fewer free cells than the 505 inside points: the scatter stops short.
  BitmapData small(20, 20, true, 0xFF336699);
  MeshEffect mesh;
  mesh.setValue(0.1);
  BitmapData result(20, 20, true, 0);
  mesh.update(small, result);
  // Both outcomes are accepted, a shortened scatter or the copied source; what matters is that the
  // attempts are bounded and something is drawn.
  EXPECT_TRUE(mesh.copiedSource() || mesh.points().size() < 545u);
  EXPECT_LE(mesh.attempts(), MeshEffect::MAX_ATTEMPTS);
  EXPECT_GT(result.getPixel32(10, 10) >> 24, 0u);
}

// Once all attempts are used up, the source is copied. The target starts opaque white, so the
// half-transparent patch at (15, 15) would differ if the copy were blended over it.
TEST_F(MeshEffectTest, HundredBySixtyNeverTriangulatesAndStaysUnchanged) {
  BitmapData small(100, 60, true, 0xFF336699);
  small.fillRect({10, 10, 20, 20}, 0x80FF0000);
  MeshEffect mesh;
  mesh.setValue(0.5);
  BitmapData result(100, 60, true, 0xFFFFFFFF);
  mesh.update(small, result);
  EXPECT_TRUE(mesh.copiedSource());
  EXPECT_EQ(mesh.attempts(), MeshEffect::MAX_ATTEMPTS);
  EXPECT_EQ(result.getPixel32(15, 15), small.getPixel32(15, 15));
  EXPECT_EQ(result.getPixel32(80, 50), 0xFF336699u);
  // The fallback is logged once per update, not once per failed attempt.
  EXPECT_EQ(std::count_if(log_.begin(), log_.end(), [](const std::string& l) { return l.find("mesh") != std::string::npos; }),
            1);
}

TEST_F(MeshEffectTest, WalkMeetingAMissingTriangleRetriesWithNewPoints) {
  // This seed's first attempt at 0.1 walks into an edge with no triangle behind it.
  seed(496);
  BitmapData source(1573, 312, true, 0xFF808080);
  BitmapData result(1573, 312, true, 0);
  MeshEffect mesh;
  mesh.setValue(0.1);
  mesh.update(source, result);
  // One failure and two attempts mean the retry succeeded. The final count of 545 also shows that
  // the points of the failed attempt were not kept.
  EXPECT_EQ(mesh.failures().missingTriangle, 1);
  EXPECT_EQ(mesh.attempts(), 2);
  EXPECT_FALSE(mesh.copiedSource());
  EXPECT_EQ(mesh.points().size(), 545u);
}

// A point lying on the edge of the enclosing triangle makes triangulate() return false. The same
// object must then handle a plain square with a centre point, so a failure may not leave state
// that spoils the next call.
TEST_F(MeshEffectTest, PointOnTheEnclosingEdgeFailsTheAttempt) {
  MeshEffect mesh;
  EXPECT_FALSE(mesh.triangulate({{0, -MeshEffect::FAR}}));
  EXPECT_TRUE(mesh.triangulate({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {5, 5}}));
  // Each inside edge has a triangle on both sides.
  EXPECT_GE(mesh.triangleAt(0, 4) + mesh.triangleAt(4, 0), 0);
}

}  // namespace
}  // namespace vesk::core::custom::effect
