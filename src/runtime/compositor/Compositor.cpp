#include "runtime/compositor/Compositor.h"

#include <cmath>
#include <stdexcept>

#include "runtime/events/KeyboardEvent.h"

namespace runtime::compositor {

Compositor::Compositor(int w, int h, tween::TweenEngine* engine)
    : width_(w), height_(h), engine_(engine ? engine : &tween::TweenEngine::instance()) {
  if (w <= 0 || h <= 0) throw std::invalid_argument("Compositor: invalid size");
  classic_ = std::make_shared<display::Stage>(w, h);
  layer2d_ = std::make_shared<display::Stage>(kContentWidth, std::ceil(h * kContentWidth / w));
}

void Compositor::advance() {
  classic_->advanceFrame();
  layer2d_->advanceFrame();
  engine_->tick();
}

const bitmap::BitmapData& Compositor::compose(const bitmap::BitmapData* layer3d) {
  if (!frame_) frame_ = std::make_unique<bitmap::BitmapData>(width_, height_, false, 0xFF000000u | background_);
  cairo_t* cr = cairo_create(frame_->surface());
  const bool has3d = layer3d && !layer3d->disposed();
  const geom::Rectangle r = layer3dRect_.value_or(geom::Rectangle(0, 0, width_, height_));
  // An opaque 3D image over the whole frame hides the background: it is copied, not blended.
  const bool covers = has3d && !layer3d->transparent() && r.x <= 0 && r.y <= 0 && r.right() >= width_ &&
                      r.bottom() >= height_;
  if (!covers) {
    cairo_set_source_rgb(cr, ((background_ >> 16) & 0xFF) / 255.0, ((background_ >> 8) & 0xFF) / 255.0,
                         (background_ & 0xFF) / 255.0);
    cairo_paint(cr);
  }
  if (has3d) {
    cairo_save(cr);
    if (covers) cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_rectangle(cr, r.x, r.y, r.width, r.height);
    cairo_clip(cr);
    cairo_translate(cr, r.x, r.y);
    cairo_scale(cr, r.width / layer3d->width(), r.height / layer3d->height());
    cairo_set_source_surface(cr, layer3d->surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    // Edge samples of a copied image must stay opaque.
    if (covers) cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_paint(cr);
    cairo_restore(cr);
  }
  auto paintStage = [&](const display::Stage& s, const geom::Matrix& base) {
    if (auto c = s.color()) {
      cairo_set_source_rgb(cr, ((*c >> 16) & 0xFF) / 255.0, ((*c >> 8) & 0xFF) / 255.0, (*c & 0xFF) / 255.0);
      cairo_paint(cr);
    }
    display::Renderer renderer(base);
    renderer.drawObject(cr, s, base, 1.0);
  };
  double s = contentScale();
  paintStage(*layer2d_, geom::Matrix(s, 0, 0, s, 0, 0));
  paintStage(*classic_, geom::Matrix());
  cairo_destroy(cr);
  return *frame_;
}

void Compositor::pointer(const host::PointerInput& in) {
  events::TouchPhase phase = in.phase == host::PointerInput::Phase::Began   ? events::TouchPhase::Began
                             : in.phase == host::PointerInput::Phase::Moved ? events::TouchPhase::Moved
                                                                            : events::TouchPhase::Ended;
  classic_->pointer(in.id, phase, in.x, in.y);
  double s = contentScale();
  layer2d_->pointer(in.id, phase, in.x / s, in.y / s);
}

void Compositor::key(const host::KeyInput& in) {
  unsigned code = in.back ? events::Keyboard::BACK : in.keyCode;
  unsigned charCode = in.name.size() == 1 ? static_cast<unsigned char>(in.name[0]) : 0;
  std::string name = in.back ? std::string("back") : in.name;
  classic_->key(code, in.down, charCode, name);
  layer2d_->key(code, in.down, charCode, name);
}

}  // namespace runtime::compositor
