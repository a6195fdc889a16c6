/*
 * Turns the command line into a LaunchOptions value in one left-to-right pass. The environment
 * supplies a storage root first, options then overwrite the defaults, and the tablet frame size is
 * settled after the last argument. The first problem puts a message in error and ends the pass, so
 * the caller must look at error before using the result, which may be half filled.
 */
#include "runtime/host/LaunchOptions.h"

#include <cstdlib>
#include <stdexcept>

namespace runtime::host {

namespace {
// Accepts a value only when stoi consumes the whole string: "12" gives 12, while "12x" stops after
// two of three characters and is refused. Empty text and numbers too large for an int make stoi
// throw, which also ends as false. On false, out is left untouched.
bool parseInt(const std::string& s, int& out) {
  try {
    std::size_t used = 0;
    int v = std::stoi(s, &used);
    if (used != s.size()) return false;
    out = v;
    return true;
  } catch (const std::exception&) {
    return false;
  }
}
}  // namespace

std::string LaunchOptions::usage() {
  return "Usage: vesk [options]\n"
         "  --size WxH             frame size in device pixels (default 540x960 phone, 768x1024 tablet),\n"
         "                         no larger than the 3D view can cover (8192 a side at 9:16)\n"
         "  --device phone|tablet  device kind the app reports (default phone)\n"
         "  --os ios|android|desktop  operating system the app reports (default desktop)\n"
         "  --headless             run without a window on a virtual clock\n"
         "  --frames N             number of frames to run (headless default 60; window: quit after N)\n"
         "  --out DIR              folder for the PNG frames and shots (default ./vesk-frames)\n"
         "  --every K              headless: also write every Kth frame (default: only the last)\n"
         "  --script FILE          feed touches, waits and text from FILE (in the window too), then quit\n"
         "  --storage DIR          keep every storage folder under DIR (also VESK_STORAGE_ROOT)\n"
         "  --help                 this text\n"
         "  --version              the version\n"
         "Script lines (one a line, '#' starts a comment; see the README):\n"
         "  wait N | tap X Y | press ID X Y | move ID X Y | release ID [X Y]\n"
         "  drag X1 Y1 X2 Y2 N | pinch X Y FROM TO N | key NAME | shot NAME\n"
         "  type TEXT              TEXT typed; \\# types '#', \\\\ types '\\'\n"
         "  page JSON              the local page on show sends JSON as its page message\n"
         "  pick FILE|cancel|error the next camera-roll browse answers with FILE (beside the\n"
         "                         script), a cancel or a failure\n";
}

LaunchOptions LaunchOptions::parse(const std::vector<std::string>& args, std::string& error) {
  LaunchOptions o;
  error.clear();
  // Read before the arguments so that --storage, assigned later, wins over the environment.
  if (const char* root = std::getenv("VESK_STORAGE_ROOT")) o.storageRoot = root;
  // Moves the loop's own index on to the value, so that the value is not read again as an option.
  // A null return means error is already set.
  auto need = [&](std::size_t& i, const std::string& name) -> const std::string* {
    if (i + 1 >= args.size()) {
      error = name + " needs a value";
      return nullptr;
    }
    return &args[++i];
  };
  for (std::size_t i = 0; i < args.size() && error.empty(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "--headless") {
      o.headless = o.headlessForced = true;
    } else if (a == "--size") {
      const std::string* v = need(i, a);
      if (!v) break;
      auto x = v->find('x');
      int w = 0, h = 0;
      // For "540x960" the x sits at 3, giving 540 and 960. A second x, as in "540x960x2", leaves
      // "960x2" for the height, which parseInt refuses. Both sides must lie within 16 to 8192.
      if (x == std::string::npos || !parseInt(v->substr(0, x), w) || !parseInt(v->substr(x + 1), h) || w < 16 ||
          h < 16 || w > 8192 || h > 8192) {
        error = "--size wants WxH, such as 540x960";
      } else {
        o.width = w;
        o.height = h;
        o.sizeGiven = true;
      }
    } else if (a == "--device") {
      const std::string* v = need(i, a);
      if (!v) break;
      if (*v != "phone" && *v != "tablet") error = "--device wants phone or tablet";
      o.device = *v;
    } else if (a == "--os") {
      const std::string* v = need(i, a);
      if (!v) break;
      if (*v != "ios" && *v != "android" && *v != "desktop") error = "--os wants ios, android or desktop";
      o.os = *v;
    } else if (a == "--frames" || a == "--every") {
      const std::string* v = need(i, a);
      if (!v) break;
      int n = 0;
      // Negative counts are refused, so frames stays at -1 only when --frames was not given.
      if (!parseInt(*v, n) || n < 0) {
        error = a + " wants a whole number";
      } else if (a == "--frames") {
        o.frames = n;
      } else {
        o.every = n;
      }
    } else if (a == "--out") {
      const std::string* v = need(i, a);
      if (v) o.outDir = *v;
    } else if (a == "--script") {
      const std::string* v = need(i, a);
      if (v) o.scriptFile = *v;
    } else if (a == "--storage") {
      const std::string* v = need(i, a);
      if (v) o.storageRoot = *v;
    } else {
      error = "unknown option " + a;
    }
  }
  // Waits until the arguments are read, so --size wins over the tablet default whichever of the
  // two options comes first.
  if (!o.sizeGiven && o.device == "tablet") {
    o.width = 768;
    o.height = 1024;
  }
  return o;
}

}  // namespace runtime::host
