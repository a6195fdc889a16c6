/*
 * Edits the prescription values of the held order, or of a temporary option when there is none. On
 * ready the service's validation rules are fetched first, since without them the page gets no data
 * and an alert leads back. The confirmation merges the page's values into the option, writes them
 * to device storage and moves on.
 */
#include "app/scenes/shopping/Buy3_2Scene.h"

#include "app/Vesk.h"
#include "app/datas/sdk/OrderData.h"
#include "app/datas/sdk/OrderDesignOptionData.h"
#include "app/external/sdk/VeskSdk.h"
#include "app/media/VeskSound.h"
#include "app/net/VeskWebView.h"
#include "app/net/VeskWebViewEvent.h"
#include "app/scenes/shopping/PageMessage.h"

namespace vesk::scenes::shopping {

using datas::sdk::OrderDesignOptionData;

namespace {

// The option of the held order's line, or null.
std::shared_ptr<OrderDesignOptionData> heldOption(const std::shared_ptr<datas::sdk::OrderData>& held) {
  auto line = held ? held->getDesignAt(0) : nullptr;
  return line ? line->option : nullptr;
}

using Field = std::string OrderDesignOptionData::*;
// Each key is the name in the page's JSON and is paired with the member it fills. The ready and
// confirm steps both walk this table, so a new row is sent and read back alike. Focus is handled
// apart because it is an optional rather than a plain string.
const std::pair<const char*, Field> kValues[] = {
    {"leftSph", &OrderDesignOptionData::leftSph},   {"rightSph", &OrderDesignOptionData::rightSph},
    {"leftCyl", &OrderDesignOptionData::leftCyl},   {"rightCyl", &OrderDesignOptionData::rightCyl},
    {"leftPd", &OrderDesignOptionData::leftPd},     {"rightPd", &OrderDesignOptionData::rightPd},
    {"leftAxis", &OrderDesignOptionData::leftAxis}, {"rightAxis", &OrderDesignOptionData::rightAxis},
};

}  // namespace

Buy3_2Scene::Buy3_2Scene(std::string name, std::string page, std::string title, bool settings)
    : AbstractWebViewScene(std::move(name), std::move(page), std::move(title)), _settings(settings) {}

void Buy3_2Scene::create() {
  AbstractWebViewScene::create();
  setHeader(true, true, false);
  setViewPortMode(net::VeskWebView::VIEW_PORT_MODE_DEFAULT);
}

void Buy3_2Scene::_readyHandler(const net::VeskWebViewEvent&) {
  // This is the held line's own object, not a copy, so the values read from storage below also end
  // up in the order.
  auto option = heldOption(heldOrder());
  if (!option) option = std::make_shared<OrderDesignOptionData>();
  const Json rules = Vesk::sdk()->getValidationRules();
  Json parsed;
  // The rules arrive as a list whose first entry holds, under "rule", a text that is itself JSON.
  // Parsing with exceptions turned off gives a discarded value for malformed text instead of
  // throwing.
  if (rules.is_array() && !rules.empty() && rules[0].is_object()) {
    const auto text = PageMessage::text(rules[0], "rule");
    if (text) parsed = Json::parse(*text, nullptr, false);
  }
  // A rule text that is not a JSON object counts as no rules.
  if (parsed.is_discarded() || !parsed.is_object()) {
    finishLoading();
    alertAndBack("059", "089");
    return;
  }
  option->readLensPropertyFromStorage();
  Json object = Json::object();
  object["showNextButton"] = !_settings;
  object["focus"] = option->focus.value_or("");
  for (const auto& [key, field] : kValues) object[key] = (*option).*field;
  object["validationRules"] = parsed;
  sendObject(object);
  finishLoading();
}

void Buy3_2Scene::_dataHandler(const net::VeskWebViewEvent& event) {
  const Json& message = event.data();
  const auto link = readLink(message);
  if (link.back) return;
  const auto& href = link.href;
  if (link.leads()) {
    confirm(message, *href);
    return;
  }
  media::VeskSound::clcikLow();
}

void Buy3_2Scene::confirm(const Json& message, const std::string& href) {
  media::VeskSound::sineMiddium();
  auto option = heldOption(heldOrder());
  // Starting from the stored values matters for the save below: fields the page sends empty would
  // otherwise overwrite the stored ones with defaults.
  if (!option) {
    option = std::make_shared<OrderDesignOptionData>();
    option->readLensPropertyFromStorage();
  }
  // An empty value keeps the one stored before.
  const Json empty = Json::object();
  const Json* given = PageMessage::object(message, "option");
  if (!given) given = &empty;
  // If the page sends leftSph "-1.25" and rightSph "", the left value is replaced and the right
  // one stays.
  for (const auto& [key, field] : kValues)
    if (auto v = PageMessage::text(*given, key); v && !v->empty()) (*option).*field = *v;
  if (auto v = PageMessage::text(*given, "focus"); v && !v->empty()) option->focus = *v;
  // A held order needs no further step, as its option was changed in place.
  option->saveLensPropertyToStorage();
  if (_settings)
    historyBack();
  else
    goTo(href);
}

}  // namespace vesk::scenes::shopping
