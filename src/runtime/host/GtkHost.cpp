#include "runtime/host/GtkHost.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/core/Guard.h"
#include "runtime/core/Log.h"
#include "runtime/host/StartError.h"

namespace runtime::host {

namespace {
constexpr double kFrameMs = 1000.0 / 60.0;
// At most this many catch-up ticks per frame-clock update, so a stall never spirals.
constexpr int kMaxCatchUp = 4;
}  // namespace

GtkHost::GtkHost(LaunchOptions options) : options_(std::move(options)) {
  if (!gtk_init_check()) throw std::runtime_error("GtkHost: no display could be opened");
  previousLoop_ = core::MainLoop::hasCurrent() ? &core::MainLoop::current() : nullptr;
  core::MainLoop::setCurrent(&loop_);
}

GtkHost::~GtkHost() {
  if (im_) g_object_unref(im_);
  if (window_) gtk_window_destroy(GTK_WINDOW(window_));
  if (mainLoop_) g_main_loop_unref(mainLoop_);
  core::MainLoop::setCurrent(previousLoop_);
}

double GtkHost::displayScale() const {
  if (!area_) return 1.0;
  int w = gtk_widget_get_width(area_), h = gtk_widget_get_height(area_);
  if (w <= 0 || h <= 0) return 1.0;
  return std::min(static_cast<double>(w) / options_.width, static_cast<double>(h) / options_.height);
}

void GtkHost::toDevice(double wx, double wy, double& x, double& y) const {
  double s = displayScale();
  int w = gtk_widget_get_width(area_), h = gtk_widget_get_height(area_);
  double ox = (w - options_.width * s) / 2, oy = (h - options_.height * s) / 2;
  x = (wx - ox) / s;
  y = (wy - oy) / s;
}

void GtkHost::setSoftKeyboard(bool visible) {
  keyboard_ = visible;
  if (!im_) return;
  if (visible) {
    gtk_im_context_focus_in(im_);
  } else {
    gtk_im_context_focus_out(im_);
    gtk_im_context_reset(im_);
  }
}

void GtkHost::showStartError(const std::string& title, const std::string& message) {
  GtkWidget* dialog = gtk_message_dialog_new(GTK_WINDOW(window_), GTK_DIALOG_MODAL, GTK_MESSAGE_ERROR,
                                             GTK_BUTTONS_CLOSE, "%s", title.c_str());
  gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(dialog), "%s", message.c_str());
  startErrorDialog_ = dialog;
  g_signal_connect(dialog, "response", G_CALLBACK(+[](GtkDialog* d, int, gpointer self) {
                     auto* h = static_cast<GtkHost*>(self);
                     h->startErrorDialog_ = nullptr;
                     gtk_window_destroy(GTK_WINDOW(d));
                     g_main_loop_quit(h->mainLoop_);
                   }),
                   this);
  gtk_window_present(GTK_WINDOW(window_));
  gtk_window_present(GTK_WINDOW(dialog));
  g_main_loop_run(mainLoop_);
  gtk_widget_set_visible(window_, FALSE);
  app_ = nullptr;
}

void GtkHost::quit() {
  if (mainLoop_) g_main_loop_quit(mainLoop_);
}

bool GtkHost::tickOnce() {
  bool changed = true;
  core::guard("tick", [&] {
    app_->tick();
    changed = app_->frameChanged();
  });
  ++ticked_;
  return changed;
}

gboolean GtkHost::onTick(GtkWidget*, GdkFrameClock* clock, gpointer self) {
  auto* h = static_cast<GtkHost*>(self);
  gint64 now = gdk_frame_clock_get_frame_time(clock);
  bool changed = false;
  if (h->lastFrameUs_ < 0) {
    h->lastFrameUs_ = now;
    changed = h->tickOnce();
  } else {
    h->pendingMs_ += (now - h->lastFrameUs_) / 1000.0;
    h->lastFrameUs_ = now;
    int steps = 0;
    while (h->pendingMs_ >= kFrameMs && steps < kMaxCatchUp) {
      h->pendingMs_ -= kFrameMs;
      changed = h->tickOnce() || changed;
      ++steps;
    }
    if (steps == kMaxCatchUp) h->pendingMs_ = 0;
  }
  // A still screen is not drawn again (the window keeps what it shows).
  if (changed || !h->drawn_) gtk_widget_queue_draw(h->area_);
  if (h->options_.frames > 0 && h->ticked_ >= h->options_.frames && h->drawn_) h->quit();
  return G_SOURCE_CONTINUE;
}

