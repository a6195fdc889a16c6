/*
 * Runs HTTP transfers on one worker thread and hands the results back to the main loop. send()
 * keeps the callback on the main side, queues the request under a mutex and wakes the worker,
 * which turns it into a Transfer and drives it with the multi handle. A finished response travels
 * back through toLoop(), where the callback is looked up by id. That lookup is what makes cancel()
 * final: once the entry is gone, a late result is dropped.
 */
#include "runtime/services/CurlHttpClient.h"

#include <curl/curl.h>
#include <glib.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <deque>
#include <map>
#include <mutex>
#include <vector>

#include "runtime/core/GLibMainLoop.h"
#include "runtime/core/Guard.h"

namespace runtime::services {

namespace {

std::once_flag g_curlInit;

// Compares the scheme without regard to case, so "HTTPS" passes. Text without "://" is refused.
bool webAddress(const std::string& url) {
  auto colon = url.find("://");
  if (colon == std::string::npos) return false;
  std::string scheme = url.substr(0, colon);
  std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return scheme == "http" || scheme == "https";
}

// An all-blank string becomes empty in the first erase. Header lines rely on this to lose their
// closing CR LF.
std::string trim(std::string s) {
  auto notSpace = [](unsigned char c) { return !std::isspace(c); };
  s.erase(s.begin(), std::find_if(s.begin(), s.end(), notSpace));
  s.erase(std::find_if(s.rbegin(), s.rend(), notSpace).base(), s.end());
  return s;
}

}  // namespace

// State shared by the client (main thread) and the worker. Callbacks live on the main side
// only, so they are made, called and destroyed on the loop's thread.
struct CurlHttpClient::Shared {
  struct Job {
    RequestId id;
    HttpRequest request;
  };
  // Guards incoming, cancels and stopping, the fields that both threads change.
  std::mutex mutex;
  std::deque<Job> incoming;
  std::vector<RequestId> cancels;
  bool stopping = false;
  // Driven by the worker alone while it runs; the main thread only calls curl_multi_wakeup, which
  // libcurl allows from another thread.
  CURLM* multi = nullptr;
  core::MainLoop* loop = nullptr;
  // On GLib, completions go through an idle source of the default context: always on the
  // loop's thread and never inside the caller (posting from a worker to a context nobody
  // holds yet would run the task on the worker).
  bool glib = false;

  void toLoop(core::MainLoop::Task task) {
    if (!glib) {
      loop->post(std::move(task));
      return;
    }
    // The task moves to the heap because it must outlive this call; the destroy notifier deletes
    // it once the source is removed, whether or not it ran.
    g_idle_add_full(
        G_PRIORITY_DEFAULT,
        [](gpointer data) -> gboolean {
          core::guard("http completion", *static_cast<core::MainLoop::Task*>(data));
          return G_SOURCE_REMOVE;
        },
        new core::MainLoop::Task(std::move(task)), [](gpointer data) { delete static_cast<core::MainLoop::Task*>(data); });
  }

  // Main thread only.
  std::map<RequestId, Callback> callbacks;
  RequestId nextId = 1;
};

// One request with its curl handles and the response being collected. curl keeps raw pointers to
// this object and its error buffer, so it must not move in memory while the transfer lives; the
// worker therefore holds it by unique_ptr. The easy handle has to leave the multi handle before
// this is destroyed.
struct CurlHttpClient::Transfer {
  RequestId id = 0;
  HttpRequest request;
  CURL* easy = nullptr;
  curl_slist* headerList = nullptr;
  curl_mime* mime = nullptr;
  HttpResponse response;
  char errorBuffer[CURL_ERROR_SIZE] = {0};

  ~Transfer() {
    if (mime) curl_mime_free(mime);
    if (headerList) curl_slist_free_all(headerList);
    if (easy) curl_easy_cleanup(easy);
  }

  // Collects the body up to maxBodyBytes, where 0 means no limit. With a limit of 100 and 90 bytes
  // held, a chunk of 10 still fits, while one of 20 makes 110 and is refused whole.
  static size_t onBody(char* data, size_t size, size_t count, void* self) {
    auto* t = static_cast<Transfer*>(self);
    const std::size_t max = t->request.maxBodyBytes;
    // Returning less than given ends the transfer with a write error.
    if (max != 0 && t->response.body.size() + size * count > max) return 0;
    t->response.body.append(data, size * count);
    return size * count;
  }

