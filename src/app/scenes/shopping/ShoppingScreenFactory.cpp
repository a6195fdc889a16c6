/*
 * Maps a registry row to a scene object in two levels: the container "shopping", which has no
 * parent, and the web-view screens below it, chosen by class name. A null result tells the caller
 * that the row belongs elsewhere.
 */
#include "app/scenes/shopping/ShoppingScreenFactory.h"

#include "app/scenes/shopping/Buy1_1Scene.h"
#include "app/scenes/shopping/Buy1_2Scene.h"
#include "app/scenes/shopping/Buy2Scene.h"
#include "app/scenes/shopping/Buy3_1Scene.h"
#include "app/scenes/shopping/Buy3_2Scene.h"
#include "app/scenes/shopping/Buy4Scene.h"
#include "app/scenes/shopping/Buy5Scene.h"
#include "app/scenes/shopping/Buy6Scene.h"
#include "app/scenes/shopping/BuyScene.h"
#include "app/scenes/shopping/ShoppingScene.h"
#include "app/scenes/shopping/SimpleWebViewScene.h"

namespace vesk::scenes::shopping {

std::shared_ptr<framework::scenes::SceneObject> ShoppingScreenFactory::create(const std::string& parent,
                                                                              const PlaceholderScene::Setup& s) {
  // Both conditions count: a row named "shopping" under some other parent gets null, and one whose
  // parent is "shopping" becomes a screen.
  if (parent.empty() && s.name == "shopping") {
    auto scene = std::make_shared<ShoppingScene>(s.name);
    // The overlap setting is taken over for the container only; the screens below are built from
    // name, page and title.
    scene->setOverlap(s.overlap);
    return scene;
  }
  if (parent != "shopping") return nullptr;
  const std::string title = PlaceholderScene::titleText(s.title);
  const std::string& c = s.className;
  // The comparison is exact, so "buyScene" matches no branch. Such a row does not give null but
  // the simple screen at the end, which opens the page without the logic of the intended class; a
  // new screen class therefore needs its own branch here.
  if (c == "BuyScene") return std::make_shared<BuyScene>(s.name, s.page, title);
  if (c == "Buy1_1Scene") return std::make_shared<Buy1_1Scene>(s.name, s.page, title);
  if (c == "Buy1_2Scene") return std::make_shared<Buy1_2Scene>(s.name, s.page, title);
  if (c == "Buy2Scene") return std::make_shared<Buy2Scene>(s.name, s.page, title);
  if (c == "Buy3_1Scene") return std::make_shared<Buy3_1Scene>(s.name, s.page, title);
  if (c == "Buy3_2Scene") return std::make_shared<Buy3_2Scene>(s.name, s.page, title);
  if (c == "Buy4Scene") return std::make_shared<Buy4Scene>(s.name, s.page, title);
  if (c == "Buy5Scene") return std::make_shared<Buy5Scene>(s.name, s.page, title);
  if (c == "Buy6Scene") return std::make_shared<Buy6Scene>(s.name, s.page, title);
  // Purchase history, settings, the writing pages and the collaboration pages stand as
  // simple screens of their own page and title until their classes come.
  return std::make_shared<SimpleWebViewScene>(s.name, s.page, title);
}

}  // namespace vesk::scenes::shopping
