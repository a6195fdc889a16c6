/*
 * Runs one Twitter share by events: create() asks for the login, its completion posts the tweet,
 * and the completed tweet raises an alert that is given back() as its callback. The model outlives
 * the visit, so destroy() has to take off each handler that create() added.
 */
#include "app/scenes/share/TwitterScene.h"

#include "app/Vesk.h"
#include "app/VeskStr.h"
#include "app/events/TwitterEvent.h"
#include "app/events/VeskEvent.h"
#include "app/framework/scenes/SceneManager.h"
#include "app/models/GlobalModel.h"
#include "app/models/social/SocialModel.h"
#include "app/models/social/TwitterModel.h"

namespace vesk::scenes::share {

namespace {
void back() {
  if (auto manager = Vesk::manager()) manager->gotoHistoryBack();
}
}  // namespace

// The back handler only goes back in history; the share itself is closed in destroy().
TwitterScene::TwitterScene(std::string name)
    : VeskSceneObject(std::move(name), "sprite", VeskStr::getStringById("093")),
      _back(framework::models::makeHandler(back)),
      _oauthComplete(framework::models::makeHandler([] { Vesk::model().social()->twitter()->post(); })),
      _tweetComplete(framework::models::makeHandler([] { Vesk::model().alert(VeskStr::getStringById("092"), "", back); })) {}

void TwitterScene::create() {
  VeskSceneObject::create();
  auto& model = Vesk::model();
  auto twitter = model.social()->twitter();
  model.add(events::VeskEvent::TRIGRERD_BACK, _back);
  twitter->add(events::TwitterEvent::OAUTH_COMPLETE, _oauthComplete);
  twitter->add(events::TwitterEvent::TWEET_COMPLETE, _tweetComplete);
  // Comes after the handlers are added, so a login that completes at once still leads to the post.
  twitter->requestOauth();
}

void TwitterScene::destroy() {
  VeskSceneObject::destroy();
  auto& model = Vesk::model();
  auto twitter = model.social()->twitter();
  // Ends the share on each way out of the scene, whether the tweet was completed or not.
  twitter->close();
  model.remove(events::VeskEvent::TRIGRERD_BACK, _back);
  twitter->remove(events::TwitterEvent::OAUTH_COMPLETE, _oauthComplete);
  twitter->remove(events::TwitterEvent::TWEET_COMPLETE, _tweetComplete);
}

}  // namespace vesk::scenes::share