  static size_t onHeader(char* data, size_t size, size_t count, void* self) {
    auto* t = static_cast<Transfer*>(self);
    std::string line(data, size * count);
    if (line.rfind("HTTP/", 0) == 0) {
      t->response.headers.clear();  // a new response (after a redirect or a 100 Continue)
    } else {
      // Splits at the first colon only, so "Host: a:80" gives the value "a:80". The blank line
      // that ends the headers has no colon and is skipped.
      auto colon = line.find(':');
      if (colon != std::string::npos) {
        t->response.headers.emplace_back(trim(line.substr(0, colon)), trim(line.substr(colon + 1)));
      }
    }
    return size * count;
  }

  // Needs request to be filled in first. A throw from here leaves cleanup to the destructor, which
  // frees just the handles that were made.
  void setUp() {
    easy = curl_easy_init();
    if (!easy) throw std::runtime_error("curl_easy_init failed");
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // send() checks only the first address, so redirects need their own limit to the same two
    // schemes.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, request.followRedirects ? 1L : 0L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
    // Keeps libcurl from using signals for timeouts, which would disturb a program with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, request.timeoutMs);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, request.connectTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::onBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::onHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    // Lets run() get from a finished easy handle back to its Transfer.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);

    bool hasContentType = false;
    for (const auto& [k, v] : request.headers) {
      std::string line = k + ": " + v;
      headerList = curl_slist_append(headerList, line.c_str());
      std::string lower = k;
      std::transform(lower.begin(), lower.end(), lower.begin(),
                     [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
      // A content type given by the caller, in whatever case, suppresses the ones added below for
      // form and plain bodies.
      if (lower == "content-type") hasContentType = true;
    }

    if (request.method == HttpRequest::Method::Post) {
      // Multipart parts take precedence over form fields, and form fields over the raw body.
      if (!request.multipart.empty()) {
        mime = curl_mime_init(easy);
        for (const auto& p : request.multipart) {
          curl_mimepart* part = curl_mime_addpart(mime);
          curl_mime_name(part, p.name.c_str());
          curl_mime_data(part, p.data.data(), p.data.size());
          if (!p.fileName.empty()) curl_mime_filename(part, p.fileName.c_str());
          if (!p.contentType.empty()) curl_mime_type(part, p.contentType.c_str());
        }
        curl_easy_setopt(easy, CURLOPT_MIMEPOST, mime);
      } else {
        std::string body;
        if (!request.form.empty()) {
          for (const auto& [k, v] : request.form) {
            // The pair q and "a b&c" becomes q=a%20b%26c. A length of 0 makes curl measure the
            // text itself, which works for empty strings because std::string data ends in a null
            // character.
            char* ek = curl_easy_escape(easy, k.data(), static_cast<int>(k.size()));
            char* ev = curl_easy_escape(easy, v.data(), static_cast<int>(v.size()));
            if (!body.empty()) body += '&';
            body += ek ? ek : "";
            body += '=';
            body += ev ? ev : "";
            curl_free(ek);
            curl_free(ev);
          }
          if (!hasContentType) {
            headerList = curl_slist_append(headerList, "Content-Type: application/x-www-form-urlencoded");
          }
        } else {
          body = request.body;
          if (!hasContentType && !request.contentType.empty()) {
            std::string line = "Content-Type: " + request.contentType;
            headerList = curl_slist_append(headerList, line.c_str());
          }
        }
        // The size must be set before the copy; otherwise curl would measure the body as a C
        // string and cut it at the first zero byte. The copying option is needed because body is a
        // local that ends before the transfer starts.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, body.c_str());
      }
    }
    // curl does not copy the list, so it stays allocated until the destructor.
    if (headerList) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headerList);
  }
};

CurlHttpClient::CurlHttpClient(core::MainLoop& loop) : loop_(loop), shared_(std::make_shared<Shared>()) {
  std::call_once(g_curlInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  shared_->multi = curl_multi_init();
  if (!shared_->multi) throw std::runtime_error("CurlHttpClient: curl_multi_init failed");
  shared_->loop = &loop_;
  shared_->glib = dynamic_cast<core::GLibMainLoop*>(&loop_) != nullptr;
  // Started last, since the worker reads multi and loop as soon as it runs.
  worker_ = std::thread(&CurlHttpClient::run, shared_);
}

CurlHttpClient::~CurlHttpClient() {
  {
    std::lock_guard lock(shared_->mutex);
    shared_->stopping = true;
  }
  curl_multi_wakeup(shared_->multi);
  // The multi handle may be cleaned up only after the worker has left its loop and detached its
  // transfers.
  worker_.join();
  curl_multi_cleanup(shared_->multi);
  shared_->multi = nullptr;
  // Each callback still waiting stands for one beginOutsideWork(), which is balanced here. The
  // callbacks themselves are dropped without being called.
  for (std::size_t i = 0; i < shared_->callbacks.size(); ++i) loop_.endOutsideWork();
  shared_->callbacks.clear();
}

HttpClient::RequestId CurlHttpClient::send(HttpRequest request, Callback callback) {
  RequestId id = shared_->nextId++;
  if (!webAddress(request.url)) {
    std::weak_ptr<Shared> weak = shared_;
    // Even an immediate refusal goes through the loop. The weak pointer turns the task into
    // nothing once the client is gone.
    shared_->toLoop([weak, callback] {
      if (weak.expired() || !callback) return;
      HttpResponse r;
      r.error = "not an http or https address";
      callback(r);
    });
    return id;
  }
  shared_->callbacks[id] = std::move(callback);
  // Ended once per request, by whichever removes the callback entry: delivery, cancel() or the
  // destructor.
  loop_.beginOutsideWork();
  {
    std::lock_guard lock(shared_->mutex);
    shared_->incoming.push_back({id, std::move(request)});
  }
  curl_multi_wakeup(shared_->multi);
  return id;
}

void CurlHttpClient::cancel(RequestId id) {
  // An id that is unknown, finished or already cancelled has no entry, so the outside-work count
  // is not lowered twice.
  if (shared_->callbacks.erase(id) == 0) return;
  loop_.endOutsideWork();
  {
    std::lock_guard lock(shared_->mutex);
    shared_->cancels.push_back(id);
  }
  curl_multi_wakeup(shared_->multi);
}

void CurlHttpClient::run(std::shared_ptr<Shared> shared) {
  std::map<RequestId, std::unique_ptr<Transfer>> active;
  std::weak_ptr<Shared> weak = shared;

  auto deliver = [&](RequestId id, HttpResponse response) {
    shared->toLoop([weak, id, response = std::move(response)] {
      auto s = weak.lock();
      if (!s) return;
      auto it = s->callbacks.find(id);
      if (it == s->callbacks.end()) return;  // cancelled
      // The entry is removed before the call, so the callback may itself call send() or cancel()
      // without upsetting this lookup.
      Callback cb = std::move(it->second);
      s->callbacks.erase(it);
      s->loop->endOutsideWork();
      if (cb) cb(response);
    });
  };

  for (;;) {
    std::deque<Shared::Job> jobs;
    std::vector<RequestId> cancels;
    {
      std::lock_guard lock(shared->mutex);
      if (shared->stopping) break;
      // Swapping empties the queues in one short step, so the main thread does not wait on the
      // lock while curl works.
      jobs.swap(shared->incoming);
      cancels.swap(shared->cancels);
    }
    for (RequestId id : cancels) {
      auto it = active.find(id);
      if (it == active.end()) continue;
      curl_multi_remove_handle(shared->multi, it->second->easy);
      active.erase(it);
    }
    for (auto& job : jobs) {
      auto t = std::make_unique<Transfer>();
      t->id = job.id;
      t->request = std::move(job.request);
      try {
        t->setUp();
      } catch (const std::exception& e) {
        HttpResponse r;
        r.error = e.what();
        // A request that cannot be set up still gets its answer, with ok left as HttpResponse sets
        // it and the reason in error.
        deliver(job.id, std::move(r));
        continue;
      }
      curl_multi_add_handle(shared->multi, t->easy);
      active.emplace(job.id, std::move(t));
    }

    int running = 0;
    curl_multi_perform(shared->multi, &running);
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(shared->multi, &queued)) {
      if (msg->msg != CURLMSG_DONE) continue;
      Transfer* t = nullptr;
      curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
      CURLcode code = msg->data.result;
      HttpResponse r = std::move(t->response);
      if (code == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
        // ok means that the exchange completed, not that the server agreed: a 404 arrives with ok
        // true and status 404.
        r.ok = true;
        r.status = static_cast<int>(status);
      } else {
        r.ok = false;
        r.timedOut = code == CURLE_OPERATION_TIMEDOUT;
        r.error = t->errorBuffer[0] ? std::string(t->errorBuffer) : std::string(curl_easy_strerror(code));
        // Drops a partial body, such as one cut off by the size limit.
        r.body.clear();
      }
      // Copied out because erasing the entry destroys t.
      RequestId id = t->id;
      curl_multi_remove_handle(shared->multi, t->easy);
      active.erase(id);
      deliver(id, std::move(r));
    }
    // Sleeps until there is socket activity, a curl timeout, a wakeup or one second has passed. A
    // wakeup sent before this call still makes it return at once, so a job queued since the swap
    // is not left waiting.
    curl_multi_poll(shared->multi, nullptr, 0, 1000, nullptr);
  }
  // Detach first: destroying a Transfer cleans up its easy handle, which must no longer belong to
  // the multi handle.
  for (auto& [id, t] : active) curl_multi_remove_handle(shared->multi, t->easy);
  active.clear();
}

}  // namespace runtime::services
