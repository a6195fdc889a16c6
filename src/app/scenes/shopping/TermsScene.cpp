/*
 * Supplies the ready message of WritingScene in a form that is never null, so the page gets one
 * even without an anchor.
 */
#include "app/scenes/shopping/TermsScene.h"

namespace vesk::scenes::shopping {

TermsScene::TermsScene(std::string name, std::string page, std::string title)
    : WritingScene(std::move(name), std::move(page), std::move(title)) {}

TermsScene::Json TermsScene::readyObject(const std::string& anchor) const {
  Json object{{"pageTopEnabled", true}};
  if (!anchor.empty()) object["scrollTo"] = anchor;
  return object;
}

}  // namespace vesk::scenes::shopping
