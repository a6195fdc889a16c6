/*
 * Turns the bytes of a binary glTF file into textures, shading methods, materials and a tree of
 * scene objects. The framing is checked first, then tinygltf reads the JSON and buffers while a
 * callback decodes the PNG images into a side store, and last a single-use builder converts the
 * model in dependency order. Vertices and node transforms are both mirrored in z and must stay in
 * step. What the checks refuse, and standard exceptions from reading or building, leave as a
 * ModelLoadError.
 */
#include "runtime/gl/loaders/GlbParser.h"

#define TINYGLTF_IMPLEMENTATION
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <tiny_gltf.h>
#pragma GCC diagnostic pop

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "runtime/bitmap/PngCodec.h"
#include "runtime/gl/loaders/ModelLoadError.h"
#include "runtime/gl/materials/ColorMaterial.h"
#include "runtime/gl/materials/ColorTransformMethod.h"
#include "runtime/gl/materials/EnvMapMethod.h"
#include "runtime/gl/materials/RimLightMethod.h"
#include "runtime/gl/materials/TextureMaterial.h"
#include "runtime/gl/scene/Mesh.h"
#include "runtime/gl/textures/BitmapTexture.h"
#include "runtime/gl/textures/CubeTexture.h"

namespace runtime::gl::loaders {

namespace {

using bitmap::BitmapData;

constexpr std::uint32_t kMagic = 0x46546C67;  // "glTF"
constexpr std::uint32_t kJsonChunk = 0x4E4F534A;
// Counts objects and arrays together; the 65th open bracket is refused.
constexpr std::size_t kMaxNestingDepth = 64;
// 4u << 20 is 4,194,304. The cap holds for one accessor, and an index accessor may have three
// times as many elements.
constexpr std::size_t kMaxVertices = 4u << 20;
// Roots have depth 0, so depth 32 is still accepted and a chain may be 33 nodes long. This bounds
// the recursion in node().
constexpr int kMaxNodeDepth = 32;

// The refusals in this file go through here, which gives them one prefix and one exception type.
// It never returns, so code after a failed check may rely on the checked condition.
[[noreturn]] void fail(const std::string& why) { throw ModelLoadError("model file refused: " + why); }

// Assembles the value byte by byte, lowest first, so neither alignment nor the host's byte order
// matters: 67 6C 54 46 gives 0x46546C67. The casts come before the shifts because a promoted int
// could overflow at << 24. The caller guarantees four readable bytes.
std::uint32_t readU32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// The container's own framing, checked before the JSON parser sees anything.
void checkFraming(const std::uint8_t* bytes, std::size_t size) {
  // 20 bytes are the 12-byte file header plus the length and type of the first chunk, so the
  // fixed-offset reads below stay inside the data.
  if (bytes == nullptr || size < 20) fail("shorter than a glTF binary header");
  if (size > GlbParser::kMaxFileSize) fail("larger than " + std::to_string(GlbParser::kMaxFileSize) + " bytes");
  if (readU32(bytes) != kMagic) fail("not a glTF binary (bad magic)");
  if (readU32(bytes + 4) != 2) fail("glTF binary version " + std::to_string(readU32(bytes + 4)) + " (only 2 is read)");
  const std::uint64_t total = readU32(bytes + 8);
  // Bytes beyond the declared total are tolerated; only a total larger than the data is refused.
  if (total > size) fail("truncated: the header says " + std::to_string(total) + " bytes, the data has " + std::to_string(size));
  const std::uint64_t jsonLength = readU32(bytes + 12);
  if (readU32(bytes + 16) != kJsonChunk) fail("the first chunk is not JSON");
  // Both operands are 64-bit, so a chunk length near 2^32 cannot wrap round and pass.
  if (20 + jsonLength > total) fail("truncated JSON chunk");
  // Deep nesting could exhaust the stack of a recursive JSON reader.
  std::size_t depth = 0;
  // Brackets inside strings are text and must not count, so the scan tracks quotes. A backslash
  // skips the next byte, which keeps \" from ending the string.
  bool inString = false;
  for (std::uint64_t i = 20; i < 20 + jsonLength; ++i) {
    const char c = static_cast<char>(bytes[i]);
    if (inString) {
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      if (++depth > kMaxNestingDepth) fail("JSON nested too deeply");
    } else if (c == '}' || c == ']') {
      // A stray closing bracket must not wrap the unsigned depth. Malformed JSON is left for the
      // parser to report.
      if (depth > 0) --depth;
    }
  }
  // Chunks start on multiples of four: a JSON length of 5 is rounded up to 8, so the next chunk
  // header is looked for at 28.
  std::uint64_t offset = 20 + ((jsonLength + 3) & ~std::uint64_t{3});
  // Walks the remaining chunks by their lengths, whatever their type. A tail shorter than a chunk
  // header ends the walk without an error.
  while (offset + 8 <= total) {
    const std::uint64_t len = readU32(bytes + offset);
    if (offset + 8 + len > total) fail("truncated binary chunk");
    offset += 8 + ((len + 3) & ~std::uint64_t{3});
  }
}

// These four callbacks stand in for tinygltf's file access, so a URI in the model cannot reach the
// disk: nothing exists, reads fail with a message, writes fail and paths come back unexpanded.
bool refuseFileExists(const std::string&, void*) { return false; }
std::string keepPath(const std::string& path, void*) { return path; }
bool refuseRead(std::vector<unsigned char>*, std::string* err, const std::string&, void*) {
  if (err != nullptr) *err += "external files are not read";
  return false;
}
bool refuseWrite(std::string*, const std::string&, const std::vector<unsigned char>&, void*) { return false; }

// Decodes PNG image data (only PNG; dimensions checked before decoding).
struct ImageStore {
  // Keyed by glTF image index. The pixels live here and not in tinygltf's own image records.
  std::map<int, std::shared_ptr<BitmapData>> bitmaps;
};

// Called by tinygltf for each image while the file loads. It reports failure through err and
// false, and catches decoder exceptions so that they don't unwind through the library.
bool decodeImage(tinygltf::Image* image, const int index, std::string* err, std::string*, int, int,
                 const unsigned char* bytes, int size, void* user) {
  auto* store = static_cast<ImageStore*>(user);
  static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // 24 bytes cover the signature, the first chunk's length and type, and the width and height read
  // below.
  if (size < 24 || std::memcmp(bytes, signature, 8) != 0) {
    if (err) *err += "image " + std::to_string(index) + " is not a PNG";
    return false;
  }
  // PNG stores integers with the highest byte first, unlike the glTF container: 00 00 02 00 is
  // 512.
  const auto be32 = [&](int at) {
    return (static_cast<std::uint32_t>(bytes[at]) << 24) | (static_cast<std::uint32_t>(bytes[at + 1]) << 16) |
           (static_cast<std::uint32_t>(bytes[at + 2]) << 8) | bytes[at + 3];
  };
  const std::uint32_t w = be32(16);
  const std::uint32_t h = be32(20);
  // Compared while still unsigned, so a huge value cannot turn negative and slip under the limit,
  // and done before the decoder has to allocate for that size.
  if (w == 0 || h == 0 || w > static_cast<std::uint32_t>(GlbParser::kMaxImageSide) ||
      h > static_cast<std::uint32_t>(GlbParser::kMaxImageSide)) {
    if (err) *err += "image " + std::to_string(index) + " has a size out of range";
    return false;
  }
  try {
    auto decoded = bitmap::PngCodec::decode(bytes, static_cast<std::size_t>(size));
    image->width = decoded->width();
    image->height = decoded->height();
    // Only the layout is recorded on the tinygltf image; imageBitmap() later fetches the pixels
    // from the store by index.
    image->component = 4;
    image->bits = 8;
    store->bitmaps[index] = std::shared_ptr<BitmapData>(std::move(decoded));
  } catch (const std::exception& e) {
    if (err) *err += "image " + std::to_string(index) + ": " + e.what();
    return false;
  }
  return true;
}

// Checked lookup for indices that come from the file. tinygltf uses -1 for an absent reference, so
// a missing required reference fails here too. The result refers into the list and is valid only
// as long as the list is unchanged.
template <typename T>
const T& at(const std::vector<T>& list, int index, const char* what) {
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
    fail(std::string(what) + " index " + std::to_string(index) + " out of range");
  }
  return list[static_cast<std::size_t>(index)];
}

// A missing key yields the fallback, but a key that is present with a wrong type or a non-finite
// value refuses the file, so mistakes in the extras are not hidden by defaults.
double number(const tinygltf::Value& v, const std::string& key, double fallback) {
  if (!v.IsObject() || !v.Has(key)) return fallback;
  const auto& n = v.Get(key);
  if (!n.IsNumber()) fail("extras value '" + key + "' is not a number");
  const double d = n.GetNumberAsDouble();
  if (!std::isfinite(d)) fail("extras value '" + key + "' is not finite");
  return d;
}

// A missing key and an empty string look the same to the caller, which treats both as not given.
std::string text(const tinygltf::Value& v, const std::string& key) {
  if (!v.IsObject() || !v.Has(key)) return {};
  const auto& s = v.Get(key);
  if (!s.IsString()) fail("extras value '" + key + "' is not text");
  return s.Get<std::string>();
}

// Takes colours as plain JSON numbers from 0 to 16777215 (0xFFFFFF). The range check precedes the
// cast, which drops any fraction: 255.9 becomes 255.
std::uint32_t color(const tinygltf::Value& v, const std::string& key, std::uint32_t fallback) {
  const double d = number(v, key, static_cast<double>(fallback));
  if (d < 0 || d > 0xFFFFFF) fail("extras colour '" + key + "' out of range");
  return static_cast<std::uint32_t>(d);
}

// Checked view of an accessor's elements.
class AccessorReader {
 public:
  // Does all the layout and range checks once, so that the element getters can read without
  // checking. The component type is left to the caller, who must test componentType() before using
  // floatAt or indexAt.
  AccessorReader(const tinygltf::Model& model, int index, int wantType, std::size_t maxCount)
      : accessor_(at(model.accessors, index, "accessor")) {
    if (accessor_.sparse.isSparse) fail("sparse accessors are not read");
    if (accessor_.type != wantType) fail("accessor " + std::to_string(index) + " has the wrong element type");
    if (accessor_.count > maxCount) fail("accessor " + std::to_string(index) + " has too many elements");
    const int componentSize = tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(accessor_.componentType));
    const int components = tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(accessor_.type));
    if (componentSize <= 0 || components <= 0) fail("accessor " + std::to_string(index) + " has an unknown layout");
    // For example, three floats take 4 * 3 = 12 bytes.
    elementSize_ = static_cast<std::size_t>(componentSize) * static_cast<std::size_t>(components);
    const auto& view = at(model.bufferViews, accessor_.bufferView, "bufferView");
    const auto& buffer = at(model.buffers, view.buffer, "buffer");
    // A stride of 0 means tightly packed elements. A stride below the element size would make
    // elements overlap, and 252 is the largest that glTF allows.
    stride_ = view.byteStride != 0 ? view.byteStride : elementSize_;
    if (stride_ < elementSize_ || stride_ > 252) fail("bufferView stride out of range");
    // Each term is bounded by the buffer size first, so the sums below cannot overflow.
    const std::uint64_t bufferSize = buffer.data.size();
    if (view.byteOffset > bufferSize || view.byteLength > bufferSize || accessor_.byteOffset > bufferSize) {
      fail("bufferView or accessor offset past the end of its buffer");
    }
    const std::uint64_t viewEnd = static_cast<std::uint64_t>(view.byteOffset) + view.byteLength;
    if (viewEnd > bufferSize) fail("bufferView past the end of its buffer");
    const std::uint64_t start = static_cast<std::uint64_t>(view.byteOffset) + accessor_.byteOffset;
    // With no elements, count - 1 would wrap round, so the range test is skipped.
    if (accessor_.count > 0) {
      // The last element needs only its own size and not a full stride: 3 elements of 12 bytes at
      // stride 16 end 16 * 2 + 12 = 44 bytes after the start, not 48.
      const std::uint64_t end = start + static_cast<std::uint64_t>(stride_) * (accessor_.count - 1) + elementSize_;
      if (end > viewEnd) fail("accessor " + std::to_string(index) + " reads past its bufferView");
    }
    base_ = buffer.data.data() + start;
  }

  std::size_t count() const { return accessor_.count; }
  int componentType() const { return accessor_.componentType; }

  // Copies with memcpy because the address need not be aligned for a float. NaN and infinity
  // become 0 instead of refusing the file. The element must be below count() and the component
  // within the element.
  float floatAt(std::size_t element, int component) const {
    float f = 0.0f;
    std::memcpy(&f, base_ + element * stride_ + static_cast<std::size_t>(component) * 4, 4);
    return std::isfinite(f) ? f : 0.0f;
  }

  // Widens the three index types to 32 bits. The default branch reads four bytes whatever the type
  // is, so the caller must have ruled out other component types.
  std::uint32_t indexAt(std::size_t element) const {
    const std::uint8_t* p = base_ + element * stride_;
    switch (accessor_.componentType) {
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return *p;
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
        std::uint16_t v = 0;
        std::memcpy(&v, p, 2);
        return v;
      }
      default: {
        std::uint32_t v = 0;
        std::memcpy(&v, p, 4);
        return v;
      }
    }
  }

 private:
  // This and base_ point into the model, which must outlive the reader and keep its buffers
  // unchanged.
  const tinygltf::Accessor& accessor_;
  std::size_t elementSize_ = 0;
  std::size_t stride_ = 0;
  const std::uint8_t* base_ = nullptr;
};

