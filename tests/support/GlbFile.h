/*
 * Splits a glTF binary held in memory into its JSON and its binary data, so that tests can look up
 * buffer views; malformed input throws.
 */
#pragma once

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace vesk::testing {

// The two chunks of a glTF 2.0 binary file.
struct GlbFile {
  nlohmann::ordered_json json;
  std::string bin;

  static GlbFile parse(const std::string& bytes) {
    // Checks the bounds before each read and copies the bytes, so the offset needs no alignment.
    auto word = [&bytes](std::size_t at) {
      if (at + 4 > bytes.size()) throw std::runtime_error("glb: truncated");
      std::uint32_t v;
      std::memcpy(&v, bytes.data() + at, 4);
      return v;
    };
    if (word(0) != 0x46546C67 || word(4) != 2) throw std::runtime_error("glb: not a glTF 2.0 binary");
    GlbFile out;
    const std::uint32_t jsonLength = word(12);
    if (word(16) != 0x4E4F534A || 20 + jsonLength > bytes.size()) throw std::runtime_error("glb: bad JSON chunk");
    out.json = nlohmann::ordered_json::parse(bytes.substr(20, jsonLength));
    // With 100 bytes of JSON the next chunk starts at 120 and its data at 128. Without room for a
    // chunk header, bin stays empty.
    const std::size_t binAt = 20 + jsonLength;
    if (binAt + 8 <= bytes.size()) {
      const std::uint32_t binLength = word(binAt);
      if (word(binAt + 4) != 0x004E4942 || binAt + 8 + binLength > bytes.size())
        throw std::runtime_error("glb: bad BIN chunk");
      out.bin = bytes.substr(binAt + 8, binLength);
    }
    return out;
  }

  // The bytes of one buffer view.
  std::string view(std::size_t index) const {
    const auto& v = json.at("bufferViews").at(index);
    // A view without byteOffset starts at 0.
    return bin.substr(v.value("byteOffset", std::size_t{0}), v.at("byteLength").get<std::size_t>());
  }
};

}  // namespace vesk::testing
