/*
 * Runs an Application in a GTK window, with ticks at 60 per second, frames scaled to fit and input
 * turned into the app's own events. run() builds the widgets, starts the app and enters the GLib
 * main loop; from there the frame clock calls onTick(), which advances script and app and queues a
 * redraw that onDraw() answers. Real and scripted input meet in pointerAt(), keyAt() and
 * commitText(), so both take the same path. Once quit() has ended the loop, run() settles the
 * script's result and returns the exit code.
 */
#include "runtime/host/GtkHost.h"

#include <glib-unix.h>

#include <algorithm>
#include <csignal>
#include <stdexcept>

#include "runtime/core/Guard.h"
#include "runtime/core/Log.h"
#include "runtime/host/StartError.h"

namespace runtime::host {

namespace {
// Ticks follow time, not screen updates: at 144 Hz many updates run none, at 30 Hz an update runs
// about two.
constexpr double kFrameMs = 1000.0 / 60.0;
// At most this many catch-up ticks per frame-clock update, so a stall never spirals.
constexpr int kMaxCatchUp = 4;
// A script waits at most this many ticks (10 s) for one page to load.
constexpr int kMaxHeldTicks = 600;
}  // namespace

GtkHost::GtkHost(LaunchOptions options) : options_(std::move(options)) {
  if (!gtk_init_check()) throw std::runtime_error("GtkHost: no display could be opened");
  previousLoop_ = core::MainLoop::hasCurrent() ? &core::MainLoop::current() : nullptr;
  core::MainLoop::setCurrent(&loop_);
}

GtkHost::~GtkHost() {
  // Comes first because each signal handler holds a pointer to this host.
  unwatchSignals();
  if (im_) g_object_unref(im_);
  if (window_) gtk_window_destroy(GTK_WINDOW(window_));
  if (mainLoop_) g_main_loop_unref(mainLoop_);
  core::MainLoop::setCurrent(previousLoop_);
}

double GtkHost::displayScale() const {
  if (!area_) return 1.0;
  int w = gtk_widget_get_width(area_), h = gtk_widget_get_height(area_);
  // Before layout the size is 0; a scale of 1 keeps toDevice() from dividing by zero.
  if (w <= 0 || h <= 0) return 1.0;
  // The smaller ratio fits both sides: an 800x600 frame in a 1000x600 area gives min(1.25, 1) = 1.
  return std::min(static_cast<double>(w) / options_.width, static_cast<double>(h) / options_.height);
}

// Undoes the centring, then the scale. With an 800x600 frame in a 1000x600 area the side bars are
// 100 wide, so wx 150 becomes x 50. Points in the bars come out below 0 or beyond the frame and
// are not clamped.
void GtkHost::toDevice(double wx, double wy, double& x, double& y) const {
  double s = displayScale();
  int w = gtk_widget_get_width(area_), h = gtk_widget_get_height(area_);
  double ox = (w - options_.width * s) / 2, oy = (h - options_.height * s) / 2;
  x = (wx - ox) / s;
  y = (wy - oy) / s;
}

// Inverse of toDevice(): in the same area x 50 becomes wx 150. onDraw() places the frame by this
// formula too, so the three must change together.
void GtkHost::toWindow(double x, double y, double& wx, double& wy) const {
  double s = displayScale();
  int w = gtk_widget_get_width(area_), h = gtk_widget_get_height(area_);
  wx = (w - options_.width * s) / 2 + x * s;
  wy = (h - options_.height * s) / 2 + y * s;
}

void GtkHost::setSoftKeyboard(bool visible) {
  keyboard_ = visible;
  if (!im_) return;
  if (visible) {
    gtk_im_context_focus_in(im_);
  } else {
    gtk_im_context_focus_out(im_);
    // Drops half-composed text, so it does not turn up in the next field.
    gtk_im_context_reset(im_);
  }
}

// Runs the main loop until the dialog is answered or the window is closed. The tick callback is
// not installed yet at this point, so the app is not ticked meanwhile.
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

// One step: script input, the app's tick, then the shots the script asked for. Returns whether the
// frame needs drawing; the initial true stands when the tick throws.
bool GtkHost::tickOnce() {
  bool changed = true;
  std::vector<std::string> shots;
  if (script_) {
    const auto& actions = script_->actions();
    const bool pageDue = nextAction_ < actions.size() && actions[nextAction_].frame <= scriptFrame_ &&
                         actions[nextAction_].kind == InputScript::Action::Kind::Page;
    bool pageWaits = false;
    if (pageDue) core::guard("page message", [&] { pageWaits = !app_->localPageShown(); });
    if ((pageLoading() || pageWaits) && heldTicks_ < kMaxHeldTicks) {
      // The script's clock stands still while the app goes on ticking, so the page can load. After
      // kMaxHeldTicks the script plays on, and a page action that still finds no page fails the
      // run.
      ++heldTicks_;
    } else {
      heldTicks_ = 0;
      playScript(scriptFrame_++, shots);
    }
  }
  core::guard("tick", [&] {
    app_->tick();
    changed = app_->frameChanged();
  });
  ++ticked_;
  for (const auto& name : shots) writeShot(name);
  return changed;
}

// Plays the actions due by this frame in list order and stops at the first later one. A fault is
// logged with its script line and marks the run failed, but the other actions due in this frame
// still play.
void GtkHost::playScript(int frame, std::vector<std::string>& shots) {
  const auto& actions = script_->actions();
  auto fault = [&](int line, const std::string& message) {
    core::Log::error(ScriptError(line, message).what());
    scriptFailed_ = true;
  };
  while (nextAction_ < actions.size() && actions[nextAction_].frame <= frame) {
    const auto& a = actions[nextAction_++];
    switch (a.kind) {
      case InputScript::Action::Kind::Pointer: {
        double wx = 0, wy = 0;
        // Converted to window coordinates here and back in pointerAt(), so a script takes the
        // mouse's path; the two conversions cancel out.
        toWindow(a.pointer.x, a.pointer.y, wx, wy);
        pointerAt(wx, wy, a.pointer);
        break;
      }
      case InputScript::Action::Kind::Key:
        keyAt(a.key.back ? GDK_KEY_Escape : gdk_keyval_from_name(a.key.name.c_str()), a.key.down);
        break;
      case InputScript::Action::Kind::Text:
        if (!keyboard_) core::Log::warn("window: text typed while no input field has the keyboard");
        commitText(a.text);
        break;
      case InputScript::Action::Kind::Shot:
        shots.push_back(a.text);
        break;
      case InputScript::Action::Kind::Page: {
        bool shown = false;
        core::guard("page message", [&] { shown = app_->pageMessage(a.text); });
        if (!shown) fault(a.line, "page: no local page is shown");
        break;
      }
      case InputScript::Action::Kind::Pick: {
        bool taken = false;
        core::guard("pick", [&] { taken = app_->pick(a.pick); });
        // The lines are kept so that run() can name the picks that no browse took.
        if (taken)
          pickLines_.push_back(a.line);
        else
          fault(a.line, "pick: this run has no scripted camera roll");
        break;
      }
    }
  }
}

bool GtkHost::pageLoading() const {
  if (!overlay_) return false;
  for (GtkWidget* child = gtk_widget_get_first_child(overlay_); child; child = gtk_widget_get_next_sibling(child)) {
    if (child == area_ || !gtk_widget_get_visible(child)) continue;
    // Web views say so through their "is-loading" property; the host needs no web engine.
    if (!g_object_class_find_property(G_OBJECT_GET_CLASS(child), "is-loading")) continue;
    gboolean loading = FALSE;
    g_object_get(child, "is-loading", &loading, nullptr);
    if (loading) return true;
  }
  return false;
}

void GtkHost::writeShot(const std::string& name) {
  const std::filesystem::path path = std::filesystem::path(options_.outDir) / (name + ".png");
  // Stays false through each early return and through a throw, so these end in the error below
  // too.
  bool ok = false;
  core::guard("writing a shot", [&] {
    // The window's own renderer draws the overlay (frame and web views) as it shows it.
    GtkWidget* shown = overlay_;
    const int w = gtk_widget_get_width(shown), h = gtk_widget_get_height(shown);
    GtkNative* native = gtk_widget_get_native(shown);
    GskRenderer* renderer = native ? gtk_native_get_renderer(native) : nullptr;
    if (w <= 0 || h <= 0 || !renderer) return;
    GdkPaintable* paintable = gtk_widget_paintable_new(shown);
    GtkSnapshot* snapshot = gtk_snapshot_new();
    gdk_paintable_snapshot(paintable, GDK_SNAPSHOT(snapshot), w, h);
    GskRenderNode* node = gtk_snapshot_free_to_node(snapshot);
    g_object_unref(paintable);
    if (!node) return;
    // The frame's rectangle, from the drawing area's coordinates into the overlay's.
    double x = 0, y = 0;
    toWindow(0, 0, x, y);
    graphene_point_t from = GRAPHENE_POINT_INIT(static_cast<float>(x), static_cast<float>(y)), at = from;
    if (!gtk_widget_compute_point(area_, shown, &from, &at)) at = from;
    const double scale = displayScale();
    graphene_rect_t bounds = GRAPHENE_RECT_INIT(at.x, at.y, static_cast<float>(options_.width * scale),
                                                static_cast<float>(options_.height * scale));
    // Cuts the overlay to the frame's rectangle, without the bars. The image has the size shown in
    // the window: an 800x600 frame at scale 1.5 is saved as 1200x900.
    GdkTexture* texture = gsk_renderer_render_texture(renderer, node, &bounds);
    gsk_render_node_unref(node);
    if (!texture) return;
    ok = gdk_texture_save_to_png(texture, path.c_str());
    g_object_unref(texture);
  });
  if (ok) {
    written_.push_back(path);
  } else {
    core::Log::error("window: cannot write " + path.string());
    writeFailed_ = true;
  }
}

// Frame times come in microseconds and the backlog is kept in milliseconds. After 40 ms two ticks
// run and about 6.7 ms stay pending for the next update.
gboolean GtkHost::onTick(GtkWidget*, GdkFrameClock* clock, gpointer self) {
  auto* h = static_cast<GtkHost*>(self);
  gint64 now = gdk_frame_clock_get_frame_time(clock);
  bool changed = false;
  // A negative time marks the first update, which has no interval to measure and ticks once.
  if (h->lastFrameUs_ < 0) {
    h->lastFrameUs_ = now;
    changed = h->tickOnce();
  } else {
    h->pendingMs_ += (now - h->lastFrameUs_) / 1000.0;
    h->lastFrameUs_ = now;
    int steps = 0;
    while (h->pendingMs_ >= kFrameMs && steps < kMaxCatchUp) {
      h->pendingMs_ -= kFrameMs;
      // tickOnce() stands first: the other way round, a changed frame would short-circuit the
      // ticks after it.
      changed = h->tickOnce() || changed;
      ++steps;
    }
    // The rest of a long stall is dropped: of the 12 ticks due after 210 ms, 4 run.
    if (steps == kMaxCatchUp) h->pendingMs_ = 0;
  }
  // A still screen is not drawn again (the window keeps what it shows).
  if (changed || !h->drawn_) gtk_widget_queue_draw(h->area_);
  // Also waits for drawn_, so a run of few frames does not end before onDraw() has painted one.
  if (h->options_.frames > 0 && h->ticked_ >= h->options_.frames && h->drawn_) h->quit();
  // A failed script ends the run at once; without a frame limit, a played-out script ends it too.
  if (h->script_ && (h->scriptFailed_ || (h->options_.frames <= 0 && h->scriptFrame_ > h->script_->length()))) h->quit();
  return G_SOURCE_CONTINUE;
}

void GtkHost::onDraw(GtkDrawingArea*, cairo_t* cr, int w, int hgt, gpointer self) {
  auto* h = static_cast<GtkHost*>(self);
  cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
  cairo_paint(cr);
  const bitmap::BitmapData* frame = h->app_ ? h->app_->frame() : nullptr;
  // Leaves drawn_ false, so onTick() keeps asking for a redraw until there is a frame.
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

// TRUE marks an event as handled; the others are left to GTK. A mouse move or release counts only
// after a press seen here, which mouseDown_ remembers.
gboolean GtkHost::onLegacyEvent(GtkEventControllerLegacy*, GdkEvent* event, gpointer self) {
  auto* h = static_cast<GtkHost*>(self);
  double wx = 0, wy = 0;
  if (!gdk_event_get_position(event, &wx, &wy)) return FALSE;
  // Legacy event positions are relative to the surface; bring them into the drawing area.
  graphene_point_t in = GRAPHENE_POINT_INIT(static_cast<float>(wx), static_cast<float>(wy)), out;
  GtkNative* native = gtk_widget_get_native(h->area_);
  double nx = 0, ny = 0;
  gtk_native_get_surface_transform(native, &nx, &ny);
  // The surface can reach beyond the window's content, for instance by its shadow; this takes that
  // offset off.
  in.x -= static_cast<float>(nx);
  in.y -= static_cast<float>(ny);
  if (gtk_widget_compute_point(GTK_WIDGET(native), h->area_, &in, &out)) {
    wx = out.x;
    wy = out.y;
  }
  PointerInput p;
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
      // A cancelled touch ends like a lifted finger, so the app is not left with one held down.
      p.phase = type == GDK_TOUCH_BEGIN    ? PointerInput::Phase::Began
                : type == GDK_TOUCH_UPDATE ? PointerInput::Phase::Moved
                                           : PointerInput::Phase::Ended;
      break;
    }
    default:
      return FALSE;
  }
  h->pointerAt(wx, wy, p);
  return TRUE;
}