// Converts one loaded model. The lists it fills keep the file's order, so glTF indices can be used
// on them directly; methods are looked up by name instead.
class Builder {
 public:
  Builder(const tinygltf::Model& model, ImageStore& images) : model_(model), images_(images) {}

  ParsedModel build() {
    // The order matters: an environment map may name a texture as its mask, materials refer to
    // textures and methods, and meshes refer to materials.
    buildTextures();
    buildMethods();
    buildMaterials();
    buildNodes();
    // Moves the result out, so a builder serves for one build only.
    return std::move(out_);
  }

 private:
  std::shared_ptr<BitmapData> imageBitmap(int imageIndex) {
    // Called for its range check alone. The lookup below then catches an image that is listed but
    // was never decoded, such as one without data.
    at(model_.images, imageIndex, "image");
    auto it = images_.bitmaps.find(imageIndex);
    if (it == images_.bitmaps.end()) fail("image " + std::to_string(imageIndex) + " has no data");
    return it->second;
  }

  void buildTextures() {
    for (std::size_t i = 0; i < model_.textures.size(); ++i) {
      const auto& t = model_.textures[i];
      const auto& image = at(model_.images, t.source, "image");
      // An unnamed texture takes the name of its image.
      std::string name = !t.name.empty() ? t.name : image.name;
      // Mipmaps need an explicit boolean true; another type counts as false and is not refused.
      const bool mipmaps = t.extras.IsObject() && t.extras.Has("mipmaps") && t.extras.Get("mipmaps").IsBool() &&
                           t.extras.Get("mipmaps").Get<bool>();
      // Each texture owns its bitmap: binders replace and dispose them independently.
      auto bitmap = std::shared_ptr<BitmapData>(imageBitmap(t.source)->clone());
      auto texture = std::make_shared<textures::BitmapTexture>(std::move(bitmap), mipmaps, std::move(name));
      textures_.push_back(texture);
      out_.assets.push_back(texture);
    }
  }

