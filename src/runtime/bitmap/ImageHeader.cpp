#include "runtime/bitmap/ImageHeader.h"

#include <array>
#include <fstream>

namespace runtime::bitmap {

namespace {

std::uint32_t be16(const unsigned char* p) { return (std::uint32_t(p[0]) << 8) | p[1]; }
std::uint32_t be32(const unsigned char* p) { return (be16(p) << 16) | be16(p + 2); }

bool readExactly(std::ifstream& in, unsigned char* out, std::size_t n) {
  in.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(n));
  return static_cast<std::size_t>(in.gcount()) == n;
}

// Start-of-frame markers: C0 to CF but for DHT (C4), JPG (C8) and DAC (CC).
bool isFrameMarker(unsigned char m) { return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC; }

std::optional<ImageHeader> jpegHeader(std::ifstream& in) {
  // A header never needs more segments than this; a file that does is not worth following.
  constexpr int kMaxSegments = 4096;
  for (int segment = 0; segment < kMaxSegments; ++segment) {
    unsigned char b = 0;
    if (!readExactly(in, &b, 1) || b != 0xFF) return std::nullopt;
    do {
      if (!readExactly(in, &b, 1)) return std::nullopt;
    } while (b == 0xFF);
    if (b == 0x01 || (b >= 0xD0 && b <= 0xD7)) continue;  // markers without a length
    if (b == 0xD9 || b == 0xDA) return std::nullopt;      // the end or the pixels before any frame
    unsigned char len[2];
    if (!readExactly(in, len, 2) || be16(len) < 2) return std::nullopt;
    if (isFrameMarker(b)) {
      unsigned char frame[5];
      if (be16(len) < 7 || !readExactly(in, frame, 5)) return std::nullopt;
      ImageHeader h;
      h.format = ImageHeader::Format::Jpeg;
      h.height = be16(frame + 1);
      h.width = be16(frame + 3);
      return h;
    }
    in.seekg(be16(len) - 2, std::ios::cur);
    if (!in) return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

std::optional<ImageHeader> ImageHeader::ofFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::array<unsigned char, 24> start{};
  if (!readExactly(in, start.data(), 3)) return std::nullopt;
  if (start[0] == 0xFF && start[1] == 0xD8 && start[2] == 0xFF) {
    in.seekg(2);
    return jpegHeader(in);
  }
  // PNG: the signature, then the IHDR chunk with the width and height first.
  static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (!readExactly(in, start.data() + 3, start.size() - 3)) return std::nullopt;
  for (int i = 0; i < 8; ++i)
    if (start[i] != kSignature[i]) return std::nullopt;
  if (start[12] != 'I' || start[13] != 'H' || start[14] != 'D' || start[15] != 'R') return std::nullopt;
  ImageHeader h;
  h.format = Format::Png;
  h.width = be32(start.data() + 16);
  h.height = be32(start.data() + 20);
  return h;
}

}  // namespace runtime::bitmap
