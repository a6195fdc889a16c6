#include "app/scenes/VeskSceneManger.h"

#include <map>

#include "app/Vesk.h"
#include "app/scenes/custom/CustomScene.h"
#include "app/scenes/custom/PreviewScene.h"
#include "app/scenes/custom/SunglassCustomScene.h"
#include "app/scenes/custom/normal/ToolCanvases.h"
#include "app/scenes/custom/normal/collaboration/CollaborationPatternScene.h"
#include "app/scenes/custom/normal/filter/FilterScene.h"
#include "app/scenes/custom/normal/paint/PaintScene.h"
#include "app/scenes/custom/normal/pattern/PatternScene.h"
#include "app/scenes/custom/normal/photo/PhotoScene.h"
#include "app/scenes/custom/normal/shake/ShakeScene.h"
#include "app/scenes/custom/normal/stamp/StampScene.h"
#include "app/scenes/custom/normal/text/TextScene.h"
#include "app/scenes/custom/sunglass/LensToolScenes.h"
#include "app/scenes/gallery/GallaryScene.h"
#include "app/scenes/gallery/gpreview/GPreviewScene.h"
#include "app/scenes/gallery/index/IndexScene.h"
#include "app/scenes/maypage/MypageScene.h"
#include "app/scenes/maypage/index/IndexScene.h"
#include "app/scenes/menu/MenuScene.h"
#include "app/scenes/menu/ModeScene.h"
#include "app/scenes/menu/filter/FilterScene.h"
#include "app/scenes/menu/part/PartIndexScene.h"
#include "app/scenes/menu/part/PartPreviewScene.h"
#include "app/scenes/menu/part/PartScene.h"
#include "app/scenes/menu/type/TypeScene.h"
#include "app/scenes/share/ShareScene.h"
#include "app/scenes/shopping/InformationScreenFactory.h"
#include "app/scenes/shopping/ShoppingScreenFactory.h"
#include "app/scenes/title/NormalTitleScene.h"
#include "app/scenes/title/SunglassTitleScene.h"

