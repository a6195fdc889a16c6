// The committed generated assets are what their generators write today: the frame models,
// title artwork and gallery front views of tools/models, and the sheets that tools/atlases
// packs. Compared by content (geometry and JSON, region lists, decoded pixels), not by the
// bytes a zlib happens to give.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "runtime/bitmap/PngCodec.h"
#include "support/FileBytes.h"
#include "support/GlbFile.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using runtime::bitmap::BitmapData;
using runtime::bitmap::PngCodec;
using vesk::testing::GlbFile;
using vesk::testing::readBytes;

const fs::path kAssets = fs::path(VESK_SOURCE_DIR) / "assets";
const char* const kHint = " (regenerate with `ninja -C build models atlases` and commit the result)";

std::unique_ptr<BitmapData> decode(const std::string& bytes) {
  return PngCodec::decode(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

// Empty when both images have the same size and pixels, else what differs first.
std::string pixelDifference(const std::string& a, const std::string& b) {
  // Both strings must hold decodable images, as the results are used straight away.
  const auto x = decode(a);
  const auto y = decode(b);
  // Sizes come first because the loops below use x's bounds to read both images.
  if (x->width() != y->width() || x->height() != y->height()) {
    return "size " + std::to_string(x->width()) + "x" + std::to_string(x->height()) + " against " +
           std::to_string(y->width()) + "x" + std::to_string(y->height());
  }
  // Rows run outermost, so the pixel named is the topmost difference, and the leftmost within its
  // row.
  for (int row = 0; row < x->height(); ++row)
    for (int col = 0; col < x->width(); ++col)
      if (x->getPixel32(col, row) != y->getPixel32(col, row))
        return "pixel (" + std::to_string(col) + ", " + std::to_string(row) + ")";
  return "";
}

// Empty when both model files hold the same document, the same arrays and the same decoded
// images, wherever the images' encodings put the arrays in the buffer.
std::string glbDifference(const std::string& committedBytes, const std::string& writtenBytes) {
  const auto committed = GlbFile::parse(committedBytes);
  const auto written = GlbFile::parse(writtenBytes);
  const auto& views = committed.json.at("bufferViews");
  // The loop below indexes both files with the committed count, so unequal counts have to end
  // here.
  if (views.size() != written.json.at("bufferViews").size()) return "a different number of buffer views";
  // The buffer views that hold encoded images. They are compared as decoded pixels, while the
  // other views must match byte for byte. The set is taken from the committed file alone; a
  // written file whose images name other views is caught by the JSON comparison.
  std::set<std::size_t> imageViews;
  for (const auto& image : committed.json.value("images", nlohmann::ordered_json::array()))
    imageViews.insert(image.at("bufferView").get<std::size_t>());
  for (std::size_t i = 0; i < views.size(); ++i) {
    const auto a = committed.view(i);
    const auto b = written.view(i);
    if (imageViews.count(i)) {
      if (auto d = pixelDifference(a, b); !d.empty()) return "image of buffer view " + std::to_string(i) + ": " + d;
    } else if (a != b) {
      return "contents of buffer view " + std::to_string(i);
    }
  }
  // Takes the document by value, so erasing leaves the parsed files alone. An image that encodes
  // to another length changes its own byteLength, the offsets of later views and the buffer's
  // length; those are dropped, and everything else in the JSON still counts.
  auto layoutFree = [](nlohmann::ordered_json doc) {
    for (auto& v : doc["bufferViews"]) {
      v.erase("byteOffset");
      v.erase("byteLength");
    }
    for (auto& b : doc["buffers"]) b.erase("byteLength");
    return doc;
  };
  if (layoutFree(committed.json) != layoutFree(written.json)) return "the JSON document";
  return "";
}

// File names in the folder that begin with the prefix and have the extension; an empty prefix
// matches every name. A folder that does not exist gives an empty set instead of an exception, so
// the caller can report it as a failed expectation.
std::set<std::string> names(const fs::path& folder, const std::string& prefix, const std::string& extension) {
  std::set<std::string> out;
  if (!fs::is_directory(folder)) return out;
  for (const auto& e : fs::directory_iterator(folder)) {
    const auto name = e.path().filename().string();
    if (name.rfind(prefix, 0) == 0 && e.path().extension() == extension) out.insert(name);
  }
  return out;
}

// Gives 0 when the program succeeds. The quotes keep a path with spaces as one argument, and the
// generator's progress lines are thrown away.
int run(const std::string& program, const fs::path& argument) {
  const std::string command = "'" + program + "' '" + argument.string() + "' > /dev/null";
  return std::system(command.c_str());
}

// One generated folder against its committed copy: the same files with the same contents.
void expectSame(const fs::path& committed, const fs::path& written, const std::string& prefix,
                const std::string& extension) {
  // The freshly written folder decides what is compared. An empty set would skip the loop and pass
  // without checking anything, hence the assertion; it leaves this function but not the calling
  // test.
  const auto want = names(written, prefix, extension);
  ASSERT_FALSE(want.empty()) << "nothing written into " << written;
  // Comparing whole sets finds a committed file that is no longer generated as well as a new one
  // that was not committed. Being an EXPECT, it lets the loop go on to name differing contents.
  EXPECT_EQ(names(committed, prefix, extension), want) << committed << kHint;
  for (const auto& name : want) {
    const auto a = readBytes(committed / name);
    const auto b = readBytes(written / name);
    std::string difference;
    // A .png with no committed bytes is reported as missing before anything tries to decode it.
    if (extension == ".glb") difference = glbDifference(a, b);
    else if (extension == ".png") difference = a.empty() ? "missing" : pixelDifference(a, b);
    else if (a != b) difference = "text";
    EXPECT_EQ(difference, "") << (committed / name) << kHint;
  }
}

TEST(GeneratedAssets, TheCommittedModelsArtworkAndSheetsAreWhatTheGeneratorsWrite) {
  vesk::testing::TempDir dir;
  const fs::path out = dir.path() / "assets";
  // The packer's sources other than the generated title artwork.
  fs::create_directories(out / "atlases" / "src");
  for (const auto& e : fs::directory_iterator(kAssets / "atlases" / "src")) {
    const auto name = e.path().filename().string();
    // The two generated folders are left out of the copy, so whatever is found there later was
    // written by this run and not carried over from the committed tree.
    if (name == "PngTitleAsset" || name == "PngSunglassTitleAsset") continue;
    fs::copy(e.path(), out / "atlases" / "src" / name, fs::copy_options::recursive);
  }
  // The models have to come first: this run writes the title drawings that the packer reads
  // further down. A failure stops the test, because the later comparisons depend on its output.
  ASSERT_EQ(run(VESK_MODEL_GENERATOR, out), 0);
  expectSame(kAssets / "models", out / "models", "", ".glb");
  for (const char* title : {"PngTitleAsset", "PngSunglassTitleAsset"}) {
    const fs::path src = fs::path("atlases") / "src" / title;
    expectSame(kAssets / src, out / src, "", ".svg");
    expectSame(kAssets / src, out / src, "regions", ".txt");
  }
  expectSame(kAssets / "service" / "images", out / "service" / "images", "frame_", ".png");

  // Packs the copied sources together with the title drawings just generated, so a changed drawing
  // shows up in its sheet too.
  ASSERT_EQ(run(VESK_ATLAS_GENERATOR, out / "atlases"), 0);
  expectSame(kAssets / "atlases", out / "atlases", "", ".xml");
  expectSame(kAssets / "atlases", out / "atlases", "", ".png");
}

// The comparison itself: a changed array or a changed pixel is found, another encoding of the
// same pixels is not.
TEST(GeneratedAssets, ModelFilesDifferByContentNotByEncoding) {
  const auto committed = readBytes(kAssets / "models" / "KVA-21B-731.glb");
  ASSERT_FALSE(committed.empty());
  auto glb = GlbFile::parse(committed);
  EXPECT_EQ(glbDifference(committed, committed), "");

  // The same file with its images encoded again at another zlib level and filter.
  auto rebuild = [&glb](const std::function<std::string(std::size_t, const std::string&)>& viewBytes) {
    nlohmann::ordered_json doc = glb.json;
    std::string bin;
    for (std::size_t i = 0; i < doc["bufferViews"].size(); ++i) {
      while (bin.size() % 4) bin.push_back('\0');
      const auto bytes = viewBytes(i, glb.view(i));
      doc["bufferViews"][i]["byteOffset"] = bin.size();
      doc["bufferViews"][i]["byteLength"] = bytes.size();
      bin += bytes;
    }
    while (bin.size() % 4) bin.push_back('\0');
    // Set after the final padding, so the stated length matches the binary chunk exactly.
    doc["buffers"][0]["byteLength"] = bin.size();
    std::string json = doc.dump();
    while (json.size() % 4) json.push_back(' ');
    // Copies the number in the machine's own byte order, which is the little-endian order of the
    // format on a little-endian host.
    auto word = [](std::uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
    // The 28 bytes are the 12-byte file header and two 8-byte chunk headers. With 1000 bytes of
    // JSON and 4000 of binary data the total written is 5028.
    return word(0x46546C67) + word(2) + word(static_cast<std::uint32_t>(28 + json.size() + bin.size())) +
           word(static_cast<std::uint32_t>(json.size())) + word(0x4E4F534A) + json +
           word(static_cast<std::uint32_t>(bin.size())) + word(0x004E4942) + bin;
  };
  std::set<std::size_t> images;
  for (const auto& image : glb.json["images"]) images.insert(image["bufferView"].get<std::size_t>());
  // The set is sorted, so this is the lowest image view.
  const std::size_t firstImage = *images.begin();
  const auto reencoded = rebuild([&](std::size_t i, const std::string& bytes) {
    if (!images.count(i)) return bytes;
    const auto png = PngCodec::encode(*decode(bytes), 9, 0xF8);
    return std::string(png.begin(), png.end());
  });
  // Without this, an encoder that gave back identical bytes would make the next expectation prove
  // nothing.
  ASSERT_NE(reencoded, committed);
  EXPECT_EQ(glbDifference(committed, reencoded), "");

  const auto repainted = rebuild([&](std::size_t i, const std::string& bytes) {
    if (i != firstImage) return bytes;
    auto bitmap = decode(bytes);
    // Flips a single bit, the smallest change one colour channel can have, to show that the
    // comparison has no tolerance.
    bitmap->setPixel32(3, 3, bitmap->getPixel32(3, 3) ^ 0x00010000);
    const auto png = PngCodec::encode(*bitmap);
    return std::string(png.begin(), png.end());
  });
  // The other views pass through unchanged, so the exact message, with view and pixel, can be
  // expected.
  EXPECT_EQ(glbDifference(committed, repainted), "image of buffer view " + std::to_string(firstImage) + ": pixel (3, 3)");

  // A view that an accessor reads holds raw array data, not an image, so one flipped bit has to be
  // reported as differing contents.
  const std::size_t positions = glb.json["accessors"][0]["bufferView"].get<std::size_t>();
  const auto moved = rebuild([&](std::size_t i, std::string bytes) {
    if (i == positions) bytes[5] = static_cast<char>(bytes[5] ^ 1);
    return bytes;
  });
  EXPECT_EQ(glbDifference(committed, moved), "contents of buffer view " + std::to_string(positions));
}

}  // namespace
