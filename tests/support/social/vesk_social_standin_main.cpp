// vesk-social-standin: the social stand-in as its own program, for headless runs by hand.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>

#include "support/social/SocialStandIn.h"

namespace {
// The handler does nothing but set this flag, since little else may be done inside a signal
// handler; main's loop polls it about every 100 ms.
volatile std::sig_atomic_t stop = 0;
void onSignal(int) { stop = 1; }

int usage() {
  std::cerr << "usage: vesk-social-standin [--port N] [--out DIR] [--consumer-key K] [--consumer-secret S] "
               "[--auto-approve] [--fault 500|garbage|drop|huge|redirect|silence]\n";
  return 2;
}
}  // namespace

int main(int argc, char** argv) {
  vesk::testing::social::SocialStandIn::Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // An option that needs a value but stands last fails its test here and falls through the chain
    // to the usage text, so a lone "--port" ends with status 2.
    const bool hasValue = i + 1 < argc;
    if (a == "--port" && hasValue) options.port = std::atoi(argv[++i]);
    else if (a == "--out" && hasValue) options.outDir = argv[++i];
    else if (a == "--consumer-key" && hasValue) options.consumerKey = argv[++i];
    else if (a == "--consumer-secret" && hasValue) options.consumerSecret = argv[++i];
    else if (a == "--auto-approve") options.autoApprove = true;
    else if (a == "--fault" && hasValue) {
      using F = vesk::testing::social::SocialStandIn::Fault;
      const std::string f = argv[++i];
      if (f == "500") options.fault = F::ServerError;
      else if (f == "garbage") options.fault = F::Garbage;
      else if (f == "drop") options.fault = F::Drop;
      else if (f == "huge") options.fault = F::HugeBody;
      else if (f == "redirect") options.fault = F::Redirect;
      else if (f == "silence") options.fault = F::Silence;
      else return usage();
    }
    else return usage();
  }
  // Installed before start(), so that a signal during start-up is remembered and the loop below
  // ends at its first test, with standIn destroyed on the way out.
  std::signal(SIGINT, onSignal);
  std::signal(SIGTERM, onSignal);
  try {
    vesk::testing::social::SocialStandIn standIn(options);
    standIn.start();
    // std::endl flushes, so a script reading this through a pipe gets the address before the loop
    // starts waiting.
    std::cout << standIn.url() << std::endl;
    while (!stop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
  return 0;
}
