#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "runtime/bitmap/BlurFilter.h"
#include "runtime/compositor/Compositor.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Button.h"
#include "runtime/display/Image.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Renderer.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/TextureAtlas.h"
#include "runtime/text/TextField.h"
#include "runtime/tween/TweenEngine.h"

using namespace runtime;

namespace {

constexpr int kWidth = 1080, kHeight = 1920;

void checker(bitmap::BitmapData& b, int cell, std::uint32_t a, std::uint32_t c) {
  for (int y = 0; y < b.height(); y += cell)
    for (int x = 0; x < b.width(); x += cell)
      b.fillRect({double(x), double(y), double(cell), double(cell)}, ((x + y) / cell) % 2 ? a : c);
}

int countObjects(const display::DisplayObject& o) {
  int n = 1;
  if (auto* c = dynamic_cast<const display::DisplayObjectContainer*>(&o))
    for (const auto& child : c->children()) n += countObjects(*child);
  return n;
}

std::shared_ptr<text::TextField> label(const std::string& s, double size, std::uint32_t rgb) {
  auto t = std::make_shared<text::TextField>();
  text::TextFormat f;
  f.size = size;
  f.color = rgb;
  t->setDefaultTextFormat(f);
  t->setAutoSize(text::TextField::AutoSize::Left);
  t->setText(s);
  return t;
}

// A screen of the app at phone size: the 3D view under everything, the 2D layer with a
// translucent full-screen backdrop, a header, a grid of atlas icons, list rows and buttons,
// and the classic layer with a full-screen frame overlay, a bottom panel of swatches and
// labels, and one blurred veil. With `objects` above the screen's own count, a long clipped
// list of rows (a plain sprite holding a quad and an atlas icon each) fills the rest: most of
// it lies below the frame, as a scroll list's rows do.
struct Screen {
  explicit Screen(int objects = 0)
      : compositor(kWidth, kHeight, &engine), layer3d(kWidth, kHeight, false, 0xFF203040) {
    checker(layer3d, 96, 0xFF304860, 0xFF506880);
    build2d();
    buildClassic();
    buildList(objects);
  }

  void build2d() {
    auto& s = compositor.stage2d();
    atlasBitmap = std::make_shared<bitmap::BitmapData>(512, 512, true, 0);
    checker(*atlasBitmap, 16, 0xFF40A0E0, 0x80FFFFFF);
    auto backdrop = std::make_shared<display::Quad>(1080, s.stageHeight(), 0xF4F0E8);
    backdrop->setAlpha(0.35);
    s.addChild(backdrop);
    s.addChild(std::make_shared<display::Quad>(1080, 160, 0xC00000));

    display::TextureAtlas atlas(display::Texture::fromBitmapData(atlasBitmap));
    for (int i = 0; i < 64; ++i)
      atlas.addRegion("icon_" + std::to_string(i), {double(i % 8 * 64), double(i / 8 * 64), 64, 64});
    auto grid = std::make_shared<display::Sprite>();
    grid->setPosition(40, 220);
    for (int i = 0; i < 100; ++i) {
      auto img = std::make_shared<display::Image>(atlas.getTexture("icon_" + std::to_string(i % 64)));
      img->setPosition(i % 10 * 100 + 18, i / 10 * 100);
      img->setPivotX(32);
      img->setPivotY(32);
      if (i % 34 == 0) img->setRotation(15 + i);  // a few turned icons
      if (i % 5 == 0) img->setAlpha(0.6);
      icons.push_back(img);
      grid->addChild(img);
    }
    s.addChild(grid);
    for (int i = 0; i < 12; ++i) {
      auto rule = std::make_shared<display::Quad>(1080, 3, 0xF0F0F0);
      rule->setY(1240 + i * 40);
      s.addChild(rule);
    }
    auto up = display::Texture::fromColor(480, 160, 0xFFE04040);
    for (int i = 0; i < 2; ++i) {
      auto b = std::make_shared<display::Button>(up);
      b->setPosition(40 + i * 520, 1760);
      s.addChild(b);
    }
    auto clip = std::make_shared<display::MovieClip>();
    for (int i = 0; i < 3; ++i) clip->addFrame({std::make_shared<display::Quad>(80 + i * 20, 80, 0x00A000)});
    clip->setPosition(960, 40);
    clip->play();
    s.addChild(clip);
  }

