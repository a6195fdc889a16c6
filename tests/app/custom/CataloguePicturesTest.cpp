// Every model and colour of the frame catalogue looks the same in its title picture, in the
// gallery fixtures' pictures and on the 3D model it opens: the same shape (the id that the
// artwork and the model file carry) and the same frame colour (the picture's colour is the
// nearest, among the model's colours, to what the GL renderer draws for that colour).
#include <gtest/gtest.h>

#include <png.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "CustomTestSupport.h"
#include "app/datas/custom/GlassesFrame.h"
#include "app/models/custom/CustomModel.h"
#include "app/models/custom/view3d/EmbeddedModelAsset.h"
#include "app/view3d/View3dDocument.h"
#include "runtime/bitmap/PngCodec.h"
#include "support/FileBytes.h"
#include "support/GlbFile.h"

namespace {

namespace fs = std::filesystem;
using runtime::bitmap::BitmapData;
using vesk::datas::custom::GlassesFrame;
using vesk::models::custom::CustomModel;
using vesk::models::custom::view3d::EmbeddedModelAsset;
using vesk::models::custom::view3d::View3dModel;
using vesk::models::custom::view3d::View3dScreen;
using vesk::testing::GlbFile;
using vesk::testing::readBytes;

const fs::path kAssets = fs::path(VESK_SOURCE_DIR) / "assets";

const std::vector<std::string> kModels = {"KVA-21B-731", "KVA-21B-732", "PVA-21B-847", "PVA-21B-848", "KVA-22B-418",
                                          "KVA-22B-419", "PVA-22B-253", "PVA-22B-254", "TVA-22B-390"};
// The sunglass title list's pictures, in the model's colour order.
const std::vector<std::string> kSunglassPictures = {
    "sungless_title_clear",  "sungless_title_black",     "sungless_title_brown",  "sungless_title_blue",
    "sungless_title_pink",   "sungless_title_yellow",    "sungless_title_mossgreen", "sungless_title_russet",
    "sungless_title_tortoisehell_1", "sungless_title_tortoisehell_2"};

std::string pictureName(const std::string& model, int index) {
  if (model == GlassesFrame::ID_VESK_TVA_22B_390) return kSunglassPictures.at(static_cast<std::size_t>(index));
  std::string code = model;
  std::erase(code, '-');
  return "title_" + code + "_" + std::to_string(index + 1);
}

// A title picture's drawing and the colour the packer puts for its "#TINT".
struct TitlePicture {
  std::string svg;
  std::string tint;
};

TitlePicture titlePicture(const std::string& name) {
  const char* atlas = name.rfind("sungless", 0) == 0 ? "PngSunglassTitleAsset" : "PngTitleAsset";
  const fs::path folder = kAssets / "atlases" / "src" / atlas;
  std::istringstream lines(readBytes(folder / "regions.txt"));
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string region, file, tint;
    words >> region >> file >> tint;
    if (region != name) continue;
    if (file.empty()) file = region + ".svg";
    return {readBytes(folder / file), tint};
  }
  return {};
}

std::string attribute(const std::string& svg, const std::string& name) {
  std::smatch m;
  if (std::regex_search(svg, m, std::regex(name + "=\"([^\"]*)\""))) return m[1];
  return "";
}

std::string modelShape(const std::string& bytes) {
  if (bytes.empty()) return "";
  const auto glb = GlbFile::parse(bytes);
  return glb.json.value("extras", nlohmann::ordered_json::object()).value("frameShape", "");
}

// The text chunks of a PNG file, read back by libpng.
std::map<std::string, std::string> pngTexts(const fs::path& path) {
  std::map<std::string, std::string> out;
  FILE* file = std::fopen(path.string().c_str(), "rb");
  if (!file) return out;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, file);
    png_read_info(png, info);
    png_textp texts = nullptr;
    const int n = png_get_text(png, info, &texts, nullptr);
    for (int i = 0; i < n; ++i) out[texts[i].key] = std::string(texts[i].text, texts[i].text_length);
  }
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(file);
  return out;
}

std::uint32_t hex(const std::string& text) { return static_cast<std::uint32_t>(std::stoul(text.substr(1), nullptr, 16)); }

