/*
 * Holds the app-supplied functions behind one set of static accessors, so the order-service code
 * can read the design mode, alerts, folders and lens data without depending on the models that own
 * them. Each setter stores a function in a single shared Slots object, and the matching accessor
 * calls it at the moment of use, so answers are as current as the provider makes them. An empty
 * slot is tested before the call, since calling an empty std::function throws
 * std::bad_function_call. Some accessors then give a neutral value, while others turn to the
 * framework's scene manager or the host services.
 */
#include "app/external/sdk/VeskSdkBindings.h"

#include "app/core/AppBindings.h"
#include "app/framework/scenes/SceneManager.h"
#include "runtime/services/HostServices.h"

namespace vesk::external::sdk {

namespace {

struct Slots {
  VeskSdkBindings::AlertFunction alert;
  VeskSdkBindings::YesNoAlertFunction yesNoAlert;
  std::function<std::string()> mode;
  std::function<std::string()> sku;
  std::function<std::filesystem::path()> projectDir;
  std::function<std::optional<VeskSdkBindings::Copyright>()> copyright;
  std::function<void(const std::string&, const std::string&)> modelUrl;
  std::function<void()> historyBack;
  std::function<void(const std::string&)> openLink;
  std::function<bool()> isIos;
  std::function<VeskSdkBindings::Json()> lensList;
  std::function<std::string()> defaultLensOption;
  std::function<std::pair<std::string, std::string>()> webContents;
  std::function<bool()> nextLoadingGet;
  std::function<void(bool)> nextLoadingSet;
  // Backing value for nextLoading while no accessor pair is bound; it starts false and goes back
  // to false on reset.
  bool nextLoading = false;
};

// The function-local static is built on the first call, so a setter may run during another file's
// static initialisation without meeting an unbuilt object.
Slots& slots() {
  static Slots s;
  return s;
}

}  // namespace

void VeskSdkBindings::setAlert(AlertFunction f) { slots().alert = std::move(f); }
bool VeskSdkBindings::alert(const std::string& title, const std::string& message, std::function<void()> onClose) {
  // Without a bound alert onClose is dropped without being called, so a caller that must go on has
  // to act on the false result.
  return slots().alert ? slots().alert(title, message, std::move(onClose)) : false;
}

void VeskSdkBindings::setYesNoAlert(YesNoAlertFunction f) { slots().yesNoAlert = std::move(f); }
bool VeskSdkBindings::yesNoAlert(const std::string& title, const std::string& message,
                                 const std::string& positiveLabel, const std::string& negativeLabel,
                                 std::function<void()> onPositive, std::function<void()> onNegative) {
  return slots().yesNoAlert
             ? slots().yesNoAlert(title, message, positiveLabel, negativeLabel, std::move(onPositive), std::move(onNegative))
             : false;
}

void VeskSdkBindings::setModeProvider(std::function<std::string()> f) { slots().mode = std::move(f); }
// The "temple" default makes isSunglassMode() false until a provider is bound.
std::string VeskSdkBindings::mode() { return slots().mode ? slots().mode() : "temple"; }

void VeskSdkBindings::setSkuProvider(std::function<std::string()> f) { slots().sku = std::move(f); }
std::string VeskSdkBindings::currentSku() { return slots().sku ? slots().sku() : ""; }

void VeskSdkBindings::setProjectDirProvider(std::function<std::filesystem::path()> f) { slots().projectDir = std::move(f); }
std::filesystem::path VeskSdkBindings::projectDir() { return slots().projectDir ? slots().projectDir() : ""; }

void VeskSdkBindings::setCopyrightProvider(std::function<std::optional<Copyright>()> f) { slots().copyright = std::move(f); }
std::optional<VeskSdkBindings::Copyright> VeskSdkBindings::selectedCopyright() {
  if (!slots().copyright) return std::nullopt;
  auto c = slots().copyright();
  if (c && !c->image) return std::nullopt;
  return c;
}

void VeskSdkBindings::setModelUrlFunction(std::function<void(const std::string&, const std::string&)> f) {
  slots().modelUrl = std::move(f);
}
void VeskSdkBindings::setModelUrl(const std::string& kataCd, const std::string& path) {
  if (slots().modelUrl) slots().modelUrl(kataCd, path);
}

void VeskSdkBindings::setHistoryBackFunction(std::function<void()> f) { slots().historyBack = std::move(f); }
void VeskSdkBindings::historyBack() {
  // A bound function replaces the framework route entirely; the two never both run. With neither a
  // function nor a manager the call does nothing.
  if (slots().historyBack) {
    slots().historyBack();
  } else if (auto manager = core::AppBindings::manager()) {
    manager->gotoHistoryBack();
  }
}

void VeskSdkBindings::setOpenLinkFunction(std::function<void(const std::string&)> f) { slots().openLink = std::move(f); }
void VeskSdkBindings::openLink(const std::string& url) {
  if (slots().openLink) {
    slots().openLink(url);
  } else if (runtime::services::HostServices::hasCurrent() && runtime::services::HostServices::current().links) {
    runtime::services::HostServices::current().links->open(url);
  }
}

void VeskSdkBindings::setIsIosProvider(std::function<bool()> f) { slots().isIos = std::move(f); }
bool VeskSdkBindings::isIos() {
  // The provider's answer is final, even when it is false; the host's device is asked only when no
  // provider is bound.
  if (slots().isIos) return slots().isIos();
  if (runtime::services::HostServices::hasCurrent() && runtime::services::HostServices::current().device)
    return runtime::services::HostServices::current().device->isIOS();
  return false;
}

void VeskSdkBindings::setLensListProvider(std::function<Json()> f) { slots().lensList = std::move(f); }
// Json() is a JSON null, not an empty array, so callers can tell an absent list from one with no
// entries.
VeskSdkBindings::Json VeskSdkBindings::lensList() { return slots().lensList ? slots().lensList() : Json(); }
void VeskSdkBindings::setDefaultLensOptionProvider(std::function<std::string()> f) {
  slots().defaultLensOption = std::move(f);
}
std::string VeskSdkBindings::defaultLensOption() {
  return slots().defaultLensOption ? slots().defaultLensOption() : "";
}
void VeskSdkBindings::setWebContentsProvider(std::function<std::pair<std::string, std::string>()> f) {
  slots().webContents = std::move(f);
}
// The provider returns domain and folder together, and domain() and webviewDir() each call it anew
// and keep one half. Two calls in a row can thus see different copies if the provider's answer
// changes between them.
std::string VeskSdkBindings::domain() { return slots().webContents ? slots().webContents().first : ""; }
std::string VeskSdkBindings::webviewDir() { return slots().webContents ? slots().webContents().second : ""; }

void VeskSdkBindings::setNextLoadingAccess(std::function<bool()> get, std::function<void(bool)> set) {
  slots().nextLoadingGet = std::move(get);
  slots().nextLoadingSet = std::move(set);
}
// Reading and writing pick their target separately, each by its own slot. Bind the getter and
// setter as a pair, or a value written through one is not what the other reads.
bool VeskSdkBindings::nextLoading() { return slots().nextLoadingGet ? slots().nextLoadingGet() : slots().nextLoading; }
void VeskSdkBindings::setNextLoading(bool value) {
  if (slots().nextLoadingSet)
    slots().nextLoadingSet(value);
  else
    slots().nextLoading = value;
}

// Assigning a fresh Slots empties every function and the flag in one step, so a newly added slot
// is covered without a change here.
void VeskSdkBindings::reset() { slots() = Slots(); }

}  // namespace vesk::external::sdk