  void buildClassic() {
    auto& s = compositor.stage();
    auto overlayBitmap = std::make_shared<bitmap::BitmapData>(kWidth, kHeight, true, 0);
    overlayBitmap->fillRect({0, 0, double(kWidth), 24}, 0xE0202020);
    overlayBitmap->fillRect({0, double(kHeight) - 24, double(kWidth), 24}, 0xE0202020);
    overlayBitmap->fillRect({0, 0, 24, double(kHeight)}, 0xE0202020);
    overlayBitmap->fillRect({double(kWidth) - 24, 0, 24, double(kHeight)}, 0xE0202020);
    s.addChild(std::make_shared<display::Bitmap>(overlayBitmap));

    panel = std::make_shared<display::Sprite>();
    panel->setY(1220);
    auto& g = panel->graphics();
    g.beginFill(0xFFFFFF, 0.95);
    g.drawRoundRect(0, 0, 1080, 700, 40);
    g.endFill();
    for (int i = 0; i < 40; ++i) {
      auto swatch = std::make_shared<display::Shape>();
      swatch->graphics().lineStyle(3, 0x333333);
      swatch->graphics().beginFill(0x102030 * (i % 8 + 1) & 0xFFFFFF);
      swatch->graphics().drawCircle(0, 0, 40);
      swatch->setPosition(80 + i % 10 * 104, 120 + i / 10 * 110);
      panel->addChild(swatch);
    }
    for (int i = 0; i < 10; ++i) {
      auto t = label("ラベル Label " + std::to_string(i), 32, 0x222222);
      t->setPosition(40 + i % 5 * 210, 580 + i / 5 * 50);
      panel->addChild(t);
    }
    s.addChild(panel);

    veil = std::make_shared<display::Sprite>();
    veil->setY(200);
    veil->graphics().beginFill(0x000000, 0.4);
    veil->graphics().drawRect(0, 0, 1080, 420);
    for (int i = 0; i < 6; ++i) {
      auto dot = std::make_shared<display::Shape>();
      dot->graphics().beginFill(0xFFFFFF);
      dot->graphics().drawEllipse(0, 0, 140, 90);
      dot->setPosition(60 + i * 170, 160);
      veil->addChild(dot);
    }
    veil->setFilters({std::make_shared<bitmap::BlurFilter>(8, 8, 2)});
    s.addChild(veil);
    s.addChild(label("Header title", 48, 0xFFFFFF))->setPosition(400, 50);
  }

  int objectCount() { return countObjects(compositor.stage2d()) + countObjects(compositor.stage()); }

  void buildList(int objects) {
    const int rows = (objects - objectCount()) / 3;
    if (rows <= 0) return;
    auto icon = display::Texture::fromTexture(display::Texture::fromBitmapData(atlasBitmap), {0, 0, 32, 32});
    auto list = std::make_shared<display::Sprite>();
    list->setPosition(40, 1240);
    list->setClipRect(geom::Rectangle(0, 0, 1000, 480));
    for (int i = 0; i < rows; ++i) {
      auto row = std::make_shared<display::Sprite>();
      row->setY(i * 40);
      row->addChild(std::make_shared<display::Quad>(1000, 36, i % 2 ? 0xE8ECF0 : 0xF8F8F8));
      row->addChild(std::make_shared<display::Image>(icon))->setPosition(8, 2);
      list->addChild(row);
    }
    compositor.stage2d().addChild(list);
  }

  // Clips stand still (a screen at rest).
  void stopClips() {
    for (const auto& c : compositor.stage2d().children())
      if (auto* clip = dynamic_cast<display::MovieClip*>(c.get())) clip->stop();
  }

  // What changes from frame to frame: a turning icon (the colour wheel), a sliding panel.
  void animate(int frame) {
    icons[5]->setRotation(frame * 3.0);
    panel->setY(1220 + frame % 20);
  }

