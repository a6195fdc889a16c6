#pragma once

#include <stdexcept>
#include <string>

namespace runtime::host {

// A start that cannot go on, with what the user is told (a window host shows it in a dialog)
// beside the detail for the log, which what() gives.
class StartError : public std::runtime_error {
 public:
  StartError(std::string title, std::string message, const std::string& detail)
      : std::runtime_error(detail), title_(std::move(title)), message_(std::move(message)) {}
  const std::string& title() const { return title_; }
  const std::string& message() const { return message_; }

 private:
  std::string title_;
  std::string message_;
};

}  // namespace runtime::host
