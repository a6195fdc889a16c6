#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace vesk::customorder::ane {

class ExtensionContext;

// The one call routine of the order-service bridge. A reply (synchronous or asynchronous) is
// the parsed JSON object, or JSON null for an empty reply.
class ExtensionCall {
 public:
  using Json = nlohmann::ordered_json;
  using Handler = std::function<void(const Json&)>;

  // params null: no request text. With a handler the callback id is functionName followed by
  // the run's counter; the handler hears each reply of that id (a download operation: its
  // count reply and then that many item replies) and the listener goes after the last.
  // Errors of serialising, registering or calling are raised as VESKCustomOrderError; a
  // synchronous text that is not JSON raises the parser's error.
  // Past this with no reply, a handler of a non-download call hears the offline reply (as an
  // unreachable service gives it) and the listener goes; the late reply then reaches nobody.
  static constexpr double REPLY_TIMEOUT_MS = 30000;
  static Json offlineReply();

  static Json call(const std::shared_ptr<ExtensionContext>& context, const std::string& functionName,
                   const Json& params = nullptr, Handler handler = nullptr);

  // The callback id of the last call made with a handler ("" before any).
  static const std::string& lastCallbackId();
  // Removes the listener of a callback id while replies are still due (a caller that gave up);
  // later replies of that id reach nobody.
  static void release(const std::shared_ptr<ExtensionContext>& context, const std::string& callbackId);
  // Whether a listener for the id is still registered.
  static bool isListening(const std::shared_ptr<ExtensionContext>& context, const std::string& callbackId);

  // Starts a new run: the counter from 0 (the first id ends in 1 again), no listener kept.
  static void resetCounter();
  static std::uint32_t counter();

  static bool isDownloadOperation(const std::string& functionName);
};

}  // namespace vesk::customorder::ane
