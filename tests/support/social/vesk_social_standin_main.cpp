// vesk-social-standin: the social stand-in as its own program, for headless runs by hand.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>

#include "support/social/SocialStandIn.h"

namespace {
volatile std::sig_atomic_t stop = 0;
void onSignal(int) { stop = 1; }

int usage() {
  std::cerr << "usage: vesk-social-standin [--port N] [--out DIR] [--consumer-key K] [--consumer-secret S] "
               "[--auto-approve]\n";
  return 2;
}
}  // namespace

int main(int argc, char** argv) {
  vesk::testing::social::SocialStandIn::Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool hasValue = i + 1 < argc;
    if (a == "--port" && hasValue) options.port = std::atoi(argv[++i]);
    else if (a == "--out" && hasValue) options.outDir = argv[++i];
    else if (a == "--consumer-key" && hasValue) options.consumerKey = argv[++i];
    else if (a == "--consumer-secret" && hasValue) options.consumerSecret = argv[++i];
    else if (a == "--auto-approve") options.autoApprove = true;
    else return usage();
  }
  std::signal(SIGINT, onSignal);
  std::signal(SIGTERM, onSignal);
  try {
    vesk::testing::social::SocialStandIn standIn(options);
    standIn.start();
    std::cout << standIn.url() << std::endl;
    while (!stop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
  return 0;
}
