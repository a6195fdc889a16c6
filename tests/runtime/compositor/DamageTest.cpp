#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "runtime/bitmap/BlurFilter.h"
#include "runtime/bitmap/GlowFilter.h"
#include "runtime/compositor/Compositor.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Texture.h"
#include "runtime/text/TextField.h"
#include "runtime/tween/PropertyTween.h"
#include "runtime/tween/TweenEngine.h"

using namespace runtime;

namespace {

using display::DisplayObject;
using display::DisplayObjectContainer;

std::shared_ptr<bitmap::BitmapData> checker(int w, int h, std::uint32_t a, std::uint32_t b) {
  auto bmp = std::make_shared<bitmap::BitmapData>(w, h, true, 0);
  for (int y = 0; y < h; y += 8)
    for (int x = 0; x < w; x += 8) bmp->fillRect({double(x), double(y), 8, 8}, ((x + y) / 8) % 2 ? a : b);
  return bmp;
}

// One of two identical scenes driven by the same random changes: one compositor paints only
// what changed, the other the whole frame, and the frames must not differ in any pixel.
struct World {
  explicit World(bool tracking) : compositor(240, 320, &engine) {
    compositor.setDamageTracking(tracking);
    containers.push_back(compositor.stagePtr());
    containers.push_back(compositor.stage2dPtr());
    auto back = std::make_shared<display::Quad>(1080, 500, 0xE0D8C0);
    back->setAlpha(0.7);
    add(1, back);
    for (int i = 0; i < 3; ++i) {
      auto group = std::make_shared<display::Sprite>();
      group->setPosition(20 + i * 60, 30 + i * 70);
      group->graphics().beginFill(0x2040A0 + i * 0x301000, 0.8);
      group->graphics().drawRoundRect(0, 0, 70, 50, 12);
      add(i % 2, group);
      containers.push_back(group);
    }
    auto clipped = std::make_shared<display::Sprite>();
    clipped->setPosition(100, 180);
    clipped->setClipRect(geom::Rectangle(0, 0, 60, 60));
    add(0, clipped);
    containers.push_back(clipped);
    for (int i = 0; i < 10; ++i) addLeaf(i, i % containers.size());
    // Opaque curtains over all of a layer, hidden at first: what lies below them is not painted.
    auto curtain = std::make_shared<display::Quad>(240, 320, 0x405060);
    curtain->setVisible(false);
    add(0, curtain);
    auto sheet = std::make_shared<display::Bitmap>(std::make_shared<bitmap::BitmapData>(1080, 1440, false, 0xFF806040));
    sheet->setVisible(false);
    add(1, sheet);
  }

  void add(std::size_t container, const std::shared_ptr<DisplayObject>& o) {
    containers[container]->addChild(o);
    objects.push_back(o);
  }

  // Leaves of every kind, picked by `kind`.
  void addLeaf(int kind, std::size_t container) {
    std::shared_ptr<DisplayObject> o;
    switch (kind % 6) {
      case 0: {
        auto s = std::make_shared<display::Shape>();
        s->graphics().lineStyle(3, 0x802020);
        s->graphics().beginFill(0xF0C040);
        s->graphics().drawCircle(0, 0, 18 + kind % 5);
        o = s;
        break;
      }
      case 1:
        o = std::make_shared<display::Bitmap>(checker(40, 30, 0xFF30A030, 0x80FFFFFF), kind % 2 == 0);
        break;
      case 2:
        o = std::make_shared<display::Image>(display::Texture::fromBitmapData(checker(48, 48, 0xFFA03030, 0xFF3030A0)));
        break;
      case 3: {
        auto t = std::make_shared<text::TextField>();
        text::TextFormat f;
        f.size = 14;
        f.color = 0x202020;
        t->setDefaultTextFormat(f);
        t->setAutoSize(text::TextField::AutoSize::Left);
        t->setText("Text " + std::to_string(kind));
        o = t;
        break;
      }
      case 4:
        o = std::make_shared<display::Quad>(30, 20, 0x40C0C0);
        break;
      default: {
        auto s = std::make_shared<display::Sprite>();
        s->graphics().beginFill(0x703090, 0.6);
        s->graphics().drawEllipse(-20, -10, 40, 20);
        o = s;
        break;
      }
    }
    o->setPosition(10 + (kind * 37) % 200, 10 + (kind * 53) % 280);
    add(container, o);
  }

