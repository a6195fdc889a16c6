/*
 * Takes the headless host through whole runs and checks ticks, virtual time, scripted input and
 * the PNG files it writes. RecordingApp paints its frame and sets a timer in start, then logs what
 * the host delivers; the tests read those logs once run has returned. Images are decoded again
 * with libpng, so the checks cover the bytes on disk rather than the bitmap in memory.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <vector>

#include "runtime/core/MainLoop.h"
#include "runtime/host/HeadlessHost.h"
#include "support/TempDir.h"

using namespace runtime;

namespace {

// Records what the host hands it and paints a solid frame.
class RecordingApp : public host::Application {
 public:
  void start(host::HostContext& h) override {
    host = &h;
    // The colour is alpha first: alpha 0x80, red 0, green 0xFF, blue 0, with transparency switched
    // on.
    frame_ = std::make_unique<bitmap::BitmapData>(h.width(), h.height(), true, 0x8000FF00);
    // Stores the count of ticks already finished. At 100 ms, in frame 6, the value 5 shows that
    // due timers run before that frame's tick.
    core::MainLoop::current().setTimeout(100, [this] { timerFiredAtTick = ticks; });
  }
  void tick() override {
    ++ticks;
    clock.push_back(core::MainLoop::current().now());
  }
  const bitmap::BitmapData* frame() const override { return frame_.get(); }
  // The stored number is the count of ticks finished before the event, so 3 means it came between
  // the third and fourth tick.
  void pointer(const host::PointerInput& p) override { pointers.push_back({ticks, p}); }
  void key(const host::KeyInput&) override {}
  void text(const std::string& t) override { texts.push_back(t); }

  host::HostContext* host = nullptr;
  int ticks = 0;
  // Starts at -1 so that a timer that never fired differs from one that fired before the first
  // tick, which would store 0.
  int timerFiredAtTick = -1;
  std::vector<double> clock;
  std::vector<std::pair<int, host::PointerInput>> pointers;
  std::vector<std::string> texts;

 private:
  std::unique_ptr<bitmap::BitmapData> frame_;
};

struct PngInfo {
  png_uint_32 width = 0, height = 0;
  int colorType = -1;
  std::vector<png_byte> firstPixel;
};

// A missing file or a decoding error gives a default PngInfo, with size 0 and colour type -1, so
// the caller's expectations fail instead of the process ending.
PngInfo readBack(const std::filesystem::path& path) {
  PngInfo info;
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return info;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop pi = png_create_info_struct(png);
  // libpng reports errors by jumping back here, so this must be set before the first read call. A
  // fresh PngInfo is returned because locals changed after setjmp have no dependable value after
  // the jump.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &pi, nullptr);
    std::fclose(f);
    return PngInfo{};
  }
  png_init_io(png, f);
  png_read_info(png, pi);
  info.width = png_get_image_width(png, pi);
  info.height = png_get_image_height(png, pi);
  info.colorType = png_get_color_type(png, pi);
  std::vector<png_byte> row(png_get_rowbytes(png, pi));
  png_read_row(png, row.data(), nullptr);
  info.firstPixel.assign(row.begin(), row.begin() + 4);
  png_destroy_read_struct(&png, &pi, nullptr);
  std::fclose(f);
  return info;
}

}  // namespace

TEST(HeadlessHost, TicksExactlyNFramesOnTheVirtualClockAndWritesPng) {
  vesk::testing::TempDir out;
  host::LaunchOptions o;
  o.headless = true;
  o.width = 120;
  o.height = 200;
  o.frames = 30;
  o.every = 10;
  o.outDir = out.path().string();
  host::HeadlessHost h(o);
  RecordingApp app;
  ASSERT_EQ(h.run(app), 0);
  EXPECT_EQ(app.ticks, 30);
  ASSERT_EQ(app.clock.size(), 30u);
  // The clock moves before the tick: the first tick reads 16.67 ms rather than 0, and the
  // thirtieth reads 500 ms.
  EXPECT_NEAR(app.clock.front(), 1000.0 / 60, 1e-9);
  EXPECT_NEAR(app.clock.back(), 30 * 1000.0 / 60, 1e-9);
  // 100 ms is frame 6 (6 * 16.67 = 100).
  EXPECT_EQ(app.timerFiredAtTick, 5);
  ASSERT_EQ(h.written().size(), 3u);  // frames 10, 20, 30
  auto png = readBack(out.path() / "frame-00030.png");
  EXPECT_EQ(png.width, 120u);
  EXPECT_EQ(png.height, 200u);
  EXPECT_EQ(png.colorType, PNG_COLOR_TYPE_RGBA);
  // Straight alpha in the file: half-transparent green stays 0,255,0,128.
  ASSERT_EQ(png.firstPixel.size(), 4u);
  EXPECT_EQ(png.firstPixel[1], 255);
  EXPECT_EQ(png.firstPixel[3], 0x80);
}

TEST(HeadlessHost, FeedsScriptInputOnItsFramesAndNamedShots) {
  vesk::testing::TempDir out;
  host::LaunchOptions o;
  o.width = 64;
  o.height = 64;
  o.outDir = out.path().string();
  host::HeadlessHost h(o);
  // The wait covers frames 0 to 2, the tap presses on 3 and releases on 4, the text goes in on 5
  // and the shot is taken on 6, which makes a length of 7.
  h.setScript(host::InputScript::parse("wait 3\ntap 5 6\ntype abc\nshot typed\n"));
  RecordingApp app;
  ASSERT_EQ(h.run(app), 0);
  ASSERT_EQ(app.pointers.size(), 2u);
  EXPECT_EQ(app.pointers[0].first, 3);  // delivered before the 4th tick
  EXPECT_EQ(app.pointers[1].first, 4);
  ASSERT_EQ(app.texts.size(), 1u);
  EXPECT_EQ(app.texts[0], "abc");
  EXPECT_TRUE(std::filesystem::exists(out.path() / "typed.png"));
  // Runs the script's length plus one frame when no frame count is given.
  EXPECT_EQ(app.ticks, 7 + 1);
}

TEST(HeadlessHost, AFaultInTheAppNeverEndsTheRun) {
  struct Throwing : RecordingApp {
    void tick() override {
      RecordingApp::tick();
      // Throws after the base class has counted the tick, so a total of 5 proves that ticks 3 to 5
      // still ran after the fault.
      if (ticks == 2) throw std::runtime_error("boom");
    }
  } app;
  vesk::testing::TempDir out;
  host::LaunchOptions o;
  o.width = o.height = 32;
  o.frames = 5;
  o.outDir = out.path().string();
  host::HeadlessHost h(o);
  EXPECT_EQ(h.run(app), 0);
  EXPECT_EQ(app.ticks, 5);
}
