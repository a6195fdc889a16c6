/*
 * Builds the frame models in code, from a few millimetre sizes to finished GLB bytes. all() goes
 * through the catalogue and calls one of two builders for a model; both place the parts around the
 * shared front() and lensOutline() outlines. A builder adds images, then textures, shading methods
 * and materials, and last the meshes, because each stage needs index numbers or names from the
 * ones before it. The writer's offset has to be set ahead of the first mesh. In the loops over s,
 * -1 is the wearer's right side and 1 the left.
 */
#include "FrameModels.h"

#include <cmath>

#include "runtime/bitmap/BitmapData.h"
#include "runtime/bitmap/PngCodec.h"

namespace vesk::tools::models {

namespace {

using runtime::bitmap::BitmapData;
using runtime::bitmap::PngCodec;
using json = nlohmann::ordered_json;

// Temple height and print rows both follow from the ratio 1573 : 312, so a change to one of these
// sizes moves geometry as well as texture coordinates.
constexpr double kPrintWidth = 1573.0;
constexpr double kPrintHeight = 312.0;
constexpr double kPrintTexture = 1024.0;

// Blends blue, green and red separately and ignores the alpha of both inputs; the result is
// opaque. Halfway from 0xDD to 0x8A a channel is 221 - 41.5 = 179.5, rounded to 180. Keep t within
// 0 to 1, or a channel can leave its byte and spill into its neighbour.
std::uint32_t lerpColor(std::uint32_t a, std::uint32_t b, double t) {
  std::uint32_t out = 0xFF000000;
  for (int shift = 0; shift <= 16; shift += 8) {
    const double ca = (a >> shift) & 0xFF;
    const double cb = (b >> shift) & 0xFF;
    out |= static_cast<std::uint32_t>(std::lround(ca + (cb - ca) * t)) << shift;
  }
  return out;
}

// Gradient callers divide y by the height minus one, such as 31.0 for 32 rows, so that the last
// row lands exactly on the second colour.
std::vector<std::uint8_t> png(int w, int h, bool transparent, const std::function<std::uint32_t(int, int)>& pixel) {
  BitmapData bmp(w, h, transparent, 0);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) bmp.setPixel32(x, y, pixel(x, y));
  }
  return PngCodec::encode(bmp);
}

// An alpha other than 0xFF makes the bitmap transparent; an opaque colour gets a bitmap without
// transparency.
std::vector<std::uint8_t> flat(int w, int h, std::uint32_t argb) {
  return png(w, h, (argb >> 24) != 0xFF, [argb](int, int) { return argb; });
}

// A soft dark ellipse for the shadow under the frame.
std::vector<std::uint8_t> shadowImage() {
  return png(64, 64, true, [](int x, int y) {
    // Adding 0.5 samples pixel centres, which keeps the blob symmetric: x = 0 gives -0.984 and x =
    // 63 gives 0.984. The corners lie more than 1 from the centre and clamp to zero, and squaring
    // softens the fade. The four middle pixels reach alpha 105.
    const double dx = (x + 0.5) / 32.0 - 1.0;
    const double dy = (y + 0.5) / 32.0 - 1.0;
    const double d = std::sqrt(dx * dx + dy * dy);
    const double a = std::clamp(1.0 - d, 0.0, 1.0);
    return static_cast<std::uint32_t>(std::lround(a * a * 110.0)) << 24;
  });
}

// Six faces of a bright sky over a grey floor, for reflections.
std::vector<int> addCubeImages(GlbWriter& w) {
  const auto side = png(32, 32, false, [](int, int y) { return lerpColor(0xDDEEFF, 0x8A8A8A, y / 31.0); });
  std::vector<int> faces;
  const char* names[6] = {"env_px", "env_nx", "env_py", "env_ny", "env_pz", "env_nz"};
  // The order is +x, -x, +y, -y, +z, -z, so index 2 is the sky overhead and 3 the floor. The four
  // sides reuse one encoded picture, but each is embedded as an image of its own.
  for (int i = 0; i < 6; ++i) {
    if (i == 2) faces.push_back(w.addImage(names[i], flat(32, 32, 0xFFF0F8FF)));
    else if (i == 3) faces.push_back(w.addImage(names[i], flat(32, 32, 0xFF6E6E6E)));
    else faces.push_back(w.addImage(names[i], side));
  }
  return faces;
}

