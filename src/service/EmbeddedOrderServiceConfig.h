#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

namespace service {

// What the embedded service needs from its creator.
struct EmbeddedOrderServiceConfig {
  // The service's own folder of application storage: its SQLite file and its file copies.
  std::filesystem::path storageDir;
  // The folder holding service/ (fixtures), webcontents/ (static web contents) and models/
  // (3D model files served by the downloads); the source tree's assets/ in a plain build.
  std::filesystem::path assetsDir;
  // The version the service reports as the current application version.
  std::string serverVersion = "7";
  // Fault switches applied at start (see FaultSwitches::apply), e.g. from VESK_SERVICE_FAULTS.
  std::string faults;
  // The wall clock of publication windows and time stamps; the system clock when empty.
  std::function<std::chrono::system_clock::time_point()> clock;

  // storageDir and assetsDir as given, with VESK_SERVICE_ASSETS replacing assetsDir and
  // VESK_SERVICE_FAULTS giving faults when those variables are set.
  static EmbeddedOrderServiceConfig fromEnvironment(std::filesystem::path storageDir,
                                                    std::filesystem::path assetsDir);
};

}  // namespace service
