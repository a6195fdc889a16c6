#pragma once

#include "runtime/core/MainLoop.h"
#include "runtime/host/LaunchOptions.h"

typedef struct _GtkWidget GtkWidget;

namespace runtime::host {

// What a host offers the app that it runs.
class HostContext {
 public:
  virtual ~HostContext() = default;
  virtual const LaunchOptions& options() const = 0;
  virtual core::MainLoop& loop() = 0;
  virtual bool headless() const = 0;
  // The frame size in device pixels.
  virtual int width() const = 0;
  virtual int height() const = 0;
  // Asks for (or dismisses) the soft keyboard: the window's input method, or the script's typed text.
  virtual void setSoftKeyboard(bool visible) = 0;
  virtual bool softKeyboardVisible() const = 0;
  // The GTK overlay above the frame where native views (web views) go; null when headless.
  virtual GtkWidget* overlay() const { return nullptr; }
  // Widget pixels per device pixel in the window (1 when headless).
  virtual double displayScale() const { return 1.0; }
  // Ends the run after the current frame.
  virtual void quit() = 0;
};

}  // namespace runtime::host
