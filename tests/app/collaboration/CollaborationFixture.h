/*
 * Builds a changed copy of the service's data in a temporary folder, starts an embedded service
 * over it and binds the collaboration model to the editor state. Tests then load rules, set lists
 * and records through the model, and the helpers run the frames that deliver the answers. Alerts
 * are answered by real pointer input on their buttons, so the whole path from reply to button is
 * exercised. Service, model and alert are shared within a test, which makes the order of loads and
 * presses part of each test.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/datas/custom/collaboration/PsGroupData.h"
#include "app/display/VeskAlert.h"
#include "app/models/custom/normal/CollaborationBindings.h"
#include "app/models/custom/normal/CollaborationModel.h"
#include "app/editor/EditorFixture.h"
#include "runtime/bitmap/PngCodec.h"

namespace vesk::testing {

// The editor fixture over a copy of the service's fixtures with sets that go wrong in every
// way the collaboration sets must survive, and the collaboration model bound to its seams.
//   10000011  P0001, P0011 (rule "99" unknown), P0012 (rule 1 as a number)
//   10000012  P0013 without a thumbnail
//   10000013  P0014 whose left image is missing
//   10000014  no copyright link        10000015  a copyright link to nothing
//   10000016  a 500 x 100 copyright    10000017  no patterns
class CollaborationFixture : public EditorFixture {
 protected:
  using Json = nlohmann::ordered_json;
  using PsGroupData = datas::custom::collaboration::PsGroupData;
  using CollaborationModel = models::custom::normal::CollaborationModel;

  CollaborationFixture() {
    namespace fs = std::filesystem;
    const fs::path source = fs::path(VESK_SOURCE_DIR) / "assets";
    assets_ = dir_.path() / "assets";
    fs::create_directories(assets_);
    // The service folder is a real copy because its JSON and images are changed here and during
    // tests. The two folders linked below are left alone, so links to the source tree are enough.
    fs::copy(source / "service", assets_ / "service", fs::copy_options::recursive);
    fs::create_directory_symlink(source / "webcontents", assets_ / "webcontents");
    fs::create_directory_symlink(source / "models", assets_ / "models");
    images_ = assets_ / "service" / "images";
    writePng(images_ / "copyright_500.png", 500, 100);

    Json sets = Json::parse(std::ifstream(assets_ / "service" / "collaboration.json"));
    // Each new set starts as a clone of the second set in the file, so fields not named here keep
    // valid values. displayOrder is taken before the push: with n sets present it is 10 + n, and
    // the new sets follow one another in the order they are added.
    auto group = [&sets](const std::string& id, Json patternIds, const std::string& copyright) {
      Json g = sets["psGroups"][1];
      g["psGroupId"] = id;
      g["patternIds"] = std::move(patternIds);
      g["copyrightUrl"] = copyright;
      g["patternRestrictions"] = Json::array();
      g["displayOrder"] = 10 + static_cast<int>(sets["psGroups"].size());
      sets["psGroups"].push_back(g);
    };
    // The reference points into the array, and the next push may move its elements. Use it within
    // the same statement, as the calls below do.
    auto pattern = [&sets](const std::string& id, Json validationId) -> Json& {
      Json p = sets["patterns"][0];
      p["patternId"] = id;
      p["validationId"] = std::move(validationId);
      sets["patterns"].push_back(p);
      return sets["patterns"].back();
    };
    pattern("P0011", "99");
    // A number on purpose: the rule's id is the string "1", and the lookup also compares types.
    pattern("P0012", 1);
    pattern("P0013", "1").erase("thumbnailUrl");
    // This file does not exist at first. The retry test writes it while the alert is open, so the
    // reload finds it.
    pattern("P0014", "1")["leftImageUrl"] = "asset:images/pattern_later_left.png";
    group("10000011", {"P0001", "P0011", "P0012"}, "asset:images/copyright_flower.png");
    group("10000012", {"P0013"}, "asset:images/copyright_flower.png");
    group("10000013", {"P0014"}, "asset:images/copyright_flower.png");
    group("10000014", {"P0001"}, "");
    group("10000015", {"P0001"}, "asset:images/copyright_gone.png");
    group("10000016", {"P0001"}, "asset:images/copyright_500.png");
    group("10000017", Json::array(), "asset:images/copyright_flower.png");
    // The temporary stream is flushed and closed at the end of this statement, before the service
    // is created over the folder.
    std::ofstream(assets_ / "service" / "collaboration.json") << sets.dump(1);

    service::EmbeddedOrderServiceConfig config;
    config.storageDir = dir_.path() / "service";
    config.assetsDir = assets_;
    service_ = std::make_shared<service::EmbeddedOrderService>(config);

    collaboration_ = Vesk::model().collaboration();
    models::custom::normal::CollaborationBindings::bind(collaboration_, custom_);
    // The mode is asked for at the time of use, so a setMode() in a test takes effect without
    // binding again.
    external::sdk::VeskSdkBindings::setModeProvider([this] { return custom_->mode(); });
    external::sdk::VeskSdkBindings::setProjectDirProvider([] { return Vesk::projectDir(); });
  }

  // A second service over another copy of the fixtures, changed by edit, for useService().
  std::shared_ptr<service::EmbeddedOrderService> otherService(const std::function<void(Json&)>& edit) {
    namespace fs = std::filesystem;
    // The paths are fixed, and a recursive copy without an overwrite option fails on files that
    // exist, so call this at most once per test. The edit starts from the sets already extended by
    // the constructor.
    const fs::path other = dir_.path() / "other_assets";
    fs::create_directories(other);
    fs::copy(assets_ / "service", other / "service", fs::copy_options::recursive);
    Json sets = Json::parse(std::ifstream(other / "service" / "collaboration.json"));
    edit(sets);
    std::ofstream(other / "service" / "collaboration.json") << sets.dump(1);
    service::EmbeddedOrderServiceConfig config;
    config.storageDir = dir_.path() / "other_service";
    config.assetsDir = other;
    return std::make_shared<service::EmbeddedOrderService>(config);
  }

  // Makes the extension answer from another service from the next call on.
  void useService(std::shared_ptr<service::EmbeddedOrderService> service) {
    // The pointer changes before the two resets, so whatever is built afterwards finds the new
    // service. Both the extension and the shared SDK object have to be dropped.
    service_ = std::move(service);
    customorder::ane::VESKCustomOrder::reset();
    external::sdk::VeskSdk::resetShared();
  }

  static void writePng(const std::filesystem::path& file, int w, int h) {
    runtime::bitmap::BitmapData b(w, h, true, 0xFF336699);
    runtime::bitmap::PngCodec::writeFile(b, file);
  }

  // The eyeglass rules and set list, as the set pages load them.
  void loadEyeglassSets() {
    bool rules = false, list = false;
    // Rules come first, because building a pattern record looks up its rule and leaves the record
    // out when there is none. The callbacks refer to local flags, so both answers have to arrive
    // within the runs below.
    collaboration_->loadPatternStampValidation([&rules] { rules = true; }, "temple");
    run(0.2);
    collaboration_->loadPgGroupList([&list](const Json&) { list = true; });
    run(0.2);
    // A fatal check in a helper leaves only the helper; the calling test goes on.
    ASSERT_TRUE(rules);
    ASSERT_TRUE(list);
  }

  std::shared_ptr<PsGroupData> set(const std::string& id) {
    auto s = collaboration_->getPsGroupDataById(id);
    // Not fatal: an unknown id marks the test as failed and still returns null.
    EXPECT_TRUE(s) << id;
    return s;
  }

  int logCount(const std::string& text) const {
    // Counts lines, not hits within a line, over the log so far. To measure a single step, take
    // the count before it and compare the difference.
    int n = 0;
    for (const auto& line : log_) n += line.find(text) != std::string::npos ? 1 : 0;
    return n;
  }

  static bool alertShowing() { return display::VeskAlert::getInstance()->isShowing(); }
  static std::string alertText() {
    auto a = display::VeskAlert::getInstance();
    return a->titleField()->text() + "/" + a->messageField()->text();
  }
  // Presses one button of the open alert (single, positive or negative) and lets it close.
  void press(const std::shared_ptr<runtime::display::Sprite>& area) {
    // Gives the alert time to settle before its bounds are read, since the press aims at the
    // button's centre: left edge 100 and width 40 give x = 120. Press and release are sent with a
    // frame between them. The final second also lets a request started by the button come back, so
    // callers can check its outcome straight away.
    run(0.5);
    const auto b = area->getBounds(nullptr);
    compositor_.pointer({0, runtime::host::PointerInput::Phase::Began, b.x + b.width / 2, b.y + b.height / 2, true});
    frames(1);
    compositor_.pointer({0, runtime::host::PointerInput::Phase::Ended, b.x + b.width / 2, b.y + b.height / 2, true});
    run(1);
  }
  void pressSingle() { press(display::VeskAlert::getInstance()->singleArea()); }
  void pressYes() { press(display::VeskAlert::getInstance()->positiveArea()); }
  void pressNo() { press(display::VeskAlert::getInstance()->negativeArea()); }

  std::filesystem::path assets_, images_;
  std::shared_ptr<CollaborationModel> collaboration_;
};

}  // namespace vesk::testing