  std::shared_ptr<textures::BitmapTexture> textureAt(int index) {
    return at(textures_, index, "texture");
  }

  // Reads the engine's own shading methods from the extras at the root of the model, where glTF
  // has no field for them. A model without the list simply has none.
  void buildMethods() {
    const auto& extras = model_.extras;
    if (!extras.IsObject() || !extras.Has("shadingMethods")) return;
    const auto& list = extras.Get("shadingMethods");
    if (!list.IsArray()) fail("extras 'shadingMethods' is not a list");
    for (std::size_t i = 0; i < list.ArrayLen(); ++i) {
      const auto& m = list.Get(static_cast<int>(i));
      if (!m.IsObject()) fail("a shading method entry is not an object");
      const std::string name = text(m, "name");
      const std::string type = text(m, "type");
      if (name.empty()) fail("a shading method has no name");
      // Materials refer to methods by name, so a second definition would make the reference
      // ambiguous.
      if (methods_.count(name) != 0) fail("shading method '" + name + "' is defined twice");
      std::shared_ptr<materials::ShadingMethod> method;
      if (type == "rimLight") {
        method = std::make_shared<materials::RimLightMethod>(color(m, "color", 0xFFFFFF), number(m, "strength", 0.4),
                                                             number(m, "power", 2.0), name);
      } else if (type == "colorTransform") {
        // An omitted multiplier becomes 1 and an omitted offset 0.
        auto ct = std::make_shared<materials::ColorTransformMethod>(name);
        ct->redMultiplier = number(m, "redMultiplier", 1.0);
        ct->greenMultiplier = number(m, "greenMultiplier", 1.0);
        ct->blueMultiplier = number(m, "blueMultiplier", 1.0);
        ct->alphaMultiplier = number(m, "alphaMultiplier", 1.0);
        ct->redOffset = number(m, "redOffset", 0.0);
        ct->greenOffset = number(m, "greenOffset", 0.0);
        ct->blueOffset = number(m, "blueOffset", 0.0);
        ct->alphaOffset = number(m, "alphaOffset", 0.0);
        method = ct;
      } else if (type == "envMap") {
        if (!m.Has("cubeImages") || !m.Get("cubeImages").IsArray() || m.Get("cubeImages").ArrayLen() != 6) {
          fail("environment map '" + name + "' needs six cubeImages");
        }
        textures::CubeTexture::Faces faces;
        // These indices name images and not textures, and the faces share the store's bitmaps
        // without a clone.
        for (int f = 0; f < 6; ++f) {
          const auto& v = m.Get("cubeImages").Get(f);
          if (!v.IsInt()) fail("environment map '" + name + "' has a bad cube image index");
          faces[static_cast<std::size_t>(f)] = imageBitmap(v.GetNumberAsInt());
        }
        std::shared_ptr<textures::CubeTexture> cube;
        try {
          cube = std::make_shared<textures::CubeTexture>(faces, name + "_cube");
        } catch (const std::invalid_argument&) {
          fail("environment map '" + name + "' has cube faces that are not square or not of one size");
        }
        // Added at once, while the methods wait until the loop has ended: an environment map
        // followed by a rim light gives the order cube, environment map, rim light.
        out_.assets.push_back(cube);
        auto env = std::make_shared<materials::EnvMapMethod>(cube, number(m, "alpha", 1.0), name);
        if (m.Has("mask")) {
          const auto& v = m.Get("mask");
          if (!v.IsInt()) fail("environment map '" + name + "' has a bad mask texture index");
          // Unlike the cube faces, the mask is an index into the texture list.
          env->setMask(textureAt(v.GetNumberAsInt()));
        }
        method = env;
      } else if (type == "diffuse") {
        auto d = std::make_shared<materials::DiffuseMethod>(color(m, "color", 0xFFFFFF), name);
        d->setDiffuseAlpha(number(m, "alpha", 1.0));
        method = d;
      } else {
        fail("shading method '" + name + "' has the unknown type '" + type + "'");
      }
      methods_[name] = method;
      // The map sorts by name, so this list keeps the order of the file for the assets.
      methodOrder_.push_back(method);
    }
    for (const auto& m : methodOrder_) out_.assets.push_back(m);
  }