  tween::TweenEngine engine;
  compositor::Compositor compositor;
  std::vector<std::shared_ptr<DisplayObjectContainer>> containers;
  std::vector<std::shared_ptr<DisplayObject>> objects;
};

// One random change, made the same way in both worlds.
void change(World& w, std::mt19937& rng) {
  auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); };
  auto real = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
  // The backdrop and the first group stay.
  const std::size_t i = 2 + pick(w.objects.size() - 2);
  DisplayObject& o = *w.objects[i];
  switch (pick(19)) {
    case 0: o.setPosition(real(-20, 230), real(-20, 300)); break;
    case 1: o.setRotation(real(-180, 180)); break;
    case 2: o.setScale(real(0.5, 1.6)); break;
    case 3: o.setAlpha(real(0, 1)); break;
    case 4: o.setVisible(!o.visible()); break;
    case 5: w.addLeaf(static_cast<int>(pick(12)), pick(w.containers.size())); break;
    case 6:
      if (o.parent()) {
        o.removeFromParent();
      } else {
        auto& to = w.containers[pick(w.containers.size())];
        if (!o.isAncestorOf(to.get())) to->addChild(w.objects[i]);
      }
      break;
    case 7: {
      auto mask = std::make_shared<display::Shape>();
      mask->graphics().beginFill(0);
      mask->graphics().drawCircle(real(0, 40), real(0, 40), real(10, 40));
      o.setMask(o.mask() ? nullptr : mask);
      break;
    }
    case 8:
      if (!o.filters().empty()) o.setFilters({});
      else if (pick(2)) o.setFilters({std::make_shared<bitmap::BlurFilter>(real(2, 8), real(2, 8), 2)});
      else o.setFilters({std::make_shared<bitmap::GlowFilter>(0xFF0000, 1, 6, 6)});
      break;
    case 9:
      if (auto* t = dynamic_cast<text::TextField*>(&o)) t->setText(pick(2) ? "edited" : "a longer text edit");
      else o.setBrightness(real(-0.5, 0.5));
      break;
    case 10: {
      auto tw = std::make_shared<tween::PropertyTween>(w.objects[i], tween::Values{{"x", real(0, 220)}}, 0.2,
                                                       tween::Easing::linear, &w.engine);
      tw->play();
      break;
    }
    case 11:
      if (auto* b = dynamic_cast<display::Bitmap*>(&o)) b->bitmapData()->fillRect({4, 4, 10, 10}, 0xFF0000FF);
      else if (auto* s = dynamic_cast<display::Sprite*>(&o)) s->graphics().drawRect(real(0, 30), 0, 12, 12);
      else o.setSaturation(real(0, 1));
      break;
    case 12:
      if (auto* p = o.parent(); p && p->numChildren() > 1) p->setChildIndex(&o, static_cast<int>(pick(p->numChildren())));
      break;
    // Changes the walk learns of only from outside the object: a mask placed in the tree (by
    // its parent's moves), a filter or a bitmap changed in place; and setters of content.
    case 13: {
      auto& holder = w.containers[pick(w.containers.size())];
      if (o.mask() || o.isAncestorOf(holder.get())) break;
      auto mask = std::make_shared<display::Sprite>();
      mask->graphics().beginFill(0);
      mask->graphics().drawRect(real(-20, 40), real(-20, 40), real(20, 80), real(20, 80));
      holder->addChild(mask);
      o.setMask(mask);
      break;
    }
    case 14:
      if (auto* m = dynamic_cast<display::Sprite*>(o.mask().get())) {
        if (pick(2)) m->graphics().drawCircle(real(0, 60), real(0, 60), real(5, 30));
        else if (m->parent()) m->parent()->setX(m->parent()->x() + real(-15, 15));
        else m->setY(m->y() + real(-15, 15));
      } else if (!o.filters().empty()) {
        if (auto* blur = dynamic_cast<bitmap::BlurFilter*>(o.filters().front().get())) blur->blurX = real(1, 10);
      }
      break;
    case 15:
      if (auto* q = dynamic_cast<display::Quad*>(&o)) q->setColor(static_cast<std::uint32_t>(pick(0x1000000)));
      else if (auto* t = dynamic_cast<text::TextField*>(&o)) t->setBackground(!t->background());
      else o.setTint(0x30A0F0, real(0, 1));
      break;
    case 16:
      if (auto* img = dynamic_cast<display::Image*>(&o))
        img->texture()->bitmapData()->fillRect({real(0, 40), real(0, 40), 8, 8}, 0xFF000000u | pick(0x1000000));
      break;
    case 17:
      if (auto* t = dynamic_cast<text::TextField*>(&o)) t->setBackgroundColor(static_cast<std::uint32_t>(pick(0x1000000)));
      break;
    default: o.setX(o.x() + 1); break;
  }
}

// A container's clip moves, grows or goes while its children stay (from a random source of
// its own, so the other changes stay as they were).
void changeClip(World& w, std::mt19937& rng) {
  auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); };
  auto real = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
  auto& c = *w.containers[2 + pick(w.containers.size() - 2)];
  if (c.clipRect() && pick(3) == 0) c.setClipRect(std::nullopt);
  else c.setClipRect(geom::Rectangle(real(-10, 40), real(-10, 40), real(5, 90), real(5, 90)));
}

std::string firstDifference(const bitmap::BitmapData& a, const bitmap::BitmapData& b) {
  int count = 0;
  std::string first;
  for (int y = 0; y < a.height(); ++y) {
    // Equal rows (most of them) are passed over in one comparison.
    if (std::memcmp(a.data() + static_cast<std::size_t>(y) * a.stride(), b.data() + static_cast<std::size_t>(y) * b.stride(),
                    static_cast<std::size_t>(a.width()) * 4) == 0)
      continue;
    for (int x = 0; x < a.width(); ++x)
      if (a.getPixel32(x, y) != b.getPixel32(x, y)) {
        if (count++ == 0) {
          char buf[96];
          std::snprintf(buf, sizeof buf, "at %d,%d: %08X, whole redraw %08X", x, y, a.getPixel32(x, y),
                        b.getPixel32(x, y));
          first = buf;
        }
      }
  }
  return count ? std::to_string(count) + " pixels differ, first " + first : std::string();
}

}  // namespace

TEST(Damage, RandomChangesComposeTheSameFrameAsAWholeRedraw) {
  for (unsigned seed = 1; seed <= 200; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    World damaged(true), whole(false);
    std::mt19937 rngA(seed), rngB(seed), clipA(seed + 7), clipB(seed + 7);
    int partial = 0;
    for (int frame = 0; frame < 60; ++frame) {
      std::mt19937 countRng(seed * 1000 + frame);
      const int changes = std::uniform_int_distribution<int>(0, 3)(countRng);
      for (int k = 0; k < changes; ++k) {
        change(damaged, rngA);
        change(whole, rngB);
      }
      if (frame % 5 == 2) {
        changeClip(damaged, clipA);
        changeClip(whole, clipB);
      }
      damaged.compositor.tick();
      whole.compositor.tick();
      const auto& d = damaged.compositor.damage();
      if (!d.empty() && !(d.size() == 1 && d[0] == geom::Rectangle(0, 0, 240, 320))) ++partial;
      const std::string diff = firstDifference(*damaged.compositor.frame(), *whole.compositor.frame());
      ASSERT_EQ(diff, "") << "frame " << frame;
    }
    // The frames did come from partial repaints.
    EXPECT_GT(partial, 10);
  }
}

