#pragma once

#include <optional>
#include <string>
#include <vector>

namespace runtime::host {

// What the command line (and the environment) say about this run.
struct LaunchOptions {
  int width = 540;    // device pixels
  int height = 960;
  bool sizeGiven = false;
  std::string device = "phone";   // phone | tablet
  std::string os = "desktop";     // ios | android | desktop
  bool headless = false;
  bool headlessForced = false;    // --headless given (vs. no display found)
  int frames = -1;                // -1: until closed (window) or a default (headless)
  int every = 0;                  // headless: write every Nth frame; 0 = only the last
  std::string outDir;             // headless: where frames go
  std::string scriptFile;
  std::string storageRoot;        // moves every storage folder under one root
  bool help = false;
  bool version = false;

  // Parses argv; on a bad option returns an error message in `error`.
  static LaunchOptions parse(const std::vector<std::string>& args, std::string& error);
  static std::string usage();
};

}  // namespace runtime::host