  void buildMaterials() {
    for (const auto& m : model_.materials) {
      const auto& pbr = m.pbrMetallicRoughness;
      std::uint32_t rgb = 0xFFFFFF;
      double alpha = 1.0;
      if (pbr.baseColorFactor.size() == 4) {
        // Clamps before scaling and rounds to the nearest step: 0.5 gives 127.5 and so 128. A
        // factor of 1, 0.5, 0 packs to 0xFF8000. A non-finite channel becomes 0.
        const auto channel = [](double v) {
          return static_cast<std::uint32_t>(std::lround(std::clamp(std::isfinite(v) ? v : 0.0, 0.0, 1.0) * 255.0));
        };
        rgb = (channel(pbr.baseColorFactor[0]) << 16) | (channel(pbr.baseColorFactor[1]) << 8) |
              channel(pbr.baseColorFactor[2]);
        // A non-finite alpha falls back to 1, so the material stays opaque instead of vanishing.
        alpha = std::clamp(std::isfinite(pbr.baseColorFactor[3]) ? pbr.baseColorFactor[3] : 1.0, 0.0, 1.0);
      }
      const bool hasTexture = pbr.baseColorTexture.index >= 0;
      std::string kind = text(m.extras, "kind");
      // An explicit kind wins over the guess. A material may therefore be of kind "texture"
      // without a texture, and it is then made with a null one.
      if (kind.empty()) kind = hasTexture ? "texture" : "color";
      std::shared_ptr<materials::Material> material;
      if (kind == "texture") {
        auto t = hasTexture ? textureAt(pbr.baseColorTexture.index) : nullptr;
        material = std::make_shared<materials::TextureMaterial>(std::move(t), alpha, m.name);
        // The base colour goes to the diffuse method the material has now. A diffuse entry in the
        // methods list is set afterwards, so it takes that method's place.
        material->diffuseMethod()->setDiffuseColor(rgb);
      } else if (kind == "color") {
        material = std::make_shared<materials::ColorMaterial>(rgb, alpha, m.name);
      } else {
        fail("material '" + m.name + "' has the unknown kind '" + kind + "'");
      }
      if (m.extras.IsObject() && m.extras.Has("methods")) {
        const auto& list = m.extras.Get("methods");
        if (!list.IsArray()) fail("material '" + m.name + "' has a methods entry that is not a list");
        // Materials that name the same method receive the same object, so a later change to it is
        // seen through each of them.
        for (std::size_t i = 0; i < list.ArrayLen(); ++i) {
          const auto& v = list.Get(static_cast<int>(i));
          if (!v.IsString()) fail("material '" + m.name + "' names a method with something not text");
          auto it = methods_.find(v.Get<std::string>());
          if (it == methods_.end()) fail("material '" + m.name + "' names the unknown method '" + v.Get<std::string>() + "'");
          if (it->second->kind() == materials::ShadingMethod::Kind::Diffuse) {
            // The cast is unchecked and relies on the Diffuse kind being reported only by
            // DiffuseMethod objects. A diffuse method is set and not added, so of several listed
            // ones the last is set last.
            material->setDiffuseMethod(std::static_pointer_cast<materials::DiffuseMethod>(it->second));
          } else {
            material->addMethod(it->second);
          }
        }
      }
      materials_.push_back(material);
      out_.assets.push_back(material);
    }
  }

