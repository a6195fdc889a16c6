#pragma once

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <cstdlib>

#include "runtime/core/GLibMainLoop.h"
#include "runtime/core/MainLoop.h"
#include "support/OverlayWindow.h"

namespace vesk::testing {

// A shown overlay window on the real GLib loop, for tests of web views under Xvfb. A test
// that holds a view resets it in its own TearDown before this one closes the window.
class WebViewWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // WebKit's sandbox cannot start as root inside a container; software drawing under Xvfb.
    setenv("WEBKIT_DISABLE_SANDBOX_THIS_IS_DANGEROUS", "1", 1);
    setenv("WEBKIT_DISABLE_COMPOSITING_MODE", "1", 1);
    setenv("GSK_RENDERER", "cairo", 0);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    ASSERT_TRUE(gtk_init_check()) << "no display";
  }

  void SetUp() override {
    runtime::core::MainLoop::setCurrent(&loop_);
    overlay_ = presentOverlayWindow(540, 960, &window_);
    main_ = g_main_loop_new(nullptr, FALSE);
  }

  void TearDown() override {
    gtk_window_destroy(GTK_WINDOW(window_));
    g_main_loop_unref(main_);
    runtime::core::MainLoop::setCurrent(nullptr);
  }

  // Runs the GLib loop until done() is called or the time is up (then false).
  bool runUntilDone(int seconds) {
    timedOut_ = false;
    guint timer = g_timeout_add_seconds(
        seconds,
        [](gpointer self) -> gboolean {
          auto* f = static_cast<WebViewWindowTest*>(self);
          f->timedOut_ = true;
          g_main_loop_quit(f->main_);
          return G_SOURCE_REMOVE;
        },
        this);
    g_main_loop_run(main_);
    if (!timedOut_) g_source_remove(timer);
    return !timedOut_;
  }
  void done() { g_main_loop_quit(main_); }

  runtime::core::GLibMainLoop loop_;
  GtkWidget* window_ = nullptr;
  GtkWidget* overlay_ = nullptr;
  GMainLoop* main_ = nullptr;
  bool timedOut_ = false;
};

}  // namespace vesk::testing
