/*
 * Loads .glb models through Loader3D and GlbParser and checks three results: the order of
 * announced assets, the rendered picture, and the reason given when a file is refused. A Recorder
 * owns the library handed to a loader and turns its events into (type, name) pairs that tests
 * compare afterwards. Hand-made files are built in layers: withImage() alters the document of
 * triangle(), which passes it to glb() for packing into bytes. The refusal tests feed such files,
 * and cut or altered copies of real models, to loadData() and require that a refused file
 * announces nothing.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "GlTestScene.h"
#include "runtime/bitmap/PngCodec.h"
#include "runtime/gl/library/AssetLibrary.h"
#include "runtime/gl/loaders/GlbParser.h"
#include "runtime/gl/loaders/Loader3D.h"
#include "runtime/gl/loaders/ModelLoadError.h"
#include "runtime/gl/materials/EnvMapMethod.h"
#include "runtime/gl/materials/Material.h"
#include "runtime/gl/materials/RimLightMethod.h"
#include "runtime/gl/scene/Mesh.h"
#include "runtime/gl/scene/SkyBox.h"
#include "runtime/gl/view/View3D.h"

namespace {

using namespace runtime::gl;
using library::AssetEvent;
using library::AssetType;
using vesk::testing::GlTestScene;

using Announced = std::vector<std::pair<std::string, std::string>>;

// The listener captures this, so a Recorder must stay where it was constructed: in a copy the
// lambda would still write to the first object's events. Declare it before the loader that uses
// its library, so that the library outlives the loader.
struct Recorder {
  library::AssetLibrary library;
  Announced events;
  library::AssetLibrary::Listener listener = std::make_shared<std::function<void(const AssetEvent&)>>(
      [this](const AssetEvent& e) {
        // Completion concerns a whole file and not an asset, so it is recorded under a type name
        // of its own, which lets a test check its place in the same list.
        if (e.kind == AssetEvent::Kind::ResourceComplete) {
          events.emplace_back("resourceComplete", e.name);
        } else {
          events.emplace_back(std::string(library::assetTypeName(e.type)), e.name);
        }
      });
  Recorder() { library.setListener(listener); }
};

TEST(LoaderTest, AnnouncesAnEyeglassModelsAssetsInFileOrder) {
  Recorder rec;
  auto loader = std::make_shared<loaders::Loader3D>(rec.library);
  int completes = 0;
  loader->setOnResourceComplete([&] { ++completes; });
  ASSERT_TRUE(loader->load("file://" + std::string(VESK_SOURCE_DIR) + "/assets/models/KVA-21B-731.glb"))
      << loader->lastError();
  // The vectors are compared element by element, so order counts as well as content. Meshes do not
  // follow the order of the materials: temple_L is the third material but the fourth mesh, after
  // hinge_R.
  const Announced expected = {
      {"texture", "flame_texture"}, {"texture", "print_texture"}, {"texture", "shadow_texture"},
      {"shadingMethod", "RimLight2"}, {"shadingMethod", "ColorTransform1"},
      {"material", "flame"}, {"material", "temple_R"}, {"material", "temple_L"}, {"material", "hinge_R"},
      {"material", "hinge_L"}, {"material", "lens"}, {"material", "print_R"}, {"material", "print_L"},
      {"material", "shadow"},
      {"mesh", "flame"}, {"mesh", "temple_R"}, {"mesh", "hinge_R"}, {"mesh", "temple_L"}, {"mesh", "hinge_L"},
      {"mesh", "print_R"}, {"mesh", "print_L"}, {"mesh", "lens"}, {"mesh", "shadow"},
      {"resourceComplete", "KVA-21B-731.glb"}};
  EXPECT_EQ(rec.events, expected);
  EXPECT_EQ(completes, 1);
  // The completion event has no asset behind it: 24 events stand for 23 assets in the library.
  EXPECT_EQ(rec.library.assets().size(), expected.size() - 1);

  // Binding facts the preview relies on: flat-colour and texture materials told apart, the
  // two print materials share one texture, the frame carries its methods.
  auto material = [&](const char* name) {
    // The type is checked before the cast because names repeat across types: "flame" is both a
    // material and a mesh. Without a match the result is null, which is why the lookups are
    // asserted before they are dereferenced.
    for (const auto& a : loader->assets()) {
      if (a->assetType() == AssetType::Material && a->name() == name) return std::static_pointer_cast<materials::Material>(a);
    }
    return std::shared_ptr<materials::Material>();
  };
  ASSERT_TRUE(material("flame") && material("temple_R") && material("print_R") && material("print_L"));
  EXPECT_TRUE(material("flame")->isTextureMaterial());
  EXPECT_FALSE(material("temple_R")->isTextureMaterial());
  // Compares pointers, not pixels: both materials must hold the same texture object, so that one
  // drawing into its bitmap reaches both prints.
  EXPECT_EQ(material("print_R")->texture(), material("print_L")->texture());
  EXPECT_EQ(material("print_R")->texture()->bitmapData()->width(), 1024);
  ASSERT_EQ(material("flame")->methods().size(), 2u);
  // A material keeps its methods in its own order, which differs from the order of announcement,
  // where RimLight2 comes before ColorTransform1.
  EXPECT_EQ(material("flame")->methods()[0]->name(), "ColorTransform1");
  EXPECT_LT(material("lens")->alpha(), 1.0);
}

TEST(LoaderTest, AnnouncesTheSunglassModelsMethodsAndLensTexture) {
  Recorder rec;
  loaders::Loader3D loader(rec.library);
  ASSERT_TRUE(loader.load(std::string(VESK_SOURCE_DIR) + "/assets/models/TVA-22B-390.glb")) << loader.lastError();
  // Searches the whole list regardless of position, since this test cares about presence and, at
  // its end, about completion coming last.
  auto has = [&](const char* type, const char* name) {
    return std::find(rec.events.begin(), rec.events.end(), std::pair<std::string, std::string>(type, name)) !=
           rec.events.end();
  };
  for (const char* m : {"RimLight", "ColorTransform1", "EnvMap2", "EnvMap3"}) EXPECT_TRUE(has("shadingMethod", m)) << m;
  EXPECT_TRUE(has("material", "frame"));
  EXPECT_TRUE(has("texture", "lens_dummy"));
  EXPECT_FALSE(has("mesh", "shadow"));
  // The library looks assets up by name and returns the general asset type. The cast yields null
  // both for a missing asset and for one of another type, so a single assertion covers both.
  auto env3 = std::dynamic_pointer_cast<materials::EnvMapMethod>(rec.library.getAsset("EnvMap3"));
  ASSERT_TRUE(env3);
  EXPECT_TRUE(env3->envMap());
  EXPECT_TRUE(env3->mask());
  EXPECT_EQ(rec.events.back().first, "resourceComplete");
}

// Every model file renders: something is drawn, roughly in the middle of the picture.
TEST(LoaderTest, GeneratedModelsRenderInTheMiddleOfTheView) {
  for (const char* code : {"KVA-21B-731", "PVA-21B-847", "KVA-22B-418", "PVA-22B-253", "TVA-22B-390"}) {
    library::AssetLibrary lib;
    auto loader = std::make_shared<loaders::Loader3D>(lib);
    ASSERT_TRUE(loader->load(std::string(VESK_SOURCE_DIR) + "/assets/models/" + code + ".glb")) << code;
    view::View3D view(400, 300);
    view.setBackgroundColor(0xFFFFFF);
    view.camera()->setPosition(glm::vec3(0, 0, -240));
    view.camera()->setFieldOfView(80);
    const glm::quat tilt = glm::angleAxis(glm::radians(-10.0f), glm::vec3(1, 0, 0));
    const glm::quat spin = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0));
    // The right-hand factor acts first: the model turns 45 degrees about its own vertical axis and
    // is then tilted by 10 degrees. Swapping the factors would tilt the axis it turns about.
    loader->setTransform(glm::mat4_cast(glm::normalize(tilt * spin)));
    view.scene()->addChild(loader);
    view.render();
    // Written before the checks, so a model that fails them still leaves its picture in the binary
    // directory to look at.
    runtime::bitmap::PngCodec::writeFile(*view.bitmap(), std::string(VESK_BINARY_DIR) + "/gl-preview-" + code + ".png");
    // The bounds start inside out, so the first drawn pixel sets both ends. If nothing is drawn,
    // maxX stays -1 and the assertion after the loop reports it.
    int minX = 400, maxX = -1, minY = 300, maxY = -1;
    for (int y = 0; y < 300; ++y) {
      for (int x = 0; x < 400; ++x) {
        // Alpha is masked off; whatever is not exactly the white background counts as drawn.
        if ((view.bitmap()->getPixel32(x, y) & 0xFFFFFF) != 0xFFFFFF) {
          minX = std::min(minX, x);
          maxX = std::max(maxX, x);
          minY = std::min(minY, y);
          maxY = std::max(maxY, y);
        }
      }
    }
    ASSERT_GE(maxX, 0) << code << " drew nothing";
    EXPECT_GT(maxX - minX, 100) << code;
    // Tests the centre of the bounding box. A model spanning x from 100 to 300 has its centre at
    // 200; centres from 140 to 260 pass.
    EXPECT_NEAR((minX + maxX) / 2.0, 200.0, 60.0) << code;
    EXPECT_NEAR((minY + maxY) / 2.0, 150.0, 60.0) << code;
    // The view and library are still alive here, so the two checks that follow show that dispose()
    // itself took the assets out of the library and the loader out of the scene.
    loader->dispose();
    EXPECT_TRUE(lib.assets().empty());
    EXPECT_TRUE(view.scene()->root()->children().empty());
  }
}

// Packs a document and its binary data into one container: a 12-byte header, a JSON chunk, then a
// binary chunk unless bin is empty. Both payloads are padded to a multiple of 4, the JSON with
// spaces so that it still parses. An empty object dumps as 2 bytes, is padded to 4 and gives a
// 24-byte file.
std::vector<std::uint8_t> glb(const nlohmann::json& doc, const std::vector<std::uint8_t>& bin) {
  std::string json = doc.dump();
  while (json.size() % 4) json.push_back(' ');
  std::vector<std::uint8_t> b = bin;
  while (b.size() % 4) b.push_back(0);
  std::vector<std::uint8_t> out;
  // Writes the low byte first whatever the byte order of the host.
  auto put = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  put(0x46546C67);
  put(2);
  // The total covers the file header, 8 bytes of header for each chunk and the padded payloads, so
  // padding has to come first. With 400 bytes of JSON and 44 of data it is 12 + 8 + 400 + 8 + 44 =
  // 472.
  put(static_cast<std::uint32_t>(12 + 8 + json.size() + (b.empty() ? 0 : 8 + b.size())));
  put(static_cast<std::uint32_t>(json.size()));
  put(0x4E4F534A);
  out.insert(out.end(), json.begin(), json.end());
  if (!b.empty()) {
    put(static_cast<std::uint32_t>(b.size()));
    put(0x004E4942);
    out.insert(out.end(), b.begin(), b.end());
  }
  return out;
}

// One triangle; the mutator damages the document.
std::vector<std::uint8_t> triangle(const std::function<void(nlohmann::json&)>& damage) {
  // Nine floats take 36 bytes. The three 16-bit indices take 6 more, rounded up to 8, so the 44
  // bytes are already a multiple of 4 and the declared byteLength equals the chunk's length.
  std::vector<std::uint8_t> bin(36 + 8, 0);
  const float pos[9] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
  std::memcpy(bin.data(), pos, 36);
  const std::uint16_t idx[3] = {0, 1, 2};
  std::memcpy(bin.data() + 36, idx, 6);
  // In these braced lists, one made up of pairs that start with a string becomes a JSON object and
  // another list becomes an array. The additional braces around a single object make it an array
  // of one.
  nlohmann::json doc = {
      {"asset", {{"version", "2.0"}}},
      {"buffers", {{{"byteLength", bin.size()}}}},
      {"bufferViews", {{{"buffer", 0}, {"byteOffset", 0}, {"byteLength", 36}}, {{"buffer", 0}, {"byteOffset", 36}, {"byteLength", 6}}}},
      {"accessors",
       {{{"bufferView", 0}, {"componentType", 5126}, {"count", 3}, {"type", "VEC3"}, {"min", {0, 0, 0}}, {"max", {1, 1, 0}}},
        {{"bufferView", 1}, {"componentType", 5123}, {"count", 3}, {"type", "SCALAR"}}}},
      {"meshes", {{{"name", "tri"}, {"primitives", {{{"attributes", {{"POSITION", 0}}}, {"indices", 1}}}}}}},
      {"nodes", {{{"name", "tri"}, {"mesh", 0}}}},
      {"scenes", {{{"nodes", {0}}}}},
      {"scene", 0}};
  damage(doc);
  std::vector<std::uint8_t> data = bin;
  // "_bin" is a private channel from the mutator: it replaces the binary data as a whole and is
  // erased so that it never reaches the file. A mutator that changes the data's size must update
  // byteLength itself.
  if (doc.contains("_bin")) {
    data = doc["_bin"].get<std::vector<std::uint8_t>>();
    doc.erase("_bin");
  }
  return glb(doc, data);
}

// The start of a PNG (signature and header chunk) claiming the given size.
std::vector<std::uint8_t> pngHeader(std::uint32_t w, std::uint32_t h) {
  std::vector<std::uint8_t> b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  for (std::uint32_t v : {w, h}) {
    // PNG stores numbers with the high byte first, the reverse of put() in glb(): 100000 becomes
    // 00 01 86 A0.
    for (int shift = 24; shift >= 0; shift -= 8) b.push_back(static_cast<std::uint8_t>(v >> shift));
  }
  // Five bytes complete the 13 of the header chunk after the 8 of width and height; the last four
  // fill its checksum field. No image data follows, 33 bytes in all.
  b.insert(b.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0});
  return b;
}

// The triangle file with one embedded image and a texture using it.
std::vector<std::uint8_t> withImage(const std::vector<std::uint8_t>& image) {
  return triangle([image](nlohmann::json& d) {
    // The replacement data must repeat the triangle's positions and indices, because "_bin"
    // supplants everything triangle() had prepared.
    std::vector<std::uint8_t> bin(44, 0);
    const float pos[9] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    std::memcpy(bin.data(), pos, 36);
    const std::uint16_t idx[3] = {0, 1, 2};
    std::memcpy(bin.data() + 36, idx, 6);
    const std::size_t at = bin.size();
    bin.insert(bin.end(), image.begin(), image.end());
    d["_bin"] = bin;
    // Rounded up to match the padding glb() adds: a 33-byte image ends at 77, and the buffer is
    // declared as 80.
    d["buffers"][0]["byteLength"] = (bin.size() + 3) / 4 * 4;
    // Becomes view 2, after those of positions and indices, which is the number the image entry
    // refers to.
    d["bufferViews"].push_back({{"buffer", 0}, {"byteOffset", at}, {"byteLength", image.size()}});
    d["images"] = {{{"bufferView", 2}, {"mimeType", "image/png"}}};
    d["textures"] = {{{"source", 0}}};
  });
}

TEST(LoaderTest, ReadsAWellFormedHandMadeFile) {
  // The control for the refusal cases: the undamaged triangle must be readable, otherwise they
  // could fail for a reason other than their damage.
  const auto ok = triangle([](nlohmann::json&) {});
  auto parsed = loaders::GlbParser::parse(ok.data(), ok.size());
  ASSERT_EQ(parsed.roots.size(), 1u);
  auto mesh = std::dynamic_pointer_cast<scene::Mesh>(parsed.roots[0]);
  ASSERT_TRUE(mesh);
  EXPECT_EQ(mesh->geometry()->indices().size(), 3u);
  // glTF's +z becomes the engine's -z.
  EXPECT_EQ(mesh->geometry()->vertices()[1].position, glm::vec3(1, 0, 0));
}

TEST(LoaderTest, RefusesDamagedAndHostileFilesWithAReason) {
  const auto model = GlTestScene::readFile("assets/models/KVA-21B-731.glb");
  // The header survives the cut and still states the full length, so the mismatch with the bytes
  // present gives the file away.
  std::vector<std::uint8_t> truncated(model.begin(), model.begin() + static_cast<long>(model.size() / 2));
  std::vector<std::uint8_t> headerOnly(model.begin(), model.begin() + 16);
  std::vector<std::uint8_t> garbage(4096);
  // A fixed formula gives the same bytes in each run. Byte 0 comes out as 0, so the magic cannot
  // match by chance.
  for (std::size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<std::uint8_t>((i * 2654435761u) >> 13);
  std::vector<std::uint8_t> badJson = glb(nlohmann::json::object(), {});
  {
    const std::string broken = "{\"asset\": {\"version\": \"2.0\"";
    badJson = glb(nlohmann::json::object(), {});
    // The chunk of an empty object has room for 4 bytes, so the JSON text becomes {"as, an
    // unclosed string, while the lengths in the headers stay correct.
    std::memcpy(badJson.data() + 20, broken.data(), std::min(broken.size(), badJson.size() - 20));
  }
  std::string deep = std::string(200, '[') + std::string(200, ']');
  std::vector<std::uint8_t> nested = glb(nlohmann::json::object(), {});
  {
    // Keeps the file header and the first chunk header and replaces the text behind them. The
    // chunk length at offset 12 (400) and the total at offset 8 (420) are then patched, so that
    // nesting is the one thing wrong.
    nested.resize(20);
    while (deep.size() % 4) deep.push_back(' ');
    const auto len = static_cast<std::uint32_t>(deep.size());
    std::memcpy(nested.data() + 12, &len, 4);
    nested.insert(nested.end(), deep.begin(), deep.end());
    const auto total = static_cast<std::uint32_t>(nested.size());
    std::memcpy(nested.data() + 8, &total, 4);
  }

  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    const char* reason;
  };
  // Each entry damages one thing. A count of 1000 asks for 12000 bytes of positions from a 36-byte
  // view, and the node cycle makes node 0 its own child.
  const std::vector<Case> cases = {
      {"empty", {}, "shorter than"},
      {"header only", headerOnly, "shorter than"},
      {"truncated half", truncated, "truncated"},
      {"garbage", garbage, "bad magic"},
      {"broken JSON", badJson, "unreadable"},
      {"deep nesting", nested, "nested too deeply"},
      {"index past the vertices", triangle([](nlohmann::json& d) {
         std::vector<std::uint8_t> bin(44, 0);
         // Index 7 is out of range for three vertices. The data keeps its 44 bytes, so no length
         // check is tripped first.
         const std::uint16_t idx[3] = {0, 1, 7};
         std::memcpy(bin.data() + 36, idx, 6);
         d["_bin"] = bin;
       }), "index points past"},
      {"accessor past its view", triangle([](nlohmann::json& d) { d["accessors"][0]["count"] = 1000; }), ""},
      {"huge stride", triangle([](nlohmann::json& d) { d["bufferViews"][0]["byteStride"] = 1ull << 60; }), ""},
      {"huge offset", triangle([](nlohmann::json& d) { d["accessors"][0]["byteOffset"] = (1ull << 63) + 4; }), ""},
      {"bad accessor index", triangle([](nlohmann::json& d) { d["meshes"][0]["primitives"][0]["indices"] = 9; }), ""},
      {"bad material index", triangle([](nlohmann::json& d) { d["meshes"][0]["primitives"][0]["material"] = 3; }), ""},
      {"node cycle", triangle([](nlohmann::json& d) { d["nodes"][0]["children"] = {0}; }), ""},
      {"external buffer", triangle([](nlohmann::json& d) { d["buffers"][0]["uri"] = "../../etc/passwd"; }), ""},
      {"unknown method", triangle([](nlohmann::json& d) {
         d["materials"] = {{{"name", "m"}, {"extras", {{"methods", {"Nope"}}}}}};
         d["meshes"][0]["primitives"][0]["material"] = 0;
       }), "unknown method"},
      {"method of unknown type", triangle([](nlohmann::json& d) {
         d["extras"] = {{"shadingMethods", {{{"name", "X"}, {"type", "laser"}}}}};
       }), "unknown type"},
      {"image too large", withImage(pngHeader(100000, 1)), "size out of range"},
      {"image not a PNG", withImage(std::vector<std::uint8_t>(64, 0xFF)), "not a PNG"},
      {"image cut short", withImage(pngHeader(8, 8)), "image 0"},
      {"env map without faces", triangle([](nlohmann::json& d) {
         d["extras"] = {{"shadingMethods", {{{"name", "E"}, {"type", "envMap"}}}}};
       }), "six cubeImages"},
  };
  // A new library and loader for each case, so no event or error carries over from the one before.
  for (const auto& c : cases) {
    Recorder rec;
    loaders::Loader3D loader(rec.library);
    std::string error;
    loader.setOnLoadError([&](const std::string& m) { error = m; });
    bool completed = false;
    loader.setOnResourceComplete([&] { completed = true; });
    EXPECT_FALSE(loader.loadData(c.bytes, c.what)) << c.what;
    EXPECT_FALSE(completed) << c.what;
    EXPECT_TRUE(rec.events.empty()) << c.what << ": nothing is announced for a refused file";
    EXPECT_NE(error.find("model file refused"), std::string::npos) << c.what << ": " << error;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    EXPECT_TRUE(loader.children().empty()) << c.what;
  }
}

// Files cut anywhere or with bytes changed anywhere (the JSON chunk above all) are either read
// or refused with a reason: nothing else escapes, and a refused file announces nothing.
TEST(LoaderTest, CutOrAlteredFilesAreReadOrRefusedAndNothingElse) {
  for (const char* file : {"assets/models/KVA-21B-731.glb", "assets/models/TVA-22B-390.glb"}) {
    const auto model = GlTestScene::readFile(file);
    std::uint32_t jsonLength = 0;
    // The length of the JSON chunk is stored at byte 12 and its text starts at byte 20, which the
    // alterations below use to aim at it.
    std::memcpy(&jsonLength, model.data() + 12, 4);
    std::vector<std::vector<std::uint8_t>> variants;
    // The step exceeds a 97th of the size, so there are at most 97 cuts, from the empty file up to
    // just short of the whole. A 97000-byte file is cut every 1001 bytes.
    for (std::size_t n = 0; n < model.size(); n += 1 + model.size() / 97) {
      variants.emplace_back(model.begin(), model.begin() + static_cast<long>(n));
    }
    // The fixed seed makes each run produce the same variants, so the number in a failure message
    // can be reproduced.
    std::uint32_t seed = 12345;
    const auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    const char jsonBytes[] = "0123456789-e.\"[]{},:";
    for (int i = 0; i < 150; ++i) {
      auto bytes = model;
      const int changes = 1 + static_cast<int>(next() % 6);
      for (int c = 0; c < changes; ++c) {
        const std::size_t at = (next() % 2) ? 20 + next() % jsonLength : next() % bytes.size();
        switch (next() % 3) {
          case 0: bytes[at] ^= static_cast<std::uint8_t>(1u << (next() % 8)); break;
          // Characters that occur in JSON numbers and structure get further into the parser than
          // random bytes tend to. The subtraction leaves out the terminating zero.
          case 1: bytes[at] = static_cast<std::uint8_t>(jsonBytes[next() % (sizeof jsonBytes - 1)]); break;
          default: bytes[at] = static_cast<std::uint8_t>(next() >> 24); break;
        }
      }
      variants.push_back(std::move(bytes));
    }
    int refused = 0;
    for (std::size_t i = 0; i < variants.size(); ++i) {
      Recorder rec;
      loaders::Loader3D loader(rec.library);
      bool ok = false;
      ASSERT_NO_THROW(ok = loader.loadData(variants[i], "variant")) << file << " variant " << i;
      if (!ok) {
        ++refused;
        EXPECT_TRUE(rec.events.empty()) << file << " variant " << i;
        // Position 0 means that the message starts with the name given to loadData().
        EXPECT_EQ(loader.lastError().find("variant: model file refused"), 0u) << loader.lastError();
      } else {
        // An altered file may still be readable; it then has to announce its assets like a normal
        // one, with completion last.
        ASSERT_FALSE(rec.events.empty());
        EXPECT_EQ(rec.events.back().first, "resourceComplete");
      }
    }
    // The cuts number at most 97, so exceeding 100 also needs some of the 150 altered files to be
    // refused.
    EXPECT_GT(refused, 100) << file;
  }
}

TEST(LoaderTest, OnlyFileAddressesAndReadableFilesAreLoaded) {
  Recorder rec;
  loaders::Loader3D loader(rec.library);
  EXPECT_FALSE(loader.load("http://example.invalid/model.glb"));
  EXPECT_NE(loader.lastError().find("only file://"), std::string::npos);
  // This address passes the scheme check and fails at reading, which shows that the two errors are
  // told apart.
  EXPECT_FALSE(loader.load("file:///nonexistent/folder/model.glb"));
  EXPECT_NE(loader.lastError().find("cannot be read"), std::string::npos);
  EXPECT_TRUE(rec.events.empty());
}

TEST(LoaderTest, TheLibraryHasOneListenerAndRemovesOnlyItsOwn) {
  library::AssetLibrary lib;
  int a = 0;
  int b = 0;
  auto first = std::make_shared<std::function<void(const AssetEvent&)>>([&](const AssetEvent&) { ++a; });
  auto second = std::make_shared<std::function<void(const AssetEvent&)>>([&](const AssetEvent&) { ++b; });
  lib.setListener(first);
  lib.setListener(second);
  // A listener is identified by its shared pointer, so the caller must keep that pointer to remove
  // it later. Here first has already been replaced by second.
  lib.removeListener(first);  // not the holder: nothing changes
  EXPECT_TRUE(lib.hasListener(second));
  lib.announceResourceComplete("x");
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 1);
  lib.removeListener(second);
  // Announcing with no listener set is allowed and reaches nobody, so b stays at 1.
  lib.announceResourceComplete("x");
  EXPECT_EQ(b, 1);
}

}  // namespace
