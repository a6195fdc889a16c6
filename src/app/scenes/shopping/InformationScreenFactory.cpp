/*
 * Turns a registry row into a screen by comparing the row's class name with a fixed chain of
 * names. create() checks the parent first, then make() builds the matching type. A new screen
 * needs its include and its own line in the chain, otherwise its row yields null.
 */
#include "app/scenes/shopping/InformationScreenFactory.h"

#include "app/scenes/shopping/DesignGuideScene.h"
#include "app/scenes/shopping/DesignLayoutScene.h"
#include "app/scenes/shopping/PatternDetailScene.h"
#include "app/scenes/shopping/PatternHelpScene.h"
#include "app/scenes/shopping/PatternListScene.h"
#include "app/scenes/shopping/PrivacyScene.h"
#include "app/scenes/shopping/PurchaseDetailScene.h"
#include "app/scenes/shopping/PurchaseScene.h"
#include "app/scenes/shopping/SettingAddressScene.h"
#include "app/scenes/shopping/SettingAxisScene.h"
#include "app/scenes/shopping/SettingScene.h"
#include "app/scenes/shopping/TermsScene.h"

namespace vesk::scenes::shopping {

namespace {
// S must derive from SceneObject and have a constructor taking name, page and title. The row's
// title goes through titleText() first, so the screen receives the resulting text.
template <typename S>
std::shared_ptr<framework::scenes::SceneObject> make(const PlaceholderScene::Setup& s) {
  return std::make_shared<S>(s.name, s.page, PlaceholderScene::titleText(s.title));
}
}  // namespace

std::shared_ptr<framework::scenes::SceneObject> InformationScreenFactory::create(const std::string& parent,
                                                                                 const PlaceholderScene::Setup& s) {
  // The parent is part of the match: "TermsScene" under any parent other than "shopping" gives
  // null.
  if (parent != "shopping") return nullptr;
  const std::string& c = s.className;
  if (c == "PurchaseScene") return make<PurchaseScene>(s);
  if (c == "PurchaseDetailScene") return make<PurchaseDetailScene>(s);
  if (c == "SettingScene") return make<SettingScene>(s);
  if (c == "SettingAddressScene") return make<SettingAddressScene>(s);
  if (c == "SettingAxisScene") return make<SettingAxisScene>(s);
  if (c == "TermsScene") return make<TermsScene>(s);
  if (c == "PrivacyScene") return make<PrivacyScene>(s);
  if (c == "DesignGuideScene") return make<DesignGuideScene>(s);
  if (c == "DesignLayoutScene") return make<DesignLayoutScene>(s);
  if (c == "PatternListScene") return make<PatternListScene>(s);
  if (c == "PatternDetailScene") return make<PatternDetailScene>(s);
  if (c == "PatternHelpScene") return make<PatternHelpScene>(s);
  return nullptr;
}

}  // namespace vesk::scenes::shopping
