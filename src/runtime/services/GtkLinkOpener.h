#pragma once

#include "runtime/services/LinkOpener.h"

typedef struct _GtkWidget GtkWidget;

namespace runtime::services {

// Hands the address to the desktop's default handler (the browser) through GTK.
class GtkLinkOpener : public LinkOpener {
 public:
  // The widget's window becomes the parent of any dialog the desktop shows; may be null.
  explicit GtkLinkOpener(GtkWidget* anyWidgetOfTheWindow = nullptr) : widget_(anyWidgetOfTheWindow) {}
  bool open(const std::string& url) override;

 private:
  GtkWidget* widget_;
};

}  // namespace runtime::services
