/*
 * Runs the simple screen's ready step, then clears the temporary set and applies the collaboration
 * header. The detail screen then has nothing to show until a set is stored again.
 */
#include "app/scenes/shopping/PatternHelpScene.h"

#include "app/Vesk.h"
#include "app/models/GlobalModel.h"
#include "app/models/custom/normal/CollaborationModel.h"
#include "app/scenes/shopping/PatternListScene.h"

namespace vesk::scenes::shopping {

PatternHelpScene::PatternHelpScene(std::string name, std::string page, std::string title)
    : SimpleWebViewScene(std::move(name), std::move(page), std::move(title)) {}

void PatternHelpScene::_readyHandler(const net::VeskWebViewEvent& event) {
  SimpleWebViewScene::_readyHandler(event);
  Vesk::model().collaboration()->setTempPsGroupData(nullptr);
  PatternListScene::setCollaborationHeader();
}

}  // namespace vesk::scenes::shopping
