/*
 * Turns the command line into one run of the app and its exit code. Rejected options, an oversized
 * frame or a script that fails to load give 2 before the app is built; help and version give 0.
 * Otherwise the code comes from the chosen host's run(), or is 1 when the window host throws a
 * standard exception.
 */
#include "main/Launcher.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <iostream>

#include "app/view3d/View3dDocument.h"
#include "main/VeskHostApp.h"
#include "runtime/core/Log.h"
#include "runtime/gl/view/View3D.h"
#include "runtime/host/GtkHost.h"
#include "runtime/host/HeadlessHost.h"
#include "runtime/host/InputScript.h"

namespace vesk::main {

namespace {
constexpr const char* kVersion = "vesk 0.1.0";
}

// Reads only the environment; a variable that is set but empty counts as unset.
bool Launcher::displayAvailable() {
  const char* x = std::getenv("DISPLAY");
  const char* wl = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (wl && *wl);
}

int Launcher::run(const std::vector<std::string>& args) {
  std::string error;
  auto options = runtime::host::LaunchOptions::parse(args, error);
  if (!error.empty()) {
    std::cerr << "vesk: " << error << "\n" << runtime::host::LaunchOptions::usage();
    return 2;
  }
  if (options.help) {
    std::cout << runtime::host::LaunchOptions::usage();
    return 0;
  }
  if (options.version) {
    std::cout << kVersion << "\n";
    return 0;
  }
  // The 3D view covers the whole frame at the content's shape, so a frame is only as large
  // as the 3D view can draw.
  const auto fit = view3d::View3dDocument::fitRect(options.width, options.height);
  // The fitted rectangle can be much larger than the frame asked for, so it is what gets measured:
  // 1000 x 1000 needs a view of 1000 x 1778.
  if (std::lround(fit.width) > runtime::gl::view::View3D::kMaxSide ||
      std::lround(fit.height) > runtime::gl::view::View3D::kMaxSide) {
    std::cerr << "vesk: --size " << options.width << "x" << options.height << " is too large: its 3D view would be "
              << std::lround(fit.width) << "x" << std::lround(fit.height) << ", past "
              << runtime::gl::view::View3D::kMaxSide << " pixels a side\n";
    return 2;
  }
  // Remembers that headless was forced rather than asked for, which only changes the closing
  // message.
  bool noDisplay = false;
  if (!options.headless && !displayAvailable()) {
    options.headless = true;
    noDisplay = true;
  }
  std::optional<runtime::host::InputScript> script;
  if (!options.scriptFile.empty()) {
    try {
      script = runtime::host::InputScript::load(options.scriptFile);
    } catch (const std::exception& e) {
      std::cerr << "vesk: " << e.what() << "\n";
      return 2;
    }
  }

  // Declared ahead of both hosts, so the app is destroyed after the host that runs it.
  VeskHostApp app;
  if (options.headless) {
    runtime::host::HeadlessHost host(options);
    if (script) host.setScript(std::move(*script));
    int rc = host.run(app);
    std::error_code ec;
    // With the error code overload a path that cannot be made absolute does not throw; the folder
    // is then printed as it was given.
    auto out = std::filesystem::absolute(host.options().outDir, ec);
    if (ec) out = host.options().outDir;
    // One line says where the run's pictures are, and why there was no window.
    std::cout << "vesk: " << (noDisplay ? "no display, ran headless: " : "ran headless: ") << "wrote "
              << host.written().size() << " frame(s) to " << out.lexically_normal().string() << "\n";
    return rc;
  }
  try {
    if (options.outDir.empty()) options.outDir = "vesk-frames";
    runtime::host::GtkHost host(options);
    if (script) host.setScript(std::move(*script));
    int rc = host.run(app);
    // Moving the script out leaves the optional engaged, so this still tells whether one was
    // given.
    if (script)
      std::cout << "vesk: wrote " << host.written().size() << " shot(s) to " << host.options().outDir << "\n";
    return rc;
  } catch (const std::exception& e) {
    std::cerr << "vesk: " << e.what() << "\n";
    return 1;
  }
}

}  // namespace vesk::main
