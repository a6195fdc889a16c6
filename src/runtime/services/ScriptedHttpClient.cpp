/*
 * Keeps every request in sent_ and its callback in callbacks_ under the same id. respond() marks
 * the request answered and posts the delivery; cancel() removes the callback. The posted task
 * therefore decides by looking the callback up again.
 */
#include "runtime/services/ScriptedHttpClient.h"

#include <stdexcept>
#include <string>

namespace runtime::services {

HttpClient::RequestId ScriptedHttpClient::send(HttpRequest request, Callback callback) {
  RequestId id = nextId_++;
  sent_.push_back({id, request});
  // Stored before the responder runs, and an immediate answer still arrives through the loop,
  // after send() has returned.
  callbacks_[id] = std::move(callback);
  if (responder_) {
    if (auto answer = responder_(request)) respond(id, std::move(*answer));
  }
  return id;
}

// The pointer leads into sent_, so it holds only until a later send() grows the vector.
ScriptedHttpClient::Sent* ScriptedHttpClient::find(RequestId id) {
  for (auto& s : sent_) {
    if (s.id == id) return &s;
  }
  return nullptr;
}

void ScriptedHttpClient::cancel(RequestId id) {
  Sent* s = find(id);
  if (!s || s->cancelled) return;
  s->cancelled = true;
  // Also works between respond() and delivery: the posted task then finds no callback.
  callbacks_.erase(id);
}

void ScriptedHttpClient::respond(RequestId id, HttpResponse response) {
  Sent* s = find(id);
  if (!s) throw std::invalid_argument("ScriptedHttpClient::respond: unknown id " + std::to_string(id));
  if (s->answered) throw std::logic_error("ScriptedHttpClient::respond: already answered: " + std::to_string(id));
  // Answering a cancelled request does not throw; it is marked answered and nothing is delivered.
  s->answered = true;
  std::weak_ptr<bool> alive = alive_;
  loop_.post([this, alive, id, response = std::move(response)] {
    if (alive.expired()) return;
    auto it = callbacks_.find(id);
    if (it == callbacks_.end()) return;  // cancelled meanwhile
    Callback cb = std::move(it->second);
    // Removed before the call, so the callback runs once and may itself send or cancel requests.
    callbacks_.erase(it);
    if (cb) cb(response);
  });
}

HttpResponse ScriptedHttpClient::okResponse(std::string body, int status) {
  HttpResponse r;
  r.ok = true;
  r.status = status;
  r.body = std::move(body);
  return r;
}

HttpResponse ScriptedHttpClient::errorResponse(std::string message, bool timedOut) {
  HttpResponse r;
  r.error = std::move(message);
  r.timedOut = timedOut;
  return r;
}

std::vector<HttpClient::RequestId> ScriptedHttpClient::pending() const {
  std::vector<RequestId> out;
  for (const auto& s : sent_) {
    if (!s.answered && !s.cancelled) out.push_back(s.id);
  }
  return out;
}

}  // namespace runtime::services
