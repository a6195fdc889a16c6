/*
 * Sends a named request to the order-service extension and turns its replies into JSON. With a
 * handler, call() makes a callback id, registers a listener for it on the context and in a
 * process-wide map, and arms a timer unless the call is a download; the synchronous answer is
 * still returned separately. The last expected reply, release() or the timeout takes the listener
 * out of both places. The shared state has no lock, so calls, replies and timers must run on one
 * thread.
 */
#include "app/customorder/ane/ExtensionCall.h"

#include <map>

#include "app/customorder/ane/CallbackEvent.h"
#include "app/customorder/ane/ExtensionContext.h"
#include "app/customorder/ane/LogMask.h"
#include "app/customorder/ane/Logger.h"
#include "app/customorder/ane/VESKCustomOrderError.h"
#include "runtime/core/Log.h"
#include "runtime/core/MainLoop.h"
#include "runtime/services/OneShotTimer.h"

namespace vesk::customorder::ane {

namespace {

struct State {
  std::uint32_t counter = 0;
  std::string lastId;
  // Listeners by context and callback id, so a caller can release one.
  std::map<std::pair<const ExtensionContext*, std::string>, runtime::events::Listener> listeners;
};

State& state() {
  static State s;
  return s;
}

}  // namespace

// An exact name match that decides two things in call(): whether a "downloads" count is honoured,
// and whether the reply timer is left out. An operation with several replies that is not named
// here loses its listener after the first.
bool ExtensionCall::isDownloadOperation(const std::string& functionName) {
  return functionName == "getModels" || functionName == "getSunglasses" || functionName == "getSunglassesModels";
}

const std::string& ExtensionCall::lastCallbackId() { return state().lastId; }

void ExtensionCall::resetCounter() {
  state().counter = 0;
  state().lastId.clear();
  state().listeners.clear();
}

std::uint32_t ExtensionCall::counter() { return state().counter; }

// Removal needs the very listener pointer that was registered, which is why the map keeps it. An
// unknown or already released id does nothing, and a timer still pending finds no entry and
// returns.
void ExtensionCall::release(const std::shared_ptr<ExtensionContext>& context, const std::string& callbackId) {
  if (!context) return;
  auto it = state().listeners.find({context.get(), callbackId});
  if (it == state().listeners.end()) return;
  context->removeEventListener(callbackId, it->second);
  state().listeners.erase(it);
}

bool ExtensionCall::isListening(const std::shared_ptr<ExtensionContext>& context, const std::string& callbackId) {
  if (!context) return false;
  auto it = state().listeners.find({context.get(), callbackId});
  return it != state().listeners.end() && context->hasEventListener(callbackId, it->second);
}

ExtensionCall::Json ExtensionCall::offlineReply() {
  return Json{{"resultCode", 1}, {"error", {{"message", "オフラインです。"}}}};
}

ExtensionCall::Json ExtensionCall::call(const std::shared_ptr<ExtensionContext>& context,
                                        const std::string& functionName, const Json& params, Handler handler) {
  std::optional<std::string> response;
  try {
    if (!context) throw VESKCustomOrderError("order-service extension is not available");
    std::optional<std::string> request;
    if (!params.is_null()) request = params.dump();

    std::optional<std::string> callbackId;
    if (handler) {
      // The counter is shared by all functions and moves only for calls with a handler: after a
      // reset, getModels gets "getModels1" and a following getSunglasses gets "getSunglasses2".
      callbackId = functionName + std::to_string(++state().counter);
      state().lastId = *callbackId;
      const std::string id = *callbackId;
      const bool download = isDownloadOperation(functionName);
      // Replies still expected, held on the heap so that the count survives from one event to the
      // next.
      auto jobs = std::make_shared<long long>(1);
      std::weak_ptr<ExtensionContext> weakContext = context;
      const ExtensionContext* key = context.get();
      auto listener = std::make_shared<runtime::events::ListenerFunction>();
      // Weak, because a listener that captured its own shared pointer would keep itself alive for
      // ever.
      std::weak_ptr<runtime::events::ListenerFunction> weakListener = listener;
      auto timeout = std::make_shared<runtime::core::MainLoop::TimerId>(0);
      *listener = [functionName, id, download, jobs, handler, weakContext, weakListener, key,
                   timeout](runtime::events::Event& event) {
        const auto& text = event.as<CallbackEvent>().getResponseString();
        Logger::log("callback response: function = {0}, response = {1}", {functionName, LogMask::maskText(text)});
        Json reply = nullptr;
        if (text) {
          reply = Json::parse(*text, nullptr, false);
          if (reply.is_discarded()) {
            runtime::core::Log::warn("[SDK] callback response is not JSON: function = " + functionName);
            reply = nullptr;
          }
        }
        *jobs -= 1;
        // A count reply replaces the number of jobs. With downloads = 3, jobs goes 1, 0, then 3,
        // and the three item replies bring it to 0, the last one. A count of 0 leaves jobs at 0,
        // so the count reply is itself the last.
        if (download && reply.is_object() && reply.contains("downloads") && reply["downloads"].is_number()) {
          const long long n = reply["downloads"].get<long long>();
          if (n != 0) *jobs = n;
        }
        const bool last = *jobs <= 0;
        if (last && *timeout) {
          runtime::services::OneShotTimer::cancel(*timeout);
          *timeout = 0;
        }
        if (last) {
          // Gone before the handler runs, so a handler that calls again starts clean.
          if (auto ctx = weakContext.lock())
            if (auto self = weakListener.lock()) ctx->removeEventListener(id, self);
          state().listeners.erase({key, id});
        }
        handler(reply);
      };
      // Registered before the request goes out, so a reply dispatched while context->call() is
      // still running is heard.
      context->addEventListener(id, listener);
      state().listeners[{key, id}] = listener;
      // A service that never answers must not hold a screen for ever (downloads time themselves).
      if (!download && runtime::core::MainLoop::hasCurrent())
        *timeout = runtime::services::OneShotTimer::after(
            REPLY_TIMEOUT_MS, [functionName, id, handler, weakContext, weakListener, key, timeout] {
              *timeout = 0;
              auto it = state().listeners.find({key, id});
              // Ids repeat after resetCounter(), so the entry under this key may belong to a newer
              // call; comparing the pointers keeps an old timer from removing that listener.
              if (it == state().listeners.end() || it->second != weakListener.lock()) return;
              if (auto ctx = weakContext.lock()) ctx->removeEventListener(id, it->second);
              state().listeners.erase(it);
              runtime::core::Log::warn("[SDK] no reply in " + std::to_string(static_cast<int>(REPLY_TIMEOUT_MS / 1000)) +
                                       " s: function = " + functionName);
              handler(offlineReply());
            });
    }

    // Logged masked (the application key and personal values); sent as it is.
    Logger::log("request: function = {0}, request = {1}, myId = {2}",
                {functionName, LogMask::maskText(request), callbackId});
    response = context->call(functionName, request, callbackId);
  } catch (const VESKCustomOrderError&) {
    throw;
  } catch (const std::exception& e) {
    throw VESKCustomOrderError(e.what(), 0);
  }
  Logger::log("response: function = {0}, response = {1}", {functionName, LogMask::maskText(response)});
  if (!response) return nullptr;
  return Json::parse(*response);
}

}  // namespace vesk::customorder::ane
