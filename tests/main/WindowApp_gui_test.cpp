// The window app itself (the vesk executable in a GTK window under the test's X server, real
// WebKitGTK pages and EGL), driven by scripts through the window's input path: the eyeglass and
// sunglass roads keep their 3D view across the web views they open, save and reach the cart;
// SIGTERM, SIGINT and SIGHUP end the run with exit status 0, and a save cut by SIGTERM leaves
// the design folder whole.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "SeenTutorials.h"
#include "runtime/bitmap/PngCodec.h"
#include "support/FileBytes.h"
#include "support/ScriptRun.h"
#include "support/TempDir.h"
#include "support/social/SocialStandIn.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using runtime::bitmap::BitmapData;
using vesk::testing::pixelsNear;
using vesk::testing::social::SocialStandIn;

// Device pixels of a 540 x 960 window. The road to an eyeglass frame's finished-design
// preview: terms, mode, the first frame of the title, the part index's fix button.
constexpr const char* kTerms = "wait 150\ntap 270 880\nwait 90\n";
constexpr const char* kEyeglassPreview =
    "tap 270 250\nwait 210\n"   // eyeglasses
    "tap 270 200\nwait 300\n"   // a frame: the part index
    "tap 270 880\nwait 240\n";  // fix: the finished-design preview
// The preview's buttons.
constexpr const char* kSave = "tap 274 712\n";
constexpr const char* kShare = "tap 416 712\n";
constexpr const char* kCart = "tap 270 880\n";
constexpr const char* kAlertOk = "tap 270 553\n";
constexpr const char* kHeaderBack = "tap 45 40\n";

