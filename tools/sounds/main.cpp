// Writes the app's UI sounds as small 16-bit mono WAV files: two clicks, three sine blips and
// two completion chimes. Everything is computed, so the output is the same on every run.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

using Samples = std::vector<double>;

Samples silence(double seconds) { return Samples(static_cast<std::size_t>(seconds * kRate), 0.0); }

// A sine tone with a short attack and an exponential fall, mixed into out at offset seconds.
void tone(Samples& out, double offset, double freq, double seconds, double gain, double attack, double decay) {
  const std::size_t start = static_cast<std::size_t>(offset * kRate);
  const std::size_t n = static_cast<std::size_t>(seconds * kRate);
  for (std::size_t i = 0; i < n && start + i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double env = std::min(1.0, t / attack) * std::exp(-t / decay);
    // A quiet octave overtone keeps small speakers from sounding hollow.
    const double v = std::sin(2 * kPi * freq * t) + 0.25 * std::sin(4 * kPi * freq * t);
    out[start + i] += gain * env * v / 1.25;
  }
}

// A tick: a very short decaying tone with a burst of (fixed-seed) noise at its start.
Samples click(double freq) {
  Samples s = silence(0.045);
  tone(s, 0, freq, 0.045, 0.7, 0.0008, 0.008);
  std::uint32_t seed = 12345;
  for (std::size_t i = 0; i < s.size() && i < 60; ++i) {
    seed = seed * 1664525u + 1013904223u;
    const double noise = (static_cast<double>(seed >> 8) / (1u << 24)) * 2 - 1;
    s[i] += 0.25 * noise * (1.0 - i / 60.0);
  }
  return s;
}

Samples blip(double freq) {
  Samples s = silence(0.22);
  tone(s, 0, freq, 0.22, 0.6, 0.004, 0.05);
  return s;
}

Samples chime(double a, double b, double c) {
  Samples s = silence(0.62);
  tone(s, 0.00, a, 0.30, 0.45, 0.004, 0.08);
  tone(s, 0.09, b, 0.30, 0.45, 0.004, 0.08);
  tone(s, 0.18, c, 0.44, 0.5, 0.004, 0.12);
  return s;
}

void put16(std::ofstream& f, std::uint16_t v) {
  const char b[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
  f.write(b, 2);
}
void put32(std::ofstream& f, std::uint32_t v) {
  put16(f, static_cast<std::uint16_t>(v & 0xFFFF));
  put16(f, static_cast<std::uint16_t>(v >> 16));
}

bool writeWav(const std::filesystem::path& path, Samples s) {
  // Fade the last few milliseconds so no file ends on a click of its own.
  const std::size_t fade = std::min<std::size_t>(s.size(), kRate / 200);
  for (std::size_t i = 0; i < fade; ++i) s[s.size() - 1 - i] *= static_cast<double>(i) / fade;
  std::ofstream f(path, std::ios::binary);
  if (!f) return false;
  const std::uint32_t bytes = static_cast<std::uint32_t>(s.size() * 2);
  f.write("RIFF", 4);
  put32(f, 36 + bytes);
  f.write("WAVEfmt ", 8);
  put32(f, 16);
  put16(f, 1);  // PCM
  put16(f, 1);  // mono
  put32(f, kRate);
  put32(f, kRate * 2);
  put16(f, 2);
  put16(f, 16);
  f.write("data", 4);
  put32(f, bytes);
  for (double v : s) {
    const double c = std::max(-1.0, std::min(1.0, v));
    put16(f, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(c * 32767))));
  }
  return static_cast<bool>(f);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::filesystem::create_directories(dir);
  const struct {
    const char* name;
    Samples samples;
  } sounds[] = {
      {"click_high.wav", click(3200)},
      {"click_low.wav", click(1600)},
      {"sine_high.wav", blip(1318.5)},
      {"sine_middium.wav", blip(880.0)},
      {"sine_low.wav", blip(587.3)},
      {"complete_high.wav", chime(1046.5, 1318.5, 1568.0)},
      {"complete_midium.wav", chime(784.0, 987.8, 1174.7)},
  };
  for (const auto& s : sounds) {
    if (!writeWav(dir / s.name, s.samples)) {
      std::fprintf(stderr, "cannot write %s\n", (dir / s.name).c_str());
      return 1;
    }
    std::printf("%s\n", (dir / s.name).c_str());
  }
  return 0;
}
