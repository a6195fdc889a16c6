#pragma once

#include "runtime/bitmap/IBitmapDrawable.h"

namespace vesk::models::custom {

// What the design model needs of the eyeglass text canvas to compose it with its mirrored
// copy: the padding overlay off while it is drawn, and the reflected layout for the twin face
// (so the copy reads the right way round).
class ITextCanvas : public runtime::bitmap::IBitmapDrawable {
 public:
  virtual void hidePadding() = 0;
  virtual void showPadding() = 0;
  virtual void updateReflect(bool reflected) = 0;
};

}  // namespace vesk::models::custom