// Maps a 160 mm square around the origin to 0..1, with y flipped because v grows downwards. Depth
// plays no part, so a temple running straight back keeps the same u along its length.
glm::vec2 planarUv(const glm::vec3& p) { return glm::vec2(0.5f + p.x / 160.0f, 0.5f - p.y / 160.0f); }

// Front of a frame: two rims, a bridge and the end pieces towards the hinges at +-hingeX.
void front(MeshBuilder& m, float a, float b, float n, float rim, float cx, float hingeX, float hingeY) {
  // Both outlines of a rim use the same exponent and 56 points, as ring() joins them index by
  // index. The end piece starts halfway across the rim and stops at z = -3, where the builders
  // start their temples.
  for (int s : {-1, 1}) {
    const glm::vec2 c(s * cx, 0.0f);
    m.ring(superellipse(c, a, b, n, 56), superellipse(c, a + rim, b + rim, n, 56), -2.0f, 2.0f, planarUv);
    // End piece from the rim's outer side to the hinge.
    m.bar(glm::vec3(s * (cx + a + rim * 0.5f), hingeY, 0.0f), glm::vec3(s * hingeX, hingeY, -3.0f), 4.0f, 7.0f,
          planarUv);
  }
  // Bridge: a shallow arch between the rims' inner sides.
  const float x0 = cx - a - rim * 0.5f;
  const float y0 = b * 0.45f;
  const int segments = 6;
  for (int i = 0; i < segments; ++i) {
    const float t0 = static_cast<float>(i) / segments;
    const float t1 = static_cast<float>(i + 1) / segments;
    // x runs from -x0 to x0. With a = 25, rim 3.2 and bridge 16, cx is 36.2 and x0 is 9.6; the
    // sine is zero at both ends and lifts the middle by 3.5.
    const auto pt = [&](float t) {
      const float x = -x0 + 2.0f * x0 * t;
      const float y = y0 + 3.5f * std::sin(static_cast<float>(M_PI) * t);
      return glm::vec3(x, y, 0.5f);
    };
    m.bar(pt(t0), pt(t1), 3.5f, 3.5f, planarUv);
  }
}

// The lens is 0.6 larger than the rim's opening, so its edge lies inside the rim's material
// instead of meeting the opening exactly.
std::vector<glm::vec2> lensOutline(int s, float cx, float a, float b, float n) {
  return superellipse(glm::vec2(s * cx, 0.0f), a + 0.6f, b + 0.6f, n, 56);
}

}  // namespace

// The scale makes the print 1002 pixels wide, from x 14 to 1016, and 198.7 high. The last row
// therefore ends at 893.7, still within the 1024 texture.
PrintLayout FrameModels::layout001() { return {14.0, 1002.0 / kPrintWidth, {30.0, 254.0, 469.0, 695.0}}; }

PrintLayout FrameModels::layout002() { return {4.0, 1009.0 / kPrintWidth, {31.0, 231.0, 432.0, 633.0}}; }