void GtkHost::pointerAt(double wx, double wy, PointerInput p) {
  toDevice(wx, wy, p.x, p.y);
  core::guard("pointer input", [&] { app_->pointer(p); });
}

// keyCode is 0 for keys without a character, such as the arrows; the name tells those apart.
void GtkHost::keyAt(guint keyval, bool down) {
  KeyInput k;
  k.keyCode = gdk_keyval_to_unicode(keyval);
  k.down = down;
  k.back = keyval == GDK_KEY_Escape;
  const char* name = gdk_keyval_name(keyval);
  k.name = k.back ? "back" : (name ? name : "");
  core::guard("key input", [&] { app_->key(k); });
}

// The input method may commit text while no field has the keyboard; such text is dropped.
void GtkHost::commitText(const std::string& text) {
  if (!keyboard_) return;
  core::guard("text input", [&] { app_->text(text); });
}

gboolean GtkHost::onKeyPressed(GtkEventControllerKey*, guint keyval, guint, GdkModifierType, gpointer self) {
  static_cast<GtkHost*>(self)->keyAt(keyval, true);
  return TRUE;
}

void GtkHost::onKeyReleased(GtkEventControllerKey*, guint keyval, guint, GdkModifierType, gpointer self) {
  static_cast<GtkHost*>(self)->keyAt(keyval, false);
}