// One run of the executable, its output in a log file.
class WindowRun {
 public:
  WindowRun(const std::vector<std::string>& args, const std::map<std::string, std::string>& env, fs::path log)
      : log_(std::move(log)) {
    // Never the log of an earlier run of the same name.
    std::ofstream(log_, std::ios::trunc).close();
    std::vector<std::string> envText;
    for (char** e = environ; *e; ++e) {
      const std::string entry = *e;
      if (!env.count(entry.substr(0, entry.find('=')))) envText.push_back(entry);
    }
    for (const auto& [name, value] : env) envText.push_back(name + "=" + value);
    const std::string exe = std::string(VESK_BINARY_DIR) + "/vesk";
    std::vector<std::string> argText{exe};
    argText.insert(argText.end(), args.begin(), args.end());
    pid_ = fork();
    if (pid_ == 0) {
      std::vector<char*> argv, envp;
      for (auto& a : argText) argv.push_back(a.data());
      argv.push_back(nullptr);
      for (auto& e : envText) envp.push_back(e.data());
      envp.push_back(nullptr);
      FILE* out = std::fopen(log_.c_str(), "w");
      if (out) {
        dup2(fileno(out), 1);
        dup2(fileno(out), 2);
      }
      execve(exe.c_str(), argv.data(), envp.data());
      _exit(127);
    }
  }
  ~WindowRun() {
    if (pid_ > 0 && !ended_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  // Whether the run ended within the time; its exit status then (-1 when it did not exit).
  bool waitEnd(double seconds, int& status) {
    const auto until = Clock::now() + std::chrono::duration<double>(seconds);
    while (true) {
      int raw = 0;
      if (waitpid(pid_, &raw, WNOHANG) == pid_) {
        ended_ = true;
        status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        return true;
      }
      if (Clock::now() > until) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  // Waits until the log holds the text (false when the run ended first or time ran out).
  bool waitLog(const std::string& text, double seconds) {
    const auto until = Clock::now() + std::chrono::duration<double>(seconds);
    while (Clock::now() < until) {
      if (vesk::testing::readBytes(log_).find(text) != std::string::npos) return true;
      int raw = 0;
      if (waitpid(pid_, &raw, WNOHANG) == pid_) {
        ended_ = true;
        return false;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }
  void signal(int number) { kill(pid_, number); }
  std::string log() const { return vesk::testing::readBytes(log_); }

 private:
  fs::path log_;
  pid_t pid_ = -1;
  bool ended_ = false;
};

class WindowApp : public ::testing::Test {
 protected:
  void SetUp() override {
    vesk::testing::markTutorialsSeen(storage(), {"title", "part", "part2", "menu_type", "custom_zoom"});
    env["SDL_AUDIODRIVER"] = "dummy";
    env["VESK_SETTINGS"] = (dir.path() / "no-settings.json").string();
  }
  fs::path storage() const { return dir.path() / "storage"; }
  fs::path projects() const { return storage() / "application_storage" / "projects"; }
  fs::path out() const { return dir.path() / "shots"; }
  std::unique_ptr<WindowRun> launch(const std::string& script, const std::string& name = "run") {
    const auto file = vesk::testing::writeScript(dir.path(), name + ".txt", script);
    return std::make_unique<WindowRun>(std::vector<std::string>{"--script", file.string(), "--storage",
                                                                storage().string(), "--out", out().string(), "--size",
                                                                "540x960"},
                                       env, dir.path() / (name + ".log"));
  }
  // Runs a script to its end (a minute at most); its exit status.
  int runToEnd(const std::string& script, std::string& log) {
    auto run = launch(script);
    int status = -1;
    const bool ended = run->waitEnd(90, status);
    log = run->log();
    EXPECT_TRUE(ended) << "the script's run did not end\n" << log;
    return status;
  }
  std::unique_ptr<BitmapData> shot(const std::string& name) {
    return runtime::bitmap::PngCodec::readFile(out() / (name + ".png"));
  }
  // The design folders of the projects folder.
  std::vector<fs::path> designs() const {
    std::vector<fs::path> found;
    std::error_code ec;
    if (!fs::is_directory(projects(), ec)) return found;
    for (const auto& e : fs::directory_iterator(projects()))
      if (e.is_directory()) found.push_back(e.path());
    return found;
  }

  vesk::testing::TempDir dir;
  std::map<std::string, std::string> env;
};

// Pixels that are not the white background inside a rectangle (the 3D frame drawn there).
int drawn(const BitmapData& frame, int x0, int y0, int x1, int y1) {
  return (x1 - x0) * (y1 - y0) - pixelsNear(frame, 0xFFFFFF, x0, y0, x1, y1, 12);
}

// The first order page's red button (fading in or shown) under its text.
bool orderButton(const BitmapData& frame) {
  const std::uint32_t c = frame.getPixel(270, 410);
  const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
  return r > 150 && r - g > 80 && r - b > 60;
}

// Every file of a saved design is there and reads back whole.
void expectWholeDesign(const fs::path& folder, const std::vector<std::string>& prints) {
  SCOPED_TRACE(folder.string());
  for (const auto& name : prints) {
    auto image = runtime::bitmap::PngCodec::readFile(folder / name);
    EXPECT_TRUE(image) << name;
  }
  for (const char* name : {"texture.png", "preview_01.png", "preview_02.png"})
    EXPECT_TRUE(runtime::bitmap::PngCodec::readFile(folder / name)) << name;
  const auto glasses = nlohmann::json::parse(vesk::testing::readBytes(folder / "glasses.json"), nullptr, false);
  EXPECT_TRUE(glasses.is_object()) << "glasses.json";
}

const std::vector<std::string> kTemplePrints{"outer_left.png", "outer_right.png", "inner_left.png", "inner_right.png"};

TEST_F(WindowApp, EyeglassRoadKeepsItsThreeDFrameAcrossTheTwitterLoginThenSavesAndReachesTheCart) {
  // The login page waits for its approve link: it is shown, then left with the header's back.
  SocialStandIn::Options o;
  o.outDir = dir.path() / "posts";
  SocialStandIn standIn(o);
  standIn.start();
  for (const char* base : {"VESK_TWITTER_API_BASE", "VESK_TWITTER_UPLOAD_BASE", "VESK_FACEBOOK_WEB_BASE",
                           "VESK_FACEBOOK_GRAPH_BASE"})
    env[base] = standIn.url();
  env["VESK_TWITTER_CONSUMER_KEY"] = o.consumerKey;
  env["VESK_TWITTER_CONSUMER_SECRET"] = o.consumerSecret;
  env["VESK_FACEBOOK_APP_ID"] = "standin-app";

  std::string log;
  const int status = runToEnd(std::string(kTerms) + kEyeglassPreview + "shot preview\n" +
                                  kShare + "wait 90\ntap 270 689\nwait 200\nshot login\n" +  // Twitter
                                  kHeaderBack + "wait 90\nshot again\n" +
                                  kSave + "wait 200\nshot saved\n" + kAlertOk + "wait 30\n" +
                                  kCart + "wait 300\nshot cart\n",
                              log);
  ASSERT_EQ(status, 0) << log;

  auto preview = shot("preview");
  auto login = shot("login");
  auto again = shot("again");
  auto cart = shot("cart");
  ASSERT_TRUE(preview && login && again && cart) << log;
  // The frame between the header and the bar; the login page's black heading and no frame.
  EXPECT_GT(drawn(*preview, 0, 90, 540, 640), 5000);
  EXPECT_GT(pixelsNear(*preview, 0x1F7A4A, 0, 90, 540, 640, 40), 1000) << "the frame's green";
  EXPECT_GT(pixelsNear(*login, 0x000000, 0, 90, 540, 160, 60), 300) << "the login page's heading";
  EXPECT_EQ(pixelsNear(*login, 0x1F7A4A, 0, 90, 540, 640, 40), 0);
  EXPECT_GT(pixelsNear(*again, 0x1F7A4A, 0, 90, 540, 640, 40), 1000) << "the frame drawn again after the page";

  const auto saved = designs();
  ASSERT_EQ(saved.size(), 1u);
  expectWholeDesign(saved[0], kTemplePrints);
  // The first order page over the screen: its red button and no frame left.
  EXPECT_TRUE(orderButton(*cart)) << std::hex << cart->getPixel(270, 410);
  EXPECT_EQ(pixelsNear(*cart, 0x1F7A4A, 0, 90, 540, 640, 40), 0);
  EXPECT_EQ(log.find("eglMakeCurrent failed"), std::string::npos) << log;
  EXPECT_EQ(log.find("3D context: lost"), std::string::npos) << log;
}

TEST_F(WindowApp, SunglassRoadThroughTheStampGroupPickerKeepsItsThreeDFrameThenSavesAndReachesTheCart) {
  std::string log;
  const std::string choose = "page {\"data\":{\"psGroupId\":\"20000001\"}}\n";
  const int status = runToEnd(std::string(kTerms) +
                                  "tap 270 700\nwait 170\n"            // sunglasses
                                  "tap 270 200\nwait 400\n"            // a frame: the lens tool menu
                                  "tap 37 121\nwait 150\nshot lens3d\n" +  // its 3D button
                                  kHeaderBack + "wait 120\n" +
                                  "tap 215 892\nwait 150\nshot picker\n" +  // the stamp group picker
                                  choose + "wait 60\n" + choose + "wait 150\n" +
                                  "tap 105 889\nwait 90\ntap 83 717\nwait 90\nshot placed\n"  // the first stamp
                                  "tap 435 889\nwait 120\n"             // close
                                  "tap 462 42\nwait 240\nshot index\n"  // finish: the part index
                                  "tap 270 880\nwait 240\nshot preview\n" +  // fix
                                  kSave + "wait 200\n" + kAlertOk + "wait 30\n" + kCart + "wait 300\nshot cart\n",
                              log);
  ASSERT_EQ(status, 0) << log;
  auto lens3d = shot("lens3d");
  auto picker = shot("picker");
  auto placed = shot("placed");
  auto index = shot("index");
  auto preview = shot("preview");
  auto cart = shot("cart");
  ASSERT_TRUE(lens3d && picker && placed && index && preview && cart) << log;
  EXPECT_GT(drawn(*lens3d, 0, 200, 540, 800), 5000) << "the lens menu's 3D view";
  EXPECT_GT(pixelsNear(*picker, 0xDA0024, 0, 90, 540, 140, 60), 100) << "the picker page's red heading";
  EXPECT_GT(pixelsNear(*placed, 0xDC323C, 60, 420, 230, 600, 30), 200) << "the red stamp on the left lens";
  EXPECT_GT(drawn(*index, 0, 200, 540, 780), 5000) << "the frame on the part index";
  EXPECT_GT(pixelsNear(*index, 0xDC323C, 60, 380, 280, 580, 90), 200) << "its stamp in 3D";
  EXPECT_GT(drawn(*preview, 0, 90, 540, 640), 5000) << "the frame on the preview";
  const auto saved = designs();
  ASSERT_EQ(saved.size(), 1u);
  expectWholeDesign(saved[0], {"sunglass_lens.png"});
  EXPECT_TRUE(fs::exists(saved[0] / "collaboration.json"));
  EXPECT_TRUE(orderButton(*cart)) << std::hex << cart->getPixel(270, 410);
  EXPECT_EQ(log.find("3D context: lost"), std::string::npos) << log;
}

TEST_F(WindowApp, SigtermSigintAndSighupEachEndTheWindowWithExitStatusZero) {
  for (int number : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(strsignal(number));
    fs::remove_all(out());
    // Up, then waiting far longer than the test does.
    auto run = launch(std::string(kTerms) + "shot up\nwait 100000\n", "signal");
    const auto until = Clock::now() + std::chrono::seconds(60);
    while (!fs::exists(out() / "up.png") && Clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(fs::exists(out() / "up.png")) << run->log();
    run->signal(number);
    int status = -1;
    ASSERT_TRUE(run->waitEnd(2, status)) << "still running 2 s after the signal\n" << run->log();
    EXPECT_EQ(status, 0) << run->log();
  }
}

TEST_F(WindowApp, ASaveCutBySigtermLeavesTheNewDesignOrTheOldOneWhole) {
  // A first save of the design, then a second one over the same folder, cut by SIGTERM 600 ms
  // in, while its images are made and written.
  auto run = launch(std::string(kTerms) + kEyeglassPreview + kSave + "wait 200\n" + kAlertOk + "wait 30\n" +
                        kHeaderBack + "wait 120\n" + "tap 270 880\nwait 240\n" +  // the index and back
                        kSave + "wait 100000\n",
                    "cut");
  ASSERT_TRUE(run->waitLog("保存しました", 60)) << run->log();
  const auto first = designs();
  ASSERT_EQ(first.size(), 1u);
  // The second save starts with its own line naming the folder again.
  const auto marker = "保存先＞" + first[0].string();
  const auto until = Clock::now() + std::chrono::seconds(30);
  auto count = [&] {
    const std::string log = run->log();
    int n = 0;
    for (auto at = log.find(marker); at != std::string::npos; at = log.find(marker, at + 1)) ++n;
    return n;
  };
  while (count() < 2 && Clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ASSERT_EQ(count(), 2) << run->log();
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  run->signal(SIGTERM);
  int status = -1;
  ASSERT_TRUE(run->waitEnd(5, status)) << run->log();
  EXPECT_EQ(status, 0) << run->log();
  const auto left = designs();
  ASSERT_EQ(left.size(), 1u) << "one design folder and nothing half-written beside it";
  EXPECT_EQ(left[0], first[0]);
  expectWholeDesign(left[0], kTemplePrints);
}

}  // namespace
