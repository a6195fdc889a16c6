#pragma once

#include <gtk/gtk.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/GLibMainLoop.h"
#include "runtime/host/Application.h"
#include "runtime/host/HostContext.h"
#include "runtime/host/InputScript.h"

namespace runtime::host {

// Runs the app in a phone-shaped GTK 4 window: a 60 frames-per-second tick on the frame clock,
// the composed frame scaled into the window, mouse and touch input, the hardware back key
// (Escape) and the window's input method for typed text. A script plays its lines on the
// window's ticks through the same input path, writes its shots from what the window shows
// (web views included) into the output folder, and ends the run after its last line.
class GtkHost : public HostContext {
 public:
  // The exit code of a run whose script failed while running.
  static constexpr int kScriptFailed = 2;

  explicit GtkHost(LaunchOptions options);
  ~GtkHost() override;

  void setScript(InputScript script) { script_ = std::move(script); }
  // The shots a script wrote.
  const std::vector<std::filesystem::path>& written() const { return written_; }

  // Blocks until the window closes (or --frames frames were ticked and one shown). Returns the
  // exit code.
  int run(Application& app);
  int framesPresented() const { return presented_; }
  int framesTicked() const { return ticked_; }

  const LaunchOptions& options() const override { return options_; }
  core::MainLoop& loop() override { return loop_; }
  bool headless() const override { return false; }
  int width() const override { return options_.width; }
  int height() const override { return options_.height; }
  void setSoftKeyboard(bool visible) override;
  bool softKeyboardVisible() const override { return keyboard_; }
  GtkWidget* overlay() const override { return overlay_; }
  double displayScale() const override;
  void quit() override;
  // The dialog that says why the start failed, while it shows (else null).
  GtkWidget* startErrorDialog() const { return startErrorDialog_; }

 private:
  void showStartError(const std::string& title, const std::string& message);
  static gboolean onTick(GtkWidget* widget, GdkFrameClock* clock, gpointer self);
  static void onDraw(GtkDrawingArea* area, cairo_t* cr, int w, int h, gpointer self);
  static gboolean onLegacyEvent(GtkEventControllerLegacy* controller, GdkEvent* event, gpointer self);
  static gboolean onKeyPressed(GtkEventControllerKey* c, guint keyval, guint code, GdkModifierType m, gpointer self);
  static void onKeyReleased(GtkEventControllerKey* c, guint keyval, guint code, GdkModifierType m, gpointer self);
  static void onCommit(GtkIMContext* im, const char* text, gpointer self);
  static gboolean onCloseRequest(GtkWindow* window, gpointer self);
  // SIGTERM, SIGINT and SIGHUP end the run as closing the window does (exit status 0).
  void watchSignals();
  void unwatchSignals();

  void toDevice(double wx, double wy, double& x, double& y) const;
  void toWindow(double x, double y, double& wx, double& wy) const;
  // The input path of real and scripted input alike, in the drawing area's coordinates.
  void pointerAt(double wx, double wy, PointerInput p);
  void keyAt(guint keyval, bool down);
  void commitText(const std::string& text);
  // Feeds the script lines due before tick `frame`; shots are kept for after it.
  void playScript(int frame, std::vector<std::string>& shots);
  // Whether a web view on show is loading its page. The script waits for it (as a headless
  // run waits for the network answers under way), and a `page` line for a local page on show.
  bool pageLoading() const;
  // What the window shows over the frame's rectangle, as a PNG file in the output folder.
  void writeShot(const std::string& name);
  // Ticks once; true when the frame changed.
  bool tickOnce();

  LaunchOptions options_;
  core::GLibMainLoop loop_;
  core::MainLoop* previousLoop_ = nullptr;
  Application* app_ = nullptr;
  GMainLoop* mainLoop_ = nullptr;
  GtkWidget* window_ = nullptr;
  GtkWidget* startErrorDialog_ = nullptr;
  GtkWidget* overlay_ = nullptr;
  GtkWidget* area_ = nullptr;
  GtkIMContext* im_ = nullptr;
  std::vector<guint> signalSources_;
  std::optional<InputScript> script_;
  std::size_t nextAction_ = 0;
  // The script's own frame: it stands still while a page loads, for a while at most.
  int scriptFrame_ = 0;
  int heldTicks_ = 0;
  std::vector<int> pickLines_;
  std::vector<std::filesystem::path> written_;
  bool scriptFailed_ = false;
  bool writeFailed_ = false;
  gint64 lastFrameUs_ = -1;
  double pendingMs_ = 0;
  int presented_ = 0;
  int ticked_ = 0;
  bool keyboard_ = false;
  bool mouseDown_ = false;
  bool drawn_ = false;
};

}  // namespace runtime::host
