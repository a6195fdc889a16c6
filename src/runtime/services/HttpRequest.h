#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "runtime/services/HttpResponse.h"

namespace runtime::services {

// One part of a multipart/form-data body: a field (name and data) or a file (with a file name
// and a content type).
struct HttpPart {
  std::string name;
  std::string data;
  std::string fileName;
  std::string contentType;
};

// A request to an http or https address. A POST body is the first given of: multipart parts,
// form fields (sent url-encoded), or raw bytes with their content type.
struct HttpRequest {
  enum class Method { Get, Post };

  Method method = Method::Get;
  std::string url;
  HttpHeaders headers;
  std::vector<HttpPart> multipart;
  std::vector<std::pair<std::string, std::string>> form;
  std::string body;
  std::string contentType;
  // The whole exchange, and the connection alone; 0 means no limit.
  long timeoutMs = 30000;
  long connectTimeoutMs = 15000;
  // A body longer than this ends the exchange as failed (status 0); 0 means no limit.
  std::size_t maxBodyBytes = 0;
  // Off: a redirect comes back as it is (its status and Location header).
  bool followRedirects = true;

  static HttpRequest get(std::string url) {
    HttpRequest r;
    r.url = std::move(url);
    return r;
  }
  static HttpRequest postForm(std::string url, std::vector<std::pair<std::string, std::string>> fields) {
    HttpRequest r;
    r.method = Method::Post;
    r.url = std::move(url);
    r.form = std::move(fields);
    return r;
  }
};

}  // namespace runtime::services
