#pragma once

#include <memory>

#include "runtime/services/WebView.h"

namespace vesk::models::social {

// The web views of the social logins and dialogs: made from the run's factory in a session
// that keeps nothing on disk, laid from a top edge (content units) down to the bottom of the
// stage at full width.
struct SocialWebView {
  static std::shared_ptr<runtime::services::WebView> create(double topInContentUnits);
  // Unhooks, takes off the stage and disposes a view (its last reference goes later, from the
  // loop); null is ignored.
  static void dispose(std::shared_ptr<runtime::services::WebView>& view);
};

}  // namespace vesk::models::social