void GtkHost::onDraw(GtkDrawingArea*, cairo_t* cr, int w, int hgt, gpointer self) {
  auto* h = static_cast<GtkHost*>(self);
  cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
  cairo_paint(cr);
  const bitmap::BitmapData* frame = h->app_ ? h->app_->frame() : nullptr;
  if (!frame) return;
  double s = std::min(static_cast<double>(w) / h->options_.width, static_cast<double>(hgt) / h->options_.height);
  cairo_save(cr);
  cairo_translate(cr, (w - h->options_.width * s) / 2, (hgt - h->options_.height * s) / 2);
  cairo_scale(cr, s, s);
  cairo_set_source_surface(cr, frame->surface(), 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), s == 1.0 ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  cairo_restore(cr);
  h->drawn_ = true;
  ++h->presented_;
}

gboolean GtkHost::onLegacyEvent(GtkEventControllerLegacy*, GdkEvent* event, gpointer self) {
  auto* h = static_cast<GtkHost*>(self);
  double wx = 0, wy = 0;
  if (!gdk_event_get_position(event, &wx, &wy)) return FALSE;
  // Legacy event positions are relative to the surface; bring them into the drawing area.
  graphene_point_t in = GRAPHENE_POINT_INIT(static_cast<float>(wx), static_cast<float>(wy)), out;
  GtkNative* native = gtk_widget_get_native(h->area_);
  double nx = 0, ny = 0;
  gtk_native_get_surface_transform(native, &nx, &ny);
  in.x -= static_cast<float>(nx);
  in.y -= static_cast<float>(ny);
  if (gtk_widget_compute_point(GTK_WIDGET(native), h->area_, &in, &out)) {
    wx = out.x;
    wy = out.y;
  }
  PointerInput p;
  h->toDevice(wx, wy, p.x, p.y);
  switch (gdk_event_get_event_type(event)) {
    case GDK_BUTTON_PRESS:
      if (gdk_button_event_get_button(event) != 1) return FALSE;
      h->mouseDown_ = true;
      p.phase = PointerInput::Phase::Began;
      break;
    case GDK_MOTION_NOTIFY:
      if (!h->mouseDown_) return FALSE;
      p.phase = PointerInput::Phase::Moved;
      break;
    case GDK_BUTTON_RELEASE:
      if (gdk_button_event_get_button(event) != 1 || !h->mouseDown_) return FALSE;
      h->mouseDown_ = false;
      p.phase = PointerInput::Phase::Ended;
      break;
    case GDK_TOUCH_BEGIN:
    case GDK_TOUCH_UPDATE:
    case GDK_TOUCH_END:
    case GDK_TOUCH_CANCEL: {
      auto type = gdk_event_get_event_type(event);
      p.touch = true;
      // Event sequences are opaque pointers; keep small stable ids for the app.
      p.id = 1 + static_cast<int>(reinterpret_cast<std::uintptr_t>(gdk_event_get_event_sequence(event)) % 1000);
      p.phase = type == GDK_TOUCH_BEGIN    ? PointerInput::Phase::Began
                : type == GDK_TOUCH_UPDATE ? PointerInput::Phase::Moved
                                           : PointerInput::Phase::Ended;
      break;
    }
    default:
      return FALSE;
  }
  core::guard("pointer input", [&] { h->app_->pointer(p); });
  return TRUE;
}

gboolean GtkHost::onKeyPressed(GtkEventControllerKey*, guint keyval, guint, GdkModifierType, gpointer self) {
  auto* h = static_cast<GtkHost*>(self);
  KeyInput k;
  k.keyCode = gdk_keyval_to_unicode(keyval);
  k.down = true;
  k.back = keyval == GDK_KEY_Escape;
  const char* name = gdk_keyval_name(keyval);
  k.name = k.back ? "back" : (name ? name : "");
  core::guard("key input", [&] { h->app_->key(k); });
  return TRUE;
}

