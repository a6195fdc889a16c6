#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/Vesk.h"
#include "runtime/artwork/ArtworkLibrary.h"
#include "runtime/compositor/Compositor.h"
#include "runtime/core/VirtualMainLoop.h"
#include "runtime/services/HostServices.h"
#include "runtime/services/TestServices.h"

namespace vesk::bench {

// The app's globals over test services for one benchmark: a virtual main loop, a storage
// folder of its own, the artwork, and a composed frame of the given device size whose stage
// gives the app its content size and scale (as the app's start-up does).
struct AppGlobals {
  AppGlobals(const std::string& name, int width, int height)
      : storage(std::filesystem::temp_directory_path() / ("vesk-" + name + "-bench-" + std::to_string(::getpid()))),
        services(loop, storage),
        compositor(width, height) {
    runtime::core::MainLoop::setCurrent(&loop);
    services.device->width = width;
    services.device->height = height;
    host = services.services();
    runtime::services::HostServices::setCurrent(&host);
    runtime::artwork::ArtworkLibrary::instance().setFolder(std::filesystem::path(VESK_SOURCE_DIR) / "assets/artwork");
    Vesk::reset();
    Vesk::setStage(compositor.stagePtr());
    Vesk::setEngine2d(compositor.stage2dPtr());
  }
  ~AppGlobals() {
    Vesk::reset();
    runtime::services::HostServices::setCurrent(nullptr);
    runtime::core::MainLoop::setCurrent(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(storage, ec);
  }
  AppGlobals(const AppGlobals&) = delete;
  AppGlobals& operator=(const AppGlobals&) = delete;

  std::filesystem::path storage;
  runtime::core::VirtualMainLoop loop;
  runtime::services::TestServices services;
  runtime::services::HostServices host;
  runtime::compositor::Compositor compositor;
};

}  // namespace vesk::bench