  tween::TweenEngine engine;
  compositor::Compositor compositor;
  bitmap::BitmapData layer3d;
  std::shared_ptr<bitmap::BitmapData> atlasBitmap;
  std::vector<std::shared_ptr<display::Image>> icons;
  std::shared_ptr<display::Sprite> panel;
  std::shared_ptr<display::Sprite> veil;
};

// The floor every frame is measured against: one Cairo OVER blend of a translucent full-frame
// layer onto an opaque frame, in milliseconds (the best of a few runs).
double blendFloorMs() {
  static double floor = [] {
    bitmap::BitmapData target(kWidth, kHeight, false, 0xFF336699);
    bitmap::BitmapData layer(kWidth, kHeight, true, 0x80C08040);
    double best = 1e9;
    for (int i = 0; i < 30; ++i) {
      const auto t0 = std::chrono::steady_clock::now();
      cairo_t* cr = cairo_create(target.surface());
      cairo_set_source_surface(cr, layer.surface(), 0, 0);
      cairo_paint(cr);
      cairo_destroy(cr);
      cairo_surface_flush(target.surface());
      best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::printf("floor: one OVER blend of a %dx%d layer = %.3f ms\n", kWidth, kHeight, best);
    return best;
  }();
  return floor;
}

// Times each iteration itself, so the frame cost can be given in blends of the floor.
template <typename Frame>
void measureInBlends(benchmark::State& state, Frame&& frame) {
  const double floor = blendFloorMs();
  double total = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    frame();
    total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  }
  state.counters["floor_ms"] = floor;
  state.counters["blends"] = total / static_cast<double>(state.iterations()) / floor;
}

// The argument of each benchmark below is the count of objects on the screen.
void BM_ComposeFrame(benchmark::State& state) {
  Screen screen(static_cast<int>(state.range(0)));
  int frame = 0;
  // Warm up: off-screen surfaces, glyph caches and pools fill on the first frames, and the
  // cache of the turning icon grows to its largest over a quarter turn.
  for (; frame < 40; ++frame) {
    screen.animate(frame);
    screen.compositor.tick(&screen.layer3d);
  }
  std::uint64_t before = bench::allocationCount(), newsBefore = bench::newCount();

  for (auto _ : state) {
    screen.animate(frame++);
    screen.compositor.tick(&screen.layer3d);
    benchmark::DoNotOptimize(screen.compositor.frame()->data());
  }
  std::uint64_t allocations = bench::allocationCount() - before, news = bench::newCount() - newsBefore;
  // The allocations of C++ code (the runtime's own and the standard library's, through
  // operator new), and all those of the process, Cairo's and pixman's included (they make and
  // free small wrappers for every paint).
  state.counters["allocs/frame"] = benchmark::Counter(double(news), benchmark::Counter::kAvgIterations);
  state.counters["mallocs/frame"] = benchmark::Counter(double(allocations), benchmark::Counter::kAvgIterations);
  state.counters["objects"] = screen.objectCount();
}
BENCHMARK(BM_ComposeFrame)->Arg(185)->Arg(485)->Arg(1685)->Unit(benchmark::kMillisecond);

// Nothing changes: the tick runs, the frame stays.
void BM_UnchangedFrame(benchmark::State& state) {
  Screen screen(static_cast<int>(state.range(0)));
  screen.stopClips();
  for (int i = 0; i < 3; ++i) screen.compositor.tick(&screen.layer3d);
  measureInBlends(state, [&] { screen.compositor.tick(&screen.layer3d); });
  state.counters["changed"] = screen.compositor.changed();
  state.counters["objects"] = screen.objectCount();
}
BENCHMARK(BM_UnchangedFrame)->Arg(185)->Arg(485)->Arg(1685)->Unit(benchmark::kMillisecond);

// One 200 x 200 object moves across the busy frame.
void BM_OneObjectMoving(benchmark::State& state) {
  Screen screen(static_cast<int>(state.range(0)));
  screen.stopClips();
  auto mover = std::make_shared<display::Sprite>();
  mover->graphics().beginFill(0x2080FF, 0.9);
  mover->graphics().drawRoundRect(0, 0, 200, 200, 30);
  screen.compositor.stage().addChild(mover);
  int frame = 0;
  auto step = [&] {
    mover->setPosition(100 + (frame * 7) % 700, 600 + (frame * 3) % 300);
    ++frame;
    screen.compositor.tick(&screen.layer3d);
  };
  for (int i = 0; i < 3; ++i) step();
  measureInBlends(state, step);
  state.counters["objects"] = screen.objectCount();
}
BENCHMARK(BM_OneObjectMoving)->Arg(185)->Arg(485)->Arg(1685)->Unit(benchmark::kMillisecond);

// Every object of the frame changes (moves by a pixel) each frame.
void BM_EveryObjectChanged(benchmark::State& state) {
  Screen screen;
  std::vector<display::DisplayObject*> all;
  std::function<void(display::DisplayObject&)> collect = [&](display::DisplayObject& o) {
    if (dynamic_cast<display::Stage*>(&o) == nullptr) all.push_back(&o);
    if (auto* c = dynamic_cast<display::DisplayObjectContainer*>(&o))
      for (const auto& child : c->children()) collect(*child);
  };
  collect(screen.compositor.stage2d());
  collect(screen.compositor.stage());
  int frame = 0;
  auto step = [&] {
    const double dx = frame++ % 2 ? 1 : -1;
    for (auto* o : all) o->setX(o->x() + dx);
    screen.compositor.tick(&screen.layer3d);
  };
  for (int i = 0; i < 4; ++i) step();
  measureInBlends(state, step);
}
BENCHMARK(BM_EveryObjectChanged)->Unit(benchmark::kMillisecond);

// A colour transform over a whole 1080 x 1920 layer, as a colour-transformed layer is made: a
// tint with a faded alpha. Argument 0: opaque pixels (artwork, photos); 1: every pixel
// translucent, all 256 alpha values mixed.
void BM_ColorTransformLayer(benchmark::State& state) {
  const bool translucent = state.range(0) != 0;
  bitmap::BitmapData source(kWidth, kHeight, true, 0);
  for (int y = 0; y < kHeight; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(source.data() + static_cast<std::size_t>(y) * source.stride());
    for (int x = 0; x < kWidth; ++x) {
      const std::uint32_t a = translucent ? static_cast<std::uint32_t>(x * 7 + y * 3) & 0xFF : 0xFF;
      const std::uint32_t c = 0xFF000000u | (std::uint32_t(x) & 0xFF) << 16 | (std::uint32_t(y) & 0xFF) << 8 |
                              (std::uint32_t(x + y) & 0xFF);
      row[x] = bitmap::BitmapData::premultiply((c & 0xFFFFFF) | a << 24);
    }
  }
  source.markDirty();
  bitmap::BitmapData layer(kWidth, kHeight, true, 0);
  geom::ColorTransform ct(0.6, 0.6, 0.6, 0.9, 40, 20, 90, 0);
  const double floor = blendFloorMs();
  const std::size_t bytes = static_cast<std::size_t>(source.stride()) * kHeight;
  double total = 0;
  for (auto _ : state) {
    std::memcpy(layer.data(), source.data(), bytes);
    const auto t0 = std::chrono::steady_clock::now();
    display::Renderer::applyColor(layer, ct, 1);
    total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    benchmark::DoNotOptimize(layer.data());
  }
  state.counters["floor_ms"] = floor;
  state.counters["blends"] = total / static_cast<double>(state.iterations()) / floor;
}
BENCHMARK(BM_ColorTransformLayer)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// An alert coming in over the saving card as the card fades out, at a device width of the
// argument (and 16:9): over a still screen, the card (a dim quad and a layered badge) and the
// alert (a dim shape below the status bar and a masked panel with its text), the two dims
// changing on every frame.
void BM_AlertOverAFadingCard(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0)), h = w * 16 / 9;
  tween::TweenEngine engine;
  compositor::Compositor c(w, h, &engine);
  c.stage2d().addChild(std::make_shared<display::Quad>(1080, 1920, 0xE8E0D0));
  auto photo = std::make_shared<bitmap::BitmapData>(640, 480, false, 0xFF000000u);
  checker(*photo, 16, 0xFFC04020, 0xFF20A0C0);
  auto shown = std::make_shared<display::Bitmap>(photo, true);
  shown->setPosition(100, 400);
  c.stage2d().addChild(shown);
  auto title = label("Design", 60, 0x802020);
  title->setPosition(380, 60);
  c.stage2d().addChild(title);
  const double s = w / 1080.0;

  auto card = std::make_shared<display::Sprite>();
  card->addChild(std::make_shared<display::Quad>(w, h, 0x000000));
  card->getChildAt(0)->setAlpha(0.5);
  auto badge = std::make_shared<display::Sprite>();
  auto face = std::make_shared<bitmap::BitmapData>(480, 480, true, 0xFFF4F4F4);
  auto art = std::make_shared<display::Bitmap>(face, true);
  art->setPosition(-240, -240);
  badge->addChild(art);
  auto ring = std::make_shared<display::Shape>();
  ring->graphics().lineStyle(16, 0xD01030);
  ring->graphics().drawCircle(0, 0, 200);
  badge->addChild(ring);
  badge->setBlendMode(bitmap::BlendMode::Layer);
  badge->setScale(s);
  badge->setPosition(w / 2.0, h / 2.0);
  card->addChild(badge);
  c.stage().addChild(card);

  auto alert = std::make_shared<display::Sprite>();
  auto dim = std::make_shared<display::Shape>();
  const double top = std::round(40 * s);
  dim->graphics().beginFill(0x000000, 0.7);
  dim->graphics().drawRect(0, top, w, h - top);
  dim->graphics().endFill();
  alert->addChild(dim);
  auto panel = std::make_shared<display::Sprite>();
  panel->graphics().beginFill(0xD81030);
  panel->graphics().drawRect(0, 0, 910, 600);
  auto mask = std::make_shared<display::Shape>();
  mask->graphics().beginFill(0xFFFFFF);
  mask->graphics().drawRoundRect(0, 0, 910, 600, 24);
  panel->addChild(mask);
  panel->setMask(mask);
  auto message = label("Saved", 56, 0xFFFFFF);
  message->setPosition(60, 60);
  panel->addChild(message);
  panel->setScale(s);
  panel->setPosition((w - 910 * s) / 2, (h - 600 * s) / 2);
  alert->addChild(panel);
  c.stage().addChild(alert);

  int frame = 0;
  auto step = [&] {
    const double t = (frame++ % 24) / 24.0;
    card->setAlpha(1 - t);
    dim->setAlpha(0.2 + 0.8 * t);
    c.tick();
  };
  for (int i = 0; i < 4; ++i) step();
  measureInBlends(state, step);
}
BENCHMARK(BM_AlertOverAFadingCard)->Arg(1080)->Arg(2160)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
