/*
 * Plain string work on addresses and form texts, kept without state: cutting, looking up and
 * joining.
 */
#include "runtime/social/SocialAddress.h"

#include "runtime/social/OAuth1Signer.h"

namespace runtime::social {

std::string SocialAddress::withoutQuery(const std::string& url) { return url.substr(0, url.find_first_of("?#")); }

std::string SocialAddress::param(const std::string& form, const std::string& name) {
  // The first match in the parsed list wins when a name is repeated.
  for (const auto& [k, v] : OAuth1Signer::parseForm(form))
    if (k == name) return v;
  return "";
}

std::string SocialAddress::join(const std::string& base, const std::string& path) {
  // "x/" and "/b" give "x/b", but "x" and "b" give "xb": no missing slash is added.
  if (!base.empty() && base.back() == '/' && !path.empty() && path.front() == '/') return base + path.substr(1);
  return base + path;
}

}  // namespace runtime::social
