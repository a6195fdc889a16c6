#pragma once

#include <gtk/gtk.h>

namespace vesk::testing {

// A shown window whose content is an overlay over a drawing area, as the window host builds it:
// web views are placed on the overlay. Returns the overlay; `window` receives the window.
inline GtkWidget* presentOverlayWindow(int width, int height, GtkWidget** window) {
  *window = gtk_window_new();
  gtk_window_set_default_size(GTK_WINDOW(*window), width, height);
  GtkWidget* overlay = gtk_overlay_new();
  GtkWidget* area = gtk_drawing_area_new();
  gtk_widget_set_hexpand(area, TRUE);
  gtk_widget_set_vexpand(area, TRUE);
  gtk_overlay_set_child(GTK_OVERLAY(overlay), area);
  gtk_window_set_child(GTK_WINDOW(*window), overlay);
  gtk_window_present(GTK_WINDOW(*window));
  return overlay;
}

}  // namespace vesk::testing
