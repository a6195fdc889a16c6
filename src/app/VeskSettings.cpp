/*
 * Builds the run's settings in layers: compiled-in defaults first, then string values from a JSON
 * file, then environment variables, each layer overwriting the one before. One table of keys,
 * variable names and members drives both the file pass and the environment pass. The result is
 * kept in a single process-wide slot, filled on the first read unless a caller has put its own
 * settings there before.
 */
#include "app/VeskSettings.h"

#include <cstdlib>
#include <fstream>
#include <memory>
#include <system_error>
#include <nlohmann/json.hpp>

#include "runtime/core/Log.h"

#include "BuildSettings.h"

namespace vesk {

namespace {

struct Field {
  const char* key;
  const char* env;
  std::string VeskSettings::*member;
};

// A member without a row here keeps its build default, because neither the file nor the
// environment can reach it.
const Field kFields[] = {
    {"applicationId", "VESK_APP_ID", &VeskSettings::applicationId},
    {"applicationKey", "VESK_APP_KEY", &VeskSettings::applicationKey},
    {"iosStoreLink", "VESK_IOS_STORE_LINK", &VeskSettings::iosStoreLink},
    {"androidStoreLink", "VESK_ANDROID_STORE_LINK", &VeskSettings::androidStoreLink},
    {"oauthDomain", "VESK_OAUTH_DOMAIN", &VeskSettings::oauthDomain},
    {"siteLink", "VESK_SITE_LINK", &VeskSettings::siteLink},
    {"privacyLink", "VESK_PRIVACY_LINK", &VeskSettings::privacyLink},
    {"facebookAppId", "VESK_FACEBOOK_APP_ID", &VeskSettings::facebookAppId},
    {"twitterConsumerKey", "VESK_TWITTER_CONSUMER_KEY", &VeskSettings::twitterConsumerKey},
    {"twitterConsumerSecret", "VESK_TWITTER_CONSUMER_SECRET", &VeskSettings::twitterConsumerSecret},
    {"twitterApiBase", "VESK_TWITTER_API_BASE", &VeskSettings::twitterApiBase},
    {"twitterUploadBase", "VESK_TWITTER_UPLOAD_BASE", &VeskSettings::twitterUploadBase},
    {"facebookWebBase", "VESK_FACEBOOK_WEB_BASE", &VeskSettings::facebookWebBase},
    {"facebookGraphBase", "VESK_FACEBOOK_GRAPH_BASE", &VeskSettings::facebookGraphBase},
};

// Holds null until the first current() or setCurrent(), which is how current() knows that it still
// has to load.
std::unique_ptr<VeskSettings>& currentSettings() {
  static std::unique_ptr<VeskSettings> settings;
  return settings;
}

}  // namespace

VeskSettings VeskSettings::defaults() {
  VeskSettings s;
  s.applicationId = VESK_DEFAULT_APP_ID;
  s.applicationKey = VESK_DEFAULT_APP_KEY;
  s.iosStoreLink = VESK_DEFAULT_IOS_STORE_LINK;
  s.androidStoreLink = VESK_DEFAULT_ANDROID_STORE_LINK;
  s.oauthDomain = VESK_DEFAULT_OAUTH_DOMAIN;
  s.siteLink = VESK_DEFAULT_SITE_LINK;
  s.privacyLink = VESK_DEFAULT_PRIVACY_LINK;
  s.facebookAppId = VESK_DEFAULT_FACEBOOK_APP_ID;
  s.twitterConsumerKey = VESK_DEFAULT_TWITTER_CONSUMER_KEY;
  s.twitterConsumerSecret = VESK_DEFAULT_TWITTER_CONSUMER_SECRET;
  s.twitterApiBase = VESK_DEFAULT_TWITTER_API_BASE;
  s.twitterUploadBase = VESK_DEFAULT_TWITTER_UPLOAD_BASE;
  s.facebookWebBase = VESK_DEFAULT_FACEBOOK_WEB_BASE;
  s.facebookGraphBase = VESK_DEFAULT_FACEBOOK_GRAPH_BASE;
  return s;
}

// An empty variable counts as unset here. The first non-empty one decides without a check that its
// file exists, so a wrong VESK_SETTINGS does not fall through to HOME. With none set, the empty
// path makes load() skip the file silently.
std::filesystem::path VeskSettings::defaultFile() {
  if (const char* p = std::getenv("VESK_SETTINGS"); p && *p) return p;
  if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x) return std::filesystem::path(x) / "vesk/settings.json";
  if (const char* h = std::getenv("HOME"); h && *h) return std::filesystem::path(h) / ".config/vesk/settings.json";
  return {};
}

VeskSettings VeskSettings::load(const std::filesystem::path& file) {
  VeskSettings s = defaults();
  std::error_code ec;
  // A folder, a symlink loop or an unreadable file means the defaults, with a warning.
  const bool present = !file.empty() && std::filesystem::exists(std::filesystem::symlink_status(file, ec));
  // This test follows symlinks while the one above does not, so a dangling link is present but not
  // readable and gets the warning, whereas a missing file passes silently.
  const bool readable = present && std::filesystem::is_regular_file(file, ec) && !ec;
  if (present && !readable) {
    runtime::core::Log::warn("settings: " + file.filename().string() + " cannot be read; using the defaults");
  } else if (readable) {
    std::ifstream in(file);
    // With exceptions switched off, bad JSON gives a discarded value; an empty file or a failed
    // open ends the same way.
    auto json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
      runtime::core::Log::warn("settings: " + file.filename().string() + " is not a JSON object; using the defaults");
    } else {
      for (const auto& f : kFields) {
        auto it = json.find(f.key);
        // Values of another type are skipped: {"siteLink": 5} leaves the default link in place.
        if (it != json.end() && it->is_string()) s.*(f.member) = it->get<std::string>();
      }
    }
  }
  // Runs even after a rejected file. Unlike in defaultFile(), a variable that is set but empty
  // counts, so VESK_SITE_LINK="" blanks siteLink.
  for (const auto& f : kFields) {
    if (const char* v = std::getenv(f.env)) s.*(f.member) = v;
  }
  return s;
}

const VeskSettings& VeskSettings::current() {
  auto& s = currentSettings();
  if (!s) s = std::make_unique<VeskSettings>(load(defaultFile()));
  return *s;
}

// Destroys the previous object, so references obtained earlier from current() must not be used
// afterwards. Called before the first current(), it keeps the default file from being read.
void VeskSettings::setCurrent(const VeskSettings& settings) {
  currentSettings() = std::make_unique<VeskSettings>(settings);
}

}  // namespace vesk