// An overlay fading in over the whole frame (the saving overlay: a dim quad and a moving layered
// badge): whole paints in a row over a still screen, which keep the screen under it and blend
// the quad over it, then a change under it and a 3D image, frames while it only moves, and
// another fading overlay (a shape) on top of it.
TEST(Damage, AnOverlayFadingOverAStillScreenEqualsAWholeRedraw) {
  World damaged(true), whole(false);
  auto overlayIn = [](World& w) {
    auto overlay = std::make_shared<display::Sprite>();
    auto dim = std::make_shared<display::Quad>(240, 320, 0x000000);
    dim->setAlpha(0.5);
    overlay->addChild(dim);
    auto badge = std::make_shared<display::Sprite>();
    badge->graphics().beginFill(0xF04060, 0.9);
    badge->graphics().drawCircle(0, 0, 40);
    badge->graphics().beginFill(0xFFFFFF);
    badge->graphics().drawCircle(10, 0, 20);
    badge->setBlendMode(bitmap::BlendMode::Layer);
    badge->setPosition(120, 320);
    overlay->addChild(badge);
    overlay->setAlpha(0);
    w.compositor.stage().addChild(overlay);
    return overlay;
  };
  bitmap::BitmapData layer3d(240, 320, false, 0xFF102030);
  layer3d.fillRect({40, 40, 100, 100}, 0xFF60A040);
  std::vector<std::shared_ptr<display::Sprite>> a{overlayIn(damaged)}, b{overlayIn(whole)};
  for (int frame = 0; frame < 40; ++frame) {
    auto step = [frame, &layer3d](World& w, std::vector<std::shared_ptr<display::Sprite>>& overlays) {
      auto& top = overlays.back();
      if (top->alpha() < 1) top->setAlpha(std::min(1.0, top->alpha() + 0.1));
      overlays.front()->getChildAt(1)->setY(320 - frame * 3.3);
      if (frame == 6) w.objects[3]->setX(w.objects[3]->x() + 7);
      if (frame == 12) w.objects[0]->setAlpha(0.4);
      if (frame == 25) overlays.push_back([&] {
        auto o = std::make_shared<display::Sprite>();
        o->graphics().beginFill(0xFFFFFF, 0.3);
        o->graphics().drawRect(0, 0, 240, 320);
        o->setAlpha(0);
        w.compositor.stage().addChild(o);
        return o;
      }());
      w.compositor.tick(frame >= 18 ? &layer3d : nullptr);
    };
    step(damaged, a);
    step(whole, b);
    ASSERT_EQ(firstDifference(*damaged.compositor.frame(), *whole.compositor.frame()), "") << "frame " << frame;
    if (frame == 20) layer3d.fillRect({0, 0, 30, 30}, 0xFFC08040);
  }
}

// The saving overlay at a frame size whose copies run in bands: a dim over the frame fading in
// over a still screen and a layered badge sliding up on fractional places while it fades in too. From the overlay's first paint on the screen under it is kept; the fade is
// copied from it, the badge's later moves are painted over it, and a change under it (an
// object moved) paints the screen again. Every frame equals a whole redraw.
TEST(Damage, AKeptScreenUnderAFadingOverlayEqualsAWholeRedrawAtALargeSize) {
  static constexpr int kW = 720, kH = 1280;
  struct Scene {
    explicit Scene(bool tracking) : compositor(kW, kH, &engine) {
      compositor.setDamageTracking(tracking);
      auto back = std::make_shared<display::Quad>(1080, 1920, 0xE8E0D0);
      compositor.stage2d().addChild(back);
      auto card = std::make_shared<display::Sprite>();
      card->graphics().beginFill(0x3050B0, 0.8);
      card->graphics().drawRoundRect(60, 300, 900, 700, 40);
      compositor.stage2d().addChild(card);
      auto photo = std::make_shared<display::Bitmap>(checker(160, 120, 0xFFC04020, 0xFF20A0C0), true);
      photo->setPosition(20.5, 150.25);
      photo->setScale(1.7);
      compositor.stage().addChild(photo);
      auto label = std::make_shared<text::TextField>();
      label->setText("design");
      label->setPosition(80, 1000);
      compositor.stage().addChild(label);
      mover = std::make_shared<display::Quad>(90, 60, 0x40A040);
      mover->setPosition(500, 1100);
      compositor.stage().addChild(mover);

      overlay = std::make_shared<display::Sprite>();
      auto dim = std::make_shared<display::Quad>(kW, kH, 0x000000);
      dim->setAlpha(0.5);
      overlay->addChild(dim);
      badge = std::make_shared<display::Sprite>();
      auto art = std::make_shared<display::Bitmap>(checker(96, 96, 0xFFFFFFFF, 0xFF2060F0), true);
      art->setPosition(-113.7, -113.7);
      art->setScale(2.37);
      badge->addChild(art);
      auto ring = std::make_shared<display::Shape>();
      ring->graphics().lineStyle(6, 0xF04060);
      ring->graphics().drawCircle(0, 0, 150);
      badge->addChild(ring);
      badge->setBlendMode(bitmap::BlendMode::Layer);
      badge->setPosition(kW / 2.0, kH);
      badge->setAlpha(0);
      overlay->addChild(badge);
      overlay->setAlpha(0);
    }
    // Frame `i` of the overlay's entrance.
    void step(int i) {
      if (i == 0) compositor.stage().addChild(overlay);
      overlay->setAlpha(std::min(1.0, i / 12.0));
      badge->setY(kH / 2.0 + (kH / 2.0) * std::pow(0.83, i) + 0.37);
      badge->setAlpha(std::min(1.0, i / 20.0));
      if (i == 24) mover->setX(mover->x() + 33.5);
      compositor.tick();
    }
    tween::TweenEngine engine;
    compositor::Compositor compositor;
    std::shared_ptr<display::Quad> mover;
    std::shared_ptr<display::Sprite> overlay, badge;
  };
  Scene damaged(true), whole(false);
  damaged.compositor.tick();
  whole.compositor.tick();
  int keptWhole = 0, partial = 0;
  for (int i = 0; i < 32; ++i) {
    damaged.step(i);
    whole.step(i);
    const auto& d = damaged.compositor.damage();
    if (d.size() == 1 && d[0] == geom::Rectangle(0, 0, kW, kH)) ++keptWhole;
    else if (!d.empty()) ++partial;
    ASSERT_EQ(firstDifference(*damaged.compositor.frame(), *whole.compositor.frame()), "") << "frame " << i;
  }
  // The fade paints whole frames, the badge's late moves only its own area.
  EXPECT_GE(keptWhole, 12);
  EXPECT_GE(partial, 10);
}