double distance(std::uint32_t a, std::uint32_t b) {
  double d = 0;
  for (int shift : {16, 8, 0}) {
    const double c = static_cast<double>((a >> shift) & 0xFF) - static_cast<double>((b >> shift) & 0xFF);
    d += c * c;
  }
  return std::sqrt(d);
}

// The colours a picture gives its frame: its #TINT, or the fill of a frame drawn in its own
// colours (see-through and tortoiseshell frames).
std::vector<std::uint32_t> frameColours(const TitlePicture& picture) {
  if (!picture.tint.empty()) return {hex(picture.tint)};
  std::vector<std::uint32_t> out;
  for (const char* key : {"data-frame-base", "data-frame-spot"})
    if (auto v = attribute(picture.svg, key); !v.empty()) out.push_back(hex(v));
  return out;
}

TEST(CataloguePictures, EveryTitlePictureAndGalleryPictureHasTheShapeOfTheModelItOpens) {
  for (const auto& model : kModels) {
    const GlassesFrame frame(model == GlassesFrame::ID_VESK_TVA_22B_390 ? "sunglass" : "normal", model, "94");
    // The file the service hands out for the model code, and the embedded asset if it has one.
    const auto downloaded = modelShape(readBytes(kAssets / "models" / (model + ".glb")));
    ASSERT_NE(downloaded, "") << model;
    if (const auto& asset = frame.modelAssetClass()) {
      EmbeddedModelAsset::setFolder((kAssets / "models").string());
      const auto& bytes = EmbeddedModelAsset::data(*asset);
      EXPECT_EQ(modelShape(std::string(bytes.begin(), bytes.end())), downloaded) << model << " " << *asset;
    }
    const auto colours = GlassesFrame::getColorCodeListById(model);
    ASSERT_TRUE(colours) << model;
    for (int i = 0; i < static_cast<int>(colours->size()); ++i) {
      const auto name = pictureName(model, i);
      const auto picture = titlePicture(name);
      ASSERT_NE(picture.svg, "") << name;
      EXPECT_EQ(attribute(picture.svg, "data-frame-shape"), downloaded) << name;
      EXPECT_EQ(attribute(picture.svg, "data-frame-model"), model) << name;
    }
  }

  // The gallery fixtures: the pictures of a design name its SKU, have its frame's shape and
  // show the frame colour of its title picture.
  const auto galleries = nlohmann::json::parse(readBytes(kAssets / "service" / "galleries.json"));
  ASSERT_FALSE(galleries["galleries"].empty());
  for (const auto& item : galleries["galleries"]) {
    const std::string sku = item["sku"];
    const auto dash = sku.rfind('-');
    const std::string model = sku.substr(0, dash);
    const auto shape = modelShape(readBytes(kAssets / "models" / (model + ".glb")));
    const auto colours = *GlassesFrame::getColorCodeListById(model);
    const auto at = std::find(colours.begin(), colours.end(), sku.substr(dash + 1));
    ASSERT_NE(at, colours.end()) << sku;
    const auto frameColour = frameColours(titlePicture(pictureName(model, static_cast<int>(at - colours.begin())))).at(0);
    for (const char* key : {"galleryImage1Url", "galleryImage2Url"}) {
      const std::string url = item["images"][key];
      ASSERT_EQ(url.rfind("asset:", 0), 0u) << url;
      const auto texts = pngTexts(kAssets / "service" / url.substr(6));
      EXPECT_EQ(texts.count("sku") ? texts.at("sku") : "", sku) << url;
      EXPECT_EQ(texts.count("frameShape") ? texts.at("frameShape") : "", shape) << url;
      const auto picture = runtime::bitmap::PngCodec::readFile(kAssets / "service" / url.substr(6));
      int framePixels = 0;
      for (int y = 0; y < picture->height(); ++y)
        for (int x = 0; x < picture->width(); ++x) framePixels += distance(picture->getPixel(x, y), frameColour) < 8;
      EXPECT_GT(framePixels, 3000) << url;
    }
  }
}

