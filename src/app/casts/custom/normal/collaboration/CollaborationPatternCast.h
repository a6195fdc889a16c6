#pragma once

#include <memory>

#include "app/core/casts/VeskCast.h"
#include "app/framework/models/AbstractModel.h"

namespace vesk::display::custom::normal::collaboration {
class CollaborationPatternTool;
}

namespace vesk::models::custom {
class CustomModel;
}

namespace vesk::casts::custom::normal::collaboration {

// The collaboration pattern screen: loads the set's patterns and shows the first; OK records
// the pattern for the edit part, commits it into the prints, makes the set the design's and
// returns to the part index.
class CollaborationPatternCast : public core::casts::VeskCast {
 public:
  static constexpr const char* NO_PATTERN_LOG = "該当のパターンデータが見つかりませんでした。";

  CollaborationPatternCast();
  ~CollaborationPatternCast() override;

  void create() override;
  void destroy() override;
  framework::command::CommandPtr atAddedCommand() override;
  framework::command::CommandPtr atRemovedCommand() override;

  const std::shared_ptr<display::custom::normal::collaboration::CollaborationPatternTool>& tool() const {
    return _tool;
  }
  // Draws the canvas into the working print(s) of the part.
  void compose();

 private:
  void ok();
  void back();
  static void leaveWhenSettled(std::weak_ptr<CollaborationPatternCast> weak);
  void listen(bool on);

  std::shared_ptr<display::custom::normal::collaboration::CollaborationPatternTool> _tool;
  framework::models::Handler _composeHandler;
  std::weak_ptr<models::custom::CustomModel> _listened;
};

}  // namespace vesk::casts::custom::normal::collaboration
