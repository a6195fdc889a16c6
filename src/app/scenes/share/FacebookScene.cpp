/*
 * Runs one Facebook share as a chain of events: create() asks for the login, its completion starts
 * the post, and the completed post raises an alert that is given back() as its callback. A cancel
 * or the back button leaves at once. The handlers are members so that destroy() can remove the
 * same objects.
 */
#include "app/scenes/share/FacebookScene.h"

#include "app/Vesk.h"
#include "app/VeskStr.h"
#include "app/events/FacebookEvent.h"
#include "app/events/VeskEvent.h"
#include "app/framework/scenes/SceneManager.h"
#include "app/models/GlobalModel.h"
#include "app/models/social/FacebookModel.h"
#include "app/models/social/SocialModel.h"

namespace vesk::scenes::share {

namespace {
void back() {
  if (auto manager = Vesk::manager()) manager->gotoHistoryBack();
}
}  // namespace

// The back button closes the share itself before going back, and destroy() closes it again, so
// close() has to bear being called twice.
FacebookScene::FacebookScene(std::string name)
    : VeskSceneObject(std::move(name), "sprite", VeskStr::getStringById("091")),
      _back(framework::models::makeHandler([] {
        Vesk::model().social()->facebook()->close();
        back();
      })),
      _oauthComplete(framework::models::makeHandler([] { Vesk::model().social()->facebook()->post(); })),
      _postComplete(framework::models::makeHandler([] { Vesk::model().alert(VeskStr::getStringById("092"), "", back); })),
      _cancel(framework::models::makeHandler(back)) {}

void FacebookScene::create() {
  VeskSceneObject::create();
  auto& model = Vesk::model();
  auto facebook = model.social()->facebook();
  model.add(events::VeskEvent::TRIGRERD_BACK, _back);
  facebook->add(events::FacebookEvent::OAUTH_COMPLETE, _oauthComplete);
  facebook->add(events::FacebookEvent::POST_COMPLETE, _postComplete);
  facebook->add(events::FacebookEvent::CANCEL, _cancel);
  // Asked for last, when the handlers are in place, so that even an immediate answer is heard.
  facebook->requestOauth();
}

void FacebookScene::destroy() {
  auto& model = Vesk::model();
  auto facebook = model.social()->facebook();
  // The handlers go before close() below, so an event sent while closing can't reach this scene
  // and go back in history once more.
  model.remove(events::VeskEvent::TRIGRERD_BACK, _back);
  facebook->remove(events::FacebookEvent::OAUTH_COMPLETE, _oauthComplete);
  facebook->remove(events::FacebookEvent::POST_COMPLETE, _postComplete);
  facebook->remove(events::FacebookEvent::CANCEL, _cancel);
  // Leaving the screen by any way ends the share: nothing started later goes on.
  facebook->close();
  VeskSceneObject::destroy();
}

}  // namespace vesk::scenes::share
