#pragma once

namespace vesk::events {

// Event names carried on models; the strings are the contract.
struct FacebookEvent {
  static constexpr const char* OAUTH_COMPLETE = "facebook_oauth_complete";
  static constexpr const char* POST_COMPLETE = "facebook_post_complete";
  static constexpr const char* CANCEL = "facebook_cancel";
};

}  // namespace vesk::events