std::vector<std::uint8_t> FrameModels::eyeglasses(const EyeglassShape& shape, const PrintLayout& layout) {
  GlbWriter w;
  // For a = 25, rim 3.2 and bridge 16 the lens centre is at 36.2 and the temple at 36.2 + 25 + 3.2
  // + 2.5 = 66.9.
  const float cx = shape.a + shape.rim + shape.bridge / 2.0f;
  const float templeX = cx + shape.a + shape.rim + 2.5f;
  const float templeLength = 120.0f;
  // Gives the temple's side the proportions of the print: 120 * 312 / 1573 = 23.8 mm.
  const float templeHeight = static_cast<float>(templeLength * kPrintHeight / kPrintWidth);
  const float templeY = shape.b * 0.2f;
  const float templeThick = 3.0f;
  const float zFront = -3.0f;
  // Pivot in the middle of the frame's depth, so that turning it keeps it centred and a side
  // view looks at the middle of a temple.
  w.setOffset(glm::vec3(0.0f, 0.0f, (templeLength - zFront) / 2.0f));
  w.setExtra("frameShape", shape.id);

  const int flameImg = w.addImage("flame", png(64, 64, false, [](int, int y) {
    return lerpColor(0x1C1C1C, 0x0C0C0C, y / 63.0);
  }));
  // A fully transparent print lets the temple's own colour show through the surfaces laid over it.
  const int printImg = w.addImage("print", flat(1024, 1024, 0x00FFFFFF));
  const int shadowImg = w.addImage("shadow", shadowImage());
  const int flameTex = w.addTexture("flame_texture", flameImg, true);
  const int printTex = w.addTexture("print_texture", printImg, false);
  const int shadowTex = w.addTexture("shadow_texture", shadowImg, false);

  w.addShadingMethod({{"name", "RimLight2"}, {"type", "rimLight"}, {"color", 0xFFFFFF}, {"strength", 0.5}, {"power", 0.5}});
  w.addShadingMethod({{"name", "ColorTransform1"}, {"type", "colorTransform"}, {"redOffset", 0}, {"greenOffset", 0},
                      {"blueOffset", 0}});

  // The method names must match the entries added above, and -1 means no texture. Temples, hinges
  // and prints have one material per side, so one side can change without the other.
  const int flame = w.addMaterial("flame", "texture", 0xFFFFFF, 1.0, flameTex, {"ColorTransform1", "RimLight2"});
  const int templeR = w.addMaterial("temple_R", "color", 0x222222, 1.0, -1, {});
  const int templeL = w.addMaterial("temple_L", "color", 0x222222, 1.0, -1, {});
  const int hingeR = w.addMaterial("hinge_R", "color", 0xB8B8B8, 1.0, -1, {});
  const int hingeL = w.addMaterial("hinge_L", "color", 0xB8B8B8, 1.0, -1, {});
  const int lens = w.addMaterial("lens", "color", 0xDDE8F0, 0.25, -1, {});
  const int printR = w.addMaterial("print_R", "texture", 0xFFFFFF, 1.0, printTex, {});
  const int printL = w.addMaterial("print_L", "texture", 0xFFFFFF, 1.0, printTex, {});
  const int shadow = w.addMaterial("shadow", "texture", 0xFFFFFF, 1.0, shadowTex, {});

  MeshBuilder frontMesh;
  front(frontMesh, shape.a, shape.b, shape.n, shape.rim, cx, templeX, templeY);
  w.addMesh("flame", frontMesh, flame);

  // The wearer's right side is -x in glTF space (the front faces +z).
  for (int s : {-1, 1}) {
    const bool right = s < 0;
    MeshBuilder temple;
    temple.bar(glm::vec3(s * templeX, templeY, zFront), glm::vec3(s * templeX, templeY, zFront - templeLength),
               templeThick, templeHeight, planarUv);
    w.addMesh(right ? "temple_R" : "temple_L", temple, right ? templeR : templeL);

    MeshBuilder hinge;
    // Between the end piece and the temple, ahead of the print surfaces.
    hinge.bar(glm::vec3(s * templeX, templeY, zFront + 2.5f), glm::vec3(s * templeX, templeY, zFront - 0.8f),
              templeThick + 1.5f, 8.0f, planarUv);
    w.addMesh(right ? "hinge_R" : "hinge_L", hinge, right ? hingeR : hingeL);
  }

  // Print surfaces: both faces of each temple, just off the temple body. In the texture every
  // row runs from the hinge end (left) to the tip (right), top row edge at the temple's top.
  const double rowH = kPrintHeight * layout.scale;
  const double u0 = layout.x / kPrintTexture;
  const double u1 = (layout.x + kPrintWidth * layout.scale) / kPrintTexture;
  const float yTop = templeY + templeHeight / 2.0f - 0.4f;
  const float yBottom = templeY - templeHeight / 2.0f + 0.4f;
  // The hinge block ends at z = -3.8 and is wider than the print surfaces are apart. Starting the
  // print at -4 keeps the hinge from covering its first part.
  const float zHinge = zFront - 1.0f;
  const float zTip = zFront - templeLength + 1.0f;
  for (int s : {-1, 1}) {
    const bool right = s < 0;
    MeshBuilder print;
    // Outer face first, then inner; rows: outer right, inner right, outer left, inner left.
    for (int face = 0; face < 2; ++face) {
      const bool outer = face == 0;
      // The print lies 0.12 outside the temple's face, 1.62 from its middle; at the same depth the
      // two surfaces would flicker.
      const float x = s * (templeX + (outer ? 1.0f : -1.0f) * (templeThick / 2.0f + 0.12f));
      // Rows 0 and 1 belong to the right temple, 2 and 3 to the left. The left inner face takes
      // row 3, so with layout001 v runs from 695 / 1024 = 0.679 to 0.873.
      const double top = layout.rows[(right ? 0 : 2) + face];
      const float v0 = static_cast<float>(top / kPrintTexture);
      const float v1 = static_cast<float>((top + rowH) / kPrintTexture);
      const glm::vec3 ht(x, yTop, zHinge), tt(x, yTop, zTip), tb(x, yBottom, zTip), hb(x, yBottom, zHinge);
      const glm::vec2 uht(static_cast<float>(u0), v0), utt(static_cast<float>(u1), v0), utb(static_cast<float>(u1), v1),
          uhb(static_cast<float>(u0), v1);
      // Normal pointing away from the temple: outward is s * x for the outer face.
      const bool normalPlusX = (s > 0) == outer;
      if (normalPlusX) print.quad(ht, hb, tb, tt, uht, uhb, utb, utt);
      else print.quad(ht, tt, tb, hb, uht, utt, utb, uhb);
    }
    w.addMesh(right ? "print_R" : "print_L", print, right ? printR : printL);
  }

  MeshBuilder lensMesh;
  for (int s : {-1, 1}) lensMesh.disc(lensOutline(s, cx, shape.a, shape.b, shape.n), 0.0f, planarUv);
  w.addMesh("lens", lensMesh, lens);

  MeshBuilder shadowMesh;
  const float ys = -shape.b - shape.rim - 22.0f;
  const float xs = templeX + 14.0f;
  // The corners are ordered so that the normal points up. The plane reaches 14 beyond the temples
  // at the sides and 5 past their tips.
  shadowMesh.quad(glm::vec3(-xs, ys, 18.0f), glm::vec3(xs, ys, 18.0f), glm::vec3(xs, ys, -templeLength - 8.0f),
                  glm::vec3(-xs, ys, -templeLength - 8.0f), glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1), glm::vec2(0, 1));
  w.addMesh("shadow", shadowMesh, shadow);
  return w.bytes();
}