  // Builds vertices and indices for one primitive. Positions fix the vertex count, and normals and
  // texture coordinates must match it exactly, because the loops use one index for all three.
  std::shared_ptr<scene::Geometry> geometry(const tinygltf::Primitive& p) {
    // tinygltf leaves -1 in a primitive whose mode was not set, and glTF's default is triangles.
    if (p.mode != TINYGLTF_MODE_TRIANGLES && p.mode != -1) fail("only triangle primitives are read");
    auto pos = p.attributes.find("POSITION");
    if (pos == p.attributes.end()) fail("a primitive has no positions");
    AccessorReader positions(model_, pos->second, TINYGLTF_TYPE_VEC3, kMaxVertices);
    if (positions.componentType() != TINYGLTF_COMPONENT_TYPE_FLOAT) fail("positions are not floats");
    const std::size_t n = positions.count();
    std::vector<scene::Geometry::Vertex> vertices(n);
    for (std::size_t i = 0; i < n; ++i) {
      // glTF is right-handed; the engine is left-handed: mirror z.
      vertices[i].position = glm::vec3(positions.floatAt(i, 0), positions.floatAt(i, 1), -positions.floatAt(i, 2));
      // Stays at zero when the primitive has no TEXCOORD_0.
      vertices[i].uv = glm::vec2(0.0f);
    }
    bool hasNormals = false;
    if (auto it = p.attributes.find("NORMAL"); it != p.attributes.end()) {
      AccessorReader normals(model_, it->second, TINYGLTF_TYPE_VEC3, kMaxVertices);
      if (normals.componentType() != TINYGLTF_COMPONENT_TYPE_FLOAT || normals.count() != n) {
        fail("normals do not match the positions");
      }
      for (std::size_t i = 0; i < n; ++i) {
        // Normals are mirrored like the positions; otherwise they would point the wrong way along
        // z.
        vertices[i].normal = glm::vec3(normals.floatAt(i, 0), normals.floatAt(i, 1), -normals.floatAt(i, 2));
      }
      hasNormals = true;
    }
    if (auto it = p.attributes.find("TEXCOORD_0"); it != p.attributes.end()) {
      AccessorReader uvs(model_, it->second, TINYGLTF_TYPE_VEC2, kMaxVertices);
      if (uvs.componentType() != TINYGLTF_COMPONENT_TYPE_FLOAT || uvs.count() != n) {
        fail("texture coordinates do not match the positions");
      }
      for (std::size_t i = 0; i < n; ++i) vertices[i].uv = glm::vec2(uvs.floatAt(i, 0), uvs.floatAt(i, 1));
    }
    std::vector<std::uint32_t> indices;
    if (p.indices >= 0) {
      AccessorReader idx(model_, p.indices, TINYGLTF_TYPE_SCALAR, kMaxVertices * 3);
      // Tested before the first read, since indexAt takes four bytes for any type that is not a
      // byte or a short.
      const int ct = idx.componentType();
      if (ct != TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE && ct != TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT &&
          ct != TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT) {
        fail("indices are not unsigned integers");
      }
      indices.resize(idx.count());
      for (std::size_t i = 0; i < idx.count(); ++i) {
        indices[i] = idx.indexAt(i);
        // With n vertices the largest valid index is n - 1; a larger one would make later users of
        // the geometry read past its vertices.
        if (indices[i] >= n) fail("an index points past the vertices");
      }
    } else {
      indices.resize(n);
      // Without indices the vertices are used in order, each three making a triangle.
      for (std::size_t i = 0; i < n; ++i) indices[i] = static_cast<std::uint32_t>(i);
    }
    // Holds for generated indices as well: 7 unindexed vertices are refused. An empty list passes.
    if (indices.size() % 3 != 0) fail("a triangle list whose length is not a multiple of 3");
    auto g = std::make_shared<scene::Geometry>(std::move(vertices), std::move(indices));
    // Needs the triangles, so it runs on the finished geometry, and only when the file gave no
    // normals.
    if (!hasNormals) g->computeNormals();
    return g;
  }