// The 3D preview's front view of every catalogue frame, rendered headless on EGL.
class CatalogueColours : public ::testing::Test {
 protected:
  void SetUp() override {
    View3dModel::screenProvider = [this] {
      View3dScreen s;
      s.stageHeight = 960;
      s.contentScale = 0.5;
      s.destinationPath = "menu/part/index";
      s.editPart = custom.editPart();
      s.outputWidth = custom.outputWidth();
      s.outputHeight = custom.outputHeight();
      return s;
    };
    for (const auto& model : kModels) View3dModel::setModelUrl(model, (kAssets / "models" / (model + ".glb")).string());
    document = std::make_unique<vesk::view3d::View3dDocument>(*custom.view3d(), nullptr);
    document->place(540, 960);
  }

  // Pixels of the front view's frame within 40 of each colour.
  std::vector<int> render(const std::string& model, const std::string& colour, const std::vector<std::uint32_t>& of) {
    const bool sunglass = model == GlassesFrame::ID_VESK_TVA_22B_390;
    custom.setMode(sunglass ? "sunglass" : "temple");
    auto& view3d = *custom.view3d();
    view3d.clear();
    view3d.load(std::make_shared<GlassesFrame>(sunglass ? "sunglass" : "normal", model, colour));
    env.loop.runPending();
    if (!view3d.object3d()) return {};
    // As the editors show them: a blank lens print, or blank temple prints.
    if (sunglass) view3d.drawAndUploadBitmapTextureForSunglass(nullptr);
    else view3d.drawAndUploadBitmapTexture(nullptr, nullptr, nullptr, nullptr);
    view3d.rotationX = 0;
    view3d.rotationY = 0;
    view3d.scale = 1;
    view3d.updateRotate();
    document->camera()->setPosition(glm::vec3(0, 0, -260));
    document->render();
    const auto& frame = *document->bitmap();
    if (std::getenv("VESK_KEEP_FRAMES")) runtime::bitmap::PngCodec::writeFile(frame, "catalogue-" + model + "-" + colour + ".png");
    std::vector<int> counts(of.size(), 0);
    for (int y = 0; y < frame.height(); ++y)
      for (int x = 0; x < frame.width(); ++x) {
        const auto p = frame.getPixel(x, y);
        const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
        // Neither the white ground nor the grey of the sunglass lenses.
        if (std::min({r, g, b}) >= 245) continue;
        if (std::max({r, g, b}) - std::min({r, g, b}) < 12 && r > 60 && r < 180) continue;
        for (std::size_t i = 0; i < of.size(); ++i) counts[i] += distance(p, of[i]) < 40;
      }
    return counts;
  }

  vesk::testing::CustomEnvironment env;
  CustomModel custom;
  std::unique_ptr<vesk::view3d::View3dDocument> document;
};

TEST_F(CatalogueColours, EachColoursPictureIsTheNearestToItsRenderedFrame) {
  for (const auto& model : kModels) {
    const auto colours = *GlassesFrame::getColorCodeListById(model);
    std::vector<std::uint32_t> pictureColours;
    std::vector<std::size_t> owner;
    for (std::size_t i = 0; i < colours.size(); ++i) {
      const auto picture = titlePicture(pictureName(model, static_cast<int>(i)));
      const auto c = frameColours(picture);
      ASSERT_FALSE(c.empty()) << pictureName(model, static_cast<int>(i));
      for (auto v : c) {
        pictureColours.push_back(v);
        owner.push_back(i);
      }
    }
    for (std::size_t i = 0; i < colours.size(); ++i) {
      const auto counts = render(model, colours[i], pictureColours);
      ASSERT_EQ(counts.size(), pictureColours.size()) << model << " " << colours[i] << " did not load";
      // Every picture's share of the rendered frame, summed over its colours.
      std::vector<int> share(colours.size(), 0);
      for (std::size_t k = 0; k < counts.size(); ++k) share[owner[k]] += counts[k];
      const auto best = std::max_element(share.begin(), share.end()) - share.begin();
      std::ostringstream shares;
      for (std::size_t k = 0; k < share.size(); ++k) shares << " " << colours[k] << ":" << share[k];
      EXPECT_EQ(colours[static_cast<std::size_t>(best)], colours[i]) << model << " pixels near each picture:" << shares.str();
      EXPECT_GT(share[i], 300) << model << " " << colours[i] << shares.str();
    }
  }
}

}  // namespace