// An alert coming in over the saving card as the card fades out: two overlays, each with a dim
// over the frame (the card's a quad, the alert's a shape drawn below a status bar), the card's
// layered badge and the alert's masked panel growing in. The screen under the card is kept
// while only the overlays change, and painted again after a change under them. Every frame
// equals a whole redraw.
TEST(Damage, OverlaysStackedOverAKeptScreenEqualARedrawAtALargeSize) {
  static constexpr int kW = 720, kH = 1280;
  struct Scene {
    explicit Scene(bool tracking) : compositor(kW, kH, &engine) {
      compositor.setDamageTracking(tracking);
      compositor.stage2d().addChild(std::make_shared<display::Quad>(1080, 1920, 0xE8E0D0));
      auto photo = std::make_shared<display::Bitmap>(checker(160, 120, 0xFFC04020, 0xFF20A0C0), true);
      photo->setPosition(20.5, 150.25);
      photo->setScale(1.7);
      compositor.stage().addChild(photo);
      mover = std::make_shared<display::Quad>(90, 60, 0x40A040);
      mover->setPosition(500, 1100);
      compositor.stage().addChild(mover);

      card = std::make_shared<display::Sprite>();
      auto dim = std::make_shared<display::Quad>(kW, kH, 0x000000);
      dim->setAlpha(0.5);
      card->addChild(dim);
      auto badge = std::make_shared<display::Sprite>();
      badge->addChild(std::make_shared<display::Bitmap>(checker(96, 96, 0xFFFFFFFF, 0xFF2060F0), true));
      badge->setBlendMode(bitmap::BlendMode::Layer);
      badge->setPosition(kW / 2.0 - 48.5, kH / 2.0);
      card->addChild(badge);
      compositor.stage().addChild(card);

      alert = std::make_shared<display::Sprite>();
      alertDim = std::make_shared<display::Shape>();
      alertDim->graphics().beginFill(0x000000, 0.7);
      alertDim->graphics().drawRect(0, 48, kW, kH - 48);
      alertDim->graphics().endFill();
      alertDim->setAlpha(0);
      alert->addChild(alertDim);
      panel = std::make_shared<display::Sprite>();
      auto face = std::make_shared<display::Sprite>();
      face->graphics().beginFill(0xC02030);
      face->graphics().drawRect(0, 0, 600, 400);
      auto mask = std::make_shared<display::Shape>();
      mask->graphics().beginFill(0xFFFFFF);
      mask->graphics().drawRoundRect(0, 0, 600, 400, 40);
      face->addChild(mask);
      face->setMask(mask);
      auto title = std::make_shared<text::TextField>();
      title->setText("saved");
      title->setPosition(40, 40);
      face->addChild(title);
      panel->addChild(face);
      panel->setAlpha(0);
    }
    // Frame `i`: the alert comes in from frame 2, the card goes at frame 14.
    void step(int i) {
      if (i == 2) compositor.stage().addChild(alert);
      if (i >= 2) {
        alertDim->setAlpha(std::min(1.0, (i - 1) / 6.0));
        panel->setAlpha(std::min(1.0, (i - 1) / 4.0));
        const double s = 0.6 + 0.4 * std::min(1.0, (i - 1) / 10.0);
        panel->setScale(s);
        panel->setPosition(kW / 2.0 - 300 * s + 0.3, kH / 2.0 - 200 * s);
        card->setAlpha(std::max(0.0, 1 - (i - 1) / 12.0));
      }
      if (i == 3) alert->addChild(panel);
      if (i == 14) card->removeFromParent();
      if (i == 18) mover->setX(mover->x() + 33.5);
      compositor.tick();
    }
    tween::TweenEngine engine;
    compositor::Compositor compositor;
    std::shared_ptr<display::Quad> mover;
    std::shared_ptr<display::Sprite> card, alert, panel;
    std::shared_ptr<display::Shape> alertDim;
  };
  Scene damaged(true), whole(false);
  damaged.compositor.tick();
  whole.compositor.tick();
  for (int i = 0; i < 24; ++i) {
    damaged.step(i);
    whole.step(i);
    ASSERT_EQ(firstDifference(*damaged.compositor.frame(), *whole.compositor.frame()), "") << "frame " << i;
  }
}