  // Converts a node's transform to the mirrored space of the vertices. With F as the mirror and M
  // as the file's matrix, F * M * F applied to F * v equals F * (M * v), so a child lands where
  // the mirrored original would.
  static glm::mat4 nodeTransform(const tinygltf::Node& node) {
    const glm::mat4 flip = glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f));
    if (node.matrix.size() == 16) {
      glm::mat4 m(1.0f);
      for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
          // glTF stores matrices column by column and glm indexes by column first, so no transpose
          // is needed. Element 14, the z translation, is m[3][2], and the mirror negates it.
          const double v = node.matrix[static_cast<std::size_t>(c * 4 + r)];
          m[c][r] = static_cast<float>(std::isfinite(v) ? v : 0.0);
        }
      }
      return flip * m * flip;
    }
    glm::mat4 m(1.0f);
    // Replaces a non-finite or absent component by its neutral value: 0 for an offset, 1 for a
    // scale or for the quaternion's w.
    const auto f = [](const std::vector<double>& v, std::size_t i, double d) {
      return static_cast<float>(i < v.size() && std::isfinite(v[i]) ? v[i] : d);
    };
    // Each step multiplies on the right, giving translation * rotation * scale, so a vertex is
    // scaled first and moved last.
    if (node.translation.size() == 3) {
      m = glm::translate(m, glm::vec3(f(node.translation, 0, 0), f(node.translation, 1, 0), -f(node.translation, 2, 0)));
    }
    if (node.rotation.size() == 4) {
      // glTF orders a quaternion x, y, z, w, while this constructor takes w first. Mirroring z
      // reverses turns about x and y and keeps those about z: 90 degrees about x becomes -90.
      glm::quat q(f(node.rotation, 3, 1), -f(node.rotation, 0, 0), -f(node.rotation, 1, 0), f(node.rotation, 2, 0));
      // A zero quaternion cannot be normalized and counts as no rotation.
      if (glm::length(q) > 0.0f) m *= glm::mat4_cast(glm::normalize(q));
    }
    if (node.scale.size() == 3) {
      // Scale along an axis is the same after mirroring, so z keeps its sign.
      m = glm::scale(m, glm::vec3(f(node.scale, 0, 1), f(node.scale, 1, 1), f(node.scale, 2, 1)));
    }
    return m;
  }

  // Builds one node and, by recursion, its subtree. Mesh parts are appended to meshesOut before
  // the children are visited, so a parent's meshes precede those below it.
  std::shared_ptr<scene::Object3D> node(int index, int depth, std::vector<std::shared_ptr<scene::Object3D>>& meshesOut) {
    const auto& n = at(model_.nodes, index, "node");
    if (depth > kMaxNodeDepth) fail("nodes nested too deeply");
    // Marked before the descent, so a child that leads back to this node is caught on its second
    // visit.
    if (!visited_.insert(index).second) fail("node " + std::to_string(index) + " is used twice (a cycle or a shared node)");
    std::shared_ptr<scene::Object3D> object;
    if (n.mesh >= 0) {
      const auto& mesh = at(model_.meshes, n.mesh, "mesh");
      if (mesh.primitives.empty()) fail("mesh '" + mesh.name + "' has no primitives");
      const std::string name = !n.name.empty() ? n.name : mesh.name;
      std::vector<std::shared_ptr<scene::Mesh>> parts;
      for (std::size_t i = 0; i < mesh.primitives.size(); ++i) {
        const auto& p = mesh.primitives[i];
        std::shared_ptr<materials::Material> material;
        if (p.material >= 0) {
          material = at(materials_, p.material, "material");
        } else {
          // Each primitive without a material gets its own grey one, which is not listed among the
          // assets.
          material = std::make_shared<materials::ColorMaterial>(0xCCCCCC, 1.0, "default");
        }
        // A mesh "door" with two primitives gives door_0 and door_1 under an object called "door";
        // with one primitive the mesh itself is "door".
        const std::string partName = mesh.primitives.size() == 1 ? name : name + "_" + std::to_string(i);
        // Geometry is built for each node that uses the mesh, so two nodes with the same mesh
        // don't share vertices.
        parts.push_back(std::make_shared<scene::Mesh>(geometry(p), material, partName));
      }
      if (parts.size() == 1) {
        object = parts[0];
      } else {
        object = std::make_shared<scene::Object3D>(name);
        for (auto& part : parts) object->addChild(part);
      }
      for (auto& part : parts) meshesOut.push_back(part);
    } else {
      object = std::make_shared<scene::Object3D>(n.name);
    }
    // Applied to the mesh itself or to the group that holds the parts, so the parts of a group
    // need no transform of their own.
    object->setTransform(nodeTransform(n));
    for (int child : n.children) object->addChild(node(child, depth + 1, meshesOut));
    return object;
  }

  void buildNodes() {
    std::vector<int> roots;
    if (!model_.scenes.empty()) {
      // A file that has scenes but names no default uses the first; other scenes are not built.
      const int s = model_.defaultScene >= 0 ? model_.defaultScene : 0;
      roots = at(model_.scenes, s, "scene").nodes;
    } else {
      // No scene: every node that is no other node's child is a root.
      std::set<int> children;
      // If node 0 has child 1 and node 2 stands alone, the set is {1} and the roots are 0 and 2.
      // Bad child indices do no harm here and are refused in node().
      for (const auto& n : model_.nodes) children.insert(n.children.begin(), n.children.end());
      for (int i = 0; i < static_cast<int>(model_.nodes.size()); ++i) {
        if (children.count(i) == 0) roots.push_back(i);
      }
    }
    std::vector<std::shared_ptr<scene::Object3D>> meshes;
    for (int r : roots) out_.roots.push_back(node(r, 0, meshes));
    // Only meshes are listed as assets. Plain nodes and groups are reached through the roots.
    for (auto& m : meshes) out_.assets.push_back(m);
  }

  const tinygltf::Model& model_;
  ImageStore& images_;
  ParsedModel out_;
  std::vector<std::shared_ptr<textures::BitmapTexture>> textures_;
  std::map<std::string, std::shared_ptr<materials::ShadingMethod>> methods_;
  std::vector<std::shared_ptr<materials::ShadingMethod>> methodOrder_;
  std::vector<std::shared_ptr<materials::Material>> materials_;
  // Covers the whole build and not one root, so a node shared between two roots is refused too.
  std::set<int> visited_;
};

}  // namespace

