#pragma once

#include <filesystem>
#include <string>

namespace vesk {

// Settings given to the build: the order service's application id and key, the store links,
// the maker's web folder and the social keys. Read once at run time from a settings file and
// the environment, over the defaults the build was configured with. Never logged.
class VeskSettings {
 public:
  std::string applicationId;
  std::string applicationKey;
  std::string iosStoreLink;
  std::string androidStoreLink;
  std::string oauthDomain;
  // The maker's web site and privacy-policy page, opened from the view deck's footer.
  std::string siteLink;
  std::string privacyLink;
  std::string facebookAppId;
  std::string twitterConsumerKey;
  std::string twitterConsumerSecret;
  // Where the social clients send their requests (the public hosts by default).
  std::string twitterApiBase;
  std::string twitterUploadBase;
  std::string facebookWebBase;
  std::string facebookGraphBase;

  // A build whose application id begins with "R" is the production build.
  bool isProduction() const { return !applicationId.empty() && applicationId[0] == 'R'; }

  // The build's defaults only.
  static VeskSettings defaults();
  // Defaults, then the JSON file (missing keys keep their value), then VESK_* variables.
  // A file that cannot be parsed is reported and ignored.
  static VeskSettings load(const std::filesystem::path& file);
  // VESK_SETTINGS, else $XDG_CONFIG_HOME/vesk/settings.json, else ~/.config/vesk/settings.json.
  static std::filesystem::path defaultFile();

  // The settings of this run, loaded on first use.
  static const VeskSettings& current();
  static void setCurrent(const VeskSettings& settings);
};

}  // namespace vesk