void GtkHost::onCommit(GtkIMContext*, const char* text, gpointer self) {
  if (text) static_cast<GtkHost*>(self)->commitText(text);
}

gboolean GtkHost::onCloseRequest(GtkWindow*, gpointer self) {
  static_cast<GtkHost*>(self)->quit();
  // FALSE lets GTK go on and destroy the window.
  return FALSE;
}

void GtkHost::watchSignals() {
  struct Watch {
    int number;
    const char* name;
  };
  static const Watch watches[] = {{SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}, {SIGHUP, "SIGHUP"}};
  for (const auto& w : watches) {
    // The handler runs from the main loop, between two steps of whatever the app does, so a
    // step (a design folder put in place, a file written) is never cut in two.
    struct Context {
      GtkHost* host;
      const char* name;
    };
    // Owned by the signal source, whose destroy notify deletes it when unwatchSignals() removes
    // the source.
    auto* context = new Context{this, w.name};
    signalSources_.push_back(g_unix_signal_add_full(
        G_PRIORITY_HIGH, w.number,
        +[](gpointer data) -> gboolean {
          auto* c = static_cast<Context*>(data);
          core::Log::info(std::string("window: ") + c->name + " received, quitting");
          c->host->quit();
          return G_SOURCE_CONTINUE;
        },
        context, +[](gpointer data) { delete static_cast<Context*>(data); }));
  }
}