// Each change that alters pixels, made on a still frame, is painted on the next one: the walk
// learns of it through the object's setter or, for what changes outside it, before the walk.
TEST(Damage, EveryChangeThatAltersPixelsIsPaintedOnTheNextFrame) {
  struct Scene {
    explicit Scene(bool tracking) : compositor(240, 320, &engine) {
      compositor.setDamageTracking(tracking);
      low = std::make_shared<display::Sprite>();
      low->graphics().beginFill(0x3060F0);
      low->graphics().drawRect(0, 0, 1080, 400);
      compositor.stage2d().addChild(low);
      compositor.stage().addChild(std::make_shared<display::Quad>(240, 320, 0x808080));
      holder = std::make_shared<display::Sprite>();
      holder->setPosition(20, 20);
      compositor.stage().addChild(holder);
      box = std::make_shared<display::Sprite>();
      box->graphics().beginFill(0xC02020);
      box->graphics().drawRect(0, 0, 60, 60);
      box->setPosition(30, 30);
      holder->addChild(box);
      inner = std::make_shared<display::Quad>(20, 20, 0x2020C0);
      inner->setPosition(10, 10);
      box->addChild(inner);
      pixels = checker(40, 40, 0xFF30A030, 0xFFFFFFFF);
      holder->addChild(std::make_shared<display::Bitmap>(pixels))->setPosition(120, 30);
      texture = display::Texture::fromBitmapData(checker(40, 40, 0xFFA03030, 0xFF3030A0));
      holder->addChild(std::make_shared<display::Image>(texture))->setPosition(120, 100);
      text = std::make_shared<text::TextField>();
      text->setText("text");
      text->setPosition(30, 200);
      holder->addChild(text);
      blur = std::make_shared<bitmap::BlurFilter>(2, 2, 1);
      veiled = std::make_shared<display::Sprite>();
      veiled->graphics().beginFill(0xFFFFFF);
      veiled->graphics().drawRect(0, 0, 40, 40);
      veiled->setPosition(150, 200);
      veiled->setFilters({blur});
      holder->addChild(veiled);
      placedMask = std::make_shared<display::Shape>();
      placedMask->graphics().beginFill(0);
      placedMask->graphics().drawRect(0, 0, 30, 30);
      maskHolder = std::make_shared<display::Sprite>();
      maskHolder->setPosition(150, 260);
      maskHolder->addChild(placedMask);
      compositor.stage().addChild(maskHolder);
      masked = std::make_shared<display::Sprite>();
      masked->graphics().beginFill(0x20C020);
      masked->graphics().drawRect(140, 250, 60, 60);
      masked->setMask(placedMask);
      compositor.stage().addChild(masked);
    }
    tween::TweenEngine engine;
    compositor::Compositor compositor;
    std::shared_ptr<display::Sprite> low, holder, box, veiled, maskHolder, masked;
    std::shared_ptr<display::Quad> inner;
    std::shared_ptr<bitmap::BitmapData> pixels;
    std::shared_ptr<display::Texture> texture;
    std::shared_ptr<text::TextField> text;
    std::shared_ptr<bitmap::BlurFilter> blur;
    std::shared_ptr<display::Shape> placedMask;
  };
  const std::vector<std::pair<std::string, std::function<void(Scene&)>>> changes = {
      {"x", [](Scene& s) { s.box->setX(36); }},
      {"y of the parent", [](Scene& s) { s.holder->setY(26); }},
      {"scale", [](Scene& s) { s.box->setScaleX(1.5); }},
      {"rotation", [](Scene& s) { s.box->setRotation(20); }},
      {"skew", [](Scene& s) { s.box->setSkewY(0.2); }},
      {"pivot", [](Scene& s) { s.box->setPivotX(10); }},
      {"width", [](Scene& s) { s.box->setWidth(90); }},
      {"alpha", [](Scene& s) { s.box->setAlpha(0.5); }},
      {"visible", [](Scene& s) { s.box->setVisible(false); }},
      {"free mask", [](Scene& s) {
         auto m = std::make_shared<display::Shape>();
         m->graphics().beginFill(0);
         m->graphics().drawCircle(30, 30, 20);
         s.box->setMask(m);
       }},
      {"clip rectangle", [](Scene& s) { s.box->setClipRect(geom::Rectangle(0, 0, 30, 30)); }},
      {"colour transform", [](Scene& s) { s.box->setColorTransform(geom::ColorTransform(0.5, 1, 1, 1, 0, 60, 0, 0)); }},
      {"brightness", [](Scene& s) { s.box->setBrightness(0.4); }},
      {"tint", [](Scene& s) { s.box->setTint(0x00FF00, 0.5); }},
      {"saturation", [](Scene& s) { s.box->setSaturation(0); }},
      {"filters", [](Scene& s) { s.box->setFilters({std::make_shared<bitmap::BlurFilter>(6, 6, 1)}); }},
      {"filter changed in place", [](Scene& s) { s.blur->blurX = 12; }},
      {"blend mode", [](Scene& s) { s.box->setBlendMode(bitmap::BlendMode::Screen); }},
      {"graphics", [](Scene& s) { s.box->graphics().drawRect(60, 0, 20, 20); }},
      {"child added", [](Scene& s) { s.box->addChild(std::make_shared<display::Quad>(10, 10, 0xFFFF00)); }},
      {"child removed", [](Scene& s) { s.inner->removeFromParent(); }},
      {"child order", [](Scene& s) { s.compositor.stage().setChildIndex(s.holder.get(), 0); }},
      {"quad colour", [](Scene& s) { s.inner->setColor(0xFFFF00); }},
      {"bitmap drawn in place", [](Scene& s) { s.pixels->fillRect({0, 0, 10, 10}, 0xFF000000); }},
      {"texture bitmap drawn in place", [](Scene& s) { s.texture->bitmapData()->fillRect({0, 0, 10, 10}, 0xFF000000); }},
      {"text", [](Scene& s) { s.text->setText("other words"); }},
      {"text background", [](Scene& s) { s.text->setBackground(true); }},
      {"mask's parent moved", [](Scene& s) { s.maskHolder->setX(170); }},
      {"mask drawn", [](Scene& s) { s.placedMask->graphics().drawRect(0, 30, 30, 20); }},
      {"shown object made the mask of one in the layer below", [](Scene& s) { s.low->setMask(s.inner); }},
  };
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    Scene s(true), whole(false);
    s.compositor.tick();
    s.compositor.tick();
    ASSERT_FALSE(s.compositor.changed());
    const auto before = s.compositor.frame()->clone();
    change(s);
    change(whole);
    s.compositor.tick();
    whole.compositor.tick();
    EXPECT_TRUE(s.compositor.changed());
    EXPECT_NE(firstDifference(*before, *s.compositor.frame()), "");
    EXPECT_EQ(firstDifference(*s.compositor.frame(), *whole.compositor.frame()), "");
  }
}

