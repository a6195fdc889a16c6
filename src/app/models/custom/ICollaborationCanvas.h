#pragma once

#include "runtime/bitmap/IBitmapDrawable.h"

namespace vesk::models::custom {

// What the design model needs of the collaboration pattern canvas: settle its contents, then
// the drawable of the primary face and the one kept for the twin face.
class ICollaborationCanvas {
 public:
  virtual ~ICollaborationCanvas() = default;
  virtual void fix() = 0;
  virtual const runtime::bitmap::IBitmapDrawable& getContainer() const = 0;
  virtual const runtime::bitmap::IBitmapDrawable& getMirrorContainer() const = 0;
};

}  // namespace vesk::models::custom