void GtkHost::unwatchSignals() {
  for (guint id : signalSources_) g_source_remove(id);
  signalSources_.clear();
}

// Builds the window before the app starts, so start() gets a host with its widgets in place and
// showStartError() has a window to use. Returns 1 when the start fails.
int GtkHost::run(Application& app) {
  app_ = &app;
  mainLoop_ = g_main_loop_new(nullptr, FALSE);
  watchSignals();
  window_ = gtk_window_new();
  // A reference of the host's own: closing the window destroys it, yet run() and the destructor
  // still use window_ afterwards.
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
  // Keys pass through the input method first; what it consumes comes back as a commit, not as
  // key-pressed.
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
  // Installed only after start() has returned, so tick() never runs on an app whose start failed.
  gtk_widget_add_tick_callback(area_, &GtkHost::onTick, this, nullptr);
  gtk_window_present(GTK_WINDOW(window_));
  if (script_) {
    std::error_code ec;
    std::filesystem::create_directories(options_.outDir, ec);
  }
  g_main_loop_run(mainLoop_);
  if (script_) {
    // Picks are taken in order, so the ones left are the last ones given.
    const int left = std::min<int>(app.picksWaiting(), static_cast<int>(pickLines_.size()));
    for (int i = static_cast<int>(pickLines_.size()) - left; i < static_cast<int>(pickLines_.size()); ++i) {
      core::Log::error(ScriptError(pickLines_[i], "pick: no camera-roll browse took this answer").what());
      scriptFailed_ = true;
    }
  }
  core::guard("stop", [&] { app.stop(); });
  gtk_widget_set_visible(window_, FALSE);
  app_ = nullptr;
  // A failed script outranks a failed write.
  if (scriptFailed_) return kScriptFailed;
  return writeFailed_ ? 1 : 0;
}

}  // namespace runtime::host