// The one definition used by both the model builder and the catalogue, so that pictures drawn from
// the catalogue's shape fit the model. The returned reference stays valid until the program ends.
const EyeglassShape& FrameModels::sunglassShape() {
  static const EyeglassShape shape{"sunglass", 30.0f, 24.0f, 2.6f, 18.0f, 3.5f};
  return shape;
}

std::vector<std::uint8_t> FrameModels::sunglasses() {
  GlbWriter w;
  const EyeglassShape& shape = sunglassShape();
  const float a = shape.a;
  const float b = shape.b;
  const float n = shape.n;
  const float rim = shape.rim;
  const float cx = a + rim + shape.bridge / 2.0f;
  const float templeX = cx + a + rim + 2.5f;
  const float templeY = b * 0.35f;
  w.setOffset(glm::vec3(0.0f, 0.0f, 60.0f));
  w.setExtra("frameShape", shape.id);

  const int frameImg = w.addImage("frame", flat(64, 64, 0xFF181818));
  const int lensImg = w.addImage("lens_dummy", png(1024, 512, false, [](int, int y) {
    return lerpColor(0x9A9A9A, 0x5A5A5A, y / 511.0);
  }));
  const auto cube = addCubeImages(w);
  const int frameTex = w.addTexture("frame_texture", frameImg, true);
  const int lensTex = w.addTexture("lens_dummy", lensImg, false);

  w.addShadingMethod({{"name", "RimLight"}, {"type", "rimLight"}, {"color", 0xFFFFFF}, {"strength", 0.5}, {"power", 0.5}});
  w.addShadingMethod({{"name", "ColorTransform1"}, {"type", "colorTransform"}, {"redOffset", 0}, {"greenOffset", 0},
                      {"blueOffset", 0}});
  w.addShadingMethod({{"name", "EnvMap2"}, {"type", "envMap"}, {"alpha", 0.6}, {"cubeImages", cube}});
  // cubeImages holds image indices while mask is a texture index; the two number ranges are
  // separate and must not be mixed.
  w.addShadingMethod({{"name", "EnvMap3"}, {"type", "envMap"}, {"alpha", 0.5}, {"cubeImages", cube}, {"mask", lensTex}});

  const int frame = w.addMaterial("frame", "texture", 0xFFFFFF, 1.0, frameTex, {"ColorTransform1", "RimLight"});
  const int lens = w.addMaterial("lens", "texture", 0xFFFFFF, 0.92, lensTex, {"EnvMap3"});

  MeshBuilder frontMesh;
  front(frontMesh, a, b, n, rim, cx, templeX, templeY);
  w.addMesh("frame", frontMesh, frame);

  for (int s : {-1, 1}) {
    MeshBuilder temple;
    const glm::vec3 p0(s * templeX, templeY, -3.0f);
    const glm::vec3 p1(s * templeX, templeY, -118.0f);
    // The ear piece starts where the straight part ends, then drops 16 and turns 2 inwards over
    // the last 22 of depth.
    const glm::vec3 p2(s * (templeX - 2.0f), templeY - 16.0f, -140.0f);
    temple.bar(p0, p1, 3.0f, 6.0f, planarUv);
    temple.bar(p1, p2, 3.0f, 5.0f, planarUv);
    w.addMesh(s < 0 ? "temple_R" : "temple_L", temple, frame);
  }

  // Lens texture regions: the wearer's right lens (left as seen from the front) at x 39,
  // the other at x 540; both 444 x 364 from y 35 of the 1024 x 512 texture.
  MeshBuilder lensMesh;
  for (int s : {-1, 1}) {
    const float left = s * cx - a;
    const float top = b;
    const float regionX = s < 0 ? 39.0f : 540.0f;
    lensMesh.disc(lensOutline(s, cx, a, b, n), 0.0f, [=](const glm::vec3& p) {
      // For the right lens, left is -42.5 - 30 = -72.5, which maps to pixel 39, and the inner side
      // at -12.5 maps to 483. The outline's extra 0.6 reaches about 4.4 pixels past the region,
      // well short of the other lens at 540.
      const float u = (regionX + (p.x - left) / (2.0f * a) * 444.0f) / 1024.0f;
      const float v = (35.0f + (top - p.y) / (2.0f * b) * 364.0f) / 512.0f;
      return glm::vec2(u, v);
    });
  }
  w.addMesh("lens", lensMesh, lens);
  return w.bytes();
}