TEST(Damage, AStillFrameComposesNothingAndATweenDrawsEveryFrame) {
  World w(true);
  w.compositor.tick();
  EXPECT_TRUE(w.compositor.changed());
  for (int i = 0; i < 3; ++i) {
    w.compositor.tick();
    EXPECT_FALSE(w.compositor.changed()) << "still frame " << i;
    EXPECT_TRUE(w.compositor.damage().empty());
  }
  const auto mover = w.objects[5];
  auto tw = std::make_shared<tween::PropertyTween>(mover, tween::Values{{"x", mover->x() + 60}}, 0.25,
                                                   tween::Easing::linear, &w.engine);
  tw->play();
  for (int i = 0; i < 14; ++i) {
    w.compositor.tick();
    EXPECT_TRUE(w.compositor.changed()) << "tween frame " << i;
    // Only around the moving object.
    for (const auto& r : w.compositor.damage()) EXPECT_LT(r.width * r.height, 240.0 * 320 / 2);
  }
  for (int i = 0; i < 5; ++i) w.compositor.tick();
  w.compositor.tick();
  EXPECT_FALSE(w.compositor.changed()) << "after the tween";

  // A new 3D image, or a redrawn one, is a change; the same one again is not.
  bitmap::BitmapData layer3d(240, 320, false, 0xFF102030);
  w.compositor.tick(&layer3d);
  EXPECT_TRUE(w.compositor.changed());
  w.compositor.tick(&layer3d);
  EXPECT_FALSE(w.compositor.changed());
  layer3d.fillRect({0, 0, 10, 10}, 0xFF405060);
  w.compositor.tick(&layer3d);
  EXPECT_TRUE(w.compositor.changed());
  w.compositor.tick();
  EXPECT_TRUE(w.compositor.changed()) << "the 3D image went away";
}

// A vector fill with a bitmap shows that bitmap's pixels: drawing on the bitmap in place is a
// change of the shape, on its own and inside a masked layer (a paint canvas).
TEST(Damage, DrawingOnTheBitmapOfABitmapFillRepaintsTheShapeAndItsLayer) {
  for (bool masked : {false, true}) {
    SCOPED_TRACE(masked ? "masked" : "plain");
    tween::TweenEngine engine;
    compositor::Compositor c(240, 320, &engine);
    auto pixels = std::make_shared<bitmap::BitmapData>(100, 100, true, 0xFFFFFFFF);
    auto canvas = std::make_shared<display::Sprite>();
    canvas->graphics().beginBitmapFill(pixels, geom::Matrix(2, 0, 0, 2, 0, 0));
    canvas->graphics().drawRect(0, 0, 200, 200);
    canvas->graphics().endFill();
    c.stage2d().addChild(canvas);
    if (masked) {
      auto mask = std::make_shared<display::Shape>();
      mask->graphics().beginFill(0);
      mask->graphics().drawRect(0, 0, 200, 200);
      c.stage2d().addChild(mask);
      canvas->setMask(mask);
    }
    c.tick();
    const int px = 100 * 240 / 1080, py = 100 * 240 / 1080;
    EXPECT_EQ(c.frame()->getPixel32(px, py), 0xFFFFFFFFu);
    pixels->fillRect({40, 40, 20, 20}, 0xFFFF0000);
    c.tick();
    EXPECT_TRUE(c.changed());
    EXPECT_EQ(c.frame()->getPixel32(px, py), 0xFFFF0000u);
  }
}

namespace {

// A blur that counts how often it ran.
struct CountingBlur : bitmap::BlurFilter {
  CountingBlur() : bitmap::BlurFilter(8, 8, 2) {}
  void apply(const bitmap::BitmapData& s, const geom::Rectangle& r, bitmap::BitmapData& t) const override {
    ++runs;
    bitmap::BlurFilter::apply(s, r, t);
  }
  mutable int runs = 0;
};

// A blurred veil wider than the frame, with a few dots in it, at (x, y).
std::shared_ptr<display::Sprite> veil(const std::shared_ptr<bitmap::BitmapFilter>& blur, double x, double y,
                                      std::uint32_t dotColor) {
  auto v = std::make_shared<display::Sprite>();
  v->graphics().beginFill(0x000000, 0.4);
  v->graphics().drawRect(0, 0, 300, 90);
  for (int i = 0; i < 4; ++i) {
    auto dot = std::make_shared<display::Shape>();
    dot->graphics().beginFill(dotColor);
    dot->graphics().drawEllipse(0, 0, 40, 30);
    dot->setPosition(10 + i * 70, 30);
    v->addChild(dot);
  }
  v->setFilters({blur});
  v->setPosition(x, y);
  return v;
}

}  // namespace

