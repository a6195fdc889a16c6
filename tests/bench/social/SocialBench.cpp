// One share image: an 800 x 334 preview read, framed on the white 800 x 450 sheet, encoded
// as PNG and written to the temporary folder (the target is 20 ms).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "app/net/VeskStorage.h"
#include "runtime/bitmap/BitmapData.h"
#include "runtime/bitmap/PngCodec.h"
#include "runtime/core/VirtualMainLoop.h"
#include "runtime/services/HostServices.h"
#include "runtime/services/TestServices.h"

namespace {

void BM_ShareImageFramedAndEncoded(benchmark::State& state) {
  const auto root = std::filesystem::temp_directory_path() / ("vesk-bench-social-" + std::to_string(::getpid()));
  runtime::core::VirtualMainLoop loop;
  runtime::core::MainLoop::setCurrent(&loop);
  runtime::services::TestServices services(loop, root);
  auto hosts = services.services();
  runtime::services::HostServices::setCurrent(&hosts);
  std::filesystem::create_directories(root);
  // A preview with some detail, as a snapshot of the 3D frame would have.
  runtime::bitmap::BitmapData preview(800, 334, false, 0xFFFFFFFF);
  for (int y = 0; y < 334; ++y)
    for (int x = 0; x < 800; ++x)
      if ((x / 7 + y / 5) % 3 == 0) preview.setPixel32(x, y, 0xFF000000u | static_cast<std::uint32_t>(x * 977 + y * 131));
  const auto source = root / "preview_01.png";
  runtime::bitmap::PngCodec::writeFile(preview, source);
  std::string out;
  for (auto _ : state) {
    vesk::net::VeskStorage::saveTempImagePathForSns(source.string(), [&](const std::string& p) { out = p; });
    benchmark::DoNotOptimize(out);
    state.PauseTiming();
    std::filesystem::remove(out);
    state.ResumeTiming();
  }
  runtime::services::HostServices::setCurrent(nullptr);
  runtime::core::MainLoop::setCurrent(nullptr);
  std::filesystem::remove_all(root);
}
BENCHMARK(BM_ShareImageFramedAndEncoded)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
