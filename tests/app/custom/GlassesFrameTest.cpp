/*
 * Pins down the frame catalogue as the rest of the program sees it: each model's print area,
 * asset, camera offsets and ordered colours, and the SKU, JSON and render properties that follow
 * from type, id and colour. The order of a colour list matters, because colour indexes and
 * stepping are positions in it. Ids and colours outside the catalogue are accepted by the
 * constructor and show up as empty optionals, null properties or an index of -1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/datas/custom/GlassesFrame.h"
#include "app/datas/custom/SunglassProperty.h"

namespace {

using vesk::datas::custom::GlassesFrame;
using vesk::datas::custom::SunglassProperty;
using List = std::vector<std::string>;

TEST(GlassesFrameTest, DefaultFrame) {
  GlassesFrame f;
  EXPECT_EQ(f.type(), "normal");
  EXPECT_EQ(f.id(), "KVA-21B-731");
  EXPECT_EQ(f.colorCode(), "84");
  EXPECT_EQ(f.printArea(), std::optional<std::string>("001"));
  EXPECT_EQ(f.sku(), "KVA-21B-731-84");
  // "84" is the second of the model's colours "58", "84", "94", and indexes start at 0.
  EXPECT_EQ(f.getColorIndex(), 1);
  EXPECT_EQ(f.getColorLength(), 3);
  EXPECT_EQ(f.modelAssetClass(), std::optional<std::string>("_3D_KVA_21B_605"));
  EXPECT_EQ(f.outerCameraZ, -314);
  EXPECT_EQ(f.innerCameraX, 13);
  EXPECT_EQ(f.property()->toString(),
            "[GlassesProperty redOffSet=\"80\" greenOffSet=\"33\" blueOffSet=\"28\" rimLightColor=\"4071953\" "
            "diffuseColor=\"0\"]");
}

TEST(GlassesFrameTest, CatalogueRows) {
  // Expected catalogue entry for one model; the colours are compared as an ordered list, so moving
  // one fails the test.
  struct Row {
    const char* id;
    const char* area;
    const char* asset;  // "" when the model is downloaded
    double outerX, innerY;
    List colours;
  };
  const Row rows[] = {
      {"KVA-21B-731", "001", "_3D_KVA_21B_605", -9, -14, {"58", "84", "94"}},
      {"KVA-21B-732", "001", "_3D_KVA_21B_606", -9, -14, {"58", "84", "94"}},
      {"PVA-21B-847", "002", "_3D_VESK_PVA_21_964", -7, -11.4, {"76", "84", "82"}},
      {"PVA-21B-848", "002", "_3D_VESK_PVA_21_965", -7, -11.4, {"76", "84", "82"}},
      {"KVA-22B-418", "003", "", -7, -11.4, {"34", "58", "78", "84", "94"}},
      {"KVA-22B-419", "003", "", -7, -11.4, {"34", "58", "78", "84", "94"}},
      {"PVA-22B-253", "003", "", -7, -11.4, {"03", "58", "78", "84", "94"}},
      {"PVA-22B-254", "003", "", -7, -11.4, {"03", "58", "78", "84", "94"}},
      {"TVA-22B-390", "003", "_3D_VESK_SUNGLASS", 0, 0, {"100", "94", "284", "252", "02", "282", "43", "14", "92", "24"}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.id);
    GlassesFrame f(std::string(r.id) == "TVA-22B-390" ? "sunglass" : "normal", r.id, r.colours.front());
    EXPECT_EQ(f.printArea(), std::optional<std::string>(r.area));
    EXPECT_EQ(f.modelAssetClass().value_or(""), r.asset);
    EXPECT_EQ(f.outerCameraX, r.outerX);
    EXPECT_EQ(f.innerCameraY, r.innerY);
    EXPECT_EQ(GlassesFrame::getColorCodeListById(r.id), std::optional<List>(r.colours));
    // Every colour on offer must have render properties, or a selectable frame would have nothing
    // to be drawn with.
    for (const auto& c : r.colours) {
      GlassesFrame coloured(f.type(), r.id, c);
      EXPECT_NE(coloured.property(), nullptr) << c;
    }
  }
  EXPECT_EQ(GlassesFrame("sunglass", "TVA-22B-390", "100").sunglassCameraZ, -285);
}

TEST(GlassesFrameTest, SkusByTypeAndColour) {
  struct Case {
    const char* type;
    const char* id;
    const char* colour;
    const char* sku;
  };
  // A sunglass frame with another model's id takes the sunglass SKU for "94", which is in the
  // sunglass colour list, but keeps its own id for "58", which is not. Normal frames keep their id
  // whatever the colour.
  const Case cases[] = {
      {"sunglass", "TVA-22B-390", "24", "TVA-22B-390-24"},
      {"sunglass", "KVA-21B-731", "94", "TVA-22B-390-94"},
      {"sunglass", "TVA-22B-390", "86", "TVA-22B-390-86"},
      {"sunglass", "KVA-21B-731", "58", "KVA-21B-731-58"},
      {"normal", "TVA-22B-390", "94", "TVA-22B-390-94"},
      {"normal", "KVA-21B-731", "94", "KVA-21B-731-94"},
      {"normal", "KVA-22B-418", "58", "KVA-22B-418-58"},
  };
  for (const auto& c : cases) EXPECT_EQ(GlassesFrame(c.type, c.id, c.colour).sku(), c.sku) << c.id << c.colour;
}

TEST(GlassesFrameTest, ColourStepping) {
  GlassesFrame last("normal", "PVA-21B-847", "82");
  // "82" is the last of "76", "84", "82", so the step wraps round to the first.
  last.nextColor();
  EXPECT_EQ(last.colorCode(), "76");
  GlassesFrame absent("normal", "KVA-21B-731", "76");
  EXPECT_EQ(absent.getColorIndex(), -1);
  EXPECT_FALSE(absent.hasColor("76"));
  // From an index of -1 one step lands on 0, so a colour the model lacks moves to the first one it
  // has.
  absent.nextColor();
  EXPECT_EQ(absent.colorCode(), "58");
  absent.setColorIndex(2);
  EXPECT_EQ(absent.colorCode(), "94");
  EXPECT_TRUE(absent.hasColor("84"));
}

TEST(GlassesFrameTest, GlassesJsonObjects) {
  GlassesFrame lens("sunglass", "TVA-22B-390", "24");
  EXPECT_EQ(lens.colorName(), std::optional<std::string>("tortoiseshell2"));
  // The text is compared whole, so the order of the keys counts as well as their values.
  EXPECT_EQ(lens.toJson(),
            R"({"sku":"TVA-22B-390-24","type":"sunglass","id":"TVA-22B-390","colorCode":"24","colorName":"tortoiseshell2"})");
  GlassesFrame unnamed("normal", "KVA-22B-418", "34");
  EXPECT_FALSE(unnamed.colorName().has_value());
  // A colour without a name leaves the key out instead of writing a null or empty one.
  EXPECT_FALSE(unnamed.toObject().contains("colorName"));
  EXPECT_EQ(unnamed.toObject()["sku"], "KVA-22B-418-34");
}

TEST(GlassesFrameTest, SunglassPropertiesAndTextures) {
  GlassesFrame tortoise("sunglass", "TVA-22B-390", "24");
  // The property comes back as its base type; the cast yields null if a sunglass colour were given
  // plain glasses properties.
  auto p = std::dynamic_pointer_cast<const SunglassProperty>(tortoise.property());
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->texture, std::optional<int>(24));
  EXPECT_FALSE(p->emvmap);
  auto bmp = p->createTextureBitmapData();
  ASSERT_NE(bmp, nullptr);
  EXPECT_EQ(bmp->getPixel32(3, 3) >> 24, 0xFFu);
  // The first bitmap is still held here, so a different pointer proves that nothing is shared
  // between calls.
  EXPECT_NE(p->createTextureBitmapData(), bmp) << "a new bitmap each time";
  EXPECT_EQ(p->toString().rfind("[GlassesProperty ", 0), 0u);

  // The frame is a temporary gone by the end of the statement; the shared pointer keeps its
  // property usable.
  auto clear = std::dynamic_pointer_cast<const SunglassProperty>(GlassesFrame("sunglass", "TVA-22B-390", "100").property());
  ASSERT_NE(clear, nullptr);
  EXPECT_TRUE(clear->emvmap);
  // A colour without a texture returns null, so callers have to check before using the bitmap.
  EXPECT_EQ(clear->createTextureBitmapData(), nullptr);
  // "86" renders although it is never offered.
  GlassesFrame smoke("sunglass", "TVA-22B-390", "86");
  EXPECT_NE(smoke.property(), nullptr);
  // Having properties does not make a colour selectable: it is missing from the list and has no
  // name.
  EXPECT_FALSE(smoke.hasColor("86"));
  EXPECT_FALSE(smoke.colorName().has_value());
  EXPECT_EQ(GlassesFrame("normal", "KVA-21B-731", "94").property()->diffuseColor, 0x010101u);
}

TEST(GlassesFrameTest, ModelOutsideTheCatalogue) {
  GlassesFrame f("normal", "XYZ-00", "84");
  EXPECT_FALSE(f.printArea().has_value());
  EXPECT_FALSE(f.modelAssetClass().has_value());
  EXPECT_EQ(f.getColorLength(), 0);
  EXPECT_EQ(f.getColorIndex(), -1);
  EXPECT_EQ(f.property(), nullptr);
  EXPECT_FALSE(GlassesFrame::getColorCodeListById("XYZ-00").has_value());
  // With no colours to step through, the call must leave the code as it was.
  f.nextColor();
  EXPECT_EQ(f.colorCode(), "84");
  // The SKU is still joined from id and colour, so a well-formed SKU does not prove that the model
  // exists.
  EXPECT_EQ(f.sku(), "XYZ-00-84");
}

}  // namespace
