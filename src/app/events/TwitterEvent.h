#pragma once

namespace vesk::events {

// Event names carried on models; the strings are the contract.
struct TwitterEvent {
  static constexpr const char* OAUTH_STATE_UPDATE = "twitter_oauth_state_update";
  static constexpr const char* OAUTH_COMPLETE = "twitter_oauth_complete";
  static constexpr const char* TWEET_COMPLETE = "twitter_tweet_complete";
};

}  // namespace vesk::events
