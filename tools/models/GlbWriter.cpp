/*
 * Collects a model as a JSON document plus one growing byte buffer and joins them into a GLB. The
 * add methods append an entry and, apart from meshes and shading methods, return its index for
 * later calls, so images come before textures, textures before materials, and materials before
 * meshes. Image and vertex bytes go through addView(), which ties a stretch of the buffer to a
 * JSON entry. bytes() can be called at any point, since it finishes copies and leaves the writer
 * as it was.
 */
#include "GlbWriter.h"

#include <cstring>
#include <fstream>
#include <stdexcept>

namespace vesk::tools::models {

namespace {
// Writes the lowest byte first, as GLB requires: 0x46546C67 becomes 67 6C 54 46, the letters glTF.
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
}  // namespace

// The lists start as empty arrays because the add methods take size() - 1 as the new index. The
// buffer entry waits for bytes(), when its length is known.
GlbWriter::GlbWriter() {
  doc_["asset"] = {{"version", "2.0"}, {"generator", "vesk model generator"}};
  doc_["scene"] = 0;
  doc_["scenes"] = nlohmann::ordered_json::array({{{"nodes", nlohmann::ordered_json::array()}}});
  doc_["nodes"] = nlohmann::ordered_json::array();
  doc_["meshes"] = nlohmann::ordered_json::array();
  doc_["materials"] = nlohmann::ordered_json::array();
  doc_["textures"] = nlohmann::ordered_json::array();
  doc_["images"] = nlohmann::ordered_json::array();
  doc_["samplers"] = nlohmann::ordered_json::array({{{"magFilter", 9729}, {"minFilter", 9729}}});
  doc_["accessors"] = nlohmann::ordered_json::array();
  doc_["bufferViews"] = nlohmann::ordered_json::array();
  doc_["buffers"] = nlohmann::ordered_json::array();
  doc_["extras"] = {{"shadingMethods", nlohmann::ordered_json::array()}};
}

int GlbWriter::addView(const void* data, std::size_t size, int target) {
  while (bin_.size() % 4 != 0) bin_.push_back(0);
  // The offset is read after padding to a multiple of 4, which float and 32-bit index data need:
  // with 10 bytes present, the view starts at 12. A target of 0 marks image data and is left out.
  nlohmann::ordered_json view = {{"buffer", 0}, {"byteOffset", bin_.size()}, {"byteLength", size}};
  if (target != 0) view["target"] = target;
  const auto* p = static_cast<const std::uint8_t*>(data);
  bin_.insert(bin_.end(), p, p + size);
  doc_["bufferViews"].push_back(view);
  return static_cast<int>(doc_["bufferViews"].size() - 1);
}

int GlbWriter::addAccessor(int view, int componentType, std::size_t count, const std::string& type) {
  doc_["accessors"].push_back({{"bufferView", view}, {"componentType", componentType}, {"count", count}, {"type", type}});
  return static_cast<int>(doc_["accessors"].size() - 1);
}

int GlbWriter::addImage(const std::string& name, const std::vector<std::uint8_t>& png) {
  const int view = addView(png.data(), png.size(), 0);
  doc_["images"].push_back({{"name", name}, {"bufferView", view}, {"mimeType", "image/png"}});
  return static_cast<int>(doc_["images"].size() - 1);
}

int GlbWriter::addTexture(const std::string& name, int image, bool mipmaps) {
  nlohmann::ordered_json t = {{"name", name}, {"sampler", 0}, {"source", image}};
  if (mipmaps) t["extras"] = {{"mipmaps", true}};
  doc_["textures"].push_back(t);
  return static_cast<int>(doc_["textures"].size() - 1);
}

int GlbWriter::addMaterial(const std::string& name, const std::string& kind, std::uint32_t rgb, double alpha,
                           int texture, const std::vector<std::string>& methods) {
  nlohmann::ordered_json pbr = {{"baseColorFactor",
                                 {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha}},
                                {"metallicFactor", 0.0},
                                {"roughnessFactor", 0.6}};
  if (texture >= 0) pbr["baseColorTexture"] = {{"index", texture}};
  nlohmann::ordered_json m = {{"name", name}, {"pbrMetallicRoughness", pbr}, {"doubleSided", true}};
  // Without BLEND a glTF viewer ignores alpha, and textures such as the print and the shadow carry
  // theirs in the picture.
  if (alpha < 1.0 || kind == "texture") m["alphaMode"] = "BLEND";
  nlohmann::ordered_json extras = {{"kind", kind}};
  if (!methods.empty()) extras["methods"] = methods;
  m["extras"] = extras;
  doc_["materials"].push_back(m);
  return static_cast<int>(doc_["materials"].size() - 1);
}

void GlbWriter::addMesh(const std::string& name, const MeshBuilder& mesh, int material) {
  if (mesh.positions.empty()) throw std::invalid_argument("GlbWriter::addMesh: mesh " + name + " is empty");
  const std::size_t n = mesh.positions.size();
  std::vector<glm::vec3> moved(mesh.positions);
  // The offset goes into the vertices themselves; nodes get no transform. The caller's mesh stays
  // unchanged.
  for (auto& p : moved) p += offset_;
  const int pv = addView(moved.data(), n * sizeof(glm::vec3), 34962);
  const int pa = addAccessor(pv, 5126, n, "VEC3");
  glm::vec3 lo = moved[0];
  glm::vec3 hi = lo;
  for (const auto& p : moved) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  // glTF demands bounds for positions, and they have to describe the moved points.
  doc_["accessors"][static_cast<std::size_t>(pa)]["min"] = {lo.x, lo.y, lo.z};
  doc_["accessors"][static_cast<std::size_t>(pa)]["max"] = {hi.x, hi.y, hi.z};
  const int na = addAccessor(addView(mesh.normals.data(), n * sizeof(glm::vec3), 34962), 5126, n, "VEC3");
  const int ua = addAccessor(addView(mesh.uvs.data(), n * sizeof(glm::vec2), 34962), 5126, n, "VEC2");
  int ia;
  // The highest index is n - 1, so at most 65534 here; 65535 is reserved in glTF. A frame front
  // with its 1984 vertices gets 2-byte indices.
  if (n <= 65535) {
    std::vector<std::uint16_t> small(mesh.indices.begin(), mesh.indices.end());
    ia = addAccessor(addView(small.data(), small.size() * 2, 34963), 5123, small.size(), "SCALAR");
  } else {
    ia = addAccessor(addView(mesh.indices.data(), mesh.indices.size() * 4, 34963), 5125, mesh.indices.size(), "SCALAR");
  }
  doc_["meshes"].push_back(
      {{"name", name},
       {"primitives",
        {{{"attributes", {{"POSITION", pa}, {"NORMAL", na}, {"TEXCOORD_0", ua}}}, {"indices", ia}, {"material", material}}}}});
  doc_["nodes"].push_back({{"name", name}, {"mesh", doc_["meshes"].size() - 1}});
  // A node missing from the scene's list would not be drawn. Nodes keep the order of the addMesh()
  // calls.
  doc_["scenes"][0]["nodes"].push_back(doc_["nodes"].size() - 1);
}

void GlbWriter::addShadingMethod(nlohmann::ordered_json method) { doc_["extras"]["shadingMethods"].push_back(std::move(method)); }

std::vector<std::uint8_t> GlbWriter::bytes() const {
  auto doc = doc_;
  std::vector<std::uint8_t> bin = bin_;
  while (bin.size() % 4 != 0) bin.push_back(0);
  doc["buffers"] = nlohmann::ordered_json::array({{{"byteLength", bin.size()}}});
  // glTF does not allow these lists to be present but empty.
  for (const char* key : {"textures", "images", "materials"}) {
    if (doc[key].empty()) doc.erase(key);
  }
  // Padding comes before the lengths are written, with spaces for JSON and zeros for the binary
  // part, so both chunks end on a multiple of 4.
  std::string json = doc.dump();
  while (json.size() % 4 != 0) json.push_back(' ');
  std::vector<std::uint8_t> out;
  put32(out, 0x46546C67);
  put32(out, 2);
  // The total counts the file header and both chunk headers: 100 bytes of JSON and 200 of data
  // give 12 + 8 + 100 + 8 + 200 = 328.
  put32(out, static_cast<std::uint32_t>(12 + 8 + json.size() + 8 + bin.size()));
  put32(out, static_cast<std::uint32_t>(json.size()));
  put32(out, 0x4E4F534A);
  out.insert(out.end(), json.begin(), json.end());
  put32(out, static_cast<std::uint32_t>(bin.size()));
  put32(out, 0x004E4942);
  out.insert(out.end(), bin.begin(), bin.end());
  return out;
}

void GlbWriter::writeFile(const std::filesystem::path& path) const {
  const auto data = bytes();
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
  // A failed open also leaves the stream in a failed state, so this one test covers opening and
  // writing.
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace vesk::tools::models