void GtkHost::onKeyReleased(GtkEventControllerKey*, guint keyval, guint, GdkModifierType, gpointer self) {
  auto* h = static_cast<GtkHost*>(self);
  KeyInput k;
  k.keyCode = gdk_keyval_to_unicode(keyval);
  k.down = false;
  k.back = keyval == GDK_KEY_Escape;
  const char* name = gdk_keyval_name(keyval);
  k.name = k.back ? "back" : (name ? name : "");
  core::guard("key input", [&] { h->app_->key(k); });
}

void GtkHost::onCommit(GtkIMContext*, const char* text, gpointer self) {
  auto* h = static_cast<GtkHost*>(self);
  if (!h->keyboard_ || !text) return;
  std::string t(text);
  core::guard("text input", [&] { h->app_->text(t); });
}

gboolean GtkHost::onCloseRequest(GtkWindow*, gpointer self) {
  static_cast<GtkHost*>(self)->quit();
  return FALSE;
}

int GtkHost::run(Application& app) {
  app_ = &app;
  mainLoop_ = g_main_loop_new(nullptr, FALSE);
  window_ = gtk_window_new();
  g_object_ref_sink(window_);
  gtk_window_set_title(GTK_WINDOW(window_), "vesk");
  gtk_window_set_default_size(GTK_WINDOW(window_), options_.width, options_.height);
  overlay_ = gtk_overlay_new();
  area_ = gtk_drawing_area_new();
  gtk_widget_set_hexpand(area_, TRUE);
  gtk_widget_set_vexpand(area_, TRUE);
  gtk_drawing_area_set_content_width(GTK_DRAWING_AREA(area_), options_.width);
  gtk_drawing_area_set_content_height(GTK_DRAWING_AREA(area_), options_.height);
  gtk_drawing_area_set_draw_func(GTK_DRAWING_AREA(area_), &GtkHost::onDraw, this, nullptr);
  gtk_overlay_set_child(GTK_OVERLAY(overlay_), area_);
  gtk_window_set_child(GTK_WINDOW(window_), overlay_);

  GtkEventController* legacy = gtk_event_controller_legacy_new();
  g_signal_connect(legacy, "event", G_CALLBACK(&GtkHost::onLegacyEvent), this);
  gtk_widget_add_controller(area_, legacy);

  im_ = gtk_im_multicontext_new();
  gtk_im_context_set_client_widget(im_, area_);
  g_signal_connect(im_, "commit", G_CALLBACK(&GtkHost::onCommit), this);
  GtkEventController* keys = gtk_event_controller_key_new();
  gtk_event_controller_key_set_im_context(GTK_EVENT_CONTROLLER_KEY(keys), im_);
  g_signal_connect(keys, "key-pressed", G_CALLBACK(&GtkHost::onKeyPressed), this);
  g_signal_connect(keys, "key-released", G_CALLBACK(&GtkHost::onKeyReleased), this);
  gtk_widget_add_controller(window_, keys);
  g_signal_connect(window_, "close-request", G_CALLBACK(&GtkHost::onCloseRequest), this);

  try {
    app.start(*this);
  } catch (const StartError& e) {
    // The user is told in the window why nothing else comes; the run ends when it is closed.
    core::Log::error(std::string("uncaught error in start: ") + e.what());
    showStartError(e.title(), e.message());
    return 1;
  } catch (const std::exception& e) {
    core::Log::error(std::string("uncaught error in start: ") + e.what());
    return 1;
  } catch (...) {
    core::Log::error("uncaught error in start");
    return 1;
  }
  gtk_widget_add_tick_callback(area_, &GtkHost::onTick, this, nullptr);
  gtk_window_present(GTK_WINDOW(window_));
  g_main_loop_run(mainLoop_);
  core::guard("stop", [&] { app.stop(); });
  gtk_widget_set_visible(window_, FALSE);
  app_ = nullptr;
  return 0;
}

}  // namespace runtime::host
