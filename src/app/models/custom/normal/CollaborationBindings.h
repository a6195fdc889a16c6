#pragma once

#include <memory>

namespace vesk::models::custom {
class CustomModel;
}

namespace vesk::models::custom::normal {

class CollaborationModel;

// Hands the collaboration sets to the parts that were built before them and reach them only
// through their seams: the design store (the used-pattern file, the restore on open and the
// copyright load), the 3D preview button (the layering refusal and the copyright image) and
// the order uploads (the committed set's copyright and its placement). Holds the models
// weakly: once they are gone every seam answers "no set".
class CollaborationBindings {
 public:
  CollaborationBindings() = delete;

  static void bind(const std::shared_ptr<CollaborationModel>& collaboration,
                   const std::shared_ptr<CustomModel>& custom);
};

}  // namespace vesk::models::custom::normal