namespace vesk::scenes {

namespace {

using Setup = PlaceholderScene::Setup;
constexpr const char* SPRITE = "sprite";
constexpr const char* SCROLL = "scrollContainer";

VeskSceneManger::Row scene(std::string parent, std::string name, std::string cls, std::string content,
                           std::string title, bool overlap) {
  Setup s;
  s.name = std::move(name);
  s.className = std::move(cls);
  s.contentType = std::move(content);
  s.title = std::move(title);
  s.overlap = overlap;
  return {std::move(parent), std::move(s)};
}

VeskSceneManger::Row page(std::string name, std::string cls, std::string file, std::string title) {
  auto row = scene("shopping", std::move(name), std::move(cls), SPRITE, std::move(title), false);
  row.setup.page = std::move(file);
  return row;
}

using ScenePtr = std::shared_ptr<framework::scenes::SceneObject>;

template <class T>
ScenePtr make() {
  return std::make_shared<T>();
}

// The screens built by class, by path. The shopping screens come from their factories, the
// lens tools from theirs; any other row stands in as a placeholder.
const std::map<std::string, ScenePtr (*)()>& builtScenes() {
  static const std::map<std::string, ScenePtr (*)()> table = {
      {"mode", make<menu::ModeScene>},
      {"title", make<title::NormalTitleScene>},
      {"sunglass_title", make<title::SunglassTitleScene>},
      {"share", make<share::ShareScene>},
      {"custom", make<custom::CustomScene>},
      {"sunglass_custom", make<custom::SunglassCustomScene>},
      {"gallery", make<gallery::GallaryScene>},
      {"menu", make<menu::MenuScene>},
      {"mypage", make<maypage::MypageScene>},
      {"custom/filter", make<custom::normal::filter::FilterScene>},
      {"custom/paint", make<custom::normal::paint::PaintScene>},
      {"custom/text", make<custom::normal::text::TextScene>},
      {"custom/stamp", make<custom::normal::stamp::StampScene>},
      {"custom/shake", make<custom::normal::shake::ShakeScene>},
      {"custom/photo", make<custom::normal::photo::PhotoScene>},
      {"custom/pattern", make<custom::normal::pattern::PatternScene>},
      {"custom/preview", make<custom::PreviewScene>},
      {"custom/collaboration_pattern", make<custom::normal::collaboration::CollaborationPatternScene>},
      {"gallery/index", make<gallery::index::IndexScene>},
      {"gallery/preview", make<gallery::gpreview::GPreviewScene>},
      {"menu/part", make<menu::part::PartScene>},
      {"menu/part/index", make<menu::part::PartIndexScene>},
      {"menu/part/preview", make<menu::part::PartPreviewScene>},
      {"menu/type", make<menu::type::TypeScene>},
      {"menu/filter", make<menu::filter::FilterScene>},
      {"mypage/index", make<maypage::index::IndexScene>},
  };
  return table;
}

ScenePtr build(const VeskSceneManger::Row& row) {
  const std::string path = row.parent.empty() ? row.setup.name : row.parent + "/" + row.setup.name;
  const auto& table = builtScenes();
  if (auto it = table.find(path); it != table.end()) return it->second();
  if (auto lens = custom::sunglass::LensToolScenes::create(row.parent, row.setup.name)) return lens;
  if (auto info = shopping::InformationScreenFactory::create(row.parent, row.setup)) return info;
  if (auto web = shopping::ShoppingScreenFactory::create(row.parent, row.setup)) return web;
  return std::make_shared<PlaceholderScene>(row.setup);
}

}  // namespace

std::vector<VeskSceneManger::Row> VeskSceneManger::registry(bool ios) {
  std::vector<Row> rows = {
      scene("", "mode", "ModeScene", SPRITE, "135", false),
      scene("", "title", "NormalTitleScene", SPRITE, "115", false),
      scene("", "sunglass_title", "SunglassTitleScene", SPRITE, "115", false),
      scene("", "share", "ShareScene", SPRITE, "-", true),
      scene("", "custom", "CustomScene", SPRITE, "-", true),
      scene("", "sunglass_custom", "SunglassCustomScene", SPRITE, "-", true),
      scene("", "gallery", "GallaryScene", SPRITE, "-", true),
      scene("", "shopping", "ShoppingScene", SCROLL, "-", true),
      scene("", "menu", "MenuScene", SPRITE, "-", true),
      scene("", "mypage", "MypageScene", SPRITE, "082", true),

      scene("share", "twitter", "TwitterScene", SPRITE, "093", true),
      scene("share", "facebook", "FacebookScene", SPRITE, "091", true),
      scene("custom", "filter", "FilterScene", SPRITE, "-", false),
      scene("custom", "paint", "PaintScene", SPRITE, "-", false),
      scene("custom", "text", "TextScene", SPRITE, "-", false),
      scene("custom", "stamp", "StampScene", SPRITE, "-", false),
      scene("custom", "shake", "ShakeScene", SCROLL, "-", false),
      scene("custom", "photo", "PhotoScene", SPRITE, "-", false),
      scene("custom", "pattern", "PatternScene", SPRITE, "-", false),
      scene("custom", "preview", "PreviewScene", SPRITE, "003", false),
      scene("custom", "collaboration_pattern", "CollaborationPatternScene", SCROLL, "-", true),
      scene("sunglass_custom", "index", "SunglassIndexScene", SPRITE, "-", true),
      scene("sunglass_custom", "paint", "SunglassPaintScene", SPRITE, "-", false),
      scene("sunglass_custom", "text", "SunglassTextScene", SPRITE, "-", false),
      scene("sunglass_custom", "stamp", "SunglassStampScene", SPRITE, "-", false),
      scene("sunglass_custom", "photo", "SunglassPhotoScene", SPRITE, "-", false),
      scene("sunglass_custom", "pattern", "SunglassPatternScene", SPRITE, "-", false),
      scene("gallery", "index", "IndexScene", SPRITE, "080", true),
      scene("gallery", "preview", "GPreviewScene", SPRITE, "080", false),
      scene("menu", "part", "PartScene", SPRITE, " ", true),
      scene("menu/part", "index", "PartIndexScene", SPRITE, "-", true),
      scene("menu/part", "preview", "PartPreviewScene", SPRITE, "085", false),
      scene("menu", "type", "TypeScene", SCROLL, "-", true),
      scene("menu", "filter", "FilterScene", SCROLL, "-", true),
      scene("mypage", "index", "IndexScene", SPRITE, "081", true),

      page("index", "BuyScene", "B-0.html", "096"),
      page("1_1", "Buy1_1Scene", "B-1_20150511.html", "094"),
      page("1_2", "Buy1_2Scene", "B-1-option_20150715.html", "095"),
      page("2", "Buy2Scene", "B-2_20150604.html", "097"),
      page("3_1", "Buy3_1Scene", "B-3-1_20150604.html", "098"),
      page("3_2", "Buy3_2Scene", "B-3-2_20150226.html", "101"),
      page("4", "Buy4Scene", "B-4_20150604.html", "104"),
      page("5", "Buy5Scene", "B-5.html", "-"),
      page("6", "Buy6Scene", "B-6_20150907.html", "107"),
      page("7_1", "PurchaseScene", "B-7.html", "109"),
      page("7_2", "PurchaseDetailScene", "B-7-1_20150528.html", "108"),
      page("setting", "SettingScene", "setting.html", "090"),
      page("setting1", "SettingAddressScene", "B-3-1_20150604.html", "087"),
      page("setting2", "SettingAxisScene", "B-3-2.html", "088"),
      page("privacy", "PrivacyScene", "privacy.html", "113"),
      page("terms", "TermsScene", "terms.html", "114"),
      page("design_guide", "DesignGuideScene", "design_guide.html", "111"),
      page("design_layout", "DesignLayoutScene", "design_layout.html", "112"),
      page("pattern_list", "PatternListScene", "collaboration.html", "-"),
      page("pattern_detail", "PatternDetailScene", "collaboration_detail.html", "-"),
      page("pattern_help", "PatternHelpScene", "collaboration_help.html", "パターンの使い方"),
      page("commercial", "SimpleWebViewScene", "commercial.html", "099"),
      page("license", "SimpleWebViewScene", ios ? "license_ios.html" : "license_android.html", "100"),
  };
  for (auto& row : rows) {
    if (row.parent == "custom" && row.setup.name == "collaboration_pattern") row.setup.overlapOffOnceCreated = true;
  }
  return rows;
}

VeskSceneManger::VeskSceneManger() {
  custom::normal::ToolCanvases::bind();
  for (auto& row : registry(Vesk::IS_IOS())) {
    // Walked by name: the tree is built before the manager is shared.
    SceneObject* parent = this;
    std::string rest = row.parent;
    while (!rest.empty()) {
      const auto slash = rest.find('/');
      parent = parent->getSceneByName(rest.substr(0, slash)).get();
      rest = slash == std::string::npos ? "" : rest.substr(slash + 1);
    }
    // "share" makes its two children itself.
    if (row.parent == "share") continue;
    parent->addScene(build(row));
  }
}

std::vector<std::string> VeskSceneManger::paths() const {
  std::vector<std::string> out;
  std::function<void(const SceneObject&, const std::string&)> walk = [&](const SceneObject& s, const std::string& base) {
    for (const auto& c : s.getScenes()) {
      const std::string p = base.empty() ? c->name() : base + "/" + c->name();
      out.push_back(p);
      walk(*c, p);
    }
  };
  walk(*this, "");
  return out;
}

}  // namespace vesk::scenes