TEST(Damage, AMovedBlurredLayerKeepsItsImageAndAChangedOneIsBlurredAgain) {
  tween::TweenEngine engine;
  compositor::Compositor moving(240, 320, &engine);
  moving.setDamageTracking(true);
  auto back = std::make_shared<display::Quad>(240, 320, 0xE0D8C0);
  moving.stage().addChild(back);
  auto blur = std::make_shared<CountingBlur>();
  auto v = veil(blur, -20, 40, 0xFFFFFF);
  moving.stage().addChild(v);
  moving.tick();
  EXPECT_EQ(blur->runs, 1);

  // The same frame drawn from nothing by a compositor that has never seen the veil elsewhere.
  auto wholeRedraw = [&](double x, double y, std::uint32_t dotColor) {
    compositor::Compositor fresh(240, 320, &engine);
    fresh.setDamageTracking(false);
    fresh.stage().addChild(std::make_shared<display::Quad>(240, 320, 0xE0D8C0));
    fresh.stage().addChild(veil(std::make_shared<bitmap::BlurFilter>(8, 8, 2), x, y, dotColor));
    fresh.tick();
    return fresh.frame()->clone();
  };

  // Whole-pixel moves, cut by the left, right and bottom edges and wholly inside.
  const struct { double x, y; } places[] = {{-21, 40}, {-60, 41}, {-130, 60}, {-20, 250}, {10, 100}, {-20, 40}};
  for (const auto& p : places) {
    SCOPED_TRACE("at " + std::to_string(p.x) + "," + std::to_string(p.y));
    v->setPosition(p.x, p.y);
    moving.tick();
    EXPECT_EQ(blur->runs, 1) << "a moved layer is not blurred again";
    EXPECT_EQ(firstDifference(*moving.frame(), *wholeRedraw(p.x, p.y, 0xFFFFFF)), "");
  }

  // A change inside the layer blurs it again.
  for (int i = 0; i < 4; ++i) {
    auto dot = std::dynamic_pointer_cast<display::Shape>(v->getChildAt(i));
    dot->graphics().clear();
    dot->graphics().beginFill(0x30C040);
    dot->graphics().drawEllipse(0, 0, 40, 30);
  }
  moving.tick();
  EXPECT_EQ(blur->runs, 2);
  EXPECT_EQ(firstDifference(*moving.frame(), *wholeRedraw(-20, 40, 0x30C040)), "");

  // And a move by a fraction of a pixel draws it again (it is sampled differently).
  v->setPosition(-19.5, 40);
  moving.tick();
  EXPECT_EQ(blur->runs, 3);
  EXPECT_EQ(firstDifference(*moving.frame(), *wholeRedraw(-19.5, 40, 0x30C040)), "");
}

// A blurred layer whose drawing changes in part is blurred again only around the change; the
// frame must equal one drawn from nothing, for changes at the layer's edges and inside it,
// apart and together, and for chained and one-axis blurs with fractional widths.
TEST(Damage, APartlyChangedBlurredLayerEqualsOneBlurredWhole) {
  using Filters = std::vector<std::shared_ptr<bitmap::BitmapFilter>>;
  const std::vector<std::function<Filters()>> blurs = {
      [] { return Filters{std::make_shared<bitmap::BlurFilter>(8, 8, 2)}; },
      [] { return Filters{std::make_shared<bitmap::BlurFilter>(7.5, 3, 3)}; },
      [] { return Filters{std::make_shared<bitmap::BlurFilter>(5, 1, 1), std::make_shared<bitmap::BlurFilter>(1, 6.5, 2)}; },
  };
  struct Look {
    double veilX;
    double dotX[4];
    std::uint32_t color[4];
  };
  tween::TweenEngine engine;
  auto build = [](display::Stage& stage, const Filters& filters, const Look& look) {
    stage.addChild(std::make_shared<display::Quad>(240, 320, 0xE0D8C0));
    auto v = std::make_shared<display::Sprite>();
    v->graphics().beginFill(0x000000, 0.4);
    v->graphics().drawRect(0, 0, 300, 90);
    for (int i = 0; i < 4; ++i) {
      auto dot = std::make_shared<display::Shape>();
      dot->graphics().beginFill(look.color[i]);
      dot->graphics().drawEllipse(0, 0, 40, 30);
      dot->setPosition(look.dotX[i], 30 + i * 12);
      v->addChild(dot);
    }
    v->setFilters(filters);
    v->setPosition(look.veilX, 40);
    stage.addChild(v);
    return v;
  };
  const std::uint32_t w = 0xFFFFFF, g = 0x30C040;
  const Look looks[] = {
      {-20, {-10, 80, 150, 270}, {w, w, w, w}},  // dots cut by the layer's left and right edges
      {-20, {-9, 80, 150, 270}, {w, w, w, w}},   // one moves at the left edge
      {-20, {-9, 80, 150, 271}, {w, w, w, w}},   // one at the right edge
      {-20, {-8, 80, 150, 272}, {w, w, w, w}},   // two far apart
      {-20, {-8, 80, 150, 272}, {w, w, w, w}},   // nothing
      {-20, {-8, 81, 150, 272}, {w, g, w, w}},   // one inside, moved and recoloured
      {-19, {-8, 82, 150, 272}, {w, g, w, w}},   // the layer moves too
      {-19, {-8, 82, 152, 272}, {w, g, w, g}},
  };
  for (std::size_t b = 0; b < blurs.size(); ++b) {
    SCOPED_TRACE("blurs " + std::to_string(b));
    compositor::Compositor moving(240, 320, &engine);
    auto v = build(moving.stage(), blurs[b](), looks[0]);
    for (std::size_t k = 0; k < std::size(looks); ++k) {
      SCOPED_TRACE("look " + std::to_string(k));
      const Look& look = looks[k];
      v->setX(look.veilX);
      for (int i = 0; i < 4; ++i) {
        auto dot = std::dynamic_pointer_cast<display::Shape>(v->getChildAt(i));
        dot->setX(look.dotX[i]);
        if (k > 0 && look.color[i] != looks[k - 1].color[i]) {
          dot->graphics().clear();
          dot->graphics().beginFill(look.color[i]);
          dot->graphics().drawEllipse(0, 0, 40, 30);
        }
      }
      moving.tick();
      compositor::Compositor fresh(240, 320, &engine);
      build(fresh.stage(), blurs[b](), look);
      fresh.tick();
      EXPECT_EQ(firstDifference(*moving.frame(), *fresh.frame()), "");
    }
  }
}

