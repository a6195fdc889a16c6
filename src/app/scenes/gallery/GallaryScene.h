#pragma once

#include "app/core/scenes/VeskSceneObject.h"

namespace vesk::scenes::gallery {

// The gallery "gallery": while the customer is in it the gallery's own 3D preview is the
// active one and the gallery model holds the entries, from the first page on.
class GallaryScene : public core::scenes::VeskSceneObject {
 public:
  GallaryScene();

  void create() override;
  void destroy() override;
};

}  // namespace vesk::scenes::gallery
