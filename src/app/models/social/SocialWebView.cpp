/*
 * Creates and tears down the web views that the social flows put on the stage.
 */
#include "app/models/social/SocialWebView.h"

#include "app/Vesk.h"
#include "runtime/core/MainLoop.h"
#include "runtime/display/Stage.h"
#include "runtime/services/HostServices.h"

namespace vesk::models::social {

// Returns null when there is no host, no factory or no view, so callers must check. With a content
// scale of 2, a top of 50 on a stage 960 high gives a view from 100 with a height of 860.
std::shared_ptr<runtime::services::WebView> SocialWebView::create(double topInContentUnits) {
  if (!runtime::services::HostServices::hasCurrent() || !runtime::services::HostServices::current().webViews)
    return nullptr;
  auto view = runtime::services::HostServices::current().webViews->createEphemeral();
  if (!view) return nullptr;
  auto stage = Vesk::stage();
  const double width = stage ? stage->stageWidth() : 0;
  const double height = stage ? stage->stageHeight() : 0;
  const double top = topInContentUnits * Vesk::contentScale();
  view->setViewport({0, top, width, height - top});
  view->attach();
  return view;
}

void SocialWebView::dispose(std::shared_ptr<runtime::services::WebView>& view) {
  if (!view) return;
  // The caller's pointer is emptied before the teardown, so a nested call finds null and returns.
  auto v = std::move(view);
  view.reset();
  v->onLocationChanging({});
  v->onLocationChanged({});
  v->onLoadError({});
  v->detach();
  v->dispose();
  // Released later: this may run inside one of the view's own notices.
  if (runtime::core::MainLoop::hasCurrent()) runtime::core::MainLoop::current().post([v] {});
}

}  // namespace vesk::models::social
