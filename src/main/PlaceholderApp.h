#pragma once

#include <map>
#include <memory>

#include "runtime/bitmap/BitmapData.h"
#include "runtime/geom/Point.h"
#include "runtime/host/Application.h"

namespace vesk::main {

// Stands in for the app until its start-up exists: draws a frame with Cairo that shows the
// frame count and the fingers that are down.
class PlaceholderApp : public runtime::host::Application {
 public:
  void start(runtime::host::HostContext& host) override;
  void tick() override;
  const runtime::bitmap::BitmapData* frame() const override { return frame_.get(); }
  void pointer(const runtime::host::PointerInput& input) override;
  void key(const runtime::host::KeyInput&) override {}
  void text(const std::string&) override {}

  int frames() const { return frames_; }

 private:
  std::unique_ptr<runtime::bitmap::BitmapData> frame_;
  std::map<int, runtime::geom::Point> fingers_;
  int frames_ = 0;
};

}  // namespace vesk::main
