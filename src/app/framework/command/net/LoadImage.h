#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "app/framework/command/Command.h"
#include "runtime/display/Bitmap.h"
#include "runtime/services/HttpClient.h"
#include "runtime/services/HttpRequest.h"

namespace vesk::framework::command::net {

// Loads and decodes one image from a link (http or https, a file link or a local path), a
// request, or bytes in memory. A load or security error is tried again at once, three
// attempts in all; the command completes in every case, with `content` null after the
// third failure.
class LoadImage : public Command {
 public:
  static constexpr int MAX_ERRORS = 3;
  using Bytes = std::vector<std::uint8_t>;

  // The client defaults to the host's (none: http links fail as load errors).
  explicit LoadImage(std::string link, std::shared_ptr<runtime::services::HttpClient> client = nullptr);
  explicit LoadImage(runtime::services::HttpRequest request,
                     std::shared_ptr<runtime::services::HttpClient> client = nullptr);
  // Empty bytes are refused.
  explicit LoadImage(Bytes bytes);
  ~LoadImage() override;

  void execute() override;
  // Drops the content and stops a load under way.
  void unload();

  const std::shared_ptr<runtime::display::Bitmap>& content() const { return _content; }
  int errorCount() const { return _errorCount; }

 private:
  enum class ErrorKind { Io, Security };

  void load();
  void loadRequest(const runtime::services::HttpRequest& request);
  void decoded(const std::uint8_t* bytes, std::size_t size);
  void succeeded(std::shared_ptr<runtime::bitmap::BitmapData> bitmap);
  void failed(ErrorKind kind, const std::string& why);
  void cancelRequest();
  std::string sourceText() const;

  std::variant<std::string, runtime::services::HttpRequest, Bytes> _source;
  std::shared_ptr<runtime::services::HttpClient> _client;
  std::shared_ptr<runtime::display::Bitmap> _content;
  runtime::services::HttpClient::RequestId _requestId = 0;
  int _errorCount = 0;
  // Bumped by every attempt and by unload(), so a late answer of an earlier one is ignored.
  std::uint64_t _attempt = 0;
};

}  // namespace vesk::framework::command::net
