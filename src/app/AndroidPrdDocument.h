#pragma once

#include "app/VeskApp.h"

namespace vesk {

// The build's document: before the app starts it hands the order service's application id
// and key (settings of the build) to the facade and registers the two embedded Japanese sans
// faces that the device-font helpers name.
class AndroidPrdDocument : public VeskApp {
 public:
  explicit AndroidPrdDocument(runtime::compositor::Compositor& compositor);

 private:
  static runtime::compositor::Compositor& prepare(runtime::compositor::Compositor& compositor);
};

}  // namespace vesk