std::vector<CatalogueModel> FrameModels::catalogue() {
  // KVA: rounded-square or square lenses; PVA: round ones. The second model of each pair
  // differs in its bridge (21B) or in a heavier rim (22B).
  const EyeglassShape kva21{"rounded-square", 25.0f, 19.0f, 3.6f, 16.0f, 3.2f};
  const EyeglassShape kva21b{"rounded-square-wide-bridge", 25.5f, 18.5f, 4.0f, 17.0f, 3.2f};
  const EyeglassShape pva21{"round", 24.0f, 21.5f, 2.4f, 17.0f, 3.0f};
  const EyeglassShape pva21b{"round-narrow-bridge", 24.5f, 21.0f, 2.2f, 16.0f, 3.0f};
  const EyeglassShape kva22{"square", 26.0f, 18.0f, 4.5f, 17.0f, 3.4f};
  const EyeglassShape kva22b{"square-heavy-rim", 26.0f, 18.0f, 4.5f, 17.0f, 4.6f};
  const EyeglassShape pva22{"circle", 24.5f, 22.0f, 2.1f, 16.5f, 3.0f};
  const EyeglassShape pva22b{"circle-heavy-rim", 24.5f, 22.0f, 2.1f, 16.5f, 4.2f};
  return {
      {"KVA-21B-731", false, kva21}, {"KVA-21B-732", false, kva21b}, {"PVA-21B-847", false, pva21},
      {"PVA-21B-848", false, pva21b}, {"KVA-22B-418", false, kva22}, {"KVA-22B-419", false, kva22b},
      {"PVA-22B-253", false, pva22}, {"PVA-22B-254", false, pva22b}, {"TVA-22B-390", true, sunglassShape()},
  };
}

std::vector<ModelFile> FrameModels::all() {
  std::vector<ModelFile> out;
  for (const auto& model : catalogue()) {
    // Sunglasses have no print surfaces and so need no layout.
    if (model.sunglass) {
      out.push_back({model.code, sunglasses()});
      continue;
    }
    // The 21B line's PVA models have their own print rows; every other eyeglass model uses "001"'s.
    const bool pva21 = model.code.rfind("PVA-21B", 0) == 0;
    out.push_back({model.code, eyeglasses(model.shape, pva21 ? layout002() : layout001())});
  }
  return out;
}

}  // namespace vesk::tools::models
