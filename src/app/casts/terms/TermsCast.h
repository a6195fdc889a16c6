#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/display/FooterButton.h"
#include "app/framework/casts/CastSprite.h"
#include "app/net/VeskWebView.h"

namespace vesk::casts::terms {

// The first-run terms of use: the terms page of the local web contents in a web view of its
// own, with the accept button below it. It has no other way out than accepting; when it is
// gone, the callback runs once.
class TermsCast : public framework::casts::CastSprite {
 public:
  static constexpr const char* PAGE = "terms.html";
  static constexpr const char* ACCEPTED_FILE = "terms_001";

  explicit TermsCast(std::function<void()> callback);
  ~TermsCast() override;

  void create() override;
  framework::command::CommandPtr atAddedCommand() override;
  framework::command::CommandPtr atRemovedCommand() override;
  void destroy() override;

  const std::shared_ptr<net::VeskWebView>& webView() const { return _webView; }
  const std::shared_ptr<display::FooterButton>& footerButton() const { return _button; }

  // Marks the terms accepted in a storage file; false (logged) when the file cannot be written.
  static bool writeAccepted(const std::string& name);
  // Tells the customer that the acceptance was not kept.
  static void showNotSaved();

 private:
  void accept();

  std::function<void()> _callback;
  std::shared_ptr<net::VeskWebView> _webView;
  std::shared_ptr<display::FooterButton> _button;
  framework::command::CommandPtr _removal;
  bool _accepted = false;
  bool _destroyed = false;
};

}  // namespace vesk::casts::terms
