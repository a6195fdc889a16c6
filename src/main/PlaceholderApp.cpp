/*
 * Repaints a single bitmap in full on every tick, so nothing from the previous frame has to be
 * erased. start() must come first, as it makes the bitmap that tick() draws into. pointer() only
 * updates the finger map, and the change shows at the next tick.
 */
#include "main/PlaceholderApp.h"

#include <cairo.h>

#include <cmath>
#include <string>

namespace vesk::main {

void PlaceholderApp::start(runtime::host::HostContext& host) {
  frame_ = std::make_unique<runtime::bitmap::BitmapData>(host.width(), host.height(), false, 0xFFDA0024);
}

void PlaceholderApp::pointer(const runtime::host::PointerInput& input) {
  // Any phase but Ended stores the position, so a finger first seen while moving is added too.
  if (input.phase == runtime::host::PointerInput::Phase::Ended)
    fingers_.erase(input.id);
  else
    fingers_[input.id] = {input.x, input.y};
}

void PlaceholderApp::tick() {
  ++frames_;
  const double w = frame_->width(), h = frame_->height();
  cairo_t* cr = cairo_create(frame_->surface());
  cairo_set_source_rgb(cr, 0xDA / 255.0, 0x00, 0x24 / 255.0);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, w / 8);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, "vesk", &ext);
  // The ink starts x_bearing away from the drawing origin, so subtracting it centres the visible
  // letters.
  cairo_move_to(cr, (w - ext.width) / 2 - ext.x_bearing, h / 2);
  cairo_show_text(cr, "vesk");
  std::string counter = "frame " + std::to_string(frames_);
  cairo_set_font_size(cr, w / 24);
  cairo_text_extents(cr, counter.c_str(), &ext);
  cairo_move_to(cr, (w - ext.width) / 2 - ext.x_bearing, h / 2 + w / 10);
  cairo_show_text(cr, counter.c_str());
  for (const auto& [id, p] : fingers_) {
    cairo_arc(cr, p.x, p.y, w / 20, 0, 2 * M_PI);
    cairo_fill(cr);
  }
  cairo_destroy(cr);
  frame_->markDirty();
}

}  // namespace vesk::main