ParsedModel GlbParser::parse(const std::uint8_t* bytes, std::size_t size) {
  // Must come first: it bounds size and nesting before tinygltf's recursive JSON reader runs.
  checkFraming(bytes, size);
  tinygltf::TinyGLTF reader;
  ImageStore images;
  // The reader keeps a plain pointer to images, which must therefore live until loading is done;
  // the builder then reads the same store.
  reader.SetImageLoader(&decodeImage, &images);
  reader.SetFsCallbacks(tinygltf::FsCallbacks{&refuseFileExists, &keepPath, &refuseRead, &refuseWrite, nullptr});
  tinygltf::Model model;
  std::string err;
  std::string warn;
  bool ok = false;
  try {
    ok = reader.LoadBinaryFromMemory(&model, &err, &warn, bytes, static_cast<unsigned int>(size), "");
  } catch (const std::exception& e) {
    fail(std::string("unreadable glTF: ") + e.what());
  }
  // Covers failures that tinygltf reports by its return value, including the texts that the image
  // and file callbacks put into err.
  if (!ok) fail("unreadable glTF: " + (err.empty() ? std::string("no reason given") : err));
  try {
    return Builder(model, images).build();
  } catch (const ModelLoadError&) {
    // Passed on as it is, so that its message does not get a second prefix from the handler below.
    throw;
  } catch (const std::exception& e) {
    fail(std::string("inconsistent glTF: ") + e.what());
  }
}

}  // namespace runtime::gl::loaders