// A large still bitmap, mostly transparent, is painted by its tiles that show something once
// it has stayed the same; the frame must equal one that paints it whole, also after its
// pixels change and where it lies under a translucent layer.
TEST(Damage, AStillLargeBitmapPaintedByItsShownTilesEqualsAWholePaint) {
  tween::TweenEngine engine;
  auto pixels = std::make_shared<bitmap::BitmapData>(600, 700, true, 0);
  pixels->fillRect({0, 0, 600, 20}, 0xE0202020);
  pixels->fillRect({0, 0, 20, 700}, 0x80FF8000);
  pixels->fillRect({130, 300, 70, 3}, 0xFF00A0FF);
  // A tall narrow column that changes from row to row, in view.
  for (int y = 40; y < 690; ++y) pixels->fillRect({200, double(y), 14, 1}, 0xC0000000u | static_cast<std::uint32_t>(y * 0x010305));
  auto build = [&](display::Stage& stage, double x) {
    stage.addChild(std::make_shared<display::Quad>(240, 320, 0xE0D8C0));
    auto b = std::make_shared<display::Bitmap>(pixels);
    b->setPosition(x, -10);
    stage.addChild(b);
    auto top = std::make_shared<display::Quad>(100, 100, 0x2040A0);
    top->setAlpha(0.5);
    top->setPosition(-20, 260);
    stage.addChild(top);
    return b;
  };
  compositor::Compositor moving(240, 320, &engine);
  moving.setDamageTracking(false);
  auto b = build(moving.stage(), -100);
  auto expectSameAsFresh = [&](double x) {
    compositor::Compositor fresh(240, 320, &engine);
    build(fresh.stage(), x);
    fresh.tick();
    EXPECT_EQ(firstDifference(*moving.frame(), *fresh.frame()), "");
  };
  for (double x : {-100.0, -101.0, -99.0, -150.0}) {
    SCOPED_TRACE(x);
    b->setX(x);
    moving.tick();
    expectSameAsFresh(x);
  }
  pixels->fillRect({160, 250, 30, 30}, 0xC0C00000);
  for (int i = 0; i < 2; ++i) {
    moving.tick();
    expectSameAsFresh(-150);
  }
}

// A solid quad on whole pixels as the first 2D child, over a 3D image that fills the frame, is
// blended in the pass that copies the image; the frame must equal the one painted the usual
// way (the same scene behind an empty sprite, which keeps the quad off that path).
TEST(Damage, AQuadBlendedWhileTheImageIsCopiedEqualsItsOwnPaint) {
  struct Case {
    int width;
    double x, y, w, h, alpha;
    std::uint32_t rgb;
  };
  const Case cases[] = {
      {240, 0, 0, 1080, 1440, 0.35, 0xF4F0E8}, {240, -9, 9, 540, 900, 0.8, 0x123456},
      {540, -2, 4, 1080, 2000, 1.0, 0x80FF00}, {540, 2, 0, 300, 100, 0.003, 0xFFFFFF},
      {540, 0, 0, 1080, 1920, 0.5, 0x000000}, {540, 100, 200, 6, 2, 0.9961, 0xFF00FF},
      {240, 27, 0, 1080, 1440, 0.6, 0x0080C0},
  };
  tween::TweenEngine engine;
  std::mt19937 rng(7);
  for (const Case& c : cases) {
    SCOPED_TRACE("quad at " + std::to_string(c.x) + "," + std::to_string(c.y) + " alpha " + std::to_string(c.alpha));
    const int height = c.width * 4 / 3;
    bitmap::BitmapData image(c.width, height, false, 0xFF000000);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < c.width; ++x) image.setPixel32(x, y, 0xFF000000u | (rng() & 0xFFFFFF));
    auto compose = [&](bool behindSprite) {
      auto frame = std::make_unique<compositor::Compositor>(c.width, height, &engine);
      auto& stage = frame->stage2d();
      if (behindSprite) stage.addChild(std::make_shared<display::Sprite>());
      auto quad = std::make_shared<display::Quad>(c.w, c.h, c.rgb);
      quad->setPosition(c.x, c.y);
      quad->setAlpha(c.alpha);
      stage.addChild(quad);
      auto top = std::make_shared<display::Quad>(400, 300, 0x2040A0);
      top->setAlpha(0.5);
      top->setPosition(50, 60);
      stage.addChild(top);
      frame->tick(&image);
      return frame;
    };
    auto fused = compose(false), usual = compose(true);
    EXPECT_EQ(firstDifference(*fused->frame(), *usual->frame()), "");
  }
}
